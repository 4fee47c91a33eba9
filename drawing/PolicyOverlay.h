#pragma once
// The learned policy drawn over the board: each empty cell that has a table
// row shows the greedy cat's choice there (GreedyAction over its CatTable
// row) as an arrow, or a dot for Stop, on a light shade that grows with the
// row's best weight. Only the white square of an empty cell is painted; walls,
// robots, cells with codes above 3, grid lines and the field are left alone.
// Pen and brush are left as the drawing leaves them.

#include <optional>

#include "drawing/Canvas.h"

struct World;

// The marks: dark enough to read on the darkest shade.
inline constexpr TColor clPolicyMark{96, 96, 96};
// The shade of the cells with the board's highest best weight; the lowest
// stay white, the rest lie in between.
inline constexpr TColor clPolicyShade{184, 198, 218};

struct WeightRange {
    double Low = 0;
    double High = 0;
};

// Lowest and highest best weight (the largest of entries 0..4) over the rows
// of every cell of the board that is not a wall. Robots' cells count, so the
// range stays put while the robots move. Weights that are not finite are left
// out. Empty when no such cell has a row.
std::optional<WeightRange> BestWeightRange(const World& world);

// The shade for a best weight within the range: white at Low (and whenever
// the range is a single value), clPolicyShade at High.
TColor PolicyShade(double bestWeight, const WeightRange& range);

// Every empty cell of the board. Cells under 8 pixels get the shade only: an
// arrow needs a square of 5 pixels to point anywhere.
void DrawPolicyOverlay(const World& world, Canvas& canvas);

// One cell, shaded against the range of the whole board; nothing unless the
// cell is an empty cell of the board with a table row. The second form takes
// the range from the caller, for repainting many cells.
void DrawPolicyCell(const World& world, Canvas& canvas, int x, int y);
void DrawPolicyCell(const World& world, Canvas& canvas, int x, int y, const std::optional<WeightRange>& range);
