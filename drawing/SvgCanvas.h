// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A Canvas that writes an SVG picture: each Rectangle, line and text becomes
// one element, in the pixel coordinates the drawing uses, so a board drawn
// through it is the board the window shows, as vectors. Pixels are one
// unit; lines are drawn over the pixel centres, crisp and one unit wide.
// Text is measured as PixelCanvas measures it and set in a sans-serif font.

#include <string>

#include "drawing/Canvas.h"

class SvgCanvas final : public Canvas {
public:
    // A picture of width x height units over 'background'.
    SvgCanvas(int width, int height, TColor background);

    void Rectangle(int x1, int y1, int x2, int y2) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void TextOut(int x, int y, const std::string& text) override;
    int TextWidth(const std::string& text) const override;
    int TextHeight() const override;
    void Erase() override;

    // The whole document, from the XML declaration to </svg>.
    std::string Document() const;

private:
    int width_, height_;
    TColor background_;
    int penX_ = 0, penY_ = 0;
    std::string body_;
};

// "#RRGGBB".
std::string SvgColor(TColor color);
// 'text' with &, <, >, " and control characters made safe for XML.
std::string XmlEscaped(const std::string& text);
