// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ClickableLabel.h"

#include <QMouseEvent>

// Turns a left press and release on the label into clicked(), with pressed_ carrying the press
// over to the release.
ClickableLabel::ClickableLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}

void ClickableLabel::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // Must be worked out before pressed_ is cleared.
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (click)
        emit clicked();
}
