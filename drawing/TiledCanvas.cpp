// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/TiledCanvas.h"

#include "drawing/PixelRects.h"

// Carries out PixelCanvas's fills and pixel reads on a TiledPixels picture, clipping each fill and
// recording its area as damage.
TiledCanvas::TiledCanvas(TiledPixels& pixels) : pixels_(pixels) { Sync(); }

// No flat buffer exists, hence the null; Fill and PixelAt go to the picture.
void TiledCanvas::Sync() { Attach(nullptr, pixels_.Width(), pixels_.Height(), 0); }

TColor TiledCanvas::PixelAt(int x, int y) const
{
    const std::uint32_t p = pixels_.At(x, y);
    return TColor::FromArgb(p);
}

void TiledCanvas::Fill(int x1, int y1, int x2, int y2, TColor color)
{
    const PixelRect area = ClipToPicture({x1, y1, x2, y2}, pixels_.Width(), pixels_.Height());
    if (area.Empty())
        return;
    pixels_.Fill(area.Left, area.Top, area.Right, area.Bottom, color.Argb());
    AddDamage(area);
}
