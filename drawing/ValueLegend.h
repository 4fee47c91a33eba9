// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The colour bar of the value map, drawn below the board and never over it:
// the title, then a horizontal bar of the ramp from the board's lowest best
// weight (left) to its highest (right), outlined in black, with the numbers
// centred under evenly spaced ticks. The map's scale is linear in the weight,
// so a tick's number is the best weight of a cell coloured like the bar at
// the tick. When every cell has the same best weight the bar is white (as the
// cells are) with that one number; without any weight nothing is drawn.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "drawing/Canvas.h"
#include "drawing/PolicyOverlay.h"

inline constexpr int kLegendBarThickness = 14;
inline constexpr int kLegendTickCount = 5;
// The title says what the map's colours are: the best weight of each
// cell's row, or, when the cat's table holds a softmax policy with a
// critic, the critic's state value.
inline constexpr char kLegendTitle[] = "Best weight";
inline constexpr char kStateValueTitle[] = "State value";

struct World;

// The title of the cat's value map of 'world': kStateValueTitle while the
// map colours the critic's values, kLegendTitle otherwise.
const char* ValueMapTitle(const World& world);

struct LegendPlace {
    std::string title = kLegendTitle; // what the map's colours are
    int left = 0, top = 0;
    int barLength = 240; // the bar with its outline, in pixels (at least 8)
    int textHeight = 12; // one line of the canvas's text
    // The width of a text as the canvas writes it.
    std::function<int(const std::string&)> textWidth;
    TColor background = clWhite; // behind the texts
    char separator = '.';        // before the numbers' decimals
};

struct LegendTick {
    double value = 0;
    std::string text;
    int x = 0; // the pixel column of the tick
};

// The ticks for 'range' in 'place', lowest value first. The numbers carry as
// many significant digits (3 to 17) as it takes to tell them apart.
std::vector<LegendTick> LegendTicks(const WeightRange& range, const LegendPlace& place);

// The first column and row of the bar's outline.
int LegendBarLeft(const LegendPlace& place);
int LegendBarTop(const LegendPlace& place);
// The row the numbers' text starts at.
int LegendTextTop(const LegendPlace& place);
// The whole legend's size from (left, top); 0 wide without a range.
int LegendWidth(const std::optional<WeightRange>& range, const LegendPlace& place);
int LegendHeight(const LegendPlace& place);

// Leaves pen and brush as the drawing leaves them.
void DrawValueLegend(const std::optional<WeightRange>& range, Canvas& canvas, const LegendPlace& place);
