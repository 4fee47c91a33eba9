#include "drawing/PolicyCellReport.h"

#include <algorithm>

#include "model/ActionRules.h"
#include "model/Conversions.h"
#include "model/StateNumbering.h"
#include "model/World.h"

namespace {

bool OnBoard(const World& world, int x, int y)
{
    return x >= 1 && y >= 1 && x <= std::clamp(world.Maze.XSize, 0, MaxGridIndex) &&
           y <= std::clamp(world.Maze.YSize, 0, MaxGridIndex);
}

std::string Position(int x, int y) { return "Cell (" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

} // namespace

std::optional<std::int32_t> BoardCellState(const World& world, int x, int y)
{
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
    if (!s)
        return Position(x, y) + ": no table row";
    const double* row = world.Tables.CatTable[*s];
    std::string text = Position(x, y) + ", state " + std::to_string(*s);
    for (int a = 0; a < ActionCount; ++a) {
        text += '\n';
        text += ActionName(std::uint8_t(a));
        text += ' ';
        text += FloatToStr(row[a], separator);
    }
    text += "\nGreedy choice: " + std::string(ActionName(GreedyAction(row)));
    return text;
}
