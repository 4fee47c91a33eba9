// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/PolicyView.h"

#include <algorithm>
#include <bitset>
#include <cstdint>
#include <optional>

#include "drawing/BoardDrawing.h"
#include "drawing/Canvas.h"
#include "drawing/PolicyOverlay.h"
#include "drawing/TiledPixels.h"
#include "model/World.h"

namespace {

// Whether every pixel of 'square' is white; pixels outside the image are not.
bool PlainWhite(const TiledPixels& image, const QRect& square)
{
    return image.AllOf(square.left(), square.top(), square.right() + 1, square.bottom() + 1, clWhite.Argb());
}

// Whether 'square' shows an empty cell as the board draws it: plain white,
// or, on the top row of a windy column, white under the wind's ticks.
bool EmptyAsDrawn(const TiledPixels& image, const QRect& square, bool windy)
{
    if (PlainWhite(image, square))
        return true;
    if (!windy)
        return false;
    for (int y = square.top(); y <= square.bottom(); ++y)
        for (int x = square.left(); x <= square.right(); ++x)
            if (const std::uint32_t c = image.At(x, y); c != clWhite.Argb() && c != clWind.Argb())
                return false;
    return true;
}

} // namespace

void DrawPolicyOverRepaintedCells(const World& world, Canvas& canvas, const TiledPixels& board, const QRegion& damage)
{
    std::optional<std::optional<WeightRange>> range; // found at the first cell that needs it
    DrawPolicyOverRepaintedCells(world, canvas, board, damage, [&](int x, int y, bool windy) {
        if (!range)
            range = BestWeightRange(world);
        DrawPolicyCell(world, canvas, x, y, *range);
        if (windy)
            PaintWindMarksOverPolicy(BoardLook(world), canvas, x, *range);
    });
}

void DrawPolicyOverRepaintedCells(const World& world, Canvas& canvas, const TiledPixels& board, const QRegion& damage,
                                  const RepaintedCellPainter& paint)
{
    const int cs = world.Maze.CellSize;
    const int xs = std::clamp(world.Maze.XSize, 0, MaxGridIndex);
    const int ys = std::clamp(world.Maze.YSize, 0, MaxGridIndex);
    const int side = cs - 3; // a cell's square, as the board draws it
    if (side < 1 || xs == 0 || ys == 0 || damage.isEmpty())
        return;

    const Canvas::Tool pen = canvas.Pen, brush = canvas.Brush;
    std::bitset<std::size_t(GridSize) * GridSize> seen;
    for (const QRect& rect : damage) {
        const int x1 = std::max(1, rect.left() / cs), x2 = std::min(xs, rect.right() / cs + 1);
        const int y1 = std::max(1, rect.top() / cs), y2 = std::min(ys, rect.bottom() / cs + 1);
        for (int x = x1; x <= x2; ++x)
            for (int y = y1; y <= y2; ++y) {
                const std::size_t bit = std::size_t(x) * GridSize + std::size_t(y);
                if (seen.test(bit))
                    continue;
                const QRect square((x - 1) * cs + 2, (y - 1) * cs + 2, side, side);
                if (!square.intersects(rect))
                    continue;
                seen.set(bit);
                const bool windy = y == 1 && world.Lesson.wind[std::size_t(x)] > 0;
                if (!BoardLook(world).Empty(x, y) || !EmptyAsDrawn(board, square, windy))
                    continue;
                paint(x, y, windy);
            }
    }
    canvas.Pen = pen;
    canvas.Brush = brush;
}
