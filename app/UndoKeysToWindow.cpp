// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/UndoKeysToWindow.h"

#include <QAbstractSpinBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

bool UndoKeysToWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ShortcutOverride)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const bool undo = key->matches(QKeySequence::Undo);
    const bool redo = key->matches(QKeySequence::Redo);
    if (!undo && !redo)
        return false;
    // A spin box's text is a line edit inside it.
    const QLineEdit* edit = qobject_cast<QLineEdit*>(watched);
    if (!edit && qobject_cast<QAbstractSpinBox*>(watched))
        edit = watched->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
    if (!edit || edit->isReadOnly())
        return false;
    if ((undo && edit->isUndoAvailable()) || (redo && edit->isRedoAvailable()))
        return false;
    // Not accepted: the key goes to the shortcuts, the window's Undo or Redo.
    event->ignore();
    return true;
}
