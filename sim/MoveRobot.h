#pragma once
// The one move step of the chase: moves whatever code stands on (x, y) one
// cell, repaints the two cells, steps the moved robot's position and reports
// moveDone, moveBlocked or moveCaught.

#include <cstdint>

#include "view/Canvas.h"

struct World;

std::uint8_t MoveRobot(World& world, Canvas& canvas, std::uint8_t x, std::uint8_t y, std::uint8_t action);
