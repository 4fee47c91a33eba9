// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/GameValueMap.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "drawing/BoardDrawing.h"
#include "model/ActionRules.h"
#include "model/Grid.h"
#include "model/StateNumbering.h"
#include "model/World.h"

namespace {

// Turns one robot's table into a shade and an arrow for each cell, with the other robot held on
// one cell. A view names the side and that cell, GameWeightRange finds the scale over the rows
// shown, and GameCellMark combines them into what the drawing functions paint. Row lookup checks
// nothing itself, so its callers first make sure that the tables fit the board and that both cells
// are valid.
const double* RowOf(const World& world, const GameBoard& board, const GameMapView& view, std::int32_t cell)
{
    const std::size_t n = std::size_t(board.Cells());
    // A joint state is the cat's cell times n plus the mouse's, for both tables. With 5 free
    // cells, the cat on 2 and the mouse on 3 it is 2 * 5 + 3 = 13, whichever side is shown.
    const std::size_t j = view.side == GameSide::Cat ? std::size_t(cell) * n + std::size_t(view.other)
                                                     : std::size_t(view.other) * n + std::size_t(cell);
    const std::vector<double>& table = view.side == GameSide::Cat ? world.Game.cat : world.Game.mouse;
    return table.data() + j * ActionCount;
}

double Best(const double* row) { return *std::max_element(row, row + ActionCount); }

} // namespace

std::optional<GameBoard> GameNumberingOf(const World& world)
{
    if (!world.Lesson.game)
        return std::nullopt;
    // The numbering is the board's alone; MakeGameBoard wants two distinct
    // free cells for the robots, so the first two stand in for them.
    const Terrain& maze = world.Maze;
    const int xs = ClampSide(maze.XSize), ys = ClampSide(maze.YSize);
    std::optional<CellPosition> first, second;
    // The first free cell found fills 'first' and the next fills 'second', which ends both loops.
    for (int y = 1; y <= ys && !second; ++y)
        for (int x = 1; x <= xs && !second; ++x) {
            if (maze.Cells[x][y] == cellWall)
                continue;
            (first ? second : first) = CellPosition{x, y};
        }
    if (!second)
        return std::nullopt;
    // The refusal's sentence is dropped: callers only learn that there is no numbering.
    std::string error;
    return MakeGameBoard(maze, first->x, first->y, second->x, second->y, error);
}

bool GameTablesFit(const World& world, const GameBoard& board)
{
    return world.Game.cells == board.Cells() && world.Game.Whole();
}

std::optional<WeightRange> GameWeightRange(const World& world, const GameBoard& board, const GameMapView& view)
{
    // Tested before any row is read, since a bad 'other' or tables of another size would lead
    // outside the table.
    if (view.other < 0 || view.other >= board.Cells() || !GameTablesFit(world, board))
        return std::nullopt;
    std::optional<WeightRange> range;
    for (std::int32_t cell = 0; cell < board.Cells(); ++cell) {
        // Both robots on one cell is not a state the map shows, so its row must not stretch the
        // colour scale.
        if (cell == view.other)
            continue;
        const double best = Best(RowOf(world, board, view, cell));
        // An infinite or NaN weight would spoil the range for all other cells.
        if (!std::isfinite(best))
            continue;
        // The first finite value sets both ends, so no starting bounds have to be invented.
        if (!range)
            range = WeightRange{best, best};
        range->Low = std::min(range->Low, best);
        range->High = std::max(range->High, best);
    }
    return range;
}

GameMapView GameMapViewAt(const GameBoard& board, GameSide side, int x, int y) { return {side, board.CellAt(x, y)}; }

GameMapView GameMapViewOf(const World& world, const GameBoard& board, GameSide side)
{
    const RobotPlaces& at = world.Robots;
    // The map of one robot is seen with the opposite one fixed, hence the crossed places.
    return side == GameSide::Cat ? GameMapViewAt(board, side, at.MouseX, at.MouseY)
                                 : GameMapViewAt(board, side, at.CatX, at.CatY);
}

std::optional<PolicyMark> GameCellMark(const BoardLook& look, const GameBoard& board, const GameMapView& view, int x,
                                       int y, const std::optional<WeightRange>& range)
{
    const World& world = look.world();
    // The grid test comes first, so that the look and the board are asked only about places inside
    // the grid.
    if (!InGrid(x, y) || !look.Empty(x, y) || view.other < 0 || view.other >= board.Cells() ||
        !GameTablesFit(world, board))
        return std::nullopt;
    const std::int32_t cell = board.CellAt(x, y);
    if (cell < 0 || cell == view.other)
        return std::nullopt;
    const PixelRect square = CellSquare(world.Maze.CellSize, x, y);
    // A square less than one pixel wide has no room for a mark.
    if (square.Right - square.Left < 1)
        return std::nullopt;
    const double* row = RowOf(world, board, view, cell);
    // Without a range there is no scale to shade by, so the cell is white but still gets its
    // greedy choice.
    return PolicyMark{range ? PolicyShade(Best(row), *range) : clWhite, GreedyAction(row)};
}

void DrawGameValueCell(const BoardLook& look, Canvas& canvas, const GameBoard& board, const GameMapView& view, int x,
                       int y, const std::optional<WeightRange>& range)
{
    if (const std::optional<PolicyMark> mark = GameCellMark(look, board, view, x, y, range))
        PaintPolicyMark(canvas, look.world().Maze.CellSize, x, y, *mark);
}

void DrawGameValueMap(const BoardLook& look, Canvas& canvas, const GameBoard& board, const GameMapView& view)
{
    const World& world = look.world();
    if (!GameTablesFit(world, board))
        return;
    // One range serves the whole map, so that equal shades mean equal weights in every cell.
    const std::optional<WeightRange> range = GameWeightRange(world, board, view);
    const int xs = ClampSide(world.Maze.XSize), ys = ClampSide(world.Maze.YSize);
    for (int x = 1; x <= xs; ++x)
        for (int y = 1; y <= ys; ++y)
            DrawGameValueCell(look, canvas, board, view, x, y, range);
    // Painting the cells has covered the wind marks in row 1, so they are drawn again afterwards.
    for (int x = 1; x <= xs; ++x)
        if (world.Lesson.wind[std::size_t(x)] > 0 && ys >= 1) {
            // The marks are given the colour they lie on: the shade just painted, or the board's
            // own colour where the map left the cell alone.
            TColor under = ShownColor(look, x, 1);
            if (const auto mark = GameCellMark(look, board, view, x, 1, range))
                under = mark->shade;
            PaintWindMarks(world, canvas, x, under);
        }
}
