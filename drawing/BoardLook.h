// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What each cell of the board shows: the live maze's terrain with its robots
// on it, or, while live training shows the cat on the cell it trains from,
// the same terrain with the cat on that cell and its own cell showing the
// ground beneath it (empty, or a reward cell). The world is only read: a
// picture of the cat elsewhere moves nothing.

#include <cstdint>

#include "model/RobotGrid.h"

struct World;

class BoardLook {
public:
    // The board as the world holds it.
    explicit BoardLook(const World& world) : world_(world) {}
    // The cat shown on the cell of state 'catState'; a state off the board,
    // the cat's own cell or a board without a cat: as the world holds it.
    BoardLook(const World& world, std::int32_t catState);
    // Both robots shown on the grid cells (catX, catY) and (mouseX, mouseY),
    // as the chase game's live training has them, their own cells showing
    // the ground beneath; a robot the board lacks, or a place off the grid,
    // stays as the world holds it.
    BoardLook(const World& world, int catX, int catY, int mouseX, int mouseY);

    const World& world() const { return world_; }
    // The robot cell (x, y) of the grid shows; none off the grid.
    Robot RobotAt(int x, int y) const;
    // The terrain's code of cell (x, y) of the grid, under a robot too.
    std::uint8_t GroundAt(int x, int y) const;
    // Whether cell (x, y) of the grid shows empty ground and no robot.
    bool Empty(int x, int y) const;

private:
    const World& world_;
    bool moved_ = false;
    int catX_ = 0, catY_ = 0;
    int ownX_ = 0, ownY_ = 0;
    bool mouseMoved_ = false;
    int mouseX_ = 0, mouseY_ = 0;
    int ownMouseX_ = 0, ownMouseY_ = 0;
};
