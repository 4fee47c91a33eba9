// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the chase keeps from one tick to the next: each robot's random-walk
// direction (0..3) and the result of its last move (moveDone, moveBlocked,
// moveCaught), from which the next direction is drawn. Not the maze's: undo
// and the snapshot leave it.

#include <cstdint>

struct ChaseMemory {
    std::uint8_t MouseDir = 0, CatDir = 0;
    std::uint8_t MouseMoveResult = 0, CatMoveResult = 0;
};
