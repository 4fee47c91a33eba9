#include "app/OptionsPanel.h"

#include <QMouseEvent>

OptionsPanel::OptionsPanel(QWidget* parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setCursor(Qt::ArrowCursor);
    setAutoFillBackground(true);
}

bool OptionsPanel::OnFreeArea(QPoint p) const
{
    return rect().contains(p) && childAt(p) == nullptr;
}

void OptionsPanel::mousePressEvent(QMouseEvent* event)
{
    // Presses that a label or a group box lets through are not on the free
    // area and start nothing.
    if (event->button() == Qt::LeftButton && OnFreeArea(event->position().toPoint())) {
        dragging_ = true;
        event->accept();
        return;
    }
    QFrame::mousePressEvent(event);
}

void OptionsPanel::mouseMoveEvent(QMouseEvent* event)
{
    if (!dragging_) {
        QFrame::mouseMoveEvent(event);
        return;
    }
    event->accept();
    const QPoint p = event->position().toPoint();
    if (OnFreeArea(p))
        emit dragOver(p.x(), p.y());
}

void OptionsPanel::mouseReleaseEvent(QMouseEvent* event)
{
    if (!dragging_ || event->button() != Qt::LeftButton) {
        QFrame::mouseReleaseEvent(event);
        return;
    }
    dragging_ = false;
    event->accept();
    emit endDrag();
}

void OptionsPanel::hideEvent(QHideEvent* event)
{
    dragging_ = false;
    QFrame::hideEvent(event);
}
