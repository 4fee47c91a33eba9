// SPDX-License-Identifier: GPL-3.0-or-later
#include "RampPosition.h"

#include <cmath>

#include "drawing/ValueRamp.h"

double RampPositionOf(TColor c)
{
    double best = -1, bestDistance = 1e9;
    for (int i = 0; i <= 1000; ++i) {
        const TColor r = RampColor(i / 1000.0);
        const double d = std::hypot(double(r.r) - c.r, double(r.g) - c.g, double(r.b) - c.b);
        // Strictly less, so among equally near ramp colours the lowest position wins: a flat
        // stretch of the ramp reports its start, not its end.
        if (d < bestDistance)
            bestDistance = d, best = i / 1000.0;
    }
    return bestDistance <= 2 ? best : -1;
}
