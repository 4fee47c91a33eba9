// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/BandCanvas.h"

#include <algorithm>

// Draws one horizontal band of a larger picture into a buffer that holds only the band's rows.
// Callers keep using the whole picture's coordinates, and the overrides subtract top_ to reach the
// buffer's rows. InBand cuts an area to the rows held, still in whole-picture coordinates, which
// is the form ReadArea and WriteArea take.
BandCanvas::BandCanvas(int width, int height, TColor background, int top, int count) : TiledCanvas(picture_), top_(top)
{
    picture_.Reset(width, count, background.Argb());
    // The canvas keeps the whole picture's size, so that its figures are
    // clipped as the whole picture clips them.
    Attach(nullptr, width, height, 0);
    SetBackground(background);
}

TColor BandCanvas::PixelAt(int x, int y) const { return TiledCanvas::PixelAt(x, y - top_); }

void BandCanvas::Fill(int x1, int y1, int x2, int y2, TColor color)
{
    TiledCanvas::Fill(x1, y1 - top_, x2, y2 - top_, color);
}

PixelRect BandCanvas::InBand(const PixelRect& area) const
{
    // For a band of 50 rows from 100, an area of rows 80 to 120 becomes 100 to 120.
    PixelRect cut{std::max(area.Left, 0), std::max(area.Top, top_), std::min(area.Right, picture_.Width()),
                  std::min(area.Bottom, top_ + picture_.Height())};
    if (cut.Right < cut.Left)
        cut.Right = cut.Left;
    // An area wholly above the band, say rows 10 to 20, gives Top 100 and Bottom 20; raising
    // Bottom to 100 makes it empty instead of negative in height.
    if (cut.Bottom < cut.Top)
        cut.Bottom = cut.Top;
    return cut;
}

void BandCanvas::ReadArea(const PixelRect& area, std::uint32_t* out, std::ptrdiff_t stride) const
{
    picture_.Read(area.Left, area.Top - top_, area.Right - area.Left, area.Bottom - area.Top, out, stride, 0xFFFFFFFFu);
}

void BandCanvas::WriteArea(const PixelRect& area, const std::uint32_t* in, std::ptrdiff_t stride)
{
    picture_.Write(area.Left, area.Top - top_, area.Right - area.Left, area.Bottom - area.Top, in, stride);
}
