// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The robots on the board as tests look at them: the code a cell shows in
// the record (a robot's, else the terrain's), and the lesson cell a cat
// stands on.

#include <cstdint>

#include "RobotCells.h"
#include "model/LessonWorld.h"
#include "model/RecordCells.h"
#include "model/World.h"

// The code cell (x, y) shows: the robot's on it, else the terrain's.
inline std::uint8_t CodeAt(const World& world, int x, int y) { return RecordCode(world, x, y); }

// Cell (x, y) showing the record's code 'code' (a robot on empty ground, or
// the terrain alone).
inline void PutCode(World& world, int x, int y, std::uint8_t code) { PutRecordCode(world, x, y, code); }

// The lesson kind beneath the cat standing on (x, y); cellEmpty when no cat
// stands there or it stands on empty ground.
inline std::uint8_t KindBeneathCat(const World& world, int x, int y)
{
    if (world.RobotCells.At(x, y) != Robot::Cat || !IsLessonKind(world.Maze.Cells[x][y]))
        return cellEmpty;
    return world.Maze.Cells[x][y];
}

// The lesson cell 'kind' beneath the cat standing on (x, y).
inline void PutBeneathCat(World& world, std::uint8_t kind, int x, int y) { world.Maze.Cells[x][y] = kind; }
