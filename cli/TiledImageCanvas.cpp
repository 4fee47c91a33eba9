#include "cli/TiledImageCanvas.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <new>

#include "cli/QImageCanvas.h"

TiledImageCanvas::TiledImageCanvas(QSize size, TColor background)
    : TiledCanvas(picture_), font_(QImageCanvas::TextFont()), size_(size), background_(background)
{
    picture_.Reset(size.width(), size.height(), background.Argb());
    Sync();
    SetBackground(background);
}

TiledImageCanvas::TiledImageCanvas(QSize size, TColor background, int top, int count)
    : TiledCanvas(picture_), font_(QImageCanvas::TextFont()), size_(size), background_(background), top_(top)
{
    picture_.Reset(size.width(), count, background.Argb());
    // The canvas keeps the whole picture's size, so that its figures are
    // clipped as the whole picture clips them.
    Attach(nullptr, size.width(), size.height(), 0);
    SetBackground(background);
}

TColor TiledImageCanvas::PixelAt(int x, int y) const { return TiledCanvas::PixelAt(x, y - top_); }

void TiledImageCanvas::Fill(int x1, int y1, int x2, int y2, TColor color)
{
    TiledCanvas::Fill(x1, y1 - top_, x2, y2 - top_, color);
}

QFont TiledImageCanvas::SizedFont() const
{
    QFont font = font_;
    font.setPixelSize(std::max(Font.Size, 1));
    return font;
}

int TiledImageCanvas::TextWidth(const std::string& text) const
{
    return QFontMetrics(SizedFont()).horizontalAdvance(QString::fromStdString(text));
}

int TiledImageCanvas::TextHeight() const { return QFontMetrics(SizedFont()).height(); }

void TiledImageCanvas::TextOut(int x, int y, const std::string& text)
{
    // The background box in the brush colour, then the glyphs in black on it.
    PixelCanvas::TextOut(x, y, text);
    const QFont font = SizedFont();
    const QFontMetrics metrics(font);
    const QString qtext = QString::fromStdString(text);
    // The glyphs' box, with a margin for glyphs that overhang even that.
    const QRect glyphs = metrics.boundingRect(qtext).translated(x, y + metrics.ascent());
    const int margin = metrics.height();
    const QRect area = glyphs.adjusted(-margin, -margin, margin, margin)
                           .intersected(QRect(0, top_, picture_.Width(), picture_.Height()));
    if (area.isEmpty())
        return;
    // Drawn over a copy of the pixels under the glyphs, then put back.
    QImage patch(area.size(), QImage::Format_RGB32);
    if (patch.isNull())
        throw std::bad_alloc();
    picture_.Read(area.x(), area.y() - top_, area.width(), area.height(),
                  reinterpret_cast<std::uint32_t*>(patch.bits()), patch.bytesPerLine() / 4, 0xFFFFFFFFu);
    QPainter painter(&patch);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPoint(x, y + metrics.ascent()) - area.topLeft(), qtext);
    painter.end();
    picture_.Write(area.x(), area.y() - top_, area.width(), area.height(),
                   reinterpret_cast<const std::uint32_t*>(patch.constBits()), patch.bytesPerLine() / 4);
}
