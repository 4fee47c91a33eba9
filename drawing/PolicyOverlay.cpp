// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/PolicyOverlay.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "drawing/BoardDrawing.h"
#include "drawing/ValueRamp.h"
#include "model/ActionRules.h"
#include "model/Grid.h"
#include "model/StateNumbering.h"
#include "model/World.h"

namespace {

// An arrow needs a square of 5 pixels a side to show which way it points:
// in a smaller one its head would sit on the centre and read as a cross.
constexpr int kSmallestMarkedCell = 8;

int BoardColumns(const World& world) { return ClampSide(world.Maze.XSize); }
int BoardRows(const World& world) { return ClampSide(world.Maze.YSize); }

const double* RowOf(const World& world, int x, int y)
{
    const std::int32_t s = StateOf(world.Maze, std::uint8_t(x), std::uint8_t(y));
    if (!IsBoardState(world.Maze, s))
        return nullptr;
    return CatRow(world, s);
}

// Of the world's actions only: a world without Stop leaves its column out.
double BestWeight(const World& world, const double* row) { return *std::max_element(row, row + MovesOf(world.Lesson)); }

// A line through both end points (LineTo leaves out its end point).
void Stroke(Canvas& canvas, int x1, int y1, int x2, int y2)
{
    const int sx = (x2 > x1) - (x2 < x1);
    const int sy = (y2 > y1) - (y2 < y1);
    canvas.MoveTo(x1, y1);
    canvas.LineTo(x2 + sx, y2 + sy);
}

// The arrow, in the square left..left+side-1 by top..top+side-1: a shaft
// through the centre and two strokes at 45 degrees from its tip back; a
// diagonal of king's moves ('moves' 8 or 9) from corner to corner, its head
// a stroke along the row and one along the column.
void DrawArrow(Canvas& canvas, std::uint8_t action, int left, int top, int side, int moves)
{
    const int cx = left + (side - 1) / 2;
    const int cy = top + (side - 1) / 2;
    // The head is shorter than half the shaft, so it lies wholly on the side
    // the arrow points to.
    const int half = std::max(2, (side - 1) * 3 / 8);
    const int head = std::max(1, half / 2);
    const bool diagonal = IsKingsWorld(moves) && action >= kingDownLeft;
    // (fx, fy) points the way the arrow points, (px, py) across it.
    const GridStep step = diagonal ? KingSteps[action] : ActionStep(action);
    const int fx = step.dx, fy = step.dy;
    const int px = fy, py = fx;
    const int tipX = cx + fx * half, tipY = cy + fy * half;
    Stroke(canvas, cx - fx * half, cy - fy * half, tipX, tipY);
    if (diagonal) {
        Stroke(canvas, tipX, tipY, tipX - fx * head, tipY);
        Stroke(canvas, tipX, tipY, tipX, tipY - fy * head);
        return;
    }
    const int backX = tipX - fx * head, backY = tipY - fy * head;
    Stroke(canvas, tipX, tipY, backX + px * head, backY + py * head);
    Stroke(canvas, tipX, tipY, backX - px * head, backY - py * head);
}

// What a cell's colour shows: the best weight of its row, or, when the
// table holds a policy's preferences, the critic's value (none: not finite,
// so white).
double ShownValue(const World& world, int x, int y, const double* row)
{
    if (!world.CatHolds.preferences)
        return BestWeight(world, row);
    const double* v = world.CatHolds.ValueOf(StateOf(world.Maze, std::uint8_t(x), std::uint8_t(y)));
    return v ? *v : std::numeric_limits<double>::quiet_NaN();
}

// A filled box over columns x1..x2 and rows y1..y2, both ends included.
void Box(Canvas& canvas, int x1, int y1, int x2, int y2)
{
    canvas.Rectangle(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2) + 1, std::max(y1, y2) + 1);
}

// The policy's chances in the square: from the centre, an arrow for each
// move of a width above 0 (its shaft 'width' pixels thick, its head the
// greedy arrow's), a dot for Stop as wide as 1 + 2 * width.
void DrawChances(Canvas& canvas, const PolicyMark& mark, int left, int top, int side)
{
    const int cx = left + (side - 1) / 2;
    const int cy = top + (side - 1) / 2;
    const int half = std::max(2, (side - 1) * 3 / 8);
    const int head = std::max(1, half / 2);
    for (std::uint8_t a = 0; a < ActionCount; ++a) {
        const int width = mark.widths[a];
        if (width == 0)
            continue;
        if (a == actStop) {
            Box(canvas, cx - width, cy - width, cx + width, cy + width);
            continue;
        }
        const int fx = ActionStep(a).dx, fy = ActionStep(a).dy;
        const int px = fy, py = fx;
        const int tipX = cx + fx * half, tipY = cy + fy * half;
        // The shaft from the centre to the tip, 'width' across.
        const int lo = -(width - 1) / 2, hi = width / 2;
        Box(canvas, cx + px * lo, cy + py * lo, tipX + px * hi, tipY + py * hi);
        const int backX = tipX - fx * head, backY = tipY - fy * head;
        Stroke(canvas, tipX, tipY, backX + px * head, backY + py * head);
        Stroke(canvas, tipX, tipY, backX - px * head, backY - py * head);
    }
}

} // namespace

std::array<std::uint8_t, ActionCount> ChanceWidths(const double* preferences, int moves, int side)
{
    // The softmax over the world's moves, safe for large preferences.
    moves = std::clamp(moves, 1, ActionCount);
    double p[ActionCount] = {};
    const double best = *std::max_element(preferences, preferences + moves);
    double sum = 0;
    for (int a = 0; a < moves; ++a)
        sum += (p[a] = std::isfinite(best) ? std::exp(preferences[a] - best) : 0.0);
    std::array<std::uint8_t, ActionCount> widths{};
    if (!(sum > 0) || !std::isfinite(sum))
        return widths;
    const int widest = std::clamp(side / 6, 1, 8);
    for (int a = 0; a < moves; ++a) {
        const double chance = p[a] / sum;
        if (chance >= 0.05)
            widths[std::size_t(a)] = std::uint8_t(1 + std::lround((widest - 1) * (chance - 0.05) / 0.95));
    }
    return widths;
}

std::optional<WeightRange> BestWeightRange(const World& world)
{
    std::optional<WeightRange> range;
    for (int x = 1; x <= BoardColumns(world); ++x)
        for (int y = 1; y <= BoardRows(world); ++y) {
            if (world.Maze.Cells[x][y] == cellWall)
                continue;
            const double* row = RowOf(world, x, y);
            if (!row)
                continue;
            const double best = ShownValue(world, x, y, row);
            if (!std::isfinite(best))
                continue;
            if (!range)
                range = WeightRange{best, best};
            range->Low = std::min(range->Low, best);
            range->High = std::max(range->High, best);
        }
    return range;
}

std::optional<double> RangePosition(double bestWeight, const WeightRange& range)
{
    if (!(range.High > range.Low) || !std::isfinite(bestWeight))
        return std::nullopt;
    // Halved first, so that no difference of two finite weights overflows.
    return std::clamp((bestWeight / 2 - range.Low / 2) / (range.High / 2 - range.Low / 2), 0.0, 1.0);
}

TColor PolicyShade(double bestWeight, const WeightRange& range)
{
    const auto t = RangePosition(bestWeight, range);
    return t ? RampColor(*t) : clWhite;
}

void DrawPolicyCell(const World& world, Canvas& canvas, int x, int y, const std::optional<WeightRange>& range)
{
    DrawPolicyCell(BoardLook(world), canvas, x, y, range);
}

std::optional<PolicyMark> PolicyCellMark(const BoardLook& look, int x, int y, const std::optional<WeightRange>& range)
{
    const World& world = look.world();
    if (x < 1 || y < 1 || x > BoardColumns(world) || y > BoardRows(world))
        return std::nullopt;
    if (!look.Empty(x, y))
        return std::nullopt;
    const double* row = RowOf(world, x, y);
    if (!row)
        return std::nullopt;
    const PixelRect square = CellSquare(world.Maze.CellSize, x, y);
    if (square.Right - square.Left < 1)
        return std::nullopt;
    PolicyMark mark{range ? PolicyShade(ShownValue(world, x, y, row), *range) : clWhite,
                    GreedyAction(row, MovesOf(world.Lesson))};
    if (world.CatHolds.preferences) {
        mark.chances = true;
        mark.widths = ChanceWidths(row, MovesOf(world.Lesson), square.Right - square.Left);
    }
    return mark;
}

void DrawPolicyCell(const BoardLook& look, Canvas& canvas, int x, int y, const std::optional<WeightRange>& range)
{
    const std::optional<PolicyMark> shown = PolicyCellMark(look, x, y, range);
    if (!shown)
        return;
    PaintPolicyMark(canvas, look.world().Maze.CellSize, x, y, *shown, MovesOf(look.world().Lesson));
}

void PaintPolicyMark(Canvas& canvas, int cs, int x, int y, const PolicyMark& mark, int moves)
{
    const PixelRect square = CellSquare(cs, x, y);
    const int left = square.Left, top = square.Top;
    const int side = square.Right - square.Left;

    const TColor shade = mark.shade;
    canvas.Pen.Color = shade;
    canvas.Brush.Color = shade;
    canvas.Rectangle(left, top, left + side, top + side);

    if (cs < kSmallestMarkedCell)
        return;
    const std::uint8_t action = mark.action;
    const TColor ink = MarkColorOn(shade);
    canvas.Pen.Color = ink;
    canvas.Brush.Color = ink;
    if (mark.chances) {
        DrawChances(canvas, mark, left, top, side);
        return;
    }
    if (!IsMoveAction(action, moves)) {
        const int cx = left + (side - 1) / 2, cy = top + (side - 1) / 2;
        canvas.Rectangle(cx - 1, cy - 1, cx + 2, cy + 2);
        return;
    }
    DrawArrow(canvas, action, left, top, side, moves);
}

void DrawPolicyCell(const World& world, Canvas& canvas, int x, int y)
{
    DrawPolicyCell(world, canvas, x, y, BestWeightRange(world));
}

void PaintWindMarksOverPolicy(const BoardLook& look, Canvas& canvas, int x, const std::optional<WeightRange>& range)
{
    const World& world = look.world();
    if (x < 1 || x > BoardColumns(world) || BoardRows(world) < 1)
        return;
    PaintWindMarks(world, canvas, x, WindUnderPolicy(look, x, range));
}

TColor WindUnderPolicy(const BoardLook& look, int x, const std::optional<WeightRange>& range)
{
    // The colour the value map gave the top cell, or the board's own.
    TColor under = ShownColor(look, x, 1);
    if (look.Empty(x, 1))
        if (const double* row = RowOf(look.world(), x, 1))
            under = range ? PolicyShade(ShownValue(look.world(), x, 1, row), *range) : clWhite;
    return under;
}

void DrawPolicyOverlay(const World& world, Canvas& canvas) { DrawPolicyOverlay(BoardLook(world), canvas); }

void DrawPolicyOverlay(const BoardLook& look, Canvas& canvas)
{
    const World& world = look.world();
    const auto range = BestWeightRange(world);
    for (int x = 1; x <= BoardColumns(world); ++x)
        for (int y = 1; y <= BoardRows(world); ++y)
            DrawPolicyCell(look, canvas, x, y, range);
    for (int x = 1; x <= BoardColumns(world); ++x)
        PaintWindMarksOverPolicy(look, canvas, x, range);
}
