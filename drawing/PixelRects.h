// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the canvases do with a PixelRect (columns Left..Right-1, rows
// Top..Bottom-1): keep the part inside a picture, and gather the area a
// series of fills changed.

#include <algorithm>

#include "model/Grid.h"

// The part of 'r' inside a picture of width x height; Empty() when none is.
constexpr PixelRect ClipToPicture(const PixelRect& r, int width, int height)
{
    return {std::max(r.Left, 0), std::max(r.Top, 0), std::min(r.Right, width), std::min(r.Bottom, height)};
}

// The smallest rectangle that holds both; an empty one adds nothing.
constexpr PixelRect United(const PixelRect& a, const PixelRect& b)
{
    if (b.Empty())
        return a;
    if (a.Empty())
        return b;
    return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right), std::max(a.Bottom, b.Bottom)};
}
