// SPDX-License-Identifier: GPL-3.0-or-later
// The value map's colour bar: its numbers, where they sit, and that the bar's
// colour at each number is the colour the map gives a cell of that weight.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "CaseNames.h"
#include "RecordingCanvas.h"
#include "drawing/PolicyOverlay.h"
#include "drawing/ValueLegend.h"
#include "drawing/ValueRamp.h"
#include "model/World.h"

namespace {

const TColor kLegendPaper{240, 240, 240};

// Text as 6 pixels a character, 12 high.
LegendPlace Place(int barLength = 163)
{
    LegendPlace p;
    p.left = 30;
    p.top = 5;
    p.barLength = barLength;
    p.textHeight = 12;
    p.textWidth = [](const std::string& text) { return 6 * int(text.size()); };
    p.background = kLegendPaper;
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
// pixels, lowest at the left; as many digits as it takes to tell them apart.
TEST_P(LegendTickTest, NumbersRunEvenlyFromLowestToHighest)
{
    const TickCase c = GetParam();
    const auto ticks = LegendTicks(c.range, Place());
    ASSERT_EQ(ticks.size(), c.texts.size());
    for (std::size_t k = 0; k < ticks.size(); ++k) {
        EXPECT_EQ(ticks[k].text, c.texts[k]) << k;
        const double even = 2 * (c.range.Low / 2 + (c.range.High / 2 - c.range.Low / 2) * (double(k) / 4));
        EXPECT_NEAR(ticks[k].value, even, 1e-12 * std::max(1.0, std::abs(c.range.High)));
        if (k > 0) {
            EXPECT_EQ(ticks[k].x - ticks[k - 1].x, 40) << "inside the outline 161 columns, 4 spans of 40";
        }
    }
    EXPECT_EQ(LegendBarLeft(Place()), 30 + 6 * 11 + 8) << "right of the title";
    EXPECT_EQ(ticks.front().x, LegendBarLeft(Place()) + 1) << "the bar's first inner column";
    EXPECT_EQ(ticks.back().x, LegendBarLeft(Place()) + 161) << "its last";
    EXPECT_EQ(ticks.back().value, c.range.High);
}

INSTANTIATE_TEST_SUITE_P(Ranges, LegendTickTest,
                         testing::Values(TickCase{"trained", {0.12, 1.0}, {"0.12", "0.34", "0.56", "0.78", "1"}},
                                         TickCase{"close",
                                                  {0.2000001, 0.2000005},
                                                  {"0.2000001", "0.2000002", "0.2000003", "0.2000004", "0.2000005"}},
                                         TickCase{"negative", {-0.5, 0.5}, {"-0.5", "-0.25", "0", "0.25", "0.5"}},
                                         TickCase{
                                             "huge", {-1e308, 1e308}, {"-1e+308", "-5e+307", "0", "5e+307", "1e+308"}}),
                         NameOfCase{});

// The bar's colour at each tick is the map's colour for the tick's number,
// so a cell can be read off against the numbers; the bar is outlined in black.
TEST(ValueLegend, TheBarAtATickHasTheColourOfItsNumber)
{
    const WeightRange range{0.12, 1.0};
    const LegendPlace place = Place();
    TestImage img(320, 60, kLegendPaper);
    DrawValueLegend(range, img.canvas(), place);
    const int middle = LegendBarTop(place) + kLegendBarThickness / 2;
    for (const LegendTick& t : LegendTicks(range, place)) {
        EXPECT_TRUE(Near(img.At(t.x, middle), PolicyShade(t.value, range), 1)) << t.text;
        EXPECT_EQ(img.At(t.x, LegendBarTop(place) + kLegendBarThickness + 2), clBlack) << "the tick of " << t.text;
    }
    const int left = LegendBarLeft(place), right = left + place.barLength - 1;
    EXPECT_EQ(img.At(left, middle), clBlack);
    EXPECT_EQ(img.At(right, middle), clBlack);
    EXPECT_EQ(img.At(left + 50, LegendBarTop(place)), clBlack);
    EXPECT_EQ(img.At(left + 50, LegendBarTop(place) + kLegendBarThickness - 1), clBlack);
    EXPECT_EQ(img.At(right + 1, middle), kLegendPaper) << "nothing right of the bar";
    EXPECT_EQ(img.At(left - 1, middle), kLegendPaper) << "the gap after the title";
}

// The title is written left of the bar, every number under its tick, centred
// on it, none left of the legend; the legend's size holds them all.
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
    EXPECT_EQ(texts[0].substr(0, texts[0].find(')') + 1), "TextOut(30,6,Best weight)");
    const int textTop = LegendBarTop(place) + kLegendBarThickness + 5;
    EXPECT_EQ(LegendTextTop(place), textTop);
    const std::vector<std::string> numbers{"0.25", "0.375", "0.5", "0.625", "0.75"};
    for (std::size_t k = 0; k < ticks.size(); ++k)
        EXPECT_EQ(texts[k + 1].substr(0, texts[k + 1].find(')') + 1),
                  "TextOut(" + std::to_string(ticks[k].x - 3 * int(numbers[k].size())) + "," + std::to_string(textTop) +
                      "," + numbers[k] + ")");
    EXPECT_NE(texts[1].find("brush=240,240,240"), std::string::npos) << "numbers on the background";
    EXPECT_EQ(LegendHeight(place), textTop + 12 - place.top);
    EXPECT_EQ(LegendWidth(range, place), ticks.back().x + 3 * 4 - place.left) << "the last number's right half";

    // A number centred on the first tick would start left of the legend when
    // the title is narrow: it starts at the legend's left instead.
    LegendPlace narrow = place;
    narrow.textWidth = [](const std::string& text) { return text == kLegendTitle ? 2 : 6 * int(text.size()); };
    EXPECT_EQ(LegendTicks(range, narrow).front().x, 30 + 2 + 8 + 1);
    RecordingCanvas rec2;
    DrawValueLegend(range, rec2, narrow);
    bool found = false;
    for (const std::string& call : rec2.calls)
        found = found || call.rfind("TextOut(30," + std::to_string(textTop) + ",0.25)", 0) == 0;
    EXPECT_TRUE(found);
}

// One value over the whole board: the bar is white, as the cells are, with
// that one number at its middle. No weights at all: no legend.
TEST(ValueLegend, OneValueGivesAWhiteBarAndNoneGivesNothing)
{
    const LegendPlace place = Place();
    TestImage img(320, 60, kLegendPaper);
    DrawValueLegend(WeightRange{0.2, 0.2}, img.canvas(), place);
    const auto ticks = LegendTicks(WeightRange{0.2, 0.2}, place);
    ASSERT_EQ(ticks.size(), 1u);
    EXPECT_EQ(ticks[0].text, "0.2");
    EXPECT_EQ(ticks[0].x, LegendBarLeft(place) + 81);
    for (int x = LegendBarLeft(place) + 1; x < LegendBarLeft(place) + place.barLength - 1; ++x)
        ASSERT_EQ(img.At(x, LegendBarTop(place) + 5), clWhite) << x;

    RecordingCanvas rec;
    DrawValueLegend(std::nullopt, rec, place);
    EXPECT_TRUE(rec.calls.empty());
    EXPECT_EQ(LegendWidth(std::nullopt, place), 0);
}

// The window's bar writes its numbers with the table grid's separator.
TEST(ValueLegend, WritesTheSeparatorItIsGiven)
{
    LegendPlace place = Place();
    place.separator = ',';
    std::vector<std::string> texts;
    for (const LegendTick& t : LegendTicks(WeightRange{-0.5, 0.25}, place))
        texts.push_back(t.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"-0,5", "-0,312", "-0,125", "0,0625", "0,25"}));
    EXPECT_EQ(LegendTicks(WeightRange{0.2, 0.2}, place)[0].text, "0,2");
}

// The title says what the colours are: a table of action values, or a
// softmax policy's preferences, their critic's state values; a policy
// without a critic leaves the cells white, and the title as it is. A longer
// title moves the bar right.
TEST(ValueLegend, TheTitleSaysWhatTheMapColours)
{
    World world;
    EXPECT_STREQ(ValueMapTitle(world), kLegendTitle);
    world.CatHolds.preferences = true;
    EXPECT_STREQ(ValueMapTitle(world), kLegendTitle) << "REINFORCE without its baseline";
    world.CatHolds.values = {0, 0.5, 0.25};
    EXPECT_STREQ(ValueMapTitle(world), kStateValueTitle);

    LegendPlace place = Place();
    place.title = "What the colours are";
    RecordingCanvas rec;
    DrawValueLegend(WeightRange{0, 1}, rec, place);
    std::string first;
    for (const std::string& call : rec.calls)
        if (first.empty() && call.rfind("TextOut(", 0) == 0)
            first = call.substr(0, call.find(')') + 1);
    EXPECT_EQ(first, "TextOut(30,6,What the colours are)");
    EXPECT_EQ(LegendBarLeft(place), 30 + 6 * 20 + 8);
}

} // namespace
