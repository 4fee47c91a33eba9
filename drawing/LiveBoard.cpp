// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/LiveBoard.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "drawing/PixelCanvas.h"

#include "drawing/BoardDrawing.h"
#include "drawing/PolicyOverlay.h"
#include "model/Grid.h"
#include "model/StateNumbering.h"
#include "model/World.h"

namespace {

// Paints the live training picture: the board, then optionally the value map, then trail rings,
// trace bars and step frames. PaintLiveBoard draws all layers afresh. LiveBoardPainter::Paint
// describes each cell as a Square through Picture, compares it with the squares it showed last,
// and repaints just those that differ, falling back to PaintLiveBoard when the kept picture can't
// be relied on. Both ways share RingOf, PaintRing and the trace bar helpers, so a square repainted
// alone must get the same layers in the same order as the full redraw.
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

// Draws each ring as four one-pixel strips, because a single Rectangle would fill its inside with
// the brush and cover the cell. A square too small for a ring ends the whole method, label
// included.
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
        // The label takes half the square's height, at least 6, but is never larger than the
        // current font: a square 20 high with font 11 gives min(11, max(6, 10)) = 10. The font is
        // shared canvas state, so its size is put back afterwards.
        canvas.Font.Size = std::min(size, std::max(6, (r.Bottom - r.Top) / 2));
        canvas.TextOut(r.Left + 2, r.Top + 2, label);
        canvas.Font.Size = size;
    }
}

// A trail mark's ring: its cell, colour and width; none where the board
// shows no ring (off the board, on the cat, on a cell that is not empty
// ground, or in a square too small for it).
struct TrailRing {
    int x = 0, y = 0;
    TColor color;
    int width = 0;
};

std::optional<TrailRing> RingOf(const BoardLook& look, const TrailMark& mark, std::int32_t catState)
{
    const Terrain& maze = look.world().Maze;
    const int cs = maze.CellSize;
    if (cs < 4 || maze.XSize <= 0)
        return std::nullopt;
    // The state is checked before it is turned into a column and row, so a mark that names no cell
    // of the board is dropped here.
    if (mark.state == catState || !IsBoardState(maze, mark.state))
        return std::nullopt;
    const int x = StateX(maze, mark.state), y = StateY(maze, mark.state);
    if (!InGrid(x, y) || !look.Empty(x, y))
        return std::nullopt;
    const PixelRect square = CellSquare(cs, x, y);
    // The isfinite test comes first because clamp would let a NaN through; such a mark counts as
    // fully faded.
    const double fresh = std::clamp(std::isfinite(mark.freshness) ? mark.freshness : 0.0, 0.0, 1.0);
    const int width = TrailWidth(cs, fresh);
    const int l = square.Left + 1, t = square.Top + 1, r = square.Right - 1, b = square.Bottom - 1;
    // At least one pixel must stay open inside the ring: a width of 2 needs an inner square of 5
    // by 5.
    if (r - l < 2 * width + 1 || b - t < 2 * width + 1)
        return std::nullopt;
    // Even at freshness 0 the ring keeps 45% of TrailColor over white, so it stays visible; at 1
    // it is TrailColor itself.
    return TrailRing{x, y, Mix(clWhite, TrailColor, 0.45 + 0.55 * fresh), width};
}

// A ring inside the square, so the value map's arrow stays readable.
void PaintRing(Canvas& canvas, int cs, const TrailRing& ring)
{
    const PixelRect square = CellSquare(cs, ring.x, ring.y);
    const int l = square.Left + 1, t = square.Top + 1, r = square.Right - 1, b = square.Bottom - 1;
    const int width = ring.width;
    Fill(canvas, ring.color, l, t, r, t + width);
    Fill(canvas, ring.color, l, b - width, r, b);
    Fill(canvas, ring.color, l, t, l + width, b);
    Fill(canvas, ring.color, r - width, t, r, b);
}

// The bar's box in the square of cell (x, y): along the foot, inside the
// widest ring; its height a seventh of the square, at least 2.
PixelRect TraceBarBox(int cs, int x, int y, int length)
{
    const PixelRect square = CellSquare(cs, x, y);
    // One pixel for the ring's own offset plus the widest ring, not the mark's present one, so the
    // bar keeps its place while the trail fades.
    const int inset = TrailWidth(cs, 1.0) + 1;
    const int height = std::max(2, (square.Bottom - square.Top) / 7);
    const int bottom = square.Bottom - inset;
    return PixelRect{square.Left + inset, bottom - height, square.Left + inset + length, bottom};
}

void PaintTraceBar(Canvas& canvas, int cs, int x, int y, int length)
{
    if (length <= 0)
        return;
    const PixelRect bar = TraceBarBox(cs, x, y, length);
    Fill(canvas, TraceColor, bar.Left, bar.Top, bar.Right, bar.Bottom);
}

// The traces' bars: their cells and lengths, each cell once (its largest).
template <class Each>
void ForEachTraceBar(const Terrain& maze, const std::vector<TraceMark>& traces, Each each)
{
    // Calls 'each' once per mark that yields a bar, so a state listed twice is passed twice. Bars
    // painted in one cell share their left edge, height and colour, so the longest is what shows;
    // Picture watches for the repeat itself.
    const int cs = maze.CellSize;
    for (const TraceMark& mark : traces) {
        if (!IsBoardState(maze, mark.state))
            continue;
        const int x = StateX(maze, mark.state), y = StateY(maze, mark.state);
        if (!InGrid(x, y))
            continue;
        if (const int length = TraceBarLength(cs, mark.level); length > 0)
            each(x, y, length);
    }
}

} // namespace

int TraceBarLength(int cs, double level)
{
    const double l = std::clamp(std::isfinite(level) ? level : 0.0, 0.0, 1.0);
    // What is left of cs - 3 pixels after the inset on both sides. With cs 32 the widest ring is
    // 4, so room is 29 - 10 = 19 and level 0.5 gives round(9.5) = 10. With cs 8 room is 1, so no
    // bar is drawn.
    const int room = cs - 3 - 2 * (TrailWidth(cs, 1.0) + 1);
    if (room < 2 || cs < 8 || l <= 0)
        return 0;
    // The lower bound of 1 keeps a tiny positive level visible.
    return std::clamp(int(std::lround(room * l)), 1, room);
}

int TrailWidth(int cs, double freshness)
{
    const double f = std::clamp(std::isfinite(freshness) ? freshness : 0.0, 0.0, 1.0);
    // The widest ring grows with the cell, from 1 to 4 pixels: cs 10 gives 7 / 6 = 1, cs 20 gives
    // 17 / 6 = 2, and 4 is reached at cs 27.
    const int widest = std::clamp((cs - 3) / 6, 1, 4);
    return std::max(1, int(std::lround(widest * f)));
}

// A change to the layers or their order here must be made in LiveBoardPainter::Paint as well,
// which repeats them square by square.
void PaintLiveBoard(const World& world, Canvas& canvas, const LiveMarks& marks, bool valueMap)
{
    const Terrain& maze = world.Maze;
    // The trail too sees the cat where it trains, so its own cell, empty
    // meanwhile, shows the trail.
    const BoardLook look(world, marks.cat);
    PaintBoard(look, canvas);
    if (valueMap)
        DrawPolicyOverlay(look, canvas);
    const int cs = maze.CellSize;
    for (const TrailMark& mark : marks.trail)
        if (const std::optional<TrailRing> ring = RingOf(look, mark, marks.cat))
            PaintRing(canvas, cs, *ring);
    ForEachTraceBar(maze, marks.traces, [&](int x, int y, int length) { PaintTraceBar(canvas, cs, x, y, length); });
    PaintStepFrames(maze, canvas, marks.stepFrom, marks.stepTo);
    canvas.Pen.Color = clBlack;
    canvas.Brush.Color = clBlack;
}

void PaintStepFrames(const Terrain& maze, Canvas& canvas, std::int32_t from, std::int32_t to)
{
    const int cs = maze.CellSize;
    const auto frame = [&](std::int32_t s, const char* label) {
        if (!IsBoardState(maze, s))
            return;
        const int x = StateX(maze, s), y = StateY(maze, s);
        if (InGrid(x, y))
            Frame(canvas, CellSquare(cs, x, y), label);
    };
    // State 0 stands for no state. A step that stays in place gets one frame with a joint label,
    // since two frames would put the second label over the first.
    if (from != 0 && to == from) {
        frame(from, "s=s'");
    } else {
        if (from != 0)
            frame(from, "s");
        if (to != 0)
            frame(to, "s'");
    }
}

// Describes in 'squares' what each cell should show, column by column: with 5 rows, cell (2, 3) is
// at 1 * 5 + 2 = 7. Returns false when a cell would get two rings or two bars, which one Square
// can't hold; 'squares' may then be half filled and must not be used.
bool LiveBoardPainter::Picture(const World& world, const LiveMarks& marks, bool valueMap, std::vector<Square>& squares)
{
    const int columns = ClampSide(world.Maze.XSize), rows = ClampSide(world.Maze.YSize);
    squares.assign(std::size_t(columns) * std::size_t(rows), Square{});
    const BoardLook look(world, marks.cat);
    // PaintWindMarks picks its rim from the board as the world holds it, not with the cat moved,
    // so the colour under the wind is recorded from the same view.
    const BoardLook held(world);
    const std::optional<WeightRange> range = valueMap ? BestWeightRange(world) : std::nullopt;
    const auto at = [&](int x, int y) -> Square& {
        return squares[std::size_t(x - 1) * std::size_t(rows) + std::size_t(y - 1)];
    };
    for (int x = 1; x <= columns; ++x)
        for (int y = 1; y <= rows; ++y) {
            Square& square = at(x, y);
            square.ground = look.GroundAt(x, y);
            square.robot = look.RobotAt(x, y);
            if (valueMap)
                if (const std::optional<PolicyMark> mark = PolicyCellMark(look, x, y, range)) {
                    square.mapped = true;
                    square.mark = *mark;
                }
            if (y == 1) {
                square.wind = world.Lesson.wind[std::size_t(x)];
                if (square.wind > 0) {
                    square.windUnder = ShownColor(held, x, 1);
                    if (valueMap)
                        square.windUnderMap = WindUnderPolicy(look, x, range);
                }
            }
        }
    // Each cell's ring once: a second would overlap the first.
    const std::size_t cells = squares.size();
    // A cell has a ring in this call if its stamp equals stamp_, which saves clearing the array
    // each time. It is refilled when the cell count changes, or before the counter would wrap and
    // meet old stamps again.
    if (trailStamp_.size() != cells || stamp_ == UINT32_MAX) {
        trailStamp_.assign(cells, 0);
        stamp_ = 0;
    }
    ++stamp_;
    for (const TrailMark& mark : marks.trail) {
        const std::optional<TrailRing> ring = RingOf(look, mark, marks.cat);
        if (!ring)
            continue;
        if (ring->x > columns || ring->y > rows)
            return false;
        const std::size_t i = std::size_t(ring->x - 1) * std::size_t(rows) + std::size_t(ring->y - 1);
        if (trailStamp_[i] == stamp_)
            return false;
        trailStamp_[i] = stamp_;
        squares[i].trailWidth = ring->width;
        squares[i].trail = ring->color;
    }
    bool twice = false;
    ForEachTraceBar(world.Maze, marks.traces, [&](int x, int y, int length) {
        if (x > columns || y > rows)
            return;
        int& shown = at(x, y).traceLength;
        twice = twice || shown != 0;
        shown = std::max(shown, length);
    });
    return !twice;
}

// Remembers what the squares in shown_ were painted for. It must run after the last drawing call,
// so that the change count includes the painter's own drawing and a later difference means
// something else drew on the canvas.
void LiveBoardPainter::Keep(const World& world, const Canvas& canvas, bool valueMap)
{
    const auto* pixels = dynamic_cast<const PixelCanvas*>(&canvas);
    kept_ = pixels != nullptr;
    canvas_ = &canvas;
    changes_ = pixels ? pixels->Changes() : 0;
    columns_ = ClampSide(world.Maze.XSize);
    rows_ = ClampSide(world.Maze.YSize);
    cellSize_ = world.Maze.CellSize;
    width_ = world.BoardWidth;
    height_ = world.BoardHeight;
    valueMap_ = valueMap;
}

void LiveBoardPainter::Paint(const World& world, Canvas& canvas, const LiveMarks& marks, bool valueMap)
{
    const Terrain& maze = world.Maze;
    const int columns = ClampSide(maze.XSize), rows = ClampSide(maze.YSize), cs = maze.CellSize;
    const auto* pixels = dynamic_cast<const PixelCanvas*>(&canvas);
    // The squares lie inside the field, clear of its frame, of every grid
    // line and of each other: a square repainted alone is as the whole
    // board's redraw paints it.
    const bool keepable = pixels && cs >= 4 && columns > 0 && rows > 0 && world.BoardWidth >= columns * cs &&
                          world.BoardHeight >= rows * cs && marks.stepFrom == 0 && marks.stepTo == 0;
    // The order matters: keepable implies that pixels is not null, so the change count is read
    // only after it. Step frames rule keeping out because Picture doesn't record them.
    const bool same = kept_ && keepable && canvas_ == &canvas && changes_ == pixels->Changes() && columns_ == columns &&
                      rows_ == rows && cellSize_ == cs && width_ == world.BoardWidth && height_ == world.BoardHeight &&
                      valueMap_ == valueMap;
    const bool pictured = keepable && Picture(world, marks, valueMap, next_);
    if (!same || !pictured) {
        PaintLiveBoard(world, canvas, marks, valueMap);
        // -1 stands for a whole redraw; otherwise repainted_ counts the squares painted. With
        // kept_ cleared and no Picture to keep, the next call redraws everything too.
        repainted_ = -1;
        kept_ = false;
        if (pictured) {
            shown_.swap(next_);
            Keep(world, canvas, valueMap);
        }
        return;
    }
    const BoardLook look(world, marks.cat);
    const std::optional<WeightRange> range = valueMap ? BestWeightRange(world) : std::nullopt;
    repainted_ = 0;
    for (int x = 1; x <= columns; ++x)
        for (int y = 1; y <= rows; ++y) {
            const std::size_t i = std::size_t(x - 1) * std::size_t(rows) + std::size_t(y - 1);
            const Square& want = next_[i];
            if (want == shown_[i])
                continue;
            ++repainted_;
            // The layers of the whole board's redraw, in its order.
            if (want.robot == Robot::None && !CellColor(want.ground)) {
                // PaintCellSquare draws nothing for a code without a colour, so the old square
                // would remain; the full redraw shows the white field there.
                const PixelRect square = CellSquare(cs, x, y);
                Fill(canvas, clWhite, square.Left, square.Top, square.Right, square.Bottom);
            } else {
                PaintCellSquare(look, canvas, x, y);
            }
            if (y == 1)
                PaintWindMarks(world, canvas, x);
            if (valueMap) {
                DrawPolicyCell(look, canvas, x, y, range);
                if (y == 1)
                    PaintWindMarksOverPolicy(look, canvas, x, range);
            }
            if (want.trailWidth > 0)
                PaintRing(canvas, cs, TrailRing{x, y, want.trail, want.trailWidth});
            PaintTraceBar(canvas, cs, x, y, want.traceLength);
        }
    canvas.Pen.Color = clBlack;
    canvas.Brush.Color = clBlack;
    // The squares just painted become the ones to compare with next time, and the old buffer is
    // reused for the next Picture.
    shown_.swap(next_);
    Keep(world, canvas, valueMap);
}
