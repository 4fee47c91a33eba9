// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which robot stands on each cell of the grid, beside the terrain the
// maze's Cells hold: the board can hold several mice and cats, each on a
// cell of its own. A robot stands on empty ground, and a cat also on a
// cliff, a hole or a reward cell, which stays in the terrain beneath it.

#include <array>
#include <cstdint>

#include "model/MazeRecord.h"

enum class Robot : std::uint8_t { None = 0, Mouse = 1, Cat = 2 };

struct RobotGrid {
    std::array<std::array<Robot, GridSize>, GridSize> On{}; // [x][y]

    // The robot on (x, y); none off the grid.
    Robot At(int x, int y) const
    {
        const bool inGrid = x >= 0 && x <= MaxGridIndex && y >= 0 && y <= MaxGridIndex;
        return inGrid ? On[std::size_t(x)][std::size_t(y)] : Robot::None;
    }

    friend bool operator==(const RobotGrid&, const RobotGrid&) = default;
};
