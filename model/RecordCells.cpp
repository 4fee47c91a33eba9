// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/RecordCells.h"

#include "model/Grid.h"
#include "model/World.h"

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

std::uint8_t RecordCode(const World& world, int x, int y)
{
    if (!InGrid(x, y))
        return cellEmpty;
    const Robot robot = world.RobotCells.At(x, y);
    return robot != Robot::None ? CodeOfRobot(robot) : world.Maze.Cells[x][y];
}

void PutRecordCode(World& world, int x, int y, std::uint8_t code)
{
    if (!InGrid(x, y))
        return;
    const Robot robot = RobotOfCode(code);
    world.RobotCells.On[std::size_t(x)][std::size_t(y)] = robot;
    world.Maze.Cells[x][y] = robot != Robot::None ? cellEmpty : code;
}

void ClearShownCell(World& world, int x, int y)
{
    if (!InGrid(x, y))
        return;
    Robot& robot = world.RobotCells.On[std::size_t(x)][std::size_t(y)];
    if (robot != Robot::None)
        robot = Robot::None;
    else
        world.Maze.Cells[x][y] = cellEmpty;
}

void TakeRecordCells(World& world, const TMazeRecord& record)
{
    world.Maze = record;
    for (int x = 0; x < GridSize; ++x)
        for (int y = 0; y < GridSize; ++y)
            PutRecordCode(world, x, y, record.Cells[x][y]);
}

void WriteRecordCells(const World& world, TMazeRecord& record)
{
    record = world.Maze;
    for (int x = 0; x < GridSize; ++x)
        for (int y = 0; y < GridSize; ++y)
            if (const Robot robot = world.RobotCells.On[std::size_t(x)][std::size_t(y)]; robot != Robot::None)
                record.Cells[x][y] = CodeOfRobot(robot);
}
