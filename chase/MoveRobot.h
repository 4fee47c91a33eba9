#pragma once
// The one move step of the chase: moves whatever code stands on (x, y) one
// cell, repaints the two cells, steps the moved robot's position and reports
// moveDone, moveBlocked or moveCaught.
//
// x and y are the low 8 bits of a position, as the tick passes them. A
// target outside Cells[0..100][0..100] (from column or row 0 toward -1, from
// 100 toward 101) counts as a wall: nothing outside the grid is read or
// written. The capture test compares the full 32-bit positions after the
// step and overrides moveBlocked. Only the changed cells are painted.

#include <cstdint>

#include "drawing/Canvas.h"

struct World;

std::uint8_t MoveRobot(World& world, Canvas& canvas, std::uint8_t x, std::uint8_t y, std::uint8_t action);
