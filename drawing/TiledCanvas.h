// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A PixelCanvas over a TiledPixels picture instead of one flat buffer: the
// same drawing rules, pixel for pixel, in a fraction of the memory for a
// large board (see TiledPixels). The picture belongs to the caller; after it
// changes size, Sync() tells the canvas.

#include "drawing/PixelCanvas.h"
#include "drawing/TiledPixels.h"

class TiledCanvas : public PixelCanvas {
public:
    explicit TiledCanvas(TiledPixels& pixels);

    // Takes the picture's size as the canvas's.
    void Sync();
    TColor PixelAt(int x, int y) const override;

protected:
    void Fill(int x1, int y1, int x2, int y2, TColor color) override;
    TiledPixels& Picture() { return pixels_; }

private:
    TiledPixels& pixels_;
};
