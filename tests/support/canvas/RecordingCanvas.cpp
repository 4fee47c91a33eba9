// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordingCanvas.h"

std::string RecordingCanvas::ColorText(TColor c)
{
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}

// Colours are read at the moment of the call, so a change of Pen or Brush shows only in later
// records, not as an entry of its own.
void RecordingCanvas::Rectangle(int x1, int y1, int x2, int y2)
{
    calls.push_back("Rectangle(" + std::to_string(x1) + "," + std::to_string(y1) + "," + std::to_string(x2) + "," +
                    std::to_string(y2) + ") pen=" + ColorText(Pen.Color) + " brush=" + ColorText(Brush.Color));
}

void RecordingCanvas::MoveTo(int x, int y)
{
    calls.push_back("MoveTo(" + std::to_string(x) + "," + std::to_string(y) + ")");
}

void RecordingCanvas::LineTo(int x, int y)
{
    calls.push_back("LineTo(" + std::to_string(x) + "," + std::to_string(y) + ") pen=" + ColorText(Pen.Color));
}

void RecordingCanvas::TextOut(int x, int y, const std::string& text)
{
    calls.push_back("TextOut(" + std::to_string(x) + "," + std::to_string(y) + "," + text +
                    ") brush=" + ColorText(Brush.Color) + " size=" + std::to_string(Font.Size));
}

// Adding 5 before dividing by 11 rounds to the nearest pixel: one character at size 9 gives 59 /
// 11 = 5, at size 8 53 / 11 = 4. Bytes are counted, so a multi-byte character measures wider.
int RecordingCanvas::TextWidth(const std::string& text) const { return (6 * int(text.size()) * Font.Size + 5) / 11; }

int RecordingCanvas::TextHeight() const { return Font.Size; }

void RecordingCanvas::Erase() { calls.push_back("Erase"); }

// pixels_ must stay declared before canvas_, because members are built in that order and the
// canvas takes the buffer's address.
TestImage::TestImage(int width, int height, TColor background)
    : pixels_(std::size_t(width) * height, background.Argb()), canvas_(pixels_.data(), width, height, width, background)
{
}
