#pragma once
// The colour bar of the value map, drawn beside the board and never over it:
// a title, a vertical bar of the ramp from the board's highest best weight
// (top) to its lowest (bottom), outlined in black, and the numbers at evenly
// spaced ticks along it. The map's scale is linear in the weight, so a tick's
// number is exactly the best weight of a cell coloured like the bar at the
// tick. When every cell has the same best weight the bar is white (as the
// cells are) with that one number; without any weight nothing is drawn.

#include <optional>
#include <string>
#include <vector>

#include "view/Canvas.h"
#include "view/PolicyOverlay.h"

inline constexpr int kLegendBarWidth = 14;
inline constexpr int kLegendTickCount = 5;
inline constexpr char kLegendTitle[] = "Best weight";

struct LegendPlace {
    int left = 0, top = 0;
    int barHeight = 160;   // the bar with its outline, in pixels (at least 8)
    int textHeight = 12;   // the height of one line of the canvas's text
    TColor background = clWhite; // behind the texts
};

struct LegendTick {
    double value = 0;
    std::string text;
    int y = 0; // the pixel row of the tick
};

// The ticks for 'range' in 'place', lowest value first. The numbers carry as
// many significant digits (3 to 17) as it takes to tell them apart.
std::vector<LegendTick> LegendTicks(const WeightRange& range, const LegendPlace& place);

// The first row of the bar's outline.
int LegendBarTop(const LegendPlace& place);
// The whole legend's height, title and the last number's lower half included.
int LegendHeight(const LegendPlace& place);
// The left edge of the numbers; the legend is as wide as this plus the widest
// of the title's and the numbers' widths, less 'left'.
int LegendTextLeft(const LegendPlace& place);

// Every text the legend writes for 'range' (title first), for the caller to
// measure.
std::vector<std::string> LegendTexts(const std::optional<WeightRange>& range, const LegendPlace& place);

// Leaves pen and brush as the drawing leaves them.
void DrawValueLegend(const std::optional<WeightRange>& range, Canvas& canvas, const LegendPlace& place);
