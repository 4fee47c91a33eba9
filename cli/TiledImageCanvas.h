#pragma once
// A Canvas that owns a tiled picture (TiledPixels): exact pixels, text in the
// application's font, unantialiased, over a background box in the brush
// colour, pixel for pixel as QImageCanvas draws them, in a fraction of the
// memory for a large board, so that any board can be drawn and written a
// band of rows at a time (drawing/TiledPng.h). Needs Qt Gui only; text needs
// a QGuiApplication for its fonts.

#include <QFont>
#include <QSize>

#include "drawing/TiledCanvas.h"
#include "drawing/TiledPixels.h"

// The picture, made before the canvas that draws on it.
struct OwnedTiledPixels {
    TiledPixels picture_;
};

class TiledImageCanvas final : private OwnedTiledPixels, public TiledCanvas {
public:
    // A picture of 'size' all 'background'. The tiles it would need beyond
    // TiledPixels' memory limit throw std::bad_alloc as they are drawn.
    TiledImageCanvas(QSize size, TColor background);

    // A picture of 'size' of which the tiles hold rows top..top+count-1
    // only, all background; what is drawn elsewhere is clipped away, so a
    // picture of any height is drawn a band at a time, in the memory of a
    // band. Pixels() is the band, its row 0 the picture's row 'top'.
    TiledImageCanvas(QSize size, TColor background, int top, int count);

    void TextOut(int x, int y, const std::string& text) override;
    int TextWidth(const std::string& text) const override;
    int TextHeight() const override;

    const TiledPixels& Pixels() const { return picture_; }

    TColor PixelAt(int x, int y) const override;

protected:
    void Fill(int x1, int y1, int x2, int y2, TColor color) override;

private:
    QFont SizedFont() const;

    QFont font_;
    QSize size_;
    TColor background_;
    int top_ = 0;
};
