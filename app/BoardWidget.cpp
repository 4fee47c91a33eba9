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

void BoardWidget::FitWidget()
{
    const QSize want = content_.expandedTo(VisibleSize()).boundedTo(image_.size()).expandedTo(QSize(1, 1));
    if (size() != want)
        resize(want);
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
    if (leftPressed_) {
        const QPoint p = event->position().toPoint();
        emit pressed(p.x(), p.y());
    }
}

void BoardWidget::mouseMoveEvent(QMouseEvent* event)
{
    // Without mouse tracking moves come only while a button is held.
    event->accept();
    if (leftPressed_ && (event->buttons() & Qt::LeftButton)) {
        const QPoint p = event->position().toPoint();
        emit dragged(p.x(), p.y());
    }
}

void BoardWidget::mouseReleaseEvent(QMouseEvent* event)
{
    const bool wasLeft = leftPressed_ && event->button() == Qt::LeftButton;
    leftPressed_ = false;
    event->accept();
    const QPoint p = event->position().toPoint();
    if (wasLeft && rect().contains(p))
        emit clicked(p.x(), p.y());
    if (wasLeft)
        emit released();
}

bool BoardWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        Reserve(content_);
    return QWidget::eventFilter(watched, event);
}
