#pragma once
// While one of these lives, the main window takes no command: every action
// of the window (its menus, the menu bar's own items and their keyboard
// shortcuts) and the given widgets (the options panel, the board, the table
// grid) are disabled. At its end each of them that was enabled before is
// enabled again. Q-Learn holds one for its run, so no command can change
// the maze or the tables under the run, nor open a dialog that would sit
// between the user and the run's own dialog.

#include <QList>
#include <QPointer>

class QAction;
class QWidget;

class CommandsDisabled final {
public:
    CommandsDisabled(QWidget& window, const QList<QWidget*>& widgets);
    ~CommandsDisabled();

    CommandsDisabled(const CommandsDisabled&) = delete;
    CommandsDisabled& operator=(const CommandsDisabled&) = delete;

private:
    QList<QPointer<QAction>> actions_;
    QList<QPointer<QWidget>> widgets_;
};
