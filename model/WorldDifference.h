// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a step changed in the world, and only that: for each part of the
// world (WorldParts.h) the runs of bytes that differ, each with what it was
// and what it became; a text part (the learner) whole when it differs; the
// record's extras (SharedExtras) by their fields' runs, looked into only
// when the two are not the same shared copy; a list of weights (the game's
// tables) whole when its length changes.
// A click that walls one cell is a few dozen bytes; Q-Learn is the rows of
// the table it trained. Putting the "before" bytes back into the world
// that has the "after" ones (or the other way round) gives back the other
// world byte for byte, so Undo and Redo are exact.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct World;
struct WorldSnapshot;

class WorldDifference {
public:
    // What changed from 'from' to 'to'.
    static WorldDifference Between(const WorldSnapshot& from, const World& to);
    static WorldDifference Between(const World& from, const WorldSnapshot& to);

    bool Empty() const { return runs_.empty() && texts_.empty() && lists_.empty(); }
    // The bytes the difference holds, with its bookkeeping.
    std::size_t Bytes() const;

    // Writes what the changed parts were (Before) or became (After).
    void PutBefore(World& world) const;
    void PutBefore(WorldSnapshot& snapshot) const;
    void PutAfter(World& world) const;
    void PutAfter(WorldSnapshot& snapshot) const;

private:
    // 'length' bytes at 'offset' of part 'part'; their old bytes start at
    // 'data' in bytes_, the new ones follow them.
    struct Run {
        std::uint16_t part = 0;
        std::uint32_t offset = 0;
        std::uint32_t length = 0;
        std::uint32_t data = 0;
    };
    struct Text {
        std::uint16_t part = 0;
        std::string before, after;
    };
    struct List {
        std::uint16_t part = 0;
        std::vector<double> before, after;
    };

    template <typename From, typename To>
    static WorldDifference Of(const From& from, const To& to);
    template <typename Target>
    void Put(Target& target, bool after) const;
    void AddRuns(std::uint16_t part, const std::uint8_t* before, const std::uint8_t* after, std::size_t size);
    friend struct DifferenceBuilder;

    std::vector<Run> runs_;
    std::vector<std::uint8_t> bytes_;
    std::vector<Text> texts_;
    std::vector<List> lists_;
};
