// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Lets Edit/Undo's and Edit/Redo's keys reach the window's actions from a
// text field that has no typing of its own to take back. A line edit (or a
// spin box's) claims Ctrl+Z and Ctrl+Shift+Z whenever it has the focus, so
// with the focus in a dock's field the menu's shortcuts would do nothing,
// though the menu shows them; a keyboard-only user has the focus in such a
// field all along. A field with typing to undo or redo keeps the keys for it.

#include <QObject>

class UndoKeysToWindow : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
