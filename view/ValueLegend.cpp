/*
 * Lays out and paints a vertical colour scale with numbered ticks. The vertical geometry derives
 * from LegendBarTop, so the bar, the ticks and the reported height agree for a given place.
 * Drawing and measuring both get their numbers from LegendTicks, which keeps the texts a caller
 * measures equal to those painted.
 */
#include "view/ValueLegend.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

#include "view/ValueRamp.h"

namespace {

constexpr int kTickLength = 4;
constexpr int kTextGap = 3; // between a tick's end and its number

std::string Number(double value, int digits)
{
    // Even 17 significant digits with sign, point and exponent fit in 40 characters.
    char text[40];
    std::snprintf(text, sizeof text, "%.*g", digits, value);
    return text;
}

// Rows inside the outline.
int InnerTop(const LegendPlace& p) { return LegendBarTop(p) + 1; }
// With the bar's top at row 20 and a height of 160, the outline lies on rows 20 and 179 and the
// inside runs from 21 to 178.
int InnerBottom(const LegendPlace& p) { return LegendBarTop(p) + std::max(p.barHeight, 8) - 2; }

} // namespace

int LegendBarTop(const LegendPlace& place)
{
    // Room for the title and for the top number's upper half.
    return place.top + place.textHeight + place.textHeight / 2 + 2;
}

int LegendHeight(const LegendPlace& place)
{
    return LegendBarTop(place) - place.top + std::max(place.barHeight, 8) + place.textHeight / 2 + 1;
}

int LegendTextLeft(const LegendPlace& place)
{
    return place.left + kLegendBarWidth + kTickLength + kTextGap;
}

std::vector<LegendTick> LegendTicks(const WeightRange& range, const LegendPlace& place)
{
    const int top = InnerTop(place), bottom = InnerBottom(place);
    std::vector<LegendTick> ticks;
    // The negated test also sends a NaN bound here, giving one tick at the middle row.
    if (!(range.High > range.Low)) {
        ticks.push_back({range.Low, Number(range.Low, 3), (top + bottom) / 2});
        return ticks;
    }
    // The last tick takes High itself, so rounding in the interpolation cannot shift the top
    // number.
    for (int k = 0; k < kLegendTickCount; ++k) {
        const double f = double(k) / (kLegendTickCount - 1);
        // Halved first, as the map's position is, so no difference overflows.
        const double value = k == kLegendTickCount - 1 ? range.High : 2 * (range.Low / 2 + (range.High / 2 - range.Low / 2) * f);
        // Rows grow downwards, so the offset is subtracted: inside rows 21 to 178, the tick at f =
        // 0.25 lies 39 rows up, at 139.
        const int y = bottom - int(std::lround(f * (bottom - top)));
        ticks.push_back({value, std::string(), y});
    }
    // Equal texts collapse in the set, so a full count means all differ. For 1000 to 1004, three
    // digits print 1e+03 throughout, while four tell the ticks apart. If values coincide, the loop
    // ends with the 17-digit texts.
    for (int digits = 3; digits <= 17; ++digits) {
        std::set<std::string> seen;
        for (LegendTick& t : ticks) {
            t.text = Number(t.value, digits);
            seen.insert(t.text);
        }
        if (seen.size() == ticks.size())
            break;
    }
    return ticks;
}

std::vector<std::string> LegendTexts(const std::optional<WeightRange>& range, const LegendPlace& place)
{
    std::vector<std::string> texts;
    if (!range)
        return texts;
    texts.push_back(kLegendTitle);
    for (const LegendTick& t : LegendTicks(*range, place))
        texts.push_back(t.text);
    return texts;
}

void DrawValueLegend(const std::optional<WeightRange>& range, Canvas& canvas, const LegendPlace& place)
{
    if (!range)
        return;
    const int left = place.left, right = place.left + kLegendBarWidth; // columns left..right-1
    const int top = InnerTop(place), bottom = InnerBottom(place);

    canvas.Pen.Color = clBlack;
    canvas.Brush.Color = clWhite;
    // The right and bottom edges are exclusive, hence bottom + 2 to put the outline's last row at
    // bottom + 1.
    canvas.Rectangle(left, top - 1, right, bottom + 2);
    if (range->High > range->Low)
        for (int y = top; y <= bottom; ++y) {
            // The bottom row maps to 0 and the top row to 1, matching the ticks.
            const TColor c = RampColor(double(bottom - y) / std::max(1, bottom - top));
            // The pen draws the strip's border, so it needs the ramp colour as well as the brush.
            canvas.Pen.Color = c;
            canvas.Brush.Color = c;
            canvas.Rectangle(left + 1, y, right - 1, y + 1);
        }

    canvas.Pen.Color = clBlack;
    canvas.Brush.Color = place.background;
    canvas.TextOut(left, place.top, kLegendTitle);
    for (const LegendTick& t : LegendTicks(*range, place)) {
        canvas.Pen.Color = clBlack;
        canvas.MoveTo(right, t.y);
        canvas.LineTo(right + kTickLength, t.y);
        canvas.Brush.Color = place.background;
        // Half the text height up centres the number on its tick.
        canvas.TextOut(LegendTextLeft(place), t.y - place.textHeight / 2, t.text);
    }
}
