// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The grid's shared facts: where an action steps, the sizes a board may
// have, how a side is held to the grid, and where a cell lies in pixels.

#include <algorithm>
#include <array>
#include <cstdint>

#include "model/Terrain.h"

// The sizes File/New's boxes accept: a side of 1..70 (the record's grid
// holds up to 100, which an opened file may use) and a cell of 4..255 pixels
// (a cell's square is CellSize - 3 pixels wide; CellSize is one byte in the
// file, and an opened file may hold any).
inline constexpr std::int32_t MaxNewSide = 70;
inline constexpr std::int32_t MinCellSize = 4;
inline constexpr std::int32_t MaxCellSize = 255;

struct GridStep {
    int dx = 0, dy = 0;
};

// The steps of the actions 0..3 (Down, Left, Up, Right), in action order.
inline constexpr std::array<GridStep, 4> ActionSteps{{{0, 1}, {-1, 0}, {0, -1}, {1, 0}}};

// The step of a moving action (actDown..actRight).
constexpr GridStep ActionStep(std::uint8_t action) { return ActionSteps[action]; }

// Whether (x, y) indexes Cells (0..100 both ways).
constexpr bool InGrid(int x, int y) { return x >= 0 && x <= MaxGridIndex && y >= 0 && y <= MaxGridIndex; }

// A side as loops over the board take it: 0..100 whatever the record says,
// so that no loop leaves the grid.
constexpr int ClampSide(std::int32_t side) { return std::clamp(side, 0, MaxGridIndex); }

// Whether (x, y) is a cell of the board, 1..XSize by 1..YSize, with the sides
// held to the grid.
constexpr bool OnBoard(const Terrain& maze, int x, int y)
{
    return x >= 1 && y >= 1 && x <= ClampSide(maze.XSize) && y <= ClampSide(maze.YSize);
}

// Whether a side of the record is one a board may have: 1..100.
constexpr bool IsBoardSide(std::int32_t side) { return side >= 1 && side <= MaxGridIndex; }

// Whether a board of xs by ys cells is one the program can hold: each side
// 1..100, and at most 3500 cells, one table row each.
constexpr bool IsHoldableSize(std::int32_t xs, std::int32_t ys)
{
    return IsBoardSide(xs) && IsBoardSide(ys) && std::int64_t(xs) * ys <= MaxStates;
}

// A rectangle as Canvas::Rectangle takes it: columns Left..Right-1, rows
// Top..Bottom-1.
struct PixelRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
    // Whether it covers no pixel.
    constexpr bool Empty() const { return Right <= Left || Bottom <= Top; }
};

// Cell (x, y) of a board of 'cs'-pixel cells covers the pixels (x-1)*cs+1 ..
// x*cs along x (and so along y); its right and bottom grid lines lie on x*cs.

// The cell's square, as the full redraw paints it: one pixel clear of the grid
// lines all round.
constexpr PixelRect CellSquare(int cs, int x, int y)
{
    return {(x - 1) * cs + 2, (y - 1) * cs + 2, x * cs - 1, y * cs - 1};
}

// The cell's interior: everything strictly inside its grid lines.
constexpr PixelRect CellInterior(int cs, int x, int y) { return {(x - 1) * cs + 1, (y - 1) * cs + 1, x * cs, y * cs}; }
