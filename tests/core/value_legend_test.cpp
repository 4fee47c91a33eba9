// The value map's colour bar: its numbers, where they sit, and that the bar's
// colour at each number is the colour the map gives a cell of that weight.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "RecordingCanvas.h"
#include "view/PolicyOverlay.h"
#include "view/ValueLegend.h"
#include "view/ValueRamp.h"

namespace {

const TColor kBackground{240, 240, 240};

LegendPlace Place(int barHeight = 163)
{
    LegendPlace p;
    p.left = 30;
    p.top = 5;
    p.barHeight = barHeight;
    p.textHeight = 12;
    p.background = kBackground;
    return p;
}

bool Near(TColor a, TColor b, int tolerance)
{
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

struct TickCase {
    const char* name;
    WeightRange range;
    std::vector<std::string> texts;
};

class LegendTickTest : public testing::TestWithParam<TickCase> {};

// Five ticks from the lowest to the highest, evenly spaced in value and in
// pixels, lowest at the bottom; as many digits as it takes to tell them apart.
TEST_P(LegendTickTest, NumbersRunEvenlyFromLowestToHighest)
{
    const TickCase c = GetParam();
    const auto ticks = LegendTicks(c.range, Place());
    ASSERT_EQ(ticks.size(), c.texts.size());
    for (std::size_t k = 0; k < ticks.size(); ++k) {
        EXPECT_EQ(ticks[k].text, c.texts[k]) << k;
        const double even = 2 * (c.range.Low / 2 + (c.range.High / 2 - c.range.Low / 2) * (double(k) / 4));
        EXPECT_NEAR(ticks[k].value, even, 1e-12 * std::max(1.0, std::abs(c.range.High)));
        if (k > 0)
            EXPECT_EQ(ticks[k - 1].y - ticks[k].y, 40) << "inside the outline 161 rows, 4 spans of 40";
    }
    EXPECT_EQ(ticks.front().y, LegendBarTop(Place()) + 161) << "the bar's lowest inner row";
    EXPECT_EQ(ticks.back().y, LegendBarTop(Place()) + 1) << "its highest";
    EXPECT_EQ(ticks.back().value, c.range.High);
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, LegendTickTest,
    testing::Values(TickCase{"trained", {0.12, 1.0}, {"0.12", "0.34", "0.56", "0.78", "1"}},
                    TickCase{"close", {0.2000001, 0.2000005}, {"0.2000001", "0.2000002", "0.2000003", "0.2000004", "0.2000005"}},
                    TickCase{"negative", {-0.5, 0.5}, {"-0.5", "-0.25", "0", "0.25", "0.5"}},
                    TickCase{"huge", {-1e308, 1e308}, {"-1e+308", "-5e+307", "0", "5e+307", "1e+308"}}),
    [](const testing::TestParamInfo<TickCase>& info) { return std::string(info.param.name); });

// The bar's colour at each tick is the map's colour for the tick's number,
// so a cell can be read off against the numbers; the bar is outlined in black.
TEST(ValueLegend, TheBarAtATickHasTheColourOfItsNumber)
{
    const WeightRange range{0.12, 1.0};
    const LegendPlace place = Place();
    TestImage img(200, 260, kBackground);
    DrawValueLegend(range, img.canvas(), place);
    const int middle = place.left + kLegendBarWidth / 2;
    for (const LegendTick& t : LegendTicks(range, place))
        EXPECT_TRUE(Near(img.At(middle, t.y), PolicyShade(t.value, range), 1)) << t.text;
    EXPECT_EQ(img.At(middle, LegendBarTop(place)), clBlack);
    EXPECT_EQ(img.At(middle, LegendBarTop(place) + place.barHeight - 1), clBlack);
    EXPECT_EQ(img.At(place.left, LegendBarTop(place) + 50), clBlack);
    EXPECT_EQ(img.At(place.left + kLegendBarWidth - 1, LegendBarTop(place) + 50), clBlack);
    EXPECT_EQ(img.At(place.left - 1, LegendBarTop(place) + 50), kBackground) << "nothing left of the bar";
}

// The title and every number are written right of the bar, each centred on
// its tick; the texts the caller measures are those written.
TEST(ValueLegend, WritesTheTitleAndTheNumbersBesideTheBar)
{
    const WeightRange range{0.25, 0.75};
    const LegendPlace place = Place();
    RecordingCanvas rec;
    DrawValueLegend(range, rec, place);
    std::vector<std::string> texts;
    for (const std::string& call : rec.calls)
        if (call.rfind("TextOut(", 0) == 0)
            texts.push_back(call);
    const auto ticks = LegendTicks(range, place);
    ASSERT_EQ(texts.size(), ticks.size() + 1);
    EXPECT_EQ(texts[0].substr(0, texts[0].find(')') + 1), "TextOut(30,5,Best weight)");
    for (std::size_t k = 0; k < ticks.size(); ++k)
        EXPECT_EQ(texts[k + 1].substr(0, texts[k + 1].find(')') + 1),
                  "TextOut(" + std::to_string(LegendTextLeft(place)) + "," + std::to_string(ticks[k].y - 6) + "," +
                      ticks[k].text + ")");
    EXPECT_NE(texts[1].find("brush=240,240,240"), std::string::npos) << "numbers on the background";
    const auto measured = LegendTexts(range, place);
    ASSERT_EQ(measured.size(), texts.size());
    EXPECT_EQ(measured[0], "Best weight");
    EXPECT_EQ(measured[3], "0.5");
    // Everything lies within the legend's height.
    for (const LegendTick& t : ticks) {
        EXPECT_GE(t.y - place.textHeight / 2, place.top + place.textHeight);
        EXPECT_LE(t.y - place.textHeight / 2 + place.textHeight, place.top + LegendHeight(place));
    }
}

// One value over the whole board: the bar is white, as the cells are, with
// that one number at its middle. No weights at all: no legend.
TEST(ValueLegend, OneValueGivesAWhiteBarAndNoneGivesNothing)
{
    const LegendPlace place = Place();
    TestImage img(200, 260, kBackground);
    DrawValueLegend(WeightRange{0.2, 0.2}, img.canvas(), place);
    const auto ticks = LegendTicks(WeightRange{0.2, 0.2}, place);
    ASSERT_EQ(ticks.size(), 1u);
    EXPECT_EQ(ticks[0].text, "0.2");
    for (int y = LegendBarTop(place) + 1; y < LegendBarTop(place) + place.barHeight - 1; ++y)
        ASSERT_EQ(img.At(place.left + 5, y), clWhite) << y;

    RecordingCanvas rec;
    DrawValueLegend(std::nullopt, rec, place);
    EXPECT_TRUE(rec.calls.empty());
    EXPECT_TRUE(LegendTexts(std::nullopt, place).empty());
}

} // namespace
