// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/World.h"

#include <algorithm>

// Multiplies the board's sizes in 64 bits, so the product cannot overflow before clamping.
int TableRowsInUse(const World& world)
{
    const std::int64_t n = std::int64_t(world.Maze.XSize) * world.Maze.YSize;
    return static_cast<int>(std::clamp<std::int64_t>(n, 0, MaxStates));
}
