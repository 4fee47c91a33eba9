// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The learned policy drawn over the board as a value map: each empty cell
// that has a table row is coloured by the row's best weight (the value the
// cat expects from there) on the ramp of drawing/ValueRamp.h, and shows the
// greedy cat's choice there (GreedyAction over its CatTable row) as an arrow,
// or a dot for Stop, in black or white, whichever reads better on its colour.
// Only the white square of an empty cell is painted; walls, robots, cells
// with codes above 3, grid lines and the field are left alone. Pen and brush
// are left as the drawing leaves them.

#include <array>
#include <cstdint>
#include <optional>

#include "drawing/BoardLook.h"
#include "drawing/Canvas.h"
#include "model/MazeRecord.h"

struct World;

struct WeightRange {
    double Low = 0;
    double High = 0;
};

// Lowest and highest best weight (the largest of entries 0..4; the
// critic's value when the table holds preferences) over the rows
// of every cell of the board that is not a wall. Robots' cells count, so the
// range stays put while the robots move. Weights that are not finite are left
// out. Empty when no such cell has a row.
std::optional<WeightRange> BestWeightRange(const World& world);

// Where a best weight lies in the range, 0 at Low .. 1 at High, linearly;
// none when the range is a single value or the weight is not finite.
std::optional<double> RangePosition(double bestWeight, const WeightRange& range);

// The colour for a best weight: the ramp at its position in the range, white
// when it has none (no cell is better than another).
TColor PolicyShade(double bestWeight, const WeightRange& range);

// Every empty cell of the board, then the wind's ticks again over the top
// row. Cells under 8 pixels get the colour only: an arrow needs a square of
// 5 pixels to point anywhere.
void DrawPolicyOverlay(const World& world, Canvas& canvas);
// The same over the codes 'look' shows.
void DrawPolicyOverlay(const BoardLook& look, Canvas& canvas);

// What the value map shows on cell (x, y): its shade and the greedy cat's
// choice; none where it paints nothing (see DrawPolicyCell). When the cat's
// table holds a softmax policy's preferences (World::CatHolds) the shade is
// the critic's value of the cell (white without a critic) and every move
// the policy takes with a chance of at least 1 in 20 has an arrow (Stop a
// dot) as thick as its chance: 'widths' per action, 0 for none.
struct PolicyMark {
    TColor shade;
    std::uint8_t action = 0;
    bool chances = false;
    std::array<std::uint8_t, ActionCount> widths{};
    friend bool operator==(const PolicyMark&, const PolicyMark&) = default;
};
// The widths of the arrows of a softmax policy's chances in a cell of
// 'side' pixels: 1 for a chance of 1 in 20, up to a sixth of the side for
// certainty; 0 below 1 in 20.
std::array<std::uint8_t, ActionCount> ChanceWidths(const double* preferences, int moves, int side);
std::optional<PolicyMark> PolicyCellMark(const BoardLook& look, int x, int y, const std::optional<WeightRange>& range);
// Paints 'mark' on cell (x, y) of a board of 'cellSize' pixels a cell: its
// square in the shade, with the arrow (or the dot for Stop) on cells of 8
// pixels or more, the arrows those of a world of 'moves' moves.
void PaintPolicyMark(Canvas& canvas, int cellSize, int x, int y, const PolicyMark& mark, int moves = ActionCount);

// One cell, coloured against the range of the whole board; nothing unless the
// cell is an empty cell of the board with a table row. The second form takes
// the range from the caller, for repainting many cells.
void DrawPolicyCell(const World& world, Canvas& canvas, int x, int y);
// The wind's arrows of column x over the value map: their rim follows the
// shade the map gave the column's top cell (see PaintWindMarks).
void PaintWindMarksOverPolicy(const BoardLook& look, Canvas& canvas, int x, const std::optional<WeightRange>& range);
// The colour those arrows take their rim against.
TColor WindUnderPolicy(const BoardLook& look, int x, const std::optional<WeightRange>& range);
void DrawPolicyCell(const World& world, Canvas& canvas, int x, int y, const std::optional<WeightRange>& range);
void DrawPolicyCell(const BoardLook& look, Canvas& canvas, int x, int y, const std::optional<WeightRange>& range);
