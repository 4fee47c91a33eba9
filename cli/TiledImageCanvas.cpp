// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/TiledImageCanvas.h"

#include "cli/QImageCanvas.h"

// Passes top 0 and a count equal to the full height, so the band held is the whole picture.
TiledImageCanvas::TiledImageCanvas(QSize size, TColor background) : TiledImageCanvas(size, background, 0, size.height())
{
}

TiledImageCanvas::TiledImageCanvas(QSize size, TColor background, int top, int count)
    : QtTextBandCanvas(QImageCanvas::TextFont(), size.width(), size.height(), background, top, count)
{
}
