// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The core's colour of a Qt colour (its alpha left out), for what the window
// hands the canvases: the board's background, the palette's window colour.

#include <QColor>

#include <cstdint>

#include "drawing/Canvas.h"

inline TColor ToTColor(const QColor& c)
{
    return TColor{std::uint8_t(c.red()), std::uint8_t(c.green()), std::uint8_t(c.blue())};
}
