// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// While one of these lives, the main window takes no command: every action
// of the window (its menus, the menu bar's own items and their keyboard
// shortcuts) and the given widgets (the options panel, the board, the table
// grid) are disabled, the window's own hot keys are not taken and nothing
// dropped on it is opened. At its end each of them that was enabled before
// is enabled again. Q-Learn holds one for its run, so no command can change
// the maze or the tables under the run, nor open a dialog that would sit
// between the user and the run's own dialog.

#include <QList>
#include <QObject>
#include <QPointer>

class QAction;
class QWidget;

class CommandsDisabled final : public QObject {
public:
    CommandsDisabled(QWidget& window, const QList<QWidget*>& widgets);
    ~CommandsDisabled() override;

    CommandsDisabled(const CommandsDisabled&) = delete;
    CommandsDisabled& operator=(const CommandsDisabled&) = delete;

protected:
    // Drops the keys sent to the window itself (with no control of it
    // focused, a key is a hot key of the window's).
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> window_;
    bool acceptedDrops_ = false;
    QList<QPointer<QAction>> actions_;
    QList<QPointer<QWidget>> widgets_;
};
