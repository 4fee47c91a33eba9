// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tools' band of a picture: a QtTextBandCanvas with text in the
// application's font (QImageCanvas::TextFont), as QImageCanvas draws it.

#include <QSize>

#include "qtcanvas/QtTextBandCanvas.h"

class TiledImageCanvas final : public QtTextBandCanvas {
public:
    // A picture of 'size' all 'background'. The tiles it would need beyond
    // TiledPixels' memory limit throw std::bad_alloc as they are drawn.
    TiledImageCanvas(QSize size, TColor background);
    // The same picture, of which the tiles hold rows top..top+count-1 only
    // (see BandCanvas).
    TiledImageCanvas(QSize size, TColor background, int top, int count);
};
