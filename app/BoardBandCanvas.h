// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A band of the board's picture for File/Export image at another cell size
// (see drawing/BandCanvas.h): text in a widget's font, unantialiased, over a
// background box in the brush colour, pixel for pixel as ImageCanvas draws
// it on the board, so that a picture of any size is drawn a band of rows at
// a time.

#include <QFont>
#include <QFontMetrics>

#include <optional>

#include "drawing/BandCanvas.h"

class QWidget;

class BoardBandCanvas final : public BandCanvas {
public:
    // Rows top..top+count-1 of a picture of width x height over
    // 'background', text in the font 'fontOf' shows.
    BoardBandCanvas(const QWidget& fontOf, int width, int height, TColor background, int top, int count);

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
