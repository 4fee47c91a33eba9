// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ImageCanvas.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>

#include <new>

#include "app/BoardWidget.h"
#include "app/CoreColor.h"
#include "model/Errors.h"

namespace {

// Beyond this many separate rectangles the damage is kept as their bounding
// box: uniting thousands of cells one by one would cost more than it saves.
constexpr int kMaxDamageRects = 32;

[[noreturn]] void NoMemoryFor(QSize size)
{
    throw ERefused(
        QCoreApplication::translate("ImageCanvas", "There is not enough memory to draw the board of %1 x %2 pixels")
            .arg(size.width())
            .arg(size.height())
            .toStdString());
}

QFont TextFont(const QWidget& widget, int pixelSize)
{
    QFont font = widget.font();
    font.setStyleStrategy(QFont::NoAntialias);
    font.setPixelSize(std::max(pixelSize, 1));
    return font;
}

} // namespace

ImageCanvas::ImageCanvas(BoardWidget& board, std::function<QSize()> extent)
    : TiledCanvas(board.Pixels()), board_(board), extent_(std::move(extent))
{
    if (extent_)
        board_.Reserve(extent_());
    AttachImage();
}

void ImageCanvas::Prepare()
{
    if (extent_) {
        const QSize want = extent_();
        if (!board_.Reserve(want))
            NoMemoryFor(want);
    }
    AttachImage();
}

void ImageCanvas::Fill(int x1, int y1, int x2, int y2, TColor color)
{
    try {
        TiledCanvas::Fill(x1, y1, x2, y2, color);
    } catch (const std::bad_alloc&) {
        NoMemoryFor(board_.ImageSize());
    }
}

void ImageCanvas::AttachImage()
{
    Sync();
    SetBackground(ToTColor(board_.Background()));
}

void ImageCanvas::Collect()
{
    const PixelRect d = PixelCanvas::TakeDamage();
    if (d.Empty())
        return;
    const QRect r(d.Left, d.Top, d.Right - d.Left, d.Bottom - d.Top);
    damage_ = damage_.united(r);
    if (damage_.rectCount() > kMaxDamageRects)
        damage_ = QRegion(damage_.boundingRect());
}

QRegion ImageCanvas::TakeDamageRegion()
{
    Collect();
    QRegion d = damage_;
    damage_ = QRegion();
    return d;
}

void ImageCanvas::Rectangle(int x1, int y1, int x2, int y2)
{
    Prepare();
    PixelCanvas::Rectangle(x1, y1, x2, y2);
    Collect();
}

void ImageCanvas::MoveTo(int x, int y) { PixelCanvas::MoveTo(x, y); }

void ImageCanvas::LineTo(int x, int y)
{
    Prepare();
    PixelCanvas::LineTo(x, y);
    Collect();
}

int ImageCanvas::TextWidth(const std::string& text) const
{
    return QFontMetrics(TextFont(board_, Font.Size)).horizontalAdvance(QString::fromStdString(text));
}

int ImageCanvas::TextHeight() const { return QFontMetrics(TextFont(board_, Font.Size)).height(); }

void ImageCanvas::TextOut(int x, int y, const std::string& text)
{
    Prepare();
    // The background box in the brush colour, then the glyphs in the font's
    // colour (black) on top of it.
    PixelCanvas::TextOut(x, y, text);
    Collect();
    const QFont font = TextFont(board_, Font.Size);
    const QFontMetrics metrics(font);
    const QString qtext = QString::fromStdString(text);
    // Glyphs may reach a little past their advance box.
    const QRect glyphs = metrics.boundingRect(qtext).translated(x, y + metrics.ascent());
    // A margin for glyphs that overhang even that.
    const int margin = metrics.height();
    const QRect area =
        glyphs.adjusted(-margin, -margin, margin, margin).intersected(QRect(QPoint(0, 0), board_.ImageSize()));
    if (!area.isEmpty()) {
        // Drawn over a copy of the pixels under the glyphs, then put back.
        QImage patch = board_.ImageOf(area);
        if (patch.isNull())
            NoMemoryFor(board_.ImageSize());
        QPainter painter(&patch);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QPoint(x, y + metrics.ascent()) - area.topLeft(), qtext);
        painter.end();
        try {
            board_.WritePixels(patch, area.topLeft());
        } catch (const std::bad_alloc&) {
            NoMemoryFor(board_.ImageSize());
        }
    }
    damage_ = damage_.united(glyphs);
    if (damage_.rectCount() > kMaxDamageRects)
        damage_ = QRegion(damage_.boundingRect());
}

void ImageCanvas::Erase()
{
    // The whole board is wiped: a good moment to give back the memory of a
    // large board. Whatever is drawn next grows the image again.
    board_.Reset();
    AttachImage();
    PixelCanvas::Erase();
    Collect();
}
