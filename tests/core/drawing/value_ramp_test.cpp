// SPDX-License-Identifier: GPL-3.0-or-later
// The value map's colour ramp: it reads in greyscale (lightness only rises),
// its dark end stays apart from the walls' black, and the marks drawn over any
// of its colours keep a readable contrast.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "drawing/Canvas.h"
#include "drawing/ValueRamp.h"

namespace {

TEST(ValueRamp, LightnessRisesAlongTheWholeRamp)
{
    double last = -1;
    for (int i = 0; i <= 40; ++i) {
        const double l = RelativeLuminance(RampColor(i / 40.0));
        EXPECT_GT(l, last) << "at " << i / 40.0;
        last = l;
    }
    // Between neighbouring fine steps only the rounding of the channels to
    // whole numbers may dip it, by far less than a step of grey.
    for (int i = 0; i < 1000; ++i)
        EXPECT_LE(RelativeLuminance(RampColor(i / 1000.0)), RelativeLuminance(RampColor((i + 1) / 1000.0)) + 0.001)
            << i;
    // From one end to the other the greyscale spans most of the way from
    // dark to light, so the order of two cells can be seen without colour.
    EXPECT_GE(ContrastRatio(RampColor(0), RampColor(1)), 4.0);
}

TEST(ValueRamp, TheDarkEndStaysApartFromTheWalls) { EXPECT_GE(ContrastRatio(RampColor(0), clBlack), 3.0); }

TEST(ValueRamp, EndsAndOutOfRangeInputsGiveTheEnds)
{
    EXPECT_EQ(RampColor(-3), RampColor(0));
    EXPECT_EQ(RampColor(7), RampColor(1));
    EXPECT_EQ(RampColor(std::numeric_limits<double>::quiet_NaN()), RampColor(0));
    EXPECT_EQ(RampColor(std::numeric_limits<double>::infinity()), RampColor(1));
    EXPECT_EQ(RampColor(0), (TColor{53, 95, 141}));
    EXPECT_EQ(RampColor(1), (TColor{253, 231, 37}));
}

// Marks are black or white, whichever reads better, and never below the
// 4.5 : 1 contrast that small text needs, on every colour of the ramp and on
// the white of a board without differences.
TEST(ValueRamp, MarksKeepTheirContrastOnEveryShade)
{
    for (int i = 0; i <= 1000; ++i) {
        const TColor shade = RampColor(i / 1000.0);
        const TColor mark = MarkColorOn(shade);
        EXPECT_TRUE(mark == clBlack || mark == clWhite);
        EXPECT_GE(ContrastRatio(mark, shade), 4.5) << "at " << i / 1000.0;
    }
    EXPECT_EQ(MarkColorOn(clWhite), clBlack);
    EXPECT_EQ(MarkColorOn(RampColor(0)), clWhite);
    EXPECT_EQ(MarkColorOn(RampColor(1)), clBlack);
    EXPECT_NEAR(ContrastRatio(clBlack, clWhite), 21.0, 1e-9);
}

} // namespace
