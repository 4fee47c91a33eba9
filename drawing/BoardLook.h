#pragma once
// Which code each cell of the board shows: the live maze's own, or, while
// live training shows the cat on the cell it trains from, the same maze with
// the cat on that cell and its own cell showing what lies beneath it (empty,
// or a reward cell). The world is only read: a picture of the cat elsewhere
// moves nothing.

#include <cstdint>

struct World;

class BoardLook {
public:
    // The board as the world holds it.
    explicit BoardLook(const World& world) : world_(world) {}
    // The cat shown on the cell of state 'catState'; a state off the board,
    // the cat's own cell or a board without a cat: as the world holds it.
    BoardLook(const World& world, std::int32_t catState);

    const World& world() const { return world_; }
    // The code cell (x, y) of the grid shows.
    std::uint8_t Code(int x, int y) const;

private:
    const World& world_;
    bool moved_ = false;
    int catX_ = 0, catY_ = 0;
    int ownX_ = 0, ownY_ = 0;
    std::uint8_t ownShows_ = 0;
};
