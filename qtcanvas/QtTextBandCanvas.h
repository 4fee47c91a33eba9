// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A band of a picture (drawing/BandCanvas.h) whose texts are drawn by Qt in
// a font given, unantialiased, over a background box in the brush colour:
// pixel for pixel what the window's and the tools' whole-image canvases draw,
// so that a picture of any size can be drawn and written a band of rows at a
// time. Needs Qt Gui only; text needs a QGuiApplication for its fonts. The
// window's File/Export image (in the board's font) and mazora-render (in the
// application's) draw through it.

#include <QFont>
#include <QFontMetrics>

#include <optional>

#include "drawing/BandCanvas.h"

class QtTextBandCanvas : public BandCanvas {
public:
    // Rows top..top+count-1 of a picture of width x height over
    // 'background', its texts in 'font' (sized to the canvas's Font.Size).
    QtTextBandCanvas(const QFont& font, int width, int height, TColor background, int top, int count);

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
