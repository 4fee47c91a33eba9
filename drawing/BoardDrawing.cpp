#include "drawing/BoardDrawing.h"

#include <algorithm>
#include <string>

#include "model/Grid.h"
#include "model/LessonWorld.h"
#include "model/StateNumbering.h"
#include "model/World.h"

TColor RobotColor(Robot robot) { return robot == Robot::Mouse ? clGreen : clBlue; }

std::optional<TColor> CellColor(std::uint8_t code)
{
    switch (code) {
    case cellEmpty: return clWhite;
    case cellWall: return clBlack;
    case cellCliff: return clCliff;
    case cellHole: return clHole;
    case cellReward: return clReward;
    default: return std::nullopt;
    }
}

namespace {

// A lesson cell's sign over its colour, so that it reads in greyscale too:
// a cliff's white hatching, a hole's black pit, a reward cell's black plus.
void PaintLessonSign(Canvas& canvas, const PixelRect& r, std::uint8_t code)
{
    const int w = r.Right - r.Left, h = r.Bottom - r.Top;
    if (w < 5 || h < 5)
        return; // too small for a sign: the colour alone says it
    switch (code) {
    case cellCliff: {
        canvas.Pen.Color = clWhite;
        const int gap = std::max(3, w / 3);
        for (int d = gap / 2; d < w + h - 1; d += gap) {
            // A diagonal from the top or right edge down to the left or bottom edge.
            const int x0 = r.Left + std::min(d, w - 1), y0 = r.Top + std::max(0, d - (w - 1));
            const int x1 = r.Left + std::max(0, d - (h - 1)), y1 = r.Top + std::min(d, h - 1);
            canvas.MoveTo(x0, y0);
            canvas.LineTo(x1 - 1, y1 + 1);
        }
        return;
    }
    case cellHole: {
        canvas.Pen.Color = clBlack;
        canvas.Brush.Color = clBlack;
        const int inset = std::max(1, w / 4);
        canvas.Rectangle(r.Left + inset, r.Top + inset, r.Right - inset, r.Bottom - inset);
        return;
    }
    case cellReward: {
        canvas.Pen.Color = clBlack;
        const int inset = std::max(1, w / 5);
        const int mx = r.Left + w / 2, my = r.Top + h / 2;
        canvas.MoveTo(r.Left + inset, my);
        canvas.LineTo(r.Right - inset, my);
        canvas.MoveTo(mx, r.Top + inset);
        canvas.LineTo(mx, r.Bottom - inset);
        return;
    }
    default: return;
    }
}

} // namespace

void PaintWindMarks(const World& world, Canvas& canvas, int x)
{
    const int cs = world.Maze.CellSize;
    if (cs < 4 || x < 1 || x > ClampSide(world.Maze.XSize))
        return;
    const int wind = world.Lesson.wind[std::size_t(x)];
    if (wind <= 0)
        return;
    canvas.Pen.Color = clWind;
    const int length = std::max(3, cs / 3);
    for (int k = 1; k <= wind; ++k) {
        const int px = (x - 1) * cs + k * cs / (wind + 1);
        canvas.MoveTo(px, 1 + length);
        canvas.LineTo(px, 1);
        canvas.MoveTo(px - 2, 3);
        canvas.LineTo(px + 3, 3);
    }
}

void PaintWindMarks(const World& world, Canvas& canvas)
{
    for (int x = 1; x <= ClampSide(world.Maze.XSize); ++x)
        PaintWindMarks(world, canvas, x);
}

void PaintCellSquare(const World& world, Canvas& canvas, int x, int y)
{
    PaintCellSquare(BoardLook(world), canvas, x, y);
}

void PaintCellSquare(const BoardLook& look, Canvas& canvas, int x, int y)
{
    const Robot robot = look.RobotAt(x, y);
    if (robot != Robot::None)
        PaintRobotSquare(look.world(), canvas, x, y, robot);
    else
        PaintCodeSquare(look.world(), canvas, x, y, look.GroundAt(x, y));
}

namespace {

void PaintSquare(const World& world, Canvas& canvas, int x, int y, TColor color)
{
    canvas.Brush.Color = color;
    canvas.Pen.Color = color;
    const PixelRect r = CellSquare(world.Maze.CellSize, x, y);
    canvas.Rectangle(r.Left, r.Top, r.Right, r.Bottom);
}

} // namespace

void PaintCodeSquare(const World& world, Canvas& canvas, int x, int y, std::uint8_t code)
{
    const auto color = CellColor(code);
    if (!color)
        return;
    PaintSquare(world, canvas, x, y, *color);
    if (IsLessonKind(code))
        PaintLessonSign(canvas, CellSquare(world.Maze.CellSize, x, y), code);
}

void PaintRobotSquare(const World& world, Canvas& canvas, int x, int y, Robot robot)
{
    PaintSquare(world, canvas, x, y, RobotColor(robot));
}

void RepaintCells(const World& world, Canvas& canvas) { RepaintCells(BoardLook(world), canvas); }

void RepaintCells(const BoardLook& look, Canvas& canvas)
{
    const World& world = look.world();
    const int xs = ClampSide(world.Maze.XSize);
    const int ys = ClampSide(world.Maze.YSize);
    for (int x = 1; x <= xs; ++x)
        for (int y = 1; y <= ys; ++y)
            PaintCellSquare(look, canvas, x, y);
}

void PaintBoard(const World& world, Canvas& canvas) { PaintBoard(BoardLook(world), canvas); }

void PaintBoard(const BoardLook& look, Canvas& canvas)
{
    const World& world = look.world();
    const int cs = world.Maze.CellSize;
    const int xs = world.Maze.XSize;
    const int ys = world.Maze.YSize;

    canvas.Pen.Color = clBlack;
    canvas.Brush.Color = clWhite;
    canvas.Rectangle(1, 1, world.BoardWidth, world.BoardHeight);

    RepaintCells(look, canvas);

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
    PaintWindMarks(world, canvas);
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
            if (world.Maze.Cells[x][y] == cellWall || world.RobotCells.At(x, y) != Robot::None)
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
