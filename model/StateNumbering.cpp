// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/StateNumbering.h"

#include <algorithm>

#include "model/Errors.h"
#include "model/Grid.h"
#include "model/World.h"

// Converts between board cells and state numbers, and finds robots by scanning the board's cells.
// A number has meaning only with the XSize it was formed with: at XSize 5, cell (3, 2) is 3 + 1*5
// = 8.
std::int32_t StateOf(const Terrain& maze, std::uint8_t x, std::uint8_t y)
{
    // Formed in 64 bits and narrowed, so that sizes read from anywhere cannot
    // overflow; for every real board the value is exact.
    const std::int64_t s = std::int64_t(x) + (std::int64_t(y) - 1) * maze.XSize;
    return static_cast<std::int32_t>(s);
}

std::int32_t StateX(const Terrain& maze, std::int32_t s)
{
    if (maze.XSize == 0)
        throw EDivByZero();
    // Taking 1 off first keeps the last column right: at XSize 5, state 5 gives 4 % 5 + 1 = 5,
    // where 5 % 5 would give 0.
    return static_cast<std::int32_t>((std::int64_t(s) - 1) % maze.XSize + 1);
}

std::int32_t StateY(const Terrain& maze, std::int32_t s)
{
    if (maze.XSize == 0)
        throw EDivByZero();
    return static_cast<std::int32_t>((std::int64_t(s) - 1) / maze.XSize + 1);
}

bool IsBoardState(const Terrain& maze, std::int32_t s)
{
    const std::int64_t cells = std::int64_t(maze.XSize) * maze.YSize;
    // A board may have more cells than MaxStates; the states beyond that limit are refused too.
    return s >= 1 && s <= cells && s <= MaxStates;
}

void LocateRobots(World& world)
{
    const int xs = ClampSide(world.Maze.XSize);
    const int ys = ClampSide(world.Maze.YSize);
    // With x outermost, mice on (2, 5) and (4, 1) leave the position at (4, 1).
    for (int x = 1; x <= xs; ++x) {
        for (int y = 1; y <= ys; ++y) {
            const Robot robot = world.RobotCells.At(x, y);
            if (robot == Robot::Mouse) {
                world.Robots.MouseX = x;
                world.Robots.MouseY = y;
            } else if (robot == Robot::Cat) {
                world.Robots.CatX = x;
                world.Robots.CatY = y;
            }
        }
    }
}

std::optional<CellPosition> FindRobot(const World& world, Robot robot)
{
    // A size of 0 or less runs no loop and finds nothing.
    const int xs = std::min(world.Maze.XSize, MaxGridIndex);
    const int ys = std::min(world.Maze.YSize, MaxGridIndex);
    std::optional<CellPosition> found;
    for (int x = 1; x <= xs; ++x)
        for (int y = 1; y <= ys; ++y)
            if (world.RobotCells.At(x, y) == robot)
                found = CellPosition{x, y};
    return found;
}
