// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The colour scale of the value map: a perceptual ramp from a dark steel blue
// through teal and green to yellow, whose lightness rises steadily, so it
// reads in greyscale and for the common forms of colour blindness. Its dark
// end stays well lighter than the black of walls and grid lines. Also the
// colour of a mark drawn over a shade, chosen so it stays readable.

#include "drawing/Canvas.h"

// The ramp at t in 0..1 (clamped; not-a-number counts as 0).
TColor RampColor(double t);

// Relative luminance (0 black .. 1 white) of an sRGB colour.
double RelativeLuminance(TColor c);

// Contrast ratio of two colours, 1 (equal) .. 21 (black on white).
double ContrastRatio(TColor a, TColor b);

// Black or white, whichever contrasts more with 'shade' (at least 4.5 : 1 on
// any colour).
TColor MarkColorOn(TColor shade);
