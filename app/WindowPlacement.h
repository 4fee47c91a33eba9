// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the program's windows go on the screen: inside the screen's
// available area (never beyond it), the main window one step down and right
// of where the last one opened (remembered in the user's settings, so two
// windows started one after another do not open at the same place), and the
// learning curve beside the main window; a tool window its menu item asks
// for comes to the front, whatever state it was left in.

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// The available area of the screen 'window' is on (or the primary screen's).
QRect AvailableArea(const QWidget& window);

// The space the window system's frame adds around the window's contents.
QSize FrameExtra(const QWidget& window);

// Grows 'window' to at least 'wanted' (its contents' size), as far as the
// available area allows, and keeps the whole frame inside that area.
void GrowWithinScreen(QWidget& window, QSize wanted);

// Shrinks and moves 'window' as needed so that its frame lies in the
// available area.
void KeepOnScreen(QWidget& window);

// The top-left corner for a new main window of frame size 'frame': one
// cascade step from the last one remembered, back to the area's corner where
// that would not fit. Remembers the place it returns.
QPoint NextCascadePosition(const QRect& available, QSize frame);

// Moves 'other' (a top-level window) beside 'main' without covering
// 'keepClear' (a part of 'main'): to the right of 'main', else to its left,
// else over the part of 'main' right of 'keepClear'; where that is too
// narrow, 'main' moves left and then narrows (while 'keepClear' keeps a third
// of the area's width) to make the room. Only a screen too small for all
// this leaves 'other' over 'keepClear'.
void PlaceBeside(QWidget& main, QWidget& other, const QWidget& keepClear);

// Shows the top-level 'window' in front of the others and gives it the
// keyboard: hidden, minimized or covered, its menu item brings it back.
void BringToFront(QWidget& window);
