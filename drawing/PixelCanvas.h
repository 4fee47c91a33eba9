// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A Canvas over a caller-owned buffer of 32-bit pixels (0xAARRGGBB, the
// layout of QImage::Format_RGB32), drawing exactly by the rules of Canvas.
// Everything outside the buffer is clipped away. It remembers the rectangle
// changed since the last TakeDamage(), so a window repaints only that.
// Text needs a font: TextOut here only fills the background box of
// TextWidth/TextHeight; a derived canvas draws the glyphs.

#include <cstdint>
#include <string>

#include "drawing/Canvas.h"
#include "model/Grid.h"

class PixelCanvas : public Canvas {
public:
    PixelCanvas() = default;
    PixelCanvas(std::uint32_t* pixels, int width, int height, int stridePixels, TColor background);

    void Attach(std::uint32_t* pixels, int width, int height, int stridePixels);
    void SetBackground(TColor background) { background_ = background; }

    void Rectangle(int x1, int y1, int x2, int y2) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void TextOut(int x, int y, const std::string& text) override;
    // Without glyphs: 6 pixels a character at the 11-pixel size, scaled to Font.Size.
    int TextWidth(const std::string& text) const override;
    // That width for any canvas that measures text the same way.
    static int PlainTextWidth(const std::string& text, int fontSize);
    int TextHeight() const override;
    void Erase() override;

    int Width() const { return width_; }
    int Height() const { return height_; }
    virtual TColor PixelAt(int x, int y) const;
    std::uint32_t* Pixels() { return pixels_; }
    int Stride() const { return stride_; }

    PixelRect TakeDamage();
    // Moves whenever a pixel may have changed or the canvas took other
    // pixels: a painter that keeps what it drew may trust it while this
    // stands where its own drawing left it.
    std::uint64_t Changes() const { return changes_; }
    const PixelRect& Damage() const { return damage_; }

protected:
    // Fills columns x1..x2-1, rows y1..y2-1 with one colour, clipped. Every
    // figure is made of fills, so a canvas over other storage replaces this.
    virtual void Fill(int x1, int y1, int x2, int y2, TColor color);
    void Plot(int x, int y, TColor color);
    void AddDamage(const PixelRect& area);

private:
    std::uint32_t* pixels_ = nullptr;
    int width_ = 0, height_ = 0, stride_ = 0;
    TColor background_ = clWhite;
    int penX_ = 0, penY_ = 0;
    PixelRect damage_;
    // Each canvas counts from a start of its own, so a canvas made where
    // another was never passes for it.
    static std::uint64_t FirstChange();
    std::uint64_t changes_ = FirstChange();
};
