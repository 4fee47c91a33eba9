// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/ValueLegend.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

#include "drawing/ValueRamp.h"
#include "model/World.h"

namespace {

// Lays out and paints the legend of the value map. Each position is worked out from the
// LegendPlace: the title's width sets where the bar starts, the text height sets its top, and the
// numbers hang below it. LegendWidth and DrawValueLegend both take their ticks from LegendTicks,
// so measuring and drawing agree as long as both get the same range and place.
constexpr int kTitleGap = 8; // between the title and the bar
constexpr int kTickLength = 4;
constexpr int kTextGap = 1; // between a tick's end and its number

std::string Number(double value, int digits, char separator)
{
    char text[40];
    std::snprintf(text, sizeof text, "%.*g", digits, value);
    std::string out = text;
    std::replace(out.begin(), out.end(), '.', separator);
    return out;
}

int WidthOf(const LegendPlace& p, const std::string& text) { return p.textWidth ? std::max(0, p.textWidth(text)) : 0; }
// At least 8 leaves six columns inside the outline, so the ramp and the ticks always have a span
// to spread over.
int Length(const LegendPlace& p) { return std::max(p.barLength, 8); }

// Columns inside the outline.
int InnerLeft(const LegendPlace& p) { return LegendBarLeft(p) + 1; }
int InnerRight(const LegendPlace& p) { return LegendBarLeft(p) + Length(p) - 2; }

// Where a number starts: centred on its tick, but never left of the legend.
int TextLeft(const LegendPlace& p, const LegendTick& t) { return std::max(p.left, t.x - WidthOf(p, t.text) / 2); }

} // namespace

const char* ValueMapTitle(const World& world)
{
    return world.CatHolds.preferences && !world.CatHolds.values.empty() ? kStateValueTitle : kLegendTitle;
}

int LegendBarLeft(const LegendPlace& place) { return place.left + WidthOf(place, place.title) + kTitleGap; }

// With 20 pixel text the bar moves down (20 - 14) / 2 = 3 rows; with 12 pixel text it stays at the
// top.
int LegendBarTop(const LegendPlace& place)
{
    // The title is centred on the bar; a taller text moves the bar down.
    return place.top + std::max(0, (place.textHeight - kLegendBarThickness) / 2);
}

int LegendTextTop(const LegendPlace& place)
{
    return LegendBarTop(place) + kLegendBarThickness + kTickLength + kTextGap;
}

int LegendHeight(const LegendPlace& place) { return LegendTextTop(place) + place.textHeight - place.top; }

int LegendWidth(const std::optional<WeightRange>& range, const LegendPlace& place)
{
    if (!range)
        return 0;
    // The last number is centred on a tick near the bar's end, so half of it can stick out beyond
    // the bar.
    int right = LegendBarLeft(place) + Length(place);
    for (const LegendTick& t : LegendTicks(*range, place))
        right = std::max(right, TextLeft(place, t) + WidthOf(place, t.text));
    return right - place.left;
}

std::vector<LegendTick> LegendTicks(const WeightRange& range, const LegendPlace& place)
{
    const int left = InnerLeft(place), right = InnerRight(place);
    std::vector<LegendTick> ticks;
    // Written as a negation so that a not-a-number bound also ends here, with a single tick at
    // mid-bar.
    if (!(range.High > range.Low)) {
        ticks.push_back({range.Low, Number(range.Low, 3, place.separator), (left + right) / 2});
        return ticks;
    }
    // The last tick takes High itself, free of rounding. For 0..1 the values are 0, 0.25, 0.5,
    // 0.75 and 1.
    for (int k = 0; k < kLegendTickCount; ++k) {
        const double f = double(k) / (kLegendTickCount - 1);
        // Halved first, as the map's position is, so no difference overflows.
        const double value =
            k == kLegendTickCount - 1 ? range.High : 2 * (range.Low / 2 + (range.High / 2 - range.Low / 2) * f);
        ticks.push_back({value, std::string(), left + int(std::lround(f * (right - left)))});
    }
    // For 1..1.001 three digits print "1" five times; five digits tell all ticks apart. Seventeen
    // separate any two different doubles.
    for (int digits = 3; digits <= 17; ++digits) {
        std::set<std::string> seen;
        for (LegendTick& t : ticks) {
            t.text = Number(t.value, digits, place.separator);
            seen.insert(t.text);
        }
        if (seen.size() == ticks.size())
            break;
    }
    return ticks;
}

void DrawValueLegend(const std::optional<WeightRange>& range, Canvas& canvas, const LegendPlace& place)
{
    if (!range)
        return;
    const int top = LegendBarTop(place), bottom = top + kLegendBarThickness; // rows top..bottom-1
    const int left = InnerLeft(place), right = InnerRight(place);

    canvas.Pen.Color = clBlack;
    canvas.Brush.Color = clWhite;
    // The right and bottom edges are exclusive, hence right + 2. The white fill stays visible when
    // the range is flat.
    canvas.Rectangle(left - 1, top, right + 2, bottom);
    if (range->High > range->Low)
        for (int x = left; x <= right; ++x) {
            // The same linear scale as the ticks' columns, which keeps each number under its own
            // colour.
            const TColor c = RampColor(double(x - left) / std::max(1, right - left));
            canvas.Pen.Color = c;
            canvas.Brush.Color = c;
            canvas.Rectangle(x, top + 1, x + 1, bottom - 1);
        }

    canvas.Pen.Color = clBlack;
    // The ramp leaves its last colour in the brush, so it is set back before any text.
    canvas.Brush.Color = place.background;
    canvas.TextOut(place.left, top + (kLegendBarThickness - place.textHeight) / 2, place.title);
    for (const LegendTick& t : LegendTicks(*range, place)) {
        canvas.Pen.Color = clBlack;
        canvas.MoveTo(t.x, bottom);
        canvas.LineTo(t.x, bottom + kTickLength);
        canvas.Brush.Color = place.background;
        canvas.TextOut(TextLeft(place, t), LegendTextTop(place), t.text);
    }
}
