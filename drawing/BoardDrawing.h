#pragma once
// The board picture: a white field with a black frame, one square per cell in
// its code's colour, black grid lines; and the running cell numbers.

#include <cstdint>
#include <optional>

#include "drawing/Canvas.h"

struct World;

// The colour of a cell code; none for codes above 3 (nothing is drawn, the
// white field shows).
std::optional<TColor> CellColor(std::uint8_t code);

// "Refresh Image": the full redraw of the live maze. Leaves pen and brush black.
void PaintBoard(const World& world, Canvas& canvas);

// Paints every cell's square in its code's colour; field, grid lines and
// numbers are left alone.
void RepaintCells(const World& world, Canvas& canvas);

// Paints one cell's square, as the full redraw does; nothing for codes above 3.
void PaintCellSquare(const World& world, Canvas& canvas, int x, int y);

// The cell numbers, drawn over whatever the board shows: the count runs down
// the first column, then the second, ...; walls and robots are counted but
// get no number. Leaves the brush white.
void PaintCellNumbers(const World& world, Canvas& canvas);
