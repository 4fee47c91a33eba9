// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// View/Refresh Image and the cell numbers: the board drawn from the live maze.

#include "drawing/Canvas.h"

struct World;

// "Refresh Image": the full redraw of the live maze. Leaves pen and brush black.
void DrawBoard(const World& world, Canvas& canvas);

// The cell numbers over whatever the board shows (see PaintCellNumbers).
// Leaves the brush white.
void DrawCellNumbers(const World& world, Canvas& canvas);
