// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a record's cells hold the board: each cell the code of the robot on it,
// or else the terrain's code. Reading a record splits the robots' codes out of
// its cells into the robot grid, leaving the ground beneath them empty;
// writing one puts them back over the terrain. These are the only
// translations between a robot and its code.

#include <cstdint>

#include "model/MazeRecord.h"
#include "model/RecordExtras.h"
#include "model/RobotGrid.h"
#include "model/Terrain.h"

struct World;

// The terrain part of 'record': its sizes, cells and cell size, the codes as
// the record holds them.
Terrain TerrainOf(const TMazeRecord& record);

// 'record' cut into its terrain and the rest, and joined again from them:
// every byte of the record is in one of the two.
void SplitRecord(const TMazeRecord& record, Terrain& terrain, RecordExtras& extras);
void JoinRecord(const Terrain& terrain, const RecordExtras& extras, TMazeRecord& record);

// cellMouse for the mouse, cellCat for the cat, cellEmpty for none.
std::uint8_t CodeOfRobot(Robot robot);
// The robot whose code 'code' is; none for any other code.
Robot RobotOfCode(std::uint8_t code);

// The code cell (x, y) of the grid has in the world's record: its robot's,
// else its terrain's. cellEmpty off the grid.
std::uint8_t RecordCode(const World& world, int x, int y);

// Gives cell (x, y) of the grid the record's code 'code': a robot's code puts
// that robot on empty ground, any other code is the terrain with no robot.
void PutRecordCode(World& world, int x, int y, std::uint8_t code);

// Clears what cell (x, y) of the grid shows: a robot there is taken off and
// the ground beneath it shows again (a cat's lesson cell too); with no robot
// the ground becomes empty.
void ClearShownCell(World& world, int x, int y);

// The world's terrain and record extras take 'record' with its robots split
// out of the cells (every cell of the grid, off the board too).
void TakeRecordCells(World& world, const TMazeRecord& record);

// 'record' becomes the world's terrain and record extras with the robots'
// codes on their cells.
void WriteRecordCells(const World& world, TMazeRecord& record);

// 'terrain' becomes the world's terrain with the robots' codes on their
// cells: the cells of the world's record, without the record's other bytes.
void WriteRecordTerrain(const World& world, Terrain& terrain);
// The same over the board's cells and its border only, at the cost of the
// board rather than the grid: the cells beyond them keep what 'terrain' held.
void WriteBoardTerrain(const World& world, Terrain& terrain);
