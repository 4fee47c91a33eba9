// SPDX-License-Identifier: GPL-3.0-or-later
#include "qtcanvas/QtTextBandCanvas.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <new>

QtTextBandCanvas::QtTextBandCanvas(const QFont& font, int width, int height, TColor background, int top, int count)
    : BandCanvas(width, height, background, top, count), font_(font)
{
}

QFont QtTextBandCanvas::SizedFont() const
{
    QFont font = font_;
    font.setPixelSize(std::max(Font.Size, 1));
    return font;
}

const QFontMetrics& QtTextBandCanvas::Metrics() const
{
    if (!metrics_ || metricsSize_ != Font.Size) {
        metrics_.emplace(SizedFont());
        metricsSize_ = Font.Size;
    }
    return *metrics_;
}

int QtTextBandCanvas::TextWidth(const std::string& text) const
{
    return Metrics().horizontalAdvance(QString::fromStdString(text));
}

int QtTextBandCanvas::TextHeight() const { return Metrics().height(); }

void QtTextBandCanvas::TextOut(int x, int y, const std::string& text)
{
    // A text whose box and glyphs, with their margin, lie beyond the band
    // leaves it as it is: nothing of it would land there.
    const QFontMetrics& metrics = Metrics();
    const int reach = 3 * metrics.height();
    if (y + reach < BandTop() || y - reach >= BandTop() + Pixels().Height())
        return;
    // The background box in the brush colour, then the glyphs in black on it.
    PixelCanvas::TextOut(x, y, text);
    const QFont font = SizedFont();
    const QString qtext = QString::fromStdString(text);
    // The glyphs' box, with a margin for glyphs that overhang even that.
    const QRect glyphs = metrics.boundingRect(qtext).translated(x, y + metrics.ascent());
    const int margin = metrics.height();
    const QRect wide = glyphs.adjusted(-margin, -margin, margin, margin);
    const PixelRect area = InBand({wide.left(), wide.top(), wide.right() + 1, wide.bottom() + 1});
    if (area.Empty())
        return;
    // Drawn over a copy of the pixels under the glyphs, then put back.
    QImage patch(area.Right - area.Left, area.Bottom - area.Top, QImage::Format_RGB32);
    if (patch.isNull())
        throw std::bad_alloc();
    ReadArea(area, reinterpret_cast<std::uint32_t*>(patch.bits()), patch.bytesPerLine() / 4);
    QPainter painter(&patch);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPoint(x - area.Left, y + metrics.ascent() - area.Top), qtext);
    painter.end();
    WriteArea(area, reinterpret_cast<const std::uint32_t*>(patch.constBits()), patch.bytesPerLine() / 4);
}
