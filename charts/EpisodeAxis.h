// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The episode axis of the charts: whole episodes from 1 to the last.

class QValueAxis;

// Sets 'axis' to run from episode 1 to 'lastEpisode' (at least 2). Up to 5
// episodes every tick stands on one, so the labels ("%d") read 1, 2, 3;
// five ticks spread over a range of four or fewer episodes read "1 1 1 1 2".
void SetEpisodeRange(QValueAxis& axis, double lastEpisode);
