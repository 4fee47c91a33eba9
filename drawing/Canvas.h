// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The surface the board is drawn on, with the drawing rules every picture of
// the program follows:
//  - Rectangle(X1, Y1, X2, Y2) outlines with the pen and fills the inside with
//    the brush; it covers columns X1..X2-1 and rows Y1..Y2-1.
//  - LineTo draws from the current position up to, not including, its end.
//  - TextOut fills the text's background with the brush; the text is
//    Font.Size pixels high, and TextWidth/TextHeight measure it.
// Pens are one pixel wide, nothing is antialiased.

#include <cstdint>
#include <string>

struct TColor {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(TColor, TColor) = default;
    std::uint32_t Argb() const { return 0xFF000000u | (std::uint32_t(r) << 16) | (std::uint32_t(g) << 8) | b; }
    // The colour of a 0xAARRGGBB pixel; alpha is left out.
    static constexpr TColor FromArgb(std::uint32_t p)
    {
        return {std::uint8_t(p >> 16), std::uint8_t(p >> 8), std::uint8_t(p)};
    }
};

inline constexpr TColor clWhite{255, 255, 255};
inline constexpr TColor clBlack{0, 0, 0};
inline constexpr TColor clGreen{0, 128, 0};
inline constexpr TColor clBlue{0, 0, 255};
inline constexpr TColor clRed{255, 0, 0};
// The lesson world's colours: a cliff's brown, a hole's grey, a reward
// cell's gold, the wind's teal.
inline constexpr TColor clCliff{139, 69, 19};
inline constexpr TColor clHole{128, 128, 128};
inline constexpr TColor clReward{255, 215, 0};
inline constexpr TColor clWind{0, 128, 128};

class Canvas {
public:
    struct Tool {
        TColor Color;
    };
    struct FontTool {
        int Size = 11; // the text's height in pixels
    };
    Tool Pen{clBlack};
    Tool Brush{clWhite};
    FontTool Font;

    virtual ~Canvas() = default;
    virtual void Rectangle(int x1, int y1, int x2, int y2) = 0;
    virtual void MoveTo(int x, int y) = 0;
    virtual void LineTo(int x, int y) = 0;
    virtual void TextOut(int x, int y, const std::string& text) = 0;
    // The box 'text' covers in the current font, in pixels.
    virtual int TextWidth(const std::string& text) const = 0;
    virtual int TextHeight() const = 0;
    // The window's own repaint: the whole surface in the window's background
    // colour, which wipes the board.
    virtual void Erase() = 0;
};
