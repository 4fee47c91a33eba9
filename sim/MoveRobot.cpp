#include "sim/MoveRobot.h"

#include "model/World.h"

namespace {

bool InGrid(int x, int y) { return x >= 0 && x <= MaxGridIndex && y >= 0 && y <= MaxGridIndex; }

// A position steps by one from its own value, wrapping instead of
// overflowing: positions are only ever moved by one, but a code moved at
// another robot's position makes that robot's position drift.
void Step(std::int32_t& position, int delta)
{
    position = static_cast<std::int32_t>(static_cast<std::uint32_t>(position) + static_cast<std::uint32_t>(delta));
}

// The interior of cell (x, y): everything strictly inside its grid lines.
void PaintInterior(Canvas& canvas, int cs, int x, int y)
{
    canvas.Rectangle((x - 1) * cs + 1, (y - 1) * cs + 1, x * cs, y * cs);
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

    canvas.Pen.Color = clWhite;
    if (onGrid && code == cellMouse)
        canvas.Brush.Color = clGreen;
    else if (onGrid && code == cellCat)
        canvas.Brush.Color = clBlue;
    // Any other code moves in the brush the canvas was last left with.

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
            PaintInterior(canvas, cs, tx, ty);
            canvas.Brush.Color = clWhite;
            PaintInterior(canvas, cs, x, y);
            if (code == cellMouse) {
                Step(world.MouseX, dx);
                Step(world.MouseY, dy);
            } else if (code == cellCat) {
                Step(world.CatX, dx);
                Step(world.CatY, dy);
            }
        }
    } else if (action == actCaught) {
        canvas.Brush.Color = clRed;
        PaintInterior(canvas, cs, x, y);
    }
    // actStop and the values 6..255 do nothing.

    if (world.MouseX == world.CatX && world.MouseY == world.CatY)
        status = moveCaught;
    return status;
}
