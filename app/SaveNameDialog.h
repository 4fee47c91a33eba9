// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The save dialogs of the window's own outputs (a chart's picture, a CSV) and
// of the maze texts: a name typed without an ending gets the chosen kind's
// first ending, so "chart" under "PNG pictures (*.png)" is written as
// chart.png; "All files (*)" adds none.

#include <QString>

class QFileDialog;
class QWidget;

// Has 'dialog' add the ending of the kind chosen in it, now and whenever the
// user chooses another kind.
void AddTheChosenKindsEnding(QFileDialog& dialog);

// Asks for a file to write, starting at 'startName' with 'filters' (";;"
// between kinds); empty when cancelled.
QString AskSaveName(QWidget* parent, const QString& title, const QString& startName, const QString& filters);
