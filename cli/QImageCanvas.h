// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A Canvas that owns its picture: exact pixels into a QImage of a fixed size,
// text in the application's font, unantialiased, over a background box in the
// brush colour, as the board shows it in the window. Needs Qt Gui only; text
// needs a QGuiApplication for its fonts.

#include <QFont>
#include <QImage>
#include <QSize>

#include "drawing/PixelCanvas.h"

class QImageCanvas final : public PixelCanvas {
public:
    // A null image (size too large for memory) leaves a canvas that draws
    // nothing; check Image().isNull().
    QImageCanvas(QSize size, TColor background);

    void TextOut(int x, int y, const std::string& text) override;

    // The font the text is drawn in, for measuring before a canvas exists.
    static QFont TextFont();
    int TextWidth(const std::string& text) const override;
    int TextHeight() const override;

    const QImage& Image() const { return image_; }

private:
    // The application's font at the canvas's Font.Size.
    QFont SizedFont() const;

    QImage image_;
    QFont font_;
};
