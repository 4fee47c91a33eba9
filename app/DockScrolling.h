// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A dock whose contents scroll when the window cannot give them their whole
// size: the window's least size is what its docks' contents need at least,
// so a dock of fixed rows (the learner page, live training with its Update
// panel) beside another would make the window taller than the screen. In a
// scroll area a dock takes the size its contents ask for where there is
// room, and less, scrolling, where there is not.

class QDockWidget;

// Puts the dock's widget into a frameless scroll area that resizes it; the
// widget keeps its parents' chain up to the dock.
void ScrollWhenShort(QDockWidget& dock);

// The height the contents of such a dock, shown and docked, lack to show
// whole; 0 for any other dock.
int HeightShort(const QDockWidget& dock);

// Gives such a dock, docked in a QMainWindow, the height it lacks, as far as
// the docks beside it (or the board, for one below it) can give it.
void GiveWholeHeight(QDockWidget& dock);
