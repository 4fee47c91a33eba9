// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the window remembers between starts, in the user's settings: its
// size and whether it was maximized, the docks' places and state, and where
// the user had dragged the options panel. Where the window opens stays the
// cascade's (WindowPlacement). Only the program itself remembers: a window
// made without this part (as in tests) starts as designed.

#include <QObject>

class QMainWindow;
class OptionsPanel;

class WindowMemory : public QObject {
    Q_OBJECT

public:
    WindowMemory(QMainWindow& window, OptionsPanel& panel, QObject* parent = nullptr);

    // Before the window is first shown.
    void Restore();
    // When the window closes.
    void Remember();

private:
    QMainWindow& window_;
    OptionsPanel& panel_;
};
