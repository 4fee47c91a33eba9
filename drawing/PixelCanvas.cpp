// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/PixelCanvas.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>

#include "drawing/PixelRects.h"

PixelCanvas::PixelCanvas(std::uint32_t* pixels, int width, int height, int stridePixels, TColor background)
    : background_(background)
{
    Attach(pixels, width, height, stridePixels);
}

void PixelCanvas::Attach(std::uint32_t* pixels, int width, int height, int stridePixels)
{
    pixels_ = pixels;
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    stride_ = stridePixels;
    ++changes_;
}

TColor PixelCanvas::PixelAt(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return {};
    const std::uint32_t p = pixels_[std::size_t(y) * stride_ + x];
    return TColor::FromArgb(p);
}

std::uint64_t PixelCanvas::FirstChange()
{
    static std::atomic<std::uint64_t> canvases{0};
    return canvases.fetch_add(1, std::memory_order_relaxed) << 32;
}

void PixelCanvas::AddDamage(const PixelRect& area)
{
    damage_ = United(damage_, area);
    ++changes_;
}

PixelRect PixelCanvas::TakeDamage()
{
    const PixelRect d = damage_;
    damage_ = {};
    return d;
}

void PixelCanvas::Fill(int x1, int y1, int x2, int y2, TColor color)
{
    const PixelRect area = ClipToPicture({x1, y1, x2, y2}, width_, height_);
    if (area.Empty())
        return;
    const std::uint32_t argb = color.Argb();
    for (int y = area.Top; y < area.Bottom; ++y)
        std::fill_n(pixels_ + std::size_t(y) * stride_ + area.Left, area.Right - area.Left, argb);
    AddDamage(area);
}

void PixelCanvas::Plot(int x, int y, TColor color) { Fill(x, y, x + 1, y + 1, color); }

void PixelCanvas::Rectangle(int x1, int y1, int x2, int y2)
{
    // The figure covers x1..x2-1 by y1..y2-1: the outer ring in the pen
    // colour, the rest in the brush colour.
    if (x2 <= x1 || y2 <= y1)
        return;
    // Each pixel is written once: a full redraw is almost all rectangles, and
    // the white field alone is most of the board's pixels. A figure in one
    // colour, or one too thin to have an inside, is one fill.
    if (Pen.Color == Brush.Color || x2 - x1 <= 2 || y2 - y1 <= 2) {
        Fill(x1, y1, x2, y2, Pen.Color);
        return;
    }
    Fill(x1, y1, x2, y1 + 1, Pen.Color);         // top
    Fill(x1, y2 - 1, x2, y2, Pen.Color);         // bottom
    Fill(x1, y1 + 1, x1 + 1, y2 - 1, Pen.Color); // left
    Fill(x2 - 1, y1 + 1, x2, y2 - 1, Pen.Color); // right
    Fill(x1 + 1, y1 + 1, x2 - 1, y2 - 1, Brush.Color);
}

void PixelCanvas::MoveTo(int x, int y)
{
    penX_ = x;
    penY_ = y;
}

void PixelCanvas::LineTo(int x, int y)
{
    // Bresenham from the current position, the end point itself left out.
    int x0 = penX_, y0 = penY_;
    penX_ = x;
    penY_ = y;
    if (x0 == x) {
        if (y0 < y)
            Fill(x0, y0, x0 + 1, y, Pen.Color);
        else if (y0 > y)
            Fill(x0, y + 1, x0 + 1, y0 + 1, Pen.Color);
        return;
    }
    if (y0 == y) {
        if (x0 < x)
            Fill(x0, y0, x, y0 + 1, Pen.Color);
        else
            Fill(x + 1, y0, x0 + 1, y0 + 1, Pen.Color);
        return;
    }
    const int dx = std::abs(x - x0), sx = x0 < x ? 1 : -1;
    const int dy = -std::abs(y - y0), sy = y0 < y ? 1 : -1;
    int err = dx + dy;
    while (!(x0 == x && y0 == y)) {
        Plot(x0, y0, Pen.Color);
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

int PixelCanvas::TextWidth(const std::string& text) const { return PlainTextWidth(text, Font.Size); }

int PixelCanvas::PlainTextWidth(const std::string& text, int fontSize)
{
    return (6 * int(std::min<std::size_t>(text.size(), 1u << 20)) * std::max(fontSize, 0) + 5) / 11;
}

int PixelCanvas::TextHeight() const { return std::max(Font.Size, 0); }

void PixelCanvas::TextOut(int x, int y, const std::string& text)
{
    Fill(x, y, x + TextWidth(text), y + TextHeight(), Brush.Color);
}

void PixelCanvas::Erase() { Fill(0, 0, width_, height_, background_); }
