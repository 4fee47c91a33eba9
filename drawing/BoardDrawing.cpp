#include "drawing/BoardDrawing.h"

#include <algorithm>
#include <string>

#include "model/Grid.h"
#include "model/StateNumbering.h"
#include "model/World.h"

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
    const PixelRect r = CellSquare(cs, x, y);
    canvas.Rectangle(r.Left, r.Top, r.Right, r.Bottom);
}

void RepaintCells(const World& world, Canvas& canvas)
{
    const int xs = ClampSide(world.Maze.XSize);
    const int ys = ClampSide(world.Maze.YSize);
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
    const int xs = ClampSide(world.Maze.XSize);
    const int ys = ClampSide(world.Maze.YSize);
    if (xs == 0 || ys == 0)
        return;
    // One size for the whole board, the largest at which the board's largest
    // number fits inside its cell's square.
    const std::optional<int> size =
        CellNumberSize(canvas, cs, std::to_string(StateOf(world.Maze, std::uint8_t(xs), std::uint8_t(ys))));
    if (!size)
        return;
    const int kept = canvas.Font.Size;
    canvas.Font.Size = *size;
    for (int x = 1; x <= xs; ++x) {
        for (int y = 1; y <= ys; ++y) {
            canvas.Brush.Color = clWhite;
            const std::uint8_t c = world.Maze.Cells[x][y];
            if (c == cellWall || c == cellMouse || c == cellCat)
                continue;
            const std::string text = std::to_string(StateOf(world.Maze, std::uint8_t(x), std::uint8_t(y)));
            canvas.TextOut((x - 1) * cs + CellNumberInset, (y - 1) * cs + CellNumberInset, text);
        }
    }
    canvas.Font.Size = kept;
}

std::optional<int> CellNumberSize(Canvas& canvas, int cellSize, const std::string& widest)
{
    // A cell's square ends 2 pixels before the next grid line.
    const int room = cellSize - CellNumberInset - 1;
    const int kept = canvas.Font.Size;
    std::optional<int> found;
    for (int size = CellNumberLargestSize; size >= CellNumberSmallestSize && !found; --size) {
        canvas.Font.Size = size;
        if (canvas.TextWidth(widest) <= room && canvas.TextHeight() <= room)
            found = size;
    }
    canvas.Font.Size = kept;
    return found;
}
