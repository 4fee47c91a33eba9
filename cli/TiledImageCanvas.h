// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A BandCanvas with text in the application's font, unantialiased, over a
// background box in the brush colour, pixel for pixel as QImageCanvas draws
// them, in a fraction of the memory for a large board, so that any board
// can be drawn and written a band of rows at a time (drawing/TiledPng.h).
// Needs Qt Gui only; text needs a QGuiApplication for its fonts.

#include <QFont>
#include <QFontMetrics>
#include <QSize>

#include <optional>

#include "drawing/BandCanvas.h"

class TiledImageCanvas final : public BandCanvas {
public:
    // A picture of 'size' all 'background'. The tiles it would need beyond
    // TiledPixels' memory limit throw std::bad_alloc as they are drawn.
    TiledImageCanvas(QSize size, TColor background);
    // The same picture, of which the tiles hold rows top..top+count-1 only
    // (see BandCanvas).
    TiledImageCanvas(QSize size, TColor background, int top, int count);

    void TextOut(int x, int y, const std::string& text) override;
    int TextWidth(const std::string& text) const override;
    int TextHeight() const override;

private:
    QFont SizedFont() const;
    // The metrics of the font at Font.Size, made once for each size: a
    // board's thousands of texts are drawn again for every band.
    const QFontMetrics& Metrics() const;

    QFont font_;
    mutable int metricsSize_ = -1;
    mutable std::optional<QFontMetrics> metrics_;
};
