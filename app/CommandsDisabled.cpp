/*
 * Disables on construction and enables again on destruction, remembering just what it found
 * enabled, so one nested in another leaves the outer one's entries alone.
 */
#include "app/CommandsDisabled.h"

#include <QAction>
#include <QWidget>

CommandsDisabled::CommandsDisabled(QWidget& window, const QList<QWidget*>& widgets)
{
    for (QAction* action : window.findChildren<QAction*>())
        if (action->isEnabled()) {
            action->setEnabled(false);
            actions_.append(action);
        }
    for (QWidget* widget : widgets)
        if (widget && widget->isEnabled()) {
            widget->setEnabled(false);
            widgets_.append(widget);
        }
}

CommandsDisabled::~CommandsDisabled()
{
    // Anything deleted meanwhile has become a null QPointer and is skipped.
    for (const QPointer<QAction>& action : actions_)
        if (action)
            action->setEnabled(true);
    for (const QPointer<QWidget>& widget : widgets_)
        if (widget)
            widget->setEnabled(true);
}
