// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/SvgCanvas.h"

#include <algorithm>
#include <cstdio>

#include "drawing/PixelCanvas.h"

namespace {

// Turns drawing calls into SVG text: rectangles, lines and texts are appended to one string, which
// begins with the background rectangle and which Document wraps in the XML header and the svg
// tags. SVG paints elements in document order, so later ones cover earlier ones, as on a pixel
// canvas. Pen, Brush and Font are read at the moment of each call, so they must be set before it.
// MoveTo and LineTo share the pen position, which each line hands on to the next.
std::string Number(double v)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

} // namespace

std::string SvgColor(TColor color)
{
    // Exactly '#', six digits and the closing null.
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", color.r, color.g, color.b);
    return text;
}

std::string XmlEscaped(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default:
            // XML 1.0 allows no control characters but tab, newline and return.
            if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' && c != '\r')
                out += '?';
            else
                out += c;
        }
    }
    return out;
}

SvgCanvas::SvgCanvas(int width, int height, TColor background)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), background_(background)
{
    Erase();
}

// The outline is a full rectangle in the pen's colour with the brush's colour laid over its
// inside. Rectangle(2, 3, 7, 9) gives 5 x 6 units at (2, 3), then 3 x 4 at (3, 4).
void SvgCanvas::Rectangle(int x1, int y1, int x2, int y2)
{
    if (x2 <= x1 || y2 <= y1)
        return;
    // Columns x1..x2-1 and rows y1..y2-1: the outline runs over the centres
    // of the outer pixels, the fill inside it.
    const int w = x2 - x1, h = y2 - y1;
    body_ += "<rect x=\"" + std::to_string(x1) + "\" y=\"" + std::to_string(y1) + "\" width=\"" + std::to_string(w) +
             "\" height=\"" + std::to_string(h) + "\" fill=\"" + SvgColor(Pen.Color) + "\"/>\n";
    // A side of 1 or 2 units is all outline and leaves no inside to fill.
    if (w > 2 && h > 2)
        body_ += "<rect x=\"" + std::to_string(x1 + 1) + "\" y=\"" + std::to_string(y1 + 1) + "\" width=\"" +
                 std::to_string(w - 2) + "\" height=\"" + std::to_string(h - 2) + "\" fill=\"" + SvgColor(Brush.Color) +
                 "\"/>\n";
}

void SvgCanvas::MoveTo(int x, int y)
{
    penX_ = x;
    penY_ = y;
}

void SvgCanvas::LineTo(int x, int y)
{
    // Up to, not including, the end. A level or upright line is the run of
    // pixels it covers, exactly; a slanted one runs between pixel centres.
    const std::string color = SvgColor(Pen.Color);
    if (y == penY_ && x != penX_) {
        // The start pixel counts and the end does not, in either direction: from 5 to 2 covers
        // columns 3..5, from 2 to 5 covers 2..4.
        const int from = std::min(penX_, x < penX_ ? x + 1 : x), to = std::max(penX_ + 1, x);
        body_ += "<rect x=\"" + std::to_string(from) + "\" y=\"" + std::to_string(y) + "\" width=\"" +
                 std::to_string(to - from) + "\" height=\"1\" fill=\"" + color + "\"/>\n";
    } else if (x == penX_ && y != penY_) {
        const int from = std::min(penY_, y < penY_ ? y + 1 : y), to = std::max(penY_ + 1, y);
        body_ += "<rect x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(from) + "\" width=\"1\" height=\"" +
                 std::to_string(to - from) + "\" fill=\"" + color + "\"/>\n";
    } else if (x != penX_) {
        // Reached only when both coordinates differ; a line to the pen's own position adds
        // nothing.
        body_ += "<line x1=\"" + Number(penX_ + 0.5) + "\" y1=\"" + Number(penY_ + 0.5) + "\" x2=\"" + Number(x + 0.5) +
                 "\" y2=\"" + Number(y + 0.5) + "\" stroke=\"" + color + "\" stroke-width=\"1\"/>\n";
    }
    penX_ = x;
    penY_ = y;
}

void SvgCanvas::TextOut(int x, int y, const std::string& text)
{
    const int w = TextWidth(text), h = TextHeight();
    body_ += "<rect x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" width=\"" + std::to_string(w) +
             "\" height=\"" + std::to_string(h) + "\" fill=\"" + SvgColor(Brush.Color) + "\"/>\n";
    // The baseline lies a fifth of the height above the bottom, at y + 8 for a height of 10.
    // textLength holds the text to the measured width whatever font the viewer picks.
    body_ += "<text x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y + h - h / 5) +
             "\" font-family=\"sans-serif\" " + "font-size=\"" + std::to_string(h) + "px\" textLength=\"" +
             std::to_string(w) + "\" fill=\"" + SvgColor(Pen.Color) + "\">" + XmlEscaped(text) + "</text>\n";
}

int SvgCanvas::TextWidth(const std::string& text) const { return PixelCanvas::PlainTextWidth(text, Font.Size); }

int SvgCanvas::TextHeight() const { return std::max(Font.Size, 0); }

// Assigning rather than appending drops the elements drawn so far; the pen position stays.
void SvgCanvas::Erase()
{
    body_ = "<rect x=\"0\" y=\"0\" width=\"" + std::to_string(width_) + "\" height=\"" + std::to_string(height_) +
            "\" fill=\"" + SvgColor(background_) + "\"/>\n";
}

std::string SvgCanvas::Document() const
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" "
           "width=\"" +
           std::to_string(width_) + "\" height=\"" + std::to_string(height_) + "\" viewBox=\"0 0 " +
           std::to_string(width_) + " " + std::to_string(height_) + "\" shape-rendering=\"crispEdges\">\n" + body_ +
           "</svg>\n";
}
