// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/BoardCommands.h"

#include "drawing/BoardDrawing.h"

// Passes world and canvas straight on to the painters of the drawing layer.
void DrawBoard(const World& world, Canvas& canvas) { PaintBoard(world, canvas); }

void DrawCellNumbers(const World& world, Canvas& canvas) { PaintCellNumbers(world, canvas); }
