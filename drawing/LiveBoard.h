// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The board as live training shows it: the cat on the cell it trains from
// now (its own cell shows as the empty or reward cell beneath it while it is
// elsewhere), the value map when asked, the cells of the episode going on as a fading
// trail (a ring just inside the cell's square, wider and stronger the more
// recently the cat entered it, leaving the arrow inside readable), and, while
// a step is explained, the frames of its two cells, labelled "s" and "s'".
// The live maze is what is drawn, through a BoardLook that shows the cat
// where it trains; the world is only read.

#include <cstdint>
#include <vector>

#include "drawing/Canvas.h"

struct World;

struct TrailMark {
    std::int32_t state = 0;
    double freshness = 1; // 1: entered with the last step .. 0: long ago
};

struct LiveMarks {
    std::int32_t cat = 0; // the state the cat trains from now; 0: its own cell
    std::vector<TrailMark> trail;
    // The explained step's state and next state; 0: none shown.
    std::int32_t stepFrom = 0, stepTo = 0;
};

inline constexpr TColor TrailColor{214, 32, 120};
inline constexpr TColor StepFrameColor{255, 0, 0};

// Draws the whole board.
void PaintLiveBoard(const World& world, Canvas& canvas, const LiveMarks& marks, bool valueMap);

// The width of the trail's ring in a cell of 'cs' pixels.
int TrailWidth(int cs, double freshness);
