// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/ChaseStart.h"

#include <optional>
#include <string>

#include "commands/BoardCommands.h"
#include "model/Errors.h"
#include "model/Grid.h"
#include "model/StateNumbering.h"
#include "model/World.h"

namespace {

std::string CellName(std::int32_t x, std::int32_t y)
{
    return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

// Where 'robot' stands: its position when its cell holds it, else the cell
// the board holds it on; none when it is gone.
std::optional<CellPosition> StandingAt(const World& world, std::int32_t x, std::int32_t y, Robot robot)
{
    if (OnBoard(world.Maze, x, y) && world.RobotCells.At(x, y) == robot)
        return CellPosition{x, y};
    return FindRobot(world, robot);
}

// Whether the start cell (x, y) may take a robot back: it shows 'free', or
// a robot that leaves 'free' behind when it goes.
bool MayTake(const World& world, std::int32_t x, std::int32_t y, std::uint8_t free)
{
    return world.Maze.Cells[x][y] == free; // the ground, under a robot too
}

// Takes the robot on (x, y), if any, off the board: the ground beneath it stays.
void TakeOff(World& world, int x, int y) { world.RobotCells.On[std::size_t(x)][std::size_t(y)] = Robot::None; }

} // namespace

ChaseStart TakeChaseStart(const World& world)
{
    ChaseStart start;
    start.MouseX = world.Robots.MouseX;
    start.MouseY = world.Robots.MouseY;
    start.CatX = world.Robots.CatX;
    start.CatY = world.Robots.CatY;
    if (OnBoard(world.Maze, start.CatX, start.CatY) && world.RobotCells.At(start.CatX, start.CatY) == Robot::Cat)
        start.catGround = world.Maze.Cells[start.CatX][start.CatY];
    return start;
}

void PutRobotsBack(World& world, const ChaseStart& start, Canvas& canvas)
{
    Terrain& maze = world.Maze;
    if (!OnBoard(maze, start.MouseX, start.MouseY) || !OnBoard(maze, start.CatX, start.CatY))
        throw ERefused("The robots' places at Start are off this board");
    if (!MayTake(world, start.MouseX, start.MouseY, cellEmpty))
        throw ERefused("The mouse's start cell " + CellName(start.MouseX, start.MouseY) +
                       " is taken: clear it, or place the mouse with Build/Robot1");
    if (!MayTake(world, start.CatX, start.CatY, start.catGround))
        throw ERefused("The cat's start cell " + CellName(start.CatX, start.CatY) +
                       " is taken: clear it, or place the cat with Build/Robot2");

    if (const auto cat = StandingAt(world, world.Robots.CatX, world.Robots.CatY, Robot::Cat))
        TakeOff(world, cat->x, cat->y);
    if (const auto mouse = StandingAt(world, world.Robots.MouseX, world.Robots.MouseY, Robot::Mouse))
        TakeOff(world, mouse->x, mouse->y);
    // A start cell may still hold a robot the board had twice.
    TakeOff(world, start.MouseX, start.MouseY);
    TakeOff(world, start.CatX, start.CatY);

    maze.Cells[start.MouseX][start.MouseY] = cellEmpty;
    world.RobotCells.On[std::size_t(start.MouseX)][std::size_t(start.MouseY)] = Robot::Mouse;
    maze.Cells[start.CatX][start.CatY] = start.catGround;
    world.RobotCells.On[std::size_t(start.CatX)][std::size_t(start.CatY)] = Robot::Cat;
    world.Robots.MouseX = start.MouseX;
    world.Robots.MouseY = start.MouseY;
    world.Robots.CatX = start.CatX;
    world.Robots.CatY = start.CatY;
    world.Robots.CatStartX = start.CatX;
    world.Robots.CatStartY = start.CatY;
    DrawBoard(world, canvas);
}
