// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The policy overlay as the window shows it: after a command has drawn, the
// empty cells it repainted get their arrow and colour again. A cell counts as
// repainted when its square lies in the damaged region and is plain white,
// the way a full redraw, a click's repaint of all cells and a robot leaving a
// cell leave it (on the top row of a windy column: white under the wind's
// ticks, which are painted again over the cell). A square showing anything
// else keeps it: the red capture mark, cell numbers drawn over it, the
// overlay already there, the window's background after a wipe. Walls and
// robots are never touched (the overlay only paints empty cells). Pen and
// brush are left as they were.

#include <QRegion>

#include <functional>

class Canvas;
class TiledPixels;
struct World;

// Draws through 'canvas', which draws into 'board' (the image the squares are
// read from). 'damage' is in board pixels.
void DrawPolicyOverRepaintedCells(const World& world, Canvas& canvas, const TiledPixels& board, const QRegion& damage);
// The same with the cells' picture painted by 'paint' (x, y, and whether the
// cell is the top cell of a windy column, whose wind's arrows go over it):
// the value map of a game world.
using RepaintedCellPainter = std::function<void(int x, int y, bool windy)>;
void DrawPolicyOverRepaintedCells(const World& world, Canvas& canvas, const TiledPixels& board, const QRegion& damage,
                                  const RepaintedCellPainter& paint);
