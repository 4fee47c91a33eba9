// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/LiveBoard.h"

#include <algorithm>
#include <cmath>

#include "drawing/BoardDrawing.h"
#include "drawing/PolicyOverlay.h"
#include "model/Grid.h"
#include "model/StateNumbering.h"
#include "model/World.h"

namespace {

TColor Mix(TColor a, TColor b, double t)
{
    auto m = [t](std::uint8_t x, std::uint8_t y) { return std::uint8_t(std::lround(x + (y - x) * t)); };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b)};
}

void Fill(Canvas& canvas, TColor color, int left, int top, int right, int bottom)
{
    canvas.Pen.Color = color;
    canvas.Brush.Color = color;
    canvas.Rectangle(left, top, right, bottom);
}

void Frame(Canvas& canvas, const PixelRect& r, const char* label)
{
    // Two one-pixel rings just inside the cell's square.
    canvas.Brush.Color = StepFrameColor;
    canvas.Pen.Color = StepFrameColor;
    for (int ring = 0; ring < 2; ++ring) {
        const int l = r.Left + ring, t = r.Top + ring, rr = r.Right - ring, b = r.Bottom - ring;
        if (rr - l < 2 || b - t < 2)
            return;
        canvas.Rectangle(l, t, rr, t + 1);
        canvas.Rectangle(l, b - 1, rr, b);
        canvas.Rectangle(l, t, l + 1, b);
        canvas.Rectangle(rr - 1, t, rr, b);
    }
    if (r.Right - r.Left >= 14) {
        canvas.Pen.Color = clWhite;
        canvas.Brush.Color = StepFrameColor;
        const int size = canvas.Font.Size;
        canvas.Font.Size = std::min(size, std::max(6, (r.Bottom - r.Top) / 2));
        canvas.TextOut(r.Left + 2, r.Top + 2, label);
        canvas.Font.Size = size;
    }
}

} // namespace

int TrailWidth(int cs, double freshness)
{
    const double f = std::clamp(std::isfinite(freshness) ? freshness : 0.0, 0.0, 1.0);
    const int widest = std::clamp((cs - 3) / 6, 1, 4);
    return std::max(1, int(std::lround(widest * f)));
}

void PaintLiveBoard(const World& world, Canvas& canvas, const LiveMarks& marks, bool valueMap)
{
    const TMazeRecord& maze = world.Maze;
    // The trail too sees the cat where it trains, so its own cell, empty
    // meanwhile, shows the trail.
    const BoardLook look(world, marks.cat);
    PaintBoard(look, canvas);
    if (valueMap)
        DrawPolicyOverlay(look, canvas);
    const int cs = maze.CellSize;
    if (cs < 4 || maze.XSize <= 0)
        return;
    const std::int32_t catState = marks.cat;
    for (const TrailMark& mark : marks.trail) {
        if (mark.state == catState || !IsBoardState(maze, mark.state))
            continue;
        const int x = StateX(maze, mark.state), y = StateY(maze, mark.state);
        if (!InGrid(x, y) || !look.Empty(x, y))
            continue;
        // A ring inside the square, so the value map's arrow stays readable.
        const PixelRect square = CellSquare(cs, x, y);
        const double fresh = std::clamp(std::isfinite(mark.freshness) ? mark.freshness : 0.0, 0.0, 1.0);
        const TColor color = Mix(clWhite, TrailColor, 0.45 + 0.55 * fresh);
        const int width = TrailWidth(cs, fresh);
        const int l = square.Left + 1, t = square.Top + 1, r = square.Right - 1, b = square.Bottom - 1;
        if (r - l < 2 * width + 1 || b - t < 2 * width + 1)
            continue;
        Fill(canvas, color, l, t, r, t + width);
        Fill(canvas, color, l, b - width, r, b);
        Fill(canvas, color, l, t, l + width, b);
        Fill(canvas, color, r - width, t, r, b);
    }
    const auto frame = [&](std::int32_t s, const char* label) {
        if (!IsBoardState(maze, s))
            return;
        const int x = StateX(maze, s), y = StateY(maze, s);
        if (InGrid(x, y))
            Frame(canvas, CellSquare(cs, x, y), label);
    };
    if (marks.stepFrom != 0 && marks.stepTo == marks.stepFrom) {
        frame(marks.stepFrom, "s=s'");
    } else {
        if (marks.stepFrom != 0)
            frame(marks.stepFrom, "s");
        if (marks.stepTo != 0)
            frame(marks.stepTo, "s'");
    }
    canvas.Pen.Color = clBlack;
    canvas.Brush.Color = clBlack;
}
