// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Build/Random maze: fills the current board with a random maze.

#include "model/RandomSource.h"
#include "model/RobotGrid.h"
#include "model/Terrain.h"

struct World;

// The share of the remaining walls between two corridor cells that is taken
// out after the perfect maze is carved, so the maze has a few loops.
inline constexpr int DefaultLoopPercent = 8;

// Fills Cells[1..XSize][1..YSize] of the board as it is (sizes and CellSize
// untouched, nothing outside the board written):
//  - the border ring is wall;
//  - corridor cells sit on every second column and row inside the border
//    (2, 4, 6, ...) and are joined into a perfect maze by a randomized
//    depth-first search; then loopPercent percent (clamped to 0..100) of the
//    walls still standing between two corridor cells are opened;
//  - on an even width (height) the spare column (row) beside the border gets
//    one-cell dead ends off the corridors at random, the rest of it wall;
//  - the ground under a robot becomes empty, and a robot that the maze does
//    not reach gets the fewest walls opened to join it, border cells only
//    when there is no other way (a robot in a corner);
//  - every other cell becomes empty or wall (the lesson kinds and codes
//    beyond them included).
// Every empty cell is then reachable from every other. A board too narrow or
// too low for corridor cells (fewer than 3 columns or rows) becomes all wall
// around its robots, which are left as they are.
// The new grid is built aside and assigned in one go; the robots stay where
// they are. Draws only from random. Throws ERefused when the board has no
// cells (a size below 1 or above 100).
void GenerateMaze(Terrain& maze, const RobotGrid& robots, RandomSource& random, int loopPercent = DefaultLoopPercent);
// The same for the world's board and robots.
void GenerateMaze(World& world, RandomSource& random, int loopPercent = DefaultLoopPercent);
// The same for a record whose cells hold the robots' codes, as a file does.
void GenerateMazeRecord(TMazeRecord& record, RandomSource& random, int loopPercent = DefaultLoopPercent);
