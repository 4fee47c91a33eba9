// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A Canvas that records every call as text, colours included, e.g.
// "Rectangle(81,101,100,120) pen=255,255,255 brush=0,128,0"; text
// "TextOut(4,4,12) brush=255,255,255 size=11" is measured as the pixel
// canvas measures it, 6 pixels a character at size 11.

#include <string>
#include <vector>

#include "drawing/Canvas.h"

class RecordingCanvas : public Canvas {
public:
    std::vector<std::string> calls;

    void Rectangle(int x1, int y1, int x2, int y2) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void TextOut(int x, int y, const std::string& text) override;
    void Erase() override;
    int TextWidth(const std::string& text) const override;
    int TextHeight() const override;

    static std::string ColorText(TColor c);
};

// Owns a pixel buffer and the canvas drawing into it.
#include "drawing/PixelCanvas.h"
#include <cstdint>

class TestImage {
public:
    TestImage(int width, int height, TColor background = TColor{240, 240, 240});
    PixelCanvas& canvas() { return canvas_; }
    TColor At(int x, int y) const { return canvas_.PixelAt(x, y); }
    bool operator==(const TestImage& o) const { return pixels_ == o.pixels_; }

private:
    std::vector<std::uint32_t> pixels_;
    PixelCanvas canvas_;
};
