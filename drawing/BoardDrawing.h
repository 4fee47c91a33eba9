// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The board picture: a white field with a black frame, one square per cell in
// its code's colour, black grid lines; and the running cell numbers.

#include <cstdint>
#include <optional>
#include <string>

#include "drawing/BoardLook.h"
#include "drawing/Canvas.h"

struct World;

// The colour of a terrain code; none for the codes no kind has (nothing is
// drawn, the white field shows).
std::optional<TColor> CellColor(std::uint8_t code);
// The colour of a robot: the mouse green, the cat blue.
TColor RobotColor(Robot robot);
// The colour cell (x, y) of the grid shows in 'look': its robot's, else its
// terrain's (white for a code without one).
TColor ShownColor(const BoardLook& look, int x, int y);

// "Refresh Image": the full redraw of the live maze. Leaves pen and brush black.
void PaintBoard(const World& world, Canvas& canvas);
// The same for the codes 'look' shows.
void PaintBoard(const BoardLook& look, Canvas& canvas);

// Paints every cell's square in its code's colour; field, grid lines and
// numbers are left alone.
void RepaintCells(const World& world, Canvas& canvas);
void RepaintCells(const BoardLook& look, Canvas& canvas);

// The wind of column x (or of every column) as upward arrows on its top
// edge, one per cell of push, in the wind's colour; over a colour 'under'
// (the top cell's own, or the value map's shade there) that it does not
// stand out from, on a rim of black or white, whichever stands out from
// 'under', so they read on any colour of the cell or the value map. Each arrow lies whole
// inside the column's top square (its head as wide as the room there
// allows); where the square has no room for all of them, or on cells below
// 4 pixels, none is drawn. The full redraw paints them last; the value map
// paints them again over the cells it colours, so neither hides the other.
void PaintWindMarks(const World& world, Canvas& canvas, int x);
void PaintWindMarks(const World& world, Canvas& canvas, int x, TColor under);
void PaintWindMarks(const World& world, Canvas& canvas);

// Paints one cell's square, as the full redraw does: the robot on it, else
// its terrain; nothing for codes without a colour.
void PaintCellSquare(const World& world, Canvas& canvas, int x, int y);
void PaintCellSquare(const BoardLook& look, Canvas& canvas, int x, int y);
// The same for cell (x, y) showing the terrain 'code', or 'robot', whatever
// it shows now.
void PaintCodeSquare(const World& world, Canvas& canvas, int x, int y, std::uint8_t code);
void PaintRobotSquare(const World& world, Canvas& canvas, int x, int y, Robot robot);

// The cell numbers, drawn over whatever the board shows: each empty cell
// shows its state number x + (y - 1)·XSize, the row of the tables (and of
// the table grid) that its cell owns; walls and robots get no number. The
// numbers start CellNumberInset pixels into their cell, all in one size:
// CellNumberSize() for the board's largest number; a board too small for
// any size gets none. Leaves the brush white and the font as it was.
void PaintCellNumbers(const World& world, Canvas& canvas);

inline constexpr int CellNumberInset = 4;
inline constexpr int CellNumberLargestSize = 11;
inline constexpr int CellNumberSmallestSize = 6;

// The largest text size from CellNumberLargestSize down to
// CellNumberSmallestSize at which 'widest' fits inside a cell's square from
// the numbers' corner; none when even the smallest does not. Tries the sizes
// on the canvas's font and leaves it as it was.
std::optional<int> CellNumberSize(Canvas& canvas, int cellSize, const std::string& widest);

// Build/Help's lines on the lesson world's cells, after the robots' colours.
inline constexpr const char* LessonCellsHelp =
    "\n|Cliff - Brown, white hatching|  |Hole - Grey, black pit|  |Reward cell - Gold, black plus|"
    "\n|Wind - teal ticks on a column's top edge, one per cell of push|";
