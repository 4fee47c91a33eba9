#include "app/BoardWidget.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

BoardWidget::BoardWidget(QWidget* parent) : QWidget(parent)
{
    // The image paints every pixel of the widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_StaticContents);
    setFocusPolicy(Qt::NoFocus);
    image_ = QImage(1, 1, QImage::Format_RGB32);
    image_.fill(Background());
    resize(1, 1);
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

QSize BoardWidget::Zoomed(QSize size) const
{
    if (zoom_ == 1.0)
        return size;
    return QSize(int(std::ceil(size.width() * zoom_)), int(std::ceil(size.height() * zoom_)));
}

QSize BoardWidget::sizeHint() const
{
    return Zoomed(content_);
}

void BoardWidget::FitWidget()
{
    const QSize visible = VisibleSize();
    const QSize want =
        Zoomed(content_).expandedTo(visible).boundedTo(Zoomed(image_.size()).expandedTo(visible)).expandedTo(QSize(1, 1));
    if (size() != want)
        resize(want);
}

void BoardWidget::SetZoom(double zoom)
{
    zoom = std::clamp(zoom, MinZoom, MaxZoom);
    if (zoom == zoom_)
        return;
    zoom_ = zoom;
    FitWidget();
    update();
}

QRect BoardWidget::WidgetRectOf(const QRect& r) const
{
    if (zoom_ == 1.0)
        return r;
    const int left = int(std::floor(r.x() * zoom_));
    const int top = int(std::floor(r.y() * zoom_));
    const int right = int(std::ceil((r.x() + r.width()) * zoom_));
    const int bottom = int(std::ceil((r.y() + r.height()) * zoom_));
    return QRect(left, top, right - left, bottom - top);
}

QPoint BoardWidget::ImagePixelAt(QPoint p) const
{
    if (zoom_ == 1.0)
        return p;
    return QPoint(int(std::floor(p.x() / zoom_)), int(std::floor(p.y() / zoom_)));
}

void BoardWidget::ShowImageRegion(const QRegion& imageRegion)
{
    if (zoom_ == 1.0) {
        update(imageRegion);
        return;
    }
    QRegion shown;
    for (const QRect& r : imageRegion)
        shown += WidgetRectOf(r);
    update(shown);
}

bool BoardWidget::Reserve(QSize size)
{
    content_ = content_.expandedTo(size);
    const QSize want = content_.expandedTo(VisibleSize()).expandedTo(image_.size());
    bool ok = true;
    if (want != image_.size()) {
        QImage grown(want, QImage::Format_RGB32);
        if (grown.isNull()) {
            ok = false;
        } else {
            grown.fill(Background());
            {
                QPainter painter(&grown);
                painter.setCompositionMode(QPainter::CompositionMode_Source);
                painter.drawImage(0, 0, image_);
            }
            image_ = std::move(grown);
        }
    }
    // Only newly uncovered parts need painting; WA_StaticContents tells Qt so.
    FitWidget();
    return ok;
}

void BoardWidget::Reset()
{
    content_ = QSize();
    const QSize want = VisibleSize().expandedTo(QSize(1, 1));
    if (want != image_.size()) {
        QImage fresh(want, QImage::Format_RGB32);
        if (!fresh.isNull())
            image_ = std::move(fresh);
    }
    image_.fill(Background());
    FitWidget();
    update();
}

void BoardWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRect r = event->rect();
    const QRect imageArea = WidgetRectOf(image_.rect());
    if (zoom_ == 1.0) {
        painter.drawImage(r.topLeft(), image_, r);
    } else {
        // Each image pixel becomes a square of the zoomed size, unblended.
        const QRect wanted = r.intersected(imageArea);
        if (!wanted.isEmpty()) {
            const QPoint from = ImagePixelAt(wanted.topLeft());
            const QPoint to = ImagePixelAt(wanted.bottomRight());
            const QRect source = QRect(from, to).intersected(image_.rect());
            painter.save();
            painter.setClipRect(wanted);
            painter.drawImage(WidgetRectOf(source), image_, source);
            painter.restore();
        }
    }
    // Should the widget ever be larger than the image, the rest is background.
    const QRect outside = r.intersected(imageArea);
    if (outside != r) {
        QRegion rest(r);
        rest -= imageArea;
        for (const QRect& part : rest)
            painter.fillRect(part, Background());
    }
}

void BoardWidget::mousePressEvent(QMouseEvent* event)
{
    leftPressed_ = event->button() == Qt::LeftButton;
    event->accept();
    if (leftPressed_) {
        const QPoint p = ImagePixelAt(event->position().toPoint());
        emit pressed(p.x(), p.y());
    }
}

void BoardWidget::mouseMoveEvent(QMouseEvent* event)
{
    // Without mouse tracking moves come only while a button is held.
    event->accept();
    if (leftPressed_ && (event->buttons() & Qt::LeftButton)) {
        const QPoint p = ImagePixelAt(event->position().toPoint());
        emit dragged(p.x(), p.y());
    }
}

void BoardWidget::mouseReleaseEvent(QMouseEvent* event)
{
    const bool wasLeft = leftPressed_ && event->button() == Qt::LeftButton;
    leftPressed_ = false;
    event->accept();
    const QPoint p = event->position().toPoint();
    if (wasLeft && rect().contains(p)) {
        const QPoint pixel = ImagePixelAt(p);
        emit clicked(pixel.x(), pixel.y());
    }
    if (wasLeft)
        emit released();
}

void BoardWidget::wheelEvent(QWheelEvent* event)
{
    if (!(event->modifiers() & Qt::ControlModifier)) {
        wheelAngle_ = 0;
        QWidget::wheelEvent(event); // the scroll area scrolls
        return;
    }
    event->accept();
    wheelAngle_ += event->angleDelta().y();
    const int steps = wheelAngle_ / 120;
    wheelAngle_ -= steps * 120;
    if (steps != 0)
        emit zoomStepsRequested(steps);
}

bool BoardWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        Reserve(content_);
    return QWidget::eventFilter(watched, event);
}
