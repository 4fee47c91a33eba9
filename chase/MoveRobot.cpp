// SPDX-License-Identifier: GPL-3.0-or-later
#include "chase/MoveRobot.h"

#include "model/Grid.h"
#include "model/LessonWorld.h"
#include "model/RecordCells.h"
#include "model/World.h"

namespace {

// A position steps by one from its own value and wraps around rather than
// overflow: positions are only ever moved by one, but a code moved at
// another robot's position makes that robot's position drift.
void Step(std::int32_t& position, int delta)
{
    position = static_cast<std::int32_t>(static_cast<std::uint32_t>(position) + static_cast<std::uint32_t>(delta));
}

// Whether (tx, ty), a cell of the grid, stops 'code' moving in: a wall stops
// every code; the lesson kinds, and the cat standing on one, stop all but
// the cat, so that no move overwrites them. Any other code is overwritten,
// as the trainer, which walks through it, expects.
bool Blocks(const World& world, std::uint8_t code, int tx, int ty)
{
    if (RecordCode(world, tx, ty) == cellWall)
        return true;
    if (code == cellCat)
        return false;
    return IsLessonKind(world.Maze.Cells[tx][ty]); // with or without a cat on it
}

// Moves the report's code from (x, y) by 'step' unless the target stops it.
void StepCode(World& world, MoveReport& report, int x, int y, GridStep step)
{
    const int tx = x + step.dx;
    const int ty = y + step.dy;
    const std::uint8_t code = report.Code;
    if (!report.OnGrid || !InGrid(tx, ty) || Blocks(world, code, tx, ty)) {
        report.Result = moveBlocked;
        return;
    }
    report.Left = MoveCode(world, x, y, tx, ty);
    report.Moved = true;
    report.ToX = tx;
    report.ToY = ty;
    if (code == cellMouse) {
        Step(world.Robots.MouseX, step.dx);
        Step(world.Robots.MouseY, step.dy);
    } else if (code == cellCat) {
        Step(world.Robots.CatX, step.dx);
        Step(world.Robots.CatY, step.dy);
    }
}

// The report of a move from (x, y) before it is made: the code it moves.
MoveReport MoveFrom(const World& world, std::uint8_t x, std::uint8_t y)
{
    MoveReport report;
    report.FromX = x;
    report.FromY = y;
    report.OnGrid = InGrid(x, y);
    const std::uint8_t code = report.OnGrid ? RecordCode(world, x, y) : cellEmpty;
    report.Code = code;
    report.Mover = RobotOfCode(code);
    return report;
}

void NoteCapture(const World& world, MoveReport& report)
{
    if (world.Robots.MouseX == world.Robots.CatX && world.Robots.MouseY == world.Robots.CatY)
        report.Result = moveCaught;
}

} // namespace

MoveReport MoveRobotDiagonally(World& world, std::uint8_t x, std::uint8_t y, GridStep step)
{
    MoveReport report = MoveFrom(world, x, y);
    const bool corner = report.OnGrid && ((InGrid(x + step.dx, y) && RecordCode(world, x + step.dx, y) == cellWall) ||
                                          (InGrid(x, y + step.dy) && RecordCode(world, x, y + step.dy) == cellWall));
    if (corner)
        report.Result = moveBlocked;
    else
        StepCode(world, report, x, y, step);
    NoteCapture(world, report);
    return report;
}

MoveReport MoveRobot(World& world, std::uint8_t x, std::uint8_t y, std::uint8_t action)
{
    MoveReport report;
    report.FromX = x;
    report.FromY = y;

    // The code is read once; whatever it is, it is what moves. A cell off
    // the grid holds nothing (the tick never passes one: no move leaves it).
    report.OnGrid = InGrid(x, y);
    const std::uint8_t code = report.OnGrid ? RecordCode(world, x, y) : cellEmpty;
    report.Code = code;
    report.Mover = RobotOfCode(code);

    if (action <= actRight) {
        const GridStep step = ActionStep(action);
        const int tx = x + step.dx;
        const int ty = y + step.dy;
        if (!report.OnGrid || !InGrid(tx, ty) || Blocks(world, code, tx, ty)) {
            report.Result = moveBlocked;
        } else {
            report.Left = MoveCode(world, x, y, tx, ty);
            report.Moved = true;
            report.ToX = tx;
            report.ToY = ty;
            if (code == cellMouse) {
                Step(world.Robots.MouseX, step.dx);
                Step(world.Robots.MouseY, step.dy);
            } else if (code == cellCat) {
                Step(world.Robots.CatX, step.dx);
                Step(world.Robots.CatY, step.dy);
            }
        }
    } else if (action == actCaught && OnBoard(world.Maze, x, y)) {
        report.Marked = true;
    }

    if (world.Robots.MouseX == world.Robots.CatX && world.Robots.MouseY == world.Robots.CatY)
        report.Result = moveCaught;
    return report;
}

std::uint8_t MoveCode(World& world, int x, int y, int tx, int ty)
{
    auto& ground = world.Maze.Cells;
    auto& robots = world.RobotCells.On;
    const Robot robot = robots[std::size_t(x)][std::size_t(y)];
    if (robot == Robot::None) {
        const std::uint8_t code = ground[x][y];
        ground[x][y] = cellEmpty;
        ground[tx][ty] = code;
        robots[std::size_t(tx)][std::size_t(ty)] = Robot::None;
        return cellEmpty;
    }
    robots[std::size_t(x)][std::size_t(y)] = Robot::None;
    if (robot != Robot::Cat || !IsLessonKind(ground[tx][ty]))
        ground[tx][ty] = cellEmpty;
    robots[std::size_t(tx)][std::size_t(ty)] = robot;
    return ground[x][y];
}
