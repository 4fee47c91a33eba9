// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The painting of one move step's report, right after the step, without a
// full redraw.
//
// The pen goes white and, for a robot's code, the brush the robot's colour:
// what a step that paints nothing leaves on the canvas, and the pen of the
// capture mark. A robot moving inside the board gets the two insides painted
// (everything inside the grid lines), the entered cell in the robot's colour
// first, then the left cell white: exactly what the full redraw shows there.
// Elsewhere those rectangles would drift from the picture of the maze (a code
// that is no robot, a white ring over the field's frame beside the edge,
// paint off the board), so such a cell is painted as the full redraw paints
// it, and not at all off the board. The capture mark is the cell's inside in
// red. Leaves pen and brush as the last rectangle set them.

#include "drawing/Canvas.h"
#include "model/MoveReport.h"

struct World;

void PaintMove(const World& world, Canvas& canvas, const MoveReport& move);

// The cat fallen into the hole on (x, y): the hole as the full redraw paints
// it, the cat a blue square in its pit. Nothing off the board.
void PaintCatInHole(const World& world, Canvas& canvas, int x, int y);
