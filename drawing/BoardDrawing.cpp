#include "drawing/BoardDrawing.h"

#include <algorithm>
#include <string>

#include "model/World.h"

namespace {

// Loops over cells never leave the grid, whatever the sizes say.
int ClampedCount(std::int32_t size) { return std::clamp(size, 0, MaxGridIndex); }

} // namespace

std::optional<TColor> CellColor(std::uint8_t code)
{
    switch (code) {
    case cellEmpty: return clWhite;
    case cellWall: return clBlack;
    case cellMouse: return clGreen;
    case cellCat: return clBlue;
    default: return std::nullopt;
    }
}

void PaintCellSquare(const World& world, Canvas& canvas, int x, int y)
{
    const int cs = world.Maze.CellSize;
    const auto color = CellColor(world.Maze.Cells[x][y]);
    if (!color)
        return;
    canvas.Brush.Color = *color;
    canvas.Pen.Color = *color;
    canvas.Rectangle((x - 1) * cs + 2, (y - 1) * cs + 2, x * cs - 1, y * cs - 1);
}

void RepaintCells(const World& world, Canvas& canvas)
{
    const int xs = ClampedCount(world.Maze.XSize);
    const int ys = ClampedCount(world.Maze.YSize);
    for (int x = 1; x <= xs; ++x)
        for (int y = 1; y <= ys; ++y)
            PaintCellSquare(world, canvas, x, y);
}

void PaintBoard(const World& world, Canvas& canvas)
{
    const int cs = world.Maze.CellSize;
    const int xs = world.Maze.XSize;
    const int ys = world.Maze.YSize;

    canvas.Pen.Color = clBlack;
    canvas.Brush.Color = clWhite;
    canvas.Rectangle(1, 1, world.BoardWidth, world.BoardHeight);

    RepaintCells(world, canvas);

    canvas.Pen.Color = clBlack;
    canvas.Brush.Color = clBlack;
    // The line loops run from 0, so a board of no columns still draws line 0.
    for (int d = 0; d <= std::min(xs, MaxGridIndex); ++d) {
        canvas.MoveTo(d * cs, 1);
        canvas.LineTo(d * cs, ys * cs);
    }
    for (int e = 0; e <= std::min(ys, MaxGridIndex); ++e) {
        canvas.MoveTo(1, e * cs);
        canvas.LineTo(xs * cs, e * cs);
    }
}

void PaintCellNumbers(const World& world, Canvas& canvas)
{
    const int cs = world.Maze.CellSize;
    const int xs = ClampedCount(world.Maze.XSize);
    const int ys = ClampedCount(world.Maze.YSize);
    int n = 0;
    for (int x = 1; x <= xs; ++x) {
        for (int y = 1; y <= ys; ++y) {
            ++n;
            const std::string text = std::to_string(n);
            canvas.Brush.Color = clWhite;
            const std::uint8_t c = world.Maze.Cells[x][y];
            if (c == cellWall || c == cellMouse || c == cellCat)
                continue;
            canvas.TextOut((x - 1) * cs + 4, (y - 1) * cs + 4, text);
        }
    }
}
