// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Build/Random maze.

#include "drawing/Canvas.h"
#include "model/RandomSource.h"
#include "model/UserInterface.h"

struct World;

// Before any New or Open says "Select New in menu File" and does nothing
// else; otherwise, after a confirmation, fills the board with a random maze
// (GenerateMaze) and redraws it. No: nothing changes.
void FillRandomMaze(World& world, UserInterface& ui, RandomSource& random, Canvas& canvas);
