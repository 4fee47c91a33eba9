// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A TiledCanvas that owns its tiled picture, which may hold only a band of
// the rows of the picture drawn: what falls outside the band is clipped
// away, so a picture of any height is drawn a band at a time, in the memory
// of a band, each band by the whole drawing again (drawing/TiledPng.h then
// encodes the bands in order). Figures are clipped to the whole picture,
// as a canvas of the whole picture clips them, so the bands join without a
// seam. Text needs a font: a derived canvas draws the glyphs over a copy of
// the pixels under them (ReadArea, WriteArea).

#include <cstdint>

#include "drawing/TiledCanvas.h"
#include "drawing/TiledPixels.h"

// The picture, made before the canvas that draws on it.
struct OwnedTiledPixels {
    TiledPixels picture_;
};

class BandCanvas : private OwnedTiledPixels, public TiledCanvas {
public:
    // A picture of width x height, all 'background', whose tiles hold rows
    // top..top+count-1 (the whole picture with top 0 and count 'height').
    BandCanvas(int width, int height, TColor background, int top, int count);

    // The band: its row 0 is the picture's row BandTop().
    const TiledPixels& Pixels() const { return picture_; }
    int BandTop() const { return top_; }
    TColor PixelAt(int x, int y) const override;

protected:
    void Fill(int x1, int y1, int x2, int y2, TColor color) override;
    // 'area' in the picture's coordinates cut to the band.
    PixelRect InBand(const PixelRect& area) const;
    // The pixels of 'area' (within the band, picture coordinates), rows
    // 'stride' pixels apart, copied out and back.
    void ReadArea(const PixelRect& area, std::uint32_t* out, std::ptrdiff_t stride) const;
    void WriteArea(const PixelRect& area, const std::uint32_t* in, std::ptrdiff_t stride);

private:
    int top_ = 0;
};
