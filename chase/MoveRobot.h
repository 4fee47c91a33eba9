// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one move step of the chase: moves whatever code stands on (x, y) one
// cell, steps the moved robot's position and reports what changed (see
// MoveReport) with moveDone, moveBlocked or moveCaught. It draws nothing:
// whoever runs the step has its report painted.
//
// x and y are the low 8 bits of a position, as the tick passes them. A
// target outside Cells[0..100][0..100] (from column or row 0 toward -1, from
// 100 toward 101) counts as a wall: nothing outside the grid is read or
// written. The capture test compares the full 32-bit positions after the
// step and overrides moveBlocked. actCaught marks the cell when it lies on
// the board (off it no redraw would clear the mark); actStop and the values
// 6..255 change nothing.
//
// The cat walks onto cliffs, holes and reward cells; the cell it enters
// keeps its kind in the terrain beneath the cat and shows it again when the
// cat leaves (the report's Left). Every other code counts them, and the cat
// standing on one, as walls. What a cliff or a hole does to the cat is the
// tick's (see SendCatBack).

#include <cstdint>

#include "model/Grid.h"
#include "model/MoveReport.h"

struct World;

MoveReport MoveRobot(World& world, std::uint8_t x, std::uint8_t y, std::uint8_t action);

// The same for a diagonal step of a world of king's moves (dx and dy each
// -1 or +1): blocked, as in training, also when either cell beside its way
// (the column's and the row's neighbour) holds a wall.
MoveReport MoveRobotDiagonally(World& world, std::uint8_t x, std::uint8_t y, GridStep step);

// Moves what stands on (x, y) to (tx, ty), both cells of the grid. A robot
// leaves the ground beneath it as it is and covers what it enters: only a
// cat keeps a lesson cell beneath it, anything else there (the other robot
// too) is overwritten. A code that is no robot's leaves (x, y) empty and
// overwrites (tx, ty), a robot there included. Returns what (x, y) shows now.
std::uint8_t MoveCode(World& world, int x, int y, int tx, int ty);
