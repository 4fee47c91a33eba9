#include "app/BoardWidget.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>

BoardWidget::BoardWidget(QWidget* parent) : QWidget(parent)
{
    // The image paints every pixel of the widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_StaticContents);
    setFocusPolicy(Qt::NoFocus);
    image_ = QImage(1, 1, QImage::Format_RGB32);
    image_.fill(Background());
    resize(image_.size());
}

QColor BoardWidget::Background() const
{
    return palette().color(QPalette::Window);
}

QSize BoardWidget::VisibleSize() const
{
    // Inside a scroll area the parent is its viewport.
    if (const QWidget* viewport = parentWidget())
        return viewport->size();
    return {};
}

void BoardWidget::Adopt(QImage image)
{
    image_ = std::move(image);
    resize(image_.size());
    update();
}

bool BoardWidget::Reserve(QSize size)
{
    const QSize want = size.expandedTo(VisibleSize()).expandedTo(image_.size());
    if (want == image_.size())
        return true;
    QImage grown(want, QImage::Format_RGB32);
    if (grown.isNull())
        return false;
    grown.fill(Background());
    {
        QPainter painter(&grown);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(0, 0, image_);
    }
    image_ = std::move(grown);
    // Only the new part needs painting; WA_StaticContents tells Qt so.
    resize(image_.size());
    return true;
}

void BoardWidget::Reset(QSize size)
{
    const QSize want = size.expandedTo(VisibleSize()).expandedTo(QSize(1, 1));
    if (want != image_.size()) {
        QImage fresh(want, QImage::Format_RGB32);
        if (!fresh.isNull()) {
            fresh.fill(Background());
            Adopt(std::move(fresh));
            return;
        }
    }
    image_.fill(Background());
    update();
}

void BoardWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRect r = event->rect();
    painter.drawImage(r.topLeft(), image_, r);
    // Should the widget ever be larger than the image, the rest is background.
    const QRect outside = r.intersected(image_.rect());
    if (outside != r) {
        QRegion rest(r);
        rest -= image_.rect();
        for (const QRect& part : rest)
            painter.fillRect(part, Background());
    }
}

void BoardWidget::mousePressEvent(QMouseEvent* event)
{
    leftPressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void BoardWidget::mouseReleaseEvent(QMouseEvent* event)
{
    const bool wasLeft = leftPressed_ && event->button() == Qt::LeftButton;
    leftPressed_ = false;
    event->accept();
    const QPoint p = event->position().toPoint();
    if (wasLeft && rect().contains(p))
        emit clicked(p.x(), p.y());
}

bool BoardWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        Reserve(image_.size());
    return QWidget::eventFilter(watched, event);
}
