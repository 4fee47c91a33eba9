// SPDX-License-Identifier: GPL-3.0-or-later
#include "charts/EpisodeAxis.h"

#include <QValueAxis>

#include <algorithm>
#include <cmath>

// Rounds a fractional end up, so 3.2 gives the range 1 to 4 with four ticks.
void SetEpisodeRange(QValueAxis& axis, double lastEpisode)
{
    constexpr int kTicks = 5;
    const double last = std::max(2.0, std::ceil(lastEpisode));
    axis.setRange(1, last);
    axis.setTickCount(last <= kTicks ? int(last) : kTicks);
}
