// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/BoardDrawing.h"

#include <algorithm>
#include <string>
#include <vector>

#include "drawing/ValueRamp.h"
#include "model/Grid.h"
#include "model/LessonWorld.h"
#include "model/StateNumbering.h"
#include "model/World.h"

TColor RobotColor(Robot robot) { return robot == Robot::Mouse ? clGreen : clBlue; }

TColor ShownColor(const BoardLook& look, int x, int y)
{
    const Robot robot = look.RobotAt(x, y);
    return robot != Robot::None ? RobotColor(robot) : CellColor(look.GroundAt(x, y)).value_or(clWhite);
}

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

namespace {

// One wind arrow of column x's top square: its centre column, its tip and
// last row, and the half width of its head.
struct WindArrow {
    int px, tip, bottom, head;
};

// The arrows of a wind of 'wind' in column x of cs-pixel cells, each inside
// the column's top square; none when one of them would not fit there (a
// wind of 2 must never read as 1).
std::vector<WindArrow> WindArrows(int cs, int x, int wind, const PixelRect& square)
{
    std::vector<WindArrow> arrows;
    const int spacing = cs / (wind + 1);
    // A row of room between the frame and the tip when the square has it.
    const int tip = square.Top + (square.Bottom - square.Top >= 8 ? 1 : 0);
    const int bottom = std::clamp(1 + std::max(3, cs / 3), tip, square.Bottom - 1);
    for (int k = 1; k <= wind; ++k) {
        const int px = (x - 1) * cs + k * cs / (wind + 1);
        if (px < square.Left || px >= square.Right)
            return {};
        const int head =
            std::max(0, std::min({2, px - square.Left, square.Right - 1 - px, (spacing - 2) / 2, bottom - tip}));
        arrows.push_back({px, tip, bottom, head});
    }
    return arrows;
}

// The wind's colour reads by itself on a colour it contrasts with; on any
// other the arrows get a rim of black or white, whichever stands out more
// from 'under'.
constexpr double kReadableContrast = 3.0;

// A rectangle of the square's pixels only.
void FillInside(Canvas& canvas, const PixelRect& square, int x1, int y1, int x2, int y2)
{
    canvas.Rectangle(std::max(x1, square.Left), std::max(y1, square.Top), std::min(x2, square.Right),
                     std::min(y2, square.Bottom));
}

} // namespace

void PaintWindMarks(const World& world, Canvas& canvas, int x)
{
    if (x < 1 || x > ClampSide(world.Maze.XSize))
        return;
    PaintWindMarks(world, canvas, x, ShownColor(BoardLook(world), x, 1));
}

void PaintWindMarks(const World& world, Canvas& canvas, int x, TColor under)
{
    const int cs = world.Maze.CellSize;
    if (cs < 4 || x < 1 || x > ClampSide(world.Maze.XSize))
        return;
    const int wind = world.Lesson.wind[std::size_t(x)];
    if (wind <= 0)
        return;
    const PixelRect square = CellSquare(cs, x, 1);
    const std::vector<WindArrow> arrows = WindArrows(cs, x, wind, square);
    // The rim first, then the arrows over it: the wind's colour reads on
    // the rim and the rim on the colour under it.
    if (ContrastRatio(under, clWind) < kReadableContrast) {
        const TColor rim = MarkColorOn(under);
        canvas.Pen.Color = rim;
        canvas.Brush.Color = rim;
        for (const WindArrow& a : arrows) {
            FillInside(canvas, square, a.px - 1, a.tip - 1, a.px + 2, a.bottom + 2);
            FillInside(canvas, square, a.px - a.head - 1, a.tip - 1, a.px + a.head + 2, a.tip + a.head + 2);
        }
    }
    canvas.Pen.Color = clWind;
    canvas.Brush.Color = clWind;
    for (const WindArrow& a : arrows) {
        canvas.MoveTo(a.px, a.bottom);
        canvas.LineTo(a.px, a.tip - 1);
        if (a.head == 0)
            continue;
        canvas.MoveTo(a.px - a.head, a.tip + a.head);
        canvas.LineTo(a.px + 1, a.tip - 1);
        canvas.MoveTo(a.px + a.head, a.tip + a.head);
        canvas.LineTo(a.px - 1, a.tip - 1);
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
    // Sizes are tried from the largest down, so the first that fits is the largest. Measuring uses
    // the canvas's own font, which is why its size is kept and put back.
    for (int size = CellNumberLargestSize; size >= CellNumberSmallestSize && !found; --size) {
        canvas.Font.Size = size;
        if (canvas.TextWidth(widest) <= room && canvas.TextHeight() <= room)
            found = size;
    }
    canvas.Font.Size = kept;
    return found;
}
