#include "drawing/TiledCanvas.h"

#include <algorithm>

TiledCanvas::TiledCanvas(TiledPixels& pixels) : pixels_(pixels)
{
    Sync();
}

void TiledCanvas::Sync()
{
    Attach(nullptr, pixels_.Width(), pixels_.Height(), 0);
}

TColor TiledCanvas::PixelAt(int x, int y) const
{
    const std::uint32_t p = pixels_.At(x, y);
    return TColor{std::uint8_t(p >> 16), std::uint8_t(p >> 8), std::uint8_t(p)};
}

void TiledCanvas::Fill(int x1, int y1, int x2, int y2, TColor color)
{
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    x2 = std::min(x2, pixels_.Width());
    y2 = std::min(y2, pixels_.Height());
    if (x2 <= x1 || y2 <= y1)
        return;
    pixels_.Fill(x1, y1, x2, y2, color.Argb());
    AddDamage(x1, y1, x2, y2);
}
