// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading a picture of the value map: how far along the ramp a colour lies.

#include "drawing/Canvas.h"

// The position (0..1, in steps of 0.001) of the ramp colour closest to 'c',
// or -1 when no colour of the ramp lies within 2 units of it.
double RampPositionOf(TColor c);
