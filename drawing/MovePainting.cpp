// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/MovePainting.h"

#include <algorithm>

#include "drawing/BoardDrawing.h"
#include "model/Grid.h"
#include "model/World.h"

namespace {

void Fill(Canvas& canvas, const PixelRect& r) { canvas.Rectangle(r.Left, r.Top, r.Right, r.Bottom); }

// A changed cell showing 'color', painted exactly as the full redraw paints
// it: the square in that colour, the grid lines and the field's frame left
// as they are.
void PaintChangedCell(const World& world, Canvas& canvas, int x, int y, TColor color)
{
    if (!OnBoard(world.Maze, x, y))
        return;
    canvas.Brush.Color = color;
    canvas.Pen.Color = color;
    Fill(canvas, CellSquare(world.Maze.CellSize, x, y));
}

// Whether the whole inside of cell (x, y), white ring included, lies in the
// white of the field, clear of its frame: a cell of the board not on its edge,
// with the field as large as the cells.
bool InsideFrame(const World& world, int x, int y)
{
    const auto& maze = world.Maze;
    return x >= 2 && x < maze.XSize && y >= 2 && y < maze.YSize && world.BoardWidth == maze.CellSize * maze.XSize &&
           world.BoardHeight == maze.CellSize * maze.YSize;
}

} // namespace

void PaintMove(const World& world, Canvas& canvas, const MoveReport& move)
{
    const int cs = world.Maze.CellSize;
    const bool robot = move.Mover != Robot::None;

    canvas.Pen.Color = clWhite;
    if (move.OnGrid && robot)
        canvas.Brush.Color = RobotColor(move.Mover);

    if (move.Moved) {
        if (robot && InsideFrame(world, move.ToX, move.ToY))
            Fill(canvas, CellInterior(cs, move.ToX, move.ToY));
        else
            PaintChangedCell(world, canvas, move.ToX, move.ToY,
                             robot ? RobotColor(move.Mover) : CellColor(move.Code).value_or(clWhite));
        canvas.Pen.Color = clWhite;
        canvas.Brush.Color = clWhite;
        if (move.Left != cellEmpty) {
            // The lesson cell the cat left, with its sign, in its white ring.
            if (InsideFrame(world, move.FromX, move.FromY))
                Fill(canvas, CellInterior(cs, move.FromX, move.FromY));
            if (OnBoard(world.Maze, move.FromX, move.FromY))
                PaintCodeSquare(world, canvas, move.FromX, move.FromY, move.Left);
        } else if (InsideFrame(world, move.FromX, move.FromY))
            Fill(canvas, CellInterior(cs, move.FromX, move.FromY));
        else
            PaintChangedCell(world, canvas, move.FromX, move.FromY, clWhite);
        // The wind's arrows of a top cell repainted, as the full redraw has them.
        if (move.ToY == 1)
            PaintWindMarks(world, canvas, move.ToX);
        if (move.FromY == 1 && move.FromX != move.ToX)
            PaintWindMarks(world, canvas, move.FromX);
    } else if (move.Marked) {
        canvas.Brush.Color = clRed;
        Fill(canvas, CellInterior(cs, move.FromX, move.FromY));
    }
}

void PaintCatInHole(const World& world, Canvas& canvas, int x, int y)
{
    if (!OnBoard(world.Maze, x, y))
        return;
    PaintCodeSquare(world, canvas, x, y, cellHole);
    const PixelRect r = CellSquare(world.Maze.CellSize, x, y);
    const int inset = std::max(1, (r.Right - r.Left) * 3 / 8);
    if (r.Right - r.Left <= 2 * inset)
        return;
    canvas.Pen.Color = clBlue;
    canvas.Brush.Color = clBlue;
    canvas.Rectangle(r.Left + inset, r.Top + inset, r.Right - inset, r.Bottom - inset);
}
