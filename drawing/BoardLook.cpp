// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/BoardLook.h"

#include "model/Grid.h"
#include "model/StateNumbering.h"
#include "model/World.h"

// Answers what each cell shows by reading the live world through a reference and laying at most
// one change over it: the cat drawn on another cell. The constructor decides once whether that
// change applies, RobotAt carries it out, and Empty builds on RobotAt and GroundAt.
BoardLook::BoardLook(const World& world, std::int32_t catState) : world_(world)
{
    const Terrain& maze = world.Maze;
    const auto own = FindRobot(world, Robot::Cat);
    if (!own || !IsBoardState(maze, catState))
        return;
    const int x = StateX(maze, catState), y = StateY(maze, catState);
    if (x == own->x && y == own->y)
        return;
    moved_ = true;
    catX_ = x;
    catY_ = y;
    ownX_ = own->x;
    ownY_ = own->y;
}

Robot BoardLook::RobotAt(int x, int y) const
{
    if (moved_) {
        if (x == catX_ && y == catY_)
            return Robot::Cat;
        // Without this, the world's robot grid would still report the cat here and two would show.
        if (x == ownX_ && y == ownY_)
            return Robot::None;
    }
    return world_.RobotCells.At(x, y);
}

std::uint8_t BoardLook::GroundAt(int x, int y) const { return InGrid(x, y) ? world_.Maze.Cells[x][y] : cellEmpty; }

bool BoardLook::Empty(int x, int y) const { return RobotAt(x, y) == Robot::None && GroundAt(x, y) == cellEmpty; }
