// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The board for screen readers and other assistive tools: an accessible
// table named "Board" whose children are its cells, each saying its
// position, what it shows, its state number and the greedy choice there
// (CellSpokenText); the keyboard cursor's cell is the focused child.

// Makes Qt's accessibility ask this file for the board widget's interface.
void InstallBoardAccessibility();
