// SPDX-License-Identifier: GPL-3.0-or-later
#include "chase/SendCatBack.h"

#include "chase/MoveRobot.h"
#include "model/Grid.h"
#include "model/LessonWorld.h"
#include "model/RecordCells.h"
#include "model/World.h"

namespace {

// Whether the cat may be put on (x, y): a cell of the board holding nothing
// or a reward cell, or the mouse when 'mouseToo'.
bool TakesTheCat(const World& world, int x, int y, bool mouseToo)
{
    if (!OnBoard(world.Maze, x, y))
        return false;
    const std::uint8_t code = RecordCode(world, x, y);
    return code == cellEmpty || code == cellReward || (mouseToo && code == cellMouse);
}

} // namespace

MoveReport SendCatBack(World& world, CatFall fall, int fromX, int fromY)
{
    MoveReport report;
    const int x = world.Robots.CatX, y = world.Robots.CatY;
    report.FromX = x;
    report.FromY = y;
    report.OnGrid = InGrid(x, y);
    if (!report.OnGrid || RecordCode(world, x, y) != cellCat)
        return report;
    report.Code = cellCat;
    report.Mover = Robot::Cat;

    int tx = world.Robots.CatStartX, ty = world.Robots.CatStartY;
    if (!TakesTheCat(world, tx, ty, fall == CatFall::Cliff)) {
        tx = fromX;
        ty = fromY;
        if (!TakesTheCat(world, tx, ty, false))
            return report; // nowhere to go: it stays, the kind beneath waiting
    }
    if (RecordCode(world, tx, ty) == cellMouse) {
        world.Robots.MouseX = tx;
        world.Robots.MouseY = ty;
        report.Result = moveCaught;
    }
    report.Left = MoveCode(world, x, y, tx, ty);
    report.Moved = true;
    world.Robots.CatX = tx;
    world.Robots.CatY = ty;
    report.ToX = tx;
    report.ToY = ty;
    return report;
}
