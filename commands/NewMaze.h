// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// File/New and Build/Clear over the world.

#include "drawing/Canvas.h"
#include "model/RandomSource.h"
#include "model/UserInterface.h"

struct EditSession;
struct World;

// Asks for width, height and cell size, then builds the bordered board,
// takes the working copy, draws the board and seeds both tables. All three
// answers are collected and checked before anything changes: Cancel or a
// non-integer answer leaves the world as it was (the board redrawn). A width
// outside 1..70 asks for the width again; a height outside 1..70, or more
// than 3500 cells in all (after a message saying so), asks for the height and
// the cell size again; a cell size outside 4..255 asks for the cell size again.
// Robot positions and placing mode are left alone.
void NewMaze(World& world, EditSession& session, UserInterface& ui, RandomSource& random, Canvas& canvas);

// Empties every cell after a confirmation; redraws whatever the answer.
void ClearMaze(World& world, UserInterface& ui, Canvas& canvas);
