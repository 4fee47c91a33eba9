#include "chase/MoveRobot.h"

#include "model/World.h"
#include "drawing/BoardDrawing.h"

namespace {

bool InGrid(int x, int y) { return x >= 0 && x <= MaxGridIndex && y >= 0 && y <= MaxGridIndex; }

// A position steps by one from its own value, wrapping instead of
// overflowing: positions are only ever moved by one, but a code moved at
// another robot's position makes that robot's position drift.
void Step(std::int32_t& position, int delta)
{
    position = static_cast<std::int32_t>(static_cast<std::uint32_t>(position) + static_cast<std::uint32_t>(delta));
}

bool OnBoard(const World& world, int x, int y)
{
    return x >= 1 && x <= world.Maze.XSize && y >= 1 && y <= world.Maze.YSize;
}

// The interior of cell (x, y): everything strictly inside its grid lines.
void PaintInterior(Canvas& canvas, int cs, int x, int y)
{
    canvas.Rectangle((x - 1) * cs + 1, (y - 1) * cs + 1, x * cs, y * cs);
}

// A cell that changed, painted exactly as the full redraw paints it: the
// square in its code's colour (the white field for a code without one), one
// pixel clear of the grid lines and of the field's frame, which stay as they
// are. A cell off the board is not drawn by the full redraw, nor here.
void PaintChangedCell(const World& world, Canvas& canvas, int x, int y)
{
    if (!OnBoard(world, x, y))
        return;
    const int cs = world.Maze.CellSize;
    const TColor color = CellColor(world.Maze.Cells[x][y]).value_or(clWhite);
    canvas.Brush.Color = color;
    canvas.Pen.Color = color;
    canvas.Rectangle((x - 1) * cs + 2, (y - 1) * cs + 2, x * cs - 1, y * cs - 1);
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

std::uint8_t MoveRobot(World& world, Canvas& canvas, std::uint8_t x, std::uint8_t y, std::uint8_t action)
{
    auto& cells = world.Maze.Cells;
    const int cs = world.Maze.CellSize;

    // The code is read once; whatever it is, it is what moves. A cell off
    // the grid holds nothing (the tick never passes one: no move leaves it).
    const bool onGrid = InGrid(x, y);
    const std::uint8_t code = onGrid ? cells[x][y] : cellEmpty;

    // A white pen, the robot's colour as the brush (another code leaves the
    // brush alone): what a step that paints nothing leaves on the canvas, and
    // the pen of the capture mark. Moved cells get their own colours below.
    canvas.Pen.Color = clWhite;
    if (onGrid && code == cellMouse)
        canvas.Brush.Color = clGreen;
    else if (onGrid && code == cellCat)
        canvas.Brush.Color = clBlue;

    std::uint8_t status = moveDone;

    if (action <= actRight) {
        int dx = 0, dy = 0;
        switch (action) {
        case actDown: dy = 1; break;
        case actLeft: dx = -1; break;
        case actUp: dy = -1; break;
        default: dx = 1; break;
        }
        const int tx = x + dx;
        const int ty = y + dy;
        if (!onGrid || !InGrid(tx, ty) || cells[tx][ty] == cellWall) {
            status = moveBlocked;
        } else {
            cells[x][y] = cellEmpty;
            cells[tx][ty] = code; // the other robot's code too, if it stood there
            // A robot moving inside the board paints the two insides, the
            // target in the robot's colour and the left cell white: exactly
            // what the full redraw shows there. Elsewhere those rectangles
            // would drift from the picture of the maze (a code that is no
            // robot in whatever brush was last set, a white ring over the
            // field's frame beside the edge, paint off the board), so such a
            // cell is painted as the full redraw paints it.
            if ((code == cellMouse || code == cellCat) && InsideFrame(world, tx, ty))
                PaintInterior(canvas, cs, tx, ty);
            else
                PaintChangedCell(world, canvas, tx, ty);
            canvas.Pen.Color = clWhite;
            canvas.Brush.Color = clWhite;
            if (InsideFrame(world, x, y))
                PaintInterior(canvas, cs, x, y);
            else
                PaintChangedCell(world, canvas, x, y);
            if (code == cellMouse) {
                Step(world.MouseX, dx);
                Step(world.MouseY, dy);
            } else if (code == cellCat) {
                Step(world.CatX, dx);
                Step(world.CatY, dy);
            }
        }
    } else if (action == actCaught && OnBoard(world, x, y)) {
        // Off the board (where robots can walk once its border is open) the
        // mark is not drawn: the full redraw that follows would not clear it.
        canvas.Brush.Color = clRed;
        PaintInterior(canvas, cs, x, y);
    }
    // actStop and the values 6..255 do nothing.

    if (world.MouseX == world.CatX && world.MouseY == world.CatY)
        status = moveCaught;
    return status;
}
