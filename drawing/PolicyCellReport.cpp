// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/PolicyCellReport.h"

#include <algorithm>

#include "drawing/BoardLook.h"
#include "model/ActionRules.h"
#include "model/Conversions.h"
#include "model/LessonWorld.h"
#include "model/StateNumbering.h"
#include "model/World.h"

namespace {

// Cells count from 1 with both ends included. Clamping the sizes keeps an accepted index within
// MaxGridIndex however large XSize or YSize is, and a size of zero or less accepts no cell.
bool OnBoard(const World& world, int x, int y)
{
    return x >= 1 && y >= 1 && x <= std::clamp(world.Maze.XSize, 0, MaxGridIndex) &&
           y <= std::clamp(world.Maze.YSize, 0, MaxGridIndex);
}

std::string Position(int x, int y) { return "Cell (" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

// A robot is looked up before the ground, so a cell with the cat or the mouse on it is named by
// the robot and not by what lies beneath.
const char* KindName(const BoardLook& look, int x, int y)
{
    switch (look.RobotAt(x, y)) {
    case Robot::Mouse: return "the mouse";
    case Robot::Cat: return "the cat";
    case Robot::None: break;
    }
    switch (look.GroundAt(x, y)) {
    case cellEmpty: return "empty";
    case cellWall: return "wall";
    case cellCliff: return "cliff";
    case cellHole: return "hole";
    case cellReward: return "reward cell";
    default: return "unknown";
    }
}

} // namespace

std::optional<std::int32_t> BoardCellState(const World& world, int x, int y)
{
    // This must come before the casts below: std::uint8_t wraps, so x = 257 would turn into 1 and
    // give the state of another cell.
    if (!OnBoard(world, x, y))
        return std::nullopt;
    const std::int32_t s = StateOf(world.Maze, std::uint8_t(x), std::uint8_t(y));
    if (!IsBoardState(world.Maze, s))
        return std::nullopt;
    return s;
}

std::optional<std::string> PolicyCellReport(const World& world, int x, int y, char separator)
{
    if (!OnBoard(world, x, y))
        return std::nullopt;
    const auto s = BoardCellState(world, x, y);
    // Off the board has already returned, so an empty state here can only mean a cell without a
    // table row.
    if (!s)
        return Position(x, y) + ": no table row";
    const double* row = CatRow(world, *s);
    const int moves = MovesOf(world.Lesson);
    std::string text = Position(x, y) + ", state " + std::to_string(*s);
    // A world without Stop has no Stop weight to show.
    for (int a = 0; a < moves; ++a) {
        // The line break goes before each weight, so the text never ends in one.
        text += '\n';
        text += ActionName(std::uint8_t(a), moves);
        text += ' ';
        text += FloatToStr(row[a], separator);
    }
    text += "\nGreedy choice: " + std::string(ActionName(GreedyAction(row, moves), moves));
    return text;
}

std::optional<std::string> CellSpokenText(const World& world, int x, int y)
{
    if (!OnBoard(world, x, y))
        return std::nullopt;
    std::string text = Position(x, y) + ": " + KindName(BoardLook(world), x, y);
    const auto s = BoardCellState(world, x, y);
    // Both cases end the line after the kind; a missing state must return here, before *s is read.
    if (world.Maze.Cells[x][y] == cellWall || !s) // no robot stands on a wall
        return text;
    text += ", state " + std::to_string(*s);
    const int moves = MovesOf(world.Lesson);
    text += ", greedy choice " + std::string(ActionName(GreedyAction(CatRow(world, *s), moves), moves));
    return text;
}
