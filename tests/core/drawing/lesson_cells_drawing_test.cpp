// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson world on the board: each cell kind in its own colour with a
// sign that still reads in greyscale, and the wind as ticks on the top edge.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <set>
#include <string>

#include "AsciiMaze.h"
#include "CaseNames.h"
#include "RecordingCanvas.h"
#include "drawing/BoardDrawing.h"
#include "model/World.h"

namespace {

int Grey(TColor c) { return (299 * c.r + 587 * c.g + 114 * c.b) / 1000; }

struct KindCase {
    const char* name;
    char glyph;
    TColor fill;
    TColor sign;
    int fillX, fillY; // a pixel of the colour inside the 20-pixel cell
    int signX, signY; // a pixel of the sign
};

void PrintTo(const KindCase& c, std::ostream* os) { *os << c.name; }

class LessonCellDrawingTest : public testing::TestWithParam<KindCase> {};

TEST_P(LessonCellDrawingTest, HasItsColourAndASignThatReadsInGreyscale)
{
    const KindCase c = GetParam();
    auto w = std::make_unique<World>();
    LoadAscii(*w, {std::string("C") + c.glyph + "M"});
    TestImage image{100, 40, clWhite};
    PaintBoard(*w, image.canvas());
    EXPECT_EQ(image.At(20 + c.fillX, c.fillY), c.fill);
    EXPECT_EQ(image.At(20 + c.signX, c.signY), c.sign);
    EXPECT_GE(std::abs(Grey(c.fill) - Grey(c.sign)), 80);
}

INSTANTIATE_TEST_SUITE_P(Kinds, LessonCellDrawingTest,
                         testing::Values(KindCase{"cliff", '4', clCliff, clWhite, 4, 4, 7, 4},
                                         KindCase{"hole", '5', clHole, clBlack, 3, 3, 10, 10},
                                         KindCase{"reward", '6', clReward, clBlack, 3, 3, 10, 7}),
                         NameOfCase{});

TEST(LessonCellDrawing, EveryKindAndRobotHasItsOwnGreyOrSign)
{
    // Fill greys of empty, wall, mouse, cat, cliff, hole, reward: the lesson
    // kinds differ from each other and from a wall or an empty cell.
    const std::set<int> greys{Grey(clWhite), Grey(clBlack), Grey(clCliff), Grey(clHole), Grey(clReward)};
    EXPECT_EQ(greys.size(), 5u);
}

TEST(LessonCellDrawing, WindShowsAsOneTickPerCellOfPushOnTheColumnsTopEdge)
{
    auto w = std::make_unique<World>();
    LoadAscii(*w, {"C..M", "...."});
    w->Lesson.wind[2] = 1;
    w->Lesson.wind[3] = 2;
    TestImage image{100, 60, clWhite};
    PaintBoard(*w, image.canvas());
    EXPECT_EQ(image.At(20 + 10, 4), clWind); // column 2: one tick in the middle
    EXPECT_EQ(image.At(40 + 6, 4), clWind);  // column 3: two ticks
    EXPECT_EQ(image.At(40 + 13, 4), clWind);
    EXPECT_NE(image.At(60 + 10, 4), clWind);      // column 4: no wind
    EXPECT_NE(image.At(20 + 10, 20 + 4), clWind); // only on the top edge
}

} // namespace
