// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandsDisabled.h"

#include <QAction>
#include <QEvent>
#include <QWidget>

// Switches off the window's actions and the given widgets on construction and records which ones
// it changed, so that the destructor can undo exactly that.
CommandsDisabled::CommandsDisabled(QWidget& window, const QList<QWidget*>& widgets) : window_(&window)
{
    for (QAction* action : window.findChildren<QAction*>())
        if (action->isEnabled()) {
            // An action already disabled is not recorded, so the destructor leaves it disabled.
            action->setEnabled(false);
            actions_.append(action);
        }
    for (QWidget* widget : widgets)
        if (widget && widget->isEnabled()) {
            widget->setEnabled(false);
            widgets_.append(widget);
        }
    acceptedDrops_ = window.acceptDrops();
    window.setAcceptDrops(false);
    window.installEventFilter(this);
}

CommandsDisabled::~CommandsDisabled()
{
    if (window_) {
        window_->removeEventFilter(this);
        window_->setAcceptDrops(acceptedDrops_);
    }
    // A QPointer turns null when its object is destroyed, so anything deleted in the meantime is
    // skipped.
    for (const QPointer<QAction>& action : actions_)
        if (action)
            action->setEnabled(true);
    for (const QPointer<QWidget>& widget : widgets_)
        if (widget)
            widget->setEnabled(true);
}

bool CommandsDisabled::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true ends the event here; other events go on to the window.
    if (watched == window_ && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease))
        return true;
    return QObject::eventFilter(watched, event);
}
