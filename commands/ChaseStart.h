// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Simulate/Reset positions: the mouse and the cat back on the cells they
// stood on when the chase started, whatever the chase did to them (a mouse
// caught is gone from the board, a cat sent back or fallen elsewhere).

#include <cstdint>

#include "drawing/Canvas.h"
#include "model/LessonWorld.h"

struct World;

// Where the robots stood at Start, as Start located them, with the lesson
// cell the cat stood on.
struct ChaseStart {
    std::int32_t MouseX = 0, MouseY = 0;
    std::int32_t CatX = 0, CatY = 0;
    std::uint8_t catGround = cellEmpty; // the lesson cell beneath the cat, or empty
};

// The robots' places of 'world' right after Start located them.
ChaseStart TakeChaseStart(const World& world);

// Takes the mouse and the cat off the cells they stand on now (the cat
// leaving the lesson cell beneath it as it was) and puts them on their cells
// of 'start', then redraws the board. Checked first: a start cell off the
// board, or holding something drawn there since (a wall, a lesson cell
// other than the one the cat stood on), refuses with the sentence that says
// which, and nothing changes.
void PutRobotsBack(World& world, const ChaseStart& start, Canvas& canvas);
