// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/RecordCells.h"

#include <algorithm>
#include <cstring>

#include "model/Grid.h"
#include "model/World.h"

// Translates between a record, where one byte per cell holds either a robot or the ground, and a
// world, which keeps the two in separate grids. Reading splits the whole record first and then
// passes each cell through PutRecordCode; writing copies the terrain first and lays the robots'
// codes over it. Ground beneath a robot is therefore not in the written record, and reads back as
// empty.
std::uint8_t CodeOfRobot(Robot robot)
{
    switch (robot) {
    case Robot::Mouse: return cellMouse;
    case Robot::Cat: return cellCat;
    case Robot::None: break;
    }
    return cellEmpty;
}

Robot RobotOfCode(std::uint8_t code)
{
    if (code == cellMouse)
        return Robot::Mouse;
    if (code == cellCat)
        return Robot::Cat;
    return Robot::None;
}

Terrain TerrainOf(const TMazeRecord& record)
{
    Terrain terrain{};
    terrain.XSize = record.XSize;
    terrain.YSize = record.YSize;
    std::memcpy(terrain.Cells, record.Cells, sizeof terrain.Cells);
    terrain.CellSize = record.CellSize;
    return terrain;
}

void SplitRecord(const TMazeRecord& record, Terrain& terrain, RecordExtras& extras)
{
    terrain = TerrainOf(record);
    std::memcpy(extras.Align1, record.Align1, sizeof extras.Align1);
    extras.StoredMouseTable = record.StoredMouseTable;
    extras.StoredCatTable = record.StoredCatTable;
    std::memcpy(extras.Align2, record.Align2, sizeof extras.Align2);
}

void JoinRecord(const Terrain& terrain, const RecordExtras& extras, TMazeRecord& record)
{
    record.XSize = terrain.XSize;
    record.YSize = terrain.YSize;
    std::memcpy(record.Cells, terrain.Cells, sizeof record.Cells);
    std::memcpy(record.Align1, extras.Align1, sizeof record.Align1);
    record.StoredMouseTable = extras.StoredMouseTable;
    record.StoredCatTable = extras.StoredCatTable;
    record.CellSize = terrain.CellSize;
    std::memcpy(record.Align2, extras.Align2, sizeof record.Align2);
}

std::uint8_t RecordCode(const World& world, int x, int y)
{
    if (!InGrid(x, y))
        return cellEmpty;
    const Robot robot = world.RobotCells.At(x, y);
    // The robot hides its ground: a cat on a reward cell answers cellCat here, though the reward
    // is still in Maze.Cells.
    return robot != Robot::None ? CodeOfRobot(robot) : world.Maze.Cells[x][y];
}

void PutRecordCode(World& world, int x, int y, std::uint8_t code)
{
    if (!InGrid(x, y))
        return;
    const Robot robot = RobotOfCode(code);
    // Stored even when it is None, so that a terrain code also takes off a robot that stood here.
    world.RobotCells.On[std::size_t(x)][std::size_t(y)] = robot;
    world.Maze.Cells[x][y] = robot != Robot::None ? cellEmpty : code;
}

void ClearShownCell(World& world, int x, int y)
{
    if (!InGrid(x, y))
        return;
    // A reference into the grid, so the assignment below takes the robot off the world itself. One
    // call clears one layer: on a cat over a hole, the first leaves the hole and a second empties
    // it.
    Robot& robot = world.RobotCells.On[std::size_t(x)][std::size_t(y)];
    if (robot != Robot::None)
        robot = Robot::None;
    else
        world.Maze.Cells[x][y] = cellEmpty;
}

void TakeRecordCells(World& world, const TMazeRecord& record)
{
    // The split copies the cells with robot codes still among them, so it must come before the
    // loop, which moves those codes to the robot grid. Edit detaches the extras first, so other
    // copies of the world keep theirs.
    SplitRecord(record, world.Maze, world.Extras.Edit());
    for (int x = 0; x < GridSize; ++x)
        for (int y = 0; y < GridSize; ++y)
            PutRecordCode(world, x, y, record.Cells[x][y]);
}

namespace {

// Cells without a robot are skipped and keep what they hold, so the caller must have filled
// 'cells' with terrain beforehand.
void PutRobotCodes(const RobotGrid& robots, std::uint8_t (&cells)[GridSize][GridSize])
{
    for (int x = 0; x < GridSize; ++x)
        for (int y = 0; y < GridSize; ++y)
            if (const Robot robot = robots.On[std::size_t(x)][std::size_t(y)]; robot != Robot::None)
                cells[x][y] = CodeOfRobot(robot);
}

} // namespace

void WriteRecordCells(const World& world, TMazeRecord& record)
{
    // Joining overwrites every cell of the record, so the robots' codes can go on only afterwards.
    JoinRecord(world.Maze, *world.Extras, record);
    PutRobotCodes(world.RobotCells, record.Cells);
}

void WriteRecordTerrain(const World& world, Terrain& terrain)
{
    terrain = world.Maze;
    PutRobotCodes(world.RobotCells, terrain.Cells);
}

void WriteBoardTerrain(const World& world, Terrain& terrain)
{
    const Terrain& maze = world.Maze;
    terrain.XSize = maze.XSize;
    terrain.YSize = maze.YSize;
    terrain.CellSize = maze.CellSize;
    // The board's lines and its border: a copy that costs what the board
    // holds, not the whole grid.
    const int columns = std::min(ClampSide(maze.XSize) + 2, GridSize);
    // Two more than the side takes in the border at both ends: a side of 10 gives 12 rows, 0 to
    // 11. The minimum keeps the copy inside the grid's arrays.
    const int rows = std::min(ClampSide(maze.YSize) + 2, GridSize);
    for (int x = 0; x < columns; ++x) {
        // Cells is indexed [x][y], so the rows of one column lie side by side and a single copy
        // takes them.
        std::memcpy(terrain.Cells[x], maze.Cells[x], std::size_t(rows));
        const Robot* robots = world.RobotCells.On[std::size_t(x)].data();
        for (int y = 0; y < rows; ++y)
            if (robots[y] != Robot::None)
                terrain.Cells[x][y] = CodeOfRobot(robots[y]);
    }
}
