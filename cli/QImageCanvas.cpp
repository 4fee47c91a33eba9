// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/QImageCanvas.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>

#include <algorithm>

// Draws figures and text into one QImage: the constructor attaches the image's own pixels to the
// base canvas, so base-class drawing and QPainter's glyphs land in the same memory. Measuring and
// painting share one sized font, which keeps widths and heights true to what is drawn.
QFont QImageCanvas::TextFont()
{
    QFont font = QGuiApplication::font();
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

QImageCanvas::QImageCanvas(QSize size, TColor background) : image_(size, QImage::Format_RGB32), font_(TextFont())
{
    SetBackground(background);
    if (image_.isNull())
        return;
    // The row stride is passed in pixels, and RGB32 takes four bytes for each.
    Attach(reinterpret_cast<std::uint32_t*>(image_.bits()), image_.width(), image_.height(),
           int(image_.bytesPerLine() / 4));
    Erase();
}

QFont QImageCanvas::SizedFont() const
{
    QFont font = font_;
    // Qt wants a pixel size above zero.
    font.setPixelSize(std::max(Font.Size, 1));
    return font;
}

int QImageCanvas::TextWidth(const std::string& text) const
{
    return QFontMetrics(SizedFont()).horizontalAdvance(QString::fromStdString(text));
}

int QImageCanvas::TextHeight() const { return QFontMetrics(SizedFont()).height(); }

void QImageCanvas::TextOut(int x, int y, const std::string& text)
{
    if (image_.isNull())
        return;
    // The background box in the brush colour, then the glyphs in black on it.
    PixelCanvas::TextOut(x, y, text);
    QPainter painter(&image_);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(SizedFont());
    painter.setPen(Qt::black);
    // QPainter places text by its baseline, while y is the top, hence the ascent.
    painter.drawText(QPoint(x, y + QFontMetrics(SizedFont()).ascent()), QString::fromStdString(text));
}
