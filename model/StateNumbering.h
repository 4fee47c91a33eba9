// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Cells are numbered row by row from 1: StateOf(x, y) = x + (y - 1)*XSize.
// A state number is a table row.

#include <cstdint>
#include <optional>

#include "model/RobotGrid.h"
#include "model/Terrain.h"

struct World;

// x and y are the low 8 bits of a position, as the callers pass them.
std::int32_t StateOf(const Terrain& maze, std::uint8_t x, std::uint8_t y);

// Inverse of StateOf. Throws EDivByZero when XSize is 0 (no maze yet).
std::int32_t StateX(const Terrain& maze, std::int32_t s);
std::int32_t StateY(const Terrain& maze, std::int32_t s);

// True when s names a row of the tables that belongs to a cell of the board.
bool IsBoardState(const Terrain& maze, std::int32_t s);

// Sets MouseX/MouseY and CatX/CatY from the cells of the board a mouse and a
// cat stand on, scanning column by column; the last match wins, a robot found
// nowhere leaves its position as it was.
void LocateRobots(World& world);

struct CellPosition {
    int x = 0, y = 0;
};

// The cell of the board 'robot' stands on that LocateRobots would take (the
// last in its scan); none when it stands on no cell of the board.
std::optional<CellPosition> FindRobot(const World& world, Robot robot);
