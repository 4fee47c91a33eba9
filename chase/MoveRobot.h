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

#include <cstdint>

#include "model/MoveReport.h"

struct World;

MoveReport MoveRobot(World& world, std::uint8_t x, std::uint8_t y, std::uint8_t action);
