// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/BoardWidget.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

BoardWidget::BoardWidget(QWidget* parent) : QWidget(parent)
{
    // The image paints every pixel of the widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_StaticContents);
    setFocusPolicy(Qt::NoFocus);
    // The image is never empty, even before the first Reserve.
    pixels_.Reset(1, 1, Background().rgb());
    resize(1, 1);
}

QColor BoardWidget::PixelColor(int x, int y) const
{
    if (x < 0 || y < 0 || x >= pixels_.Width() || y >= pixels_.Height())
        return QColor();
    return QColor::fromRgb(pixels_.At(x, y));
}

QImage BoardWidget::ImageOf(const QRect& area) const
{
    // Null for an empty area or when the memory cannot be had; callers then get the null image.
    QImage out(area.size(), QImage::Format_RGB32);
    if (out.isNull())
        return out;
    // Read wants the row length in pixels, while Qt gives it in bytes, four to a pixel in this
    // format.
    pixels_.Read(area.x(), area.y(), area.width(), area.height(), reinterpret_cast<std::uint32_t*>(out.bits()),
                 out.bytesPerLine() / 4, Background().rgb());
    return out;
}

const QImage& BoardWidget::image() const
{
    // Compares change numbers, so repeated calls without a write in between return the same copy.
    if (wholeOf_ != pixels_.Changes()) {
        whole_ = ImageOf(QRect(QPoint(0, 0), ImageSize()));
        wholeOf_ = pixels_.Changes();
    }
    return whole_;
}

void BoardWidget::WritePixels(const QImage& patch, QPoint at)
{
    // Write reads 32-bit pixels, so a patch of another format has to be converted first.
    const QImage rgb = patch.convertToFormat(QImage::Format_RGB32);
    pixels_.Write(at.x(), at.y(), rgb.width(), rgb.height(), reinterpret_cast<const std::uint32_t*>(rgb.constBits()),
                  rgb.bytesPerLine() / 4);
}

QColor BoardWidget::Background() const { return palette().color(QPalette::Window); }

QSize BoardWidget::VisibleSize() const
{
    // Inside a scroll area the parent is its viewport.
    if (const QWidget* viewport = parentWidget())
        return viewport->size();
    // An invalid size (-1 x -1), which leaves the other size as it is in expandedTo.
    return {};
}

QSize BoardWidget::Zoomed(QSize size) const
{
    if (zoom_ == 1.0)
        return size;
    // Rounded up so that a part of a pixel at the far edge still gets room: 101 pixels at 0.5 give
    // 51.
    return QSize(int(std::ceil(size.width() * zoom_)), int(std::ceil(size.height() * zoom_)));
}

QSize BoardWidget::sizeHint() const { return Zoomed(content_); }

void BoardWidget::FitWidget()
{
    const QSize visible = VisibleSize();
    // At least the visible area, but no larger than the zoomed image beyond it. That bound matters
    // after a failed Reserve, when content_ is larger than the image.
    const QSize want =
        Zoomed(content_).expandedTo(visible).boundedTo(Zoomed(ImageSize()).expandedTo(visible)).expandedTo(QSize(1, 1));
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
    // The widget may keep its size at the new factor, so a full repaint is asked for here.
    update();
}

QRect BoardWidget::WidgetRectOf(const QRect& r) const
{
    if (zoom_ == 1.0)
        return r;
    // Rounds outwards, so no touched widget pixel is missed: image columns 3 to 5 at 0.5 run from
    // 1.5 to 3, which gives widget columns 1 and 2.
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
    if (zoom_ > 1.0)
        return QPoint(int(std::floor(p.x() / zoom_)), int(std::floor(p.y() / zoom_)));
    return QPoint(ImageLineAt(p.x(), pixels_.Width()), ImageLineAt(p.y(), pixels_.Height()));
}

int BoardWidget::ImageLineAt(int widgetLine, int imageLines) const
{
    const int first = int(std::floor(widgetLine / zoom_));
    if (gridPitch_ <= 1 || widgetLine < 0)
        return first;
    // Sampling only the first pixel of each span would skip most one-pixel
    // grid lines of large cells, and the board would look like a few huge
    // cells. The span is the pixels WidgetRectOf puts on this widget line.
    const int from = std::max(first - 1, 0);
    for (int line = (from + gridPitch_ - 1) / gridPitch_ * gridPitch_; line <= first + 1 + int(1 / zoom_);
         line += gridPitch_)
        if (line < imageLines && int(std::floor(line * zoom_)) == widgetLine)
            return line;
    // Rounding can put the line at 'first' on the widget line before, which
    // shows it already: this one shows the pixel after it.
    if (first % gridPitch_ == 0 && first + 1 < imageLines)
        return first + 1;
    return first;
}

void BoardWidget::SetGridPitch(int pitch)
{
    pitch = std::max(pitch, 0);
    if (pitch == gridPitch_)
        return;
    gridPitch_ = pitch;
    if (zoom_ < 1.0)
        update();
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
    // content_ and the image only grow here. content_ keeps the larger extent even when growing
    // the image fails.
    content_ = content_.expandedTo(size);
    const QSize want = content_.expandedTo(VisibleSize()).expandedTo(ImageSize());
    bool ok = true;
    if (want != ImageSize()) {
        try {
            pixels_.Grow(want.width(), want.height(), Background().rgb());
        } catch (const std::bad_alloc&) {
            ok = false;
        }
    }
    // Only newly uncovered parts need painting; WA_StaticContents tells Qt so.
    FitWidget();
    return ok;
}

void BoardWidget::Reset()
{
    // Must be cleared before FitWidget, or the widget would keep the size of the old board.
    content_ = QSize();
    const QSize want = VisibleSize().expandedTo(QSize(1, 1));
    try {
        pixels_.Reset(want.width(), want.height(), Background().rgb());
    } catch (const std::bad_alloc&) {
        // With too little memory for the visible area, one pixel is enough to go on; paintEvent
        // fills the rest.
        pixels_.Reset(1, 1, Background().rgb());
    }
    FitWidget();
    update();
}

void BoardWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRect r = event->rect();
    const QRect imageRect(QPoint(0, 0), ImageSize());
    const QRect imageArea = WidgetRectOf(imageRect);
    // Only the exposed parts are copied out of the tiles, each on its own
    // (two cells far apart are two small parts), never the whole image.
    for (const QRect& part : event->region()) {
        const QRect wanted = part.intersected(imageArea);
        if (wanted.isEmpty()) {
            continue;
        } else if (zoom_ == 1.0) {
            painter.drawImage(wanted.topLeft(), ImageOf(wanted));
        } else if (zoom_ > 1.0) {
            // Each image pixel becomes a square of the zoomed size, unblended.
            const QPoint from = ImagePixelAt(wanted.topLeft());
            const QPoint to = ImagePixelAt(wanted.bottomRight());
            const QRect source = QRect(from, to).intersected(imageRect);
            painter.save();
            // Whole image pixels are drawn, which may reach past the exposed part. At zoom 3,
            // widget columns 4 to 7 need image pixels 1 and 2, which cover columns 3 to 8.
            painter.setClipRect(wanted);
            painter.drawImage(WidgetRectOf(source), ImageOf(source));
            painter.restore();
        } else {
            // Zoomed out, each widget pixel shows the image pixel under it (the
            // one a click there reaches).
            PaintZoomedOut(painter, wanted);
        }
    }
    // Should the widget ever be larger than the image, the rest is background.
    const QRect outside = r.intersected(imageArea);
    // Here 'outside' holds the part of r that the image does cover. What is left must be filled,
    // since an opaque widget gets no background from Qt.
    if (outside != r) {
        QRegion rest(r);
        rest -= imageArea;
        for (const QRect& part : rest)
            painter.fillRect(part, Background());
    }
}

void BoardWidget::PaintZoomedOut(QPainter& painter, const QRect& wanted) const
{
    QImage shown(wanted.size(), QImage::Format_RGB32);
    if (shown.isNull())
        return;
    // The image column for each widget column is the same in every row, so it is worked out once.
    // At 0.5, widget columns 10, 11 and 12 read image columns 20, 22 and 24.
    std::vector<int> columns(std::size_t(wanted.width()));
    for (int i = 0; i < wanted.width(); ++i)
        columns[std::size_t(i)] = ImagePixelAt(QPoint(wanted.x() + i, 0)).x();
    for (int j = 0; j < wanted.height(); ++j) {
        const int y = ImagePixelAt(QPoint(0, wanted.y() + j)).y();
        auto* line = reinterpret_cast<std::uint32_t*>(shown.scanLine(j));
        for (int i = 0; i < wanted.width(); ++i)
            line[i] = pixels_.At(columns[std::size_t(i)], y);
    }
    painter.drawImage(wanted.topLeft(), shown);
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
    // Read before leftPressed_ is cleared; a release counts only when the press before it was a
    // left press on this widget.
    const bool wasLeft = leftPressed_ && event->button() == Qt::LeftButton;
    leftPressed_ = false;
    event->accept();
    const QPoint p = event->position().toPoint();
    // Qt sends the release here even when the pointer has left the widget, so the position decides
    // whether it is a click. The click goes out before released.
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
        // Drops a partly turned notch, so that it does not count towards a later zoom.
        wheelAngle_ = 0;
        QWidget::wheelEvent(event); // the scroll area scrolls
        return;
    }
    event->accept();
    wheelAngle_ += event->angleDelta().y();
    // A notch is 120 units, and fine wheels send less at a time: four events of 30 make one step.
    // A sum of -150 gives -1 step and leaves -30.
    const int steps = wheelAngle_ / 120;
    wheelAngle_ -= steps * 120;
    if (steps != 0)
        emit zoomStepsRequested(steps);
}

bool BoardWidget::eventFilter(QObject* watched, QEvent* event)
{
    // Asking for the same content again is enough: Reserve also covers the new visible area and
    // refits the widget. The event still goes on to the viewport.
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        Reserve(content_);
    return QWidget::eventFilter(watched, event);
}
