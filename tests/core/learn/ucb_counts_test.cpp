// SPDX-License-Identifier: GPL-3.0-or-later
// The upper-confidence exploration's choices, worked by hand: untried
// actions first by their weight, then the weight plus c * sqrt(ln t / N).
#include <gtest/gtest.h>

#include <cmath>

#include "ScriptedRandom.h"
#include "learn/Exploration.h"
#include "learn/UcbCounts.h"

namespace {

TEST(UcbCounts, TriesEveryActionFirstThenTheLargestBound)
{
    double table[3][TableColumnCount] = {};
    const double row[ActionCount] = {0.5, 0.1, 0, 0.2, 0};
    for (int a = 0; a < ActionCount; ++a)
        table[1][a] = row[a];
    UcbCounts counts(table, 2, 2.0);
    ScriptedRandom random;
    random.integers = {1}; // Up and Stop, both untried at 0: the second
    // Untried by weight: Down 0.5, Right 0.2, Left 0.1, then the draw, then Up.
    // All tried once, t = 6: the bonus is the same for all, Down's weight
    // wins. t = 7: Down 0.5 + 2 sqrt(ln 7 / 2) = 2.47 < Right 0.2 + 2 sqrt(ln 7) = 2.99.
    const std::uint8_t expected[] = {actDown, actRight, actLeft, actStop, actUp, actDown, actRight};
    for (const std::uint8_t want : expected)
        EXPECT_EQ(counts.Choose(table[1], random), want);
    EXPECT_TRUE(random.integers.empty());
    EXPECT_EQ(counts.Total(), 7u);
    EXPECT_EQ(counts.Count(1, actDown), 2u);
    EXPECT_EQ(counts.Count(2, actDown), 0u);
    // t = 8: Left 0.1 + 2 sqrt(ln 8) = 2.98, Up and Stop 2.88, Down 2.54,
    // Right 2.24: Left, alone.
    double p[ActionCount];
    counts.Chances(table[1], p);
    EXPECT_EQ(p[actLeft], 1.0);
    EXPECT_EQ(p[actUp] + p[actDown] + p[actRight] + p[actStop], 0.0);
    // Row 2 has counts of its own: all untried, all 0, a draw among five.
    random.integers = {4};
    EXPECT_EQ(counts.Choose(table[2], random), actStop);
}

// The explorer hands its choice to the counts.
TEST(UcbCounts, IsTheExplorersChoiceForUcb)
{
    double table[2][TableColumnCount] = {};
    table[1][actRight] = 1;
    UcbCounts counts(table, 1, 2.0);
    Explorer explorer{Exploration::Ucb, 0.1, 0.1, ActionCount, &counts};
    ScriptedRandom random;
    EXPECT_EQ(explorer.Choose(table[1], random), actRight);
    EXPECT_EQ(counts.Count(1, actRight), 1u);
}

} // namespace
