/*
 * Draws and measures text for one band of a larger picture, using Qt's fonts on pixels that the
 * base class holds. TextOut lets the base fill the background box, then copies the affected pixels
 * into a small image, paints the glyphs there and writes the result back. Measuring and drawing
 * share SizedFont, so they agree on the size.
 */
#include "app/BoardBandCanvas.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <new>

BoardBandCanvas::BoardBandCanvas(const QWidget& fontOf, int width, int height, TColor background, int top, int count)
    : BandCanvas(width, height, background, top, count), font_(fontOf.font())
{
    font_.setStyleStrategy(QFont::NoAntialias);
}

QFont BoardBandCanvas::SizedFont() const
{
    QFont font = font_;
    // Qt accepts only pixel sizes above zero, so a zero or negative Font.Size becomes 1.
    font.setPixelSize(std::max(Font.Size, 1));
    return font;
}

int BoardBandCanvas::TextWidth(const std::string& text) const
{
    return QFontMetrics(SizedFont()).horizontalAdvance(QString::fromStdString(text));
}

int BoardBandCanvas::TextHeight() const { return QFontMetrics(SizedFont()).height(); }

void BoardBandCanvas::TextOut(int x, int y, const std::string& text)
{
    // The background box in the brush colour, then the glyphs in black on it.
    PixelCanvas::TextOut(x, y, text);
    const QFont font = SizedFont();
    const QFontMetrics metrics(font);
    const QString qtext = QString::fromStdString(text);
    // The glyphs' box, with a margin for glyphs that overhang even that.
    const QRect glyphs = metrics.boundingRect(qtext).translated(x, y + metrics.ascent());
    const int margin = metrics.height();
    const QRect wide = glyphs.adjusted(-margin, -margin, margin, margin);
    // QRect's right and bottom are inclusive while PixelRect's are exclusive, hence the + 1: left
    // 10 and width 5 give right() 14 and Right 15.
    const PixelRect area = InBand({wide.left(), wide.top(), wide.right() + 1, wide.bottom() + 1});
    if (area.Empty())
        return;
    // Drawn over a copy of the pixels under the glyphs, then put back.
    QImage patch(area.Right - area.Left, area.Bottom - area.Top, QImage::Format_RGB32);
    if (patch.isNull())
        throw std::bad_alloc();
    // The stride is passed in pixels: bytes per line over the 4 bytes of an RGB32 pixel.
    ReadArea(area, reinterpret_cast<std::uint32_t*>(patch.bits()), patch.bytesPerLine() / 4);
    QPainter painter(&patch);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(font);
    painter.setPen(Qt::black);
    // drawText takes the baseline, and y is the text's top, so the ascent is added. With y 95,
    // ascent 12 and area.Top 100 the baseline is patch row 7.
    painter.drawText(QPoint(x - area.Left, y + metrics.ascent() - area.Top), qtext);
    painter.end();
    WriteArea(area, reinterpret_cast<const std::uint32_t*>(patch.constBits()), patch.bytesPerLine() / 4);
}
