// SPDX-License-Identifier: GPL-3.0-or-later
// The value map of a softmax policy (the table holding preferences): every
// likely move's arrow, as thick as its chance, and the critic's values as
// the cells' colours.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>

#include "AsciiMaze.h"
#include "RecordingCanvas.h"
#include "drawing/BoardDrawing.h"
#include "drawing/PolicyOverlay.h"
#include "drawing/ValueRamp.h"
#include "model/StateNumbering.h"
#include "model/World.h"

namespace {

constexpr int kChanceCell = 30;

void SetPreferences(World& w, int x, int y, std::array<double, 5> weights)
{
    double* row = w.Tables.CatTable[StateOf(w.Maze, std::uint8_t(x), std::uint8_t(y))];
    std::copy(weights.begin(), weights.end(), row);
}

// The pixels of the mark colour on one line across a shaft, within 3 pixels
// of the centre line: a column for Left and Right, a row for Up and Down,
// half way from the centre to the tip (clear of the heads).
int ShaftThickness(const TestImage& img, int left, int top, std::uint8_t action)
{
    const int side = kChanceCell - 3;
    const int cx = left + (side - 1) / 2, cy = top + (side - 1) / 2;
    const int along = std::max(2, (side - 1) * 3 / 8) / 2;
    const TColor mark = MarkColorOn(img.At(left, top));
    int count = 0;
    for (int k = -3; k <= 3; ++k) {
        const int x = action == actRight ? cx + along : action == actLeft ? cx - along : cx + k;
        const int y = action == actDown ? cy + along : action == actUp ? cy - along : cy + k;
        count += img.At(x, y) == mark;
    }
    return count;
}

// Right is about 0.88 likely, Left 0.12, Up, Down and Stop next to nothing:
// Right's arrow is thicker than Left's, and the others have none.
TEST(PolicyChances, ALikelyMovesArrowIsThickerThanAnUnlikelyOnes)
{
    auto w = std::make_unique<World>();
    LoadAscii(*w, {"###", "#.#", "###"}, kChanceCell);
    SetPreferences(*w, 2, 2, {-10, 1, -10, 3, -10});
    w->CatHolds.preferences = true;
    TestImage img(3 * kChanceCell + 10, 3 * kChanceCell + 10);
    PaintBoard(*w, img.canvas());
    DrawPolicyOverlay(*w, img.canvas());
    const int left = kChanceCell + 2, top = kChanceCell + 2;
    const int right = ShaftThickness(img, left, top, actRight);
    const int leftward = ShaftThickness(img, left, top, actLeft);
    EXPECT_GE(leftward, 1) << "an unlikely move still shows";
    EXPECT_GT(right, leftward);
    EXPECT_EQ(ShaftThickness(img, left, top, actUp), 0);
    EXPECT_EQ(ShaftThickness(img, left, top, actDown), 0);
    // The greedy arrow alone (action values) is one pixel thick, its shaft
    // through the centre.
    w->CatHolds.preferences = false;
    TestImage greedy(3 * kChanceCell + 10, 3 * kChanceCell + 10);
    PaintBoard(*w, greedy.canvas());
    DrawPolicyOverlay(*w, greedy.canvas());
    EXPECT_EQ(ShaftThickness(greedy, left, top, actRight), 1);
    EXPECT_EQ(ShaftThickness(greedy, left, top, actLeft), 1);
    EXPECT_EQ(ShaftThickness(greedy, left, top, actUp), 0);
}

// The even policy of a fresh table: all five chances alike, all drawn alike.
TEST(PolicyChances, EvenChancesAreDrawnAlike)
{
    const std::array<std::uint8_t, 5> widths = ChanceWidths(std::array<double, 5>{}.data(), 5, kChanceCell - 3);
    for (const std::uint8_t width : widths)
        EXPECT_EQ(width, widths[0]);
    EXPECT_GE(widths[0], 1);
    // Four moves: Stop has no chance and no dot.
    EXPECT_EQ(ChanceWidths(std::array<double, 5>{0, 0, 0, 0, 50}.data(), 4, kChanceCell - 3)[actStop], 0);
}

// The colour is the critic's value, not the preferences: the cell of the
// higher value takes the ramp's top, whatever its row holds; without a
// critic the cells stay white.
TEST(PolicyChances, TheCriticsValuesColourTheCells)
{
    auto w = std::make_unique<World>();
    LoadAscii(*w, {"####", "#..#", "####"}, kChanceCell);
    SetPreferences(*w, 2, 2, {5, 5, 5, 5, 5});
    SetPreferences(*w, 3, 2, {0, 0, 0, 0, 0});
    w->CatHolds.preferences = true;
    w->CatHolds.values.assign(std::size_t(TableRowCount), 0.0);
    w->CatHolds.values[std::size_t(StateOf(w->Maze, 2, 2))] = -1;
    w->CatHolds.values[std::size_t(StateOf(w->Maze, 3, 2))] = 2;
    TestImage img(4 * kChanceCell + 10, 3 * kChanceCell + 10);
    PaintBoard(*w, img.canvas());
    DrawPolicyOverlay(*w, img.canvas());
    EXPECT_EQ(img.At(kChanceCell + 2, kChanceCell + 2), RampColor(0));
    EXPECT_EQ(img.At(2 * kChanceCell + 2, kChanceCell + 2), RampColor(1));
    ASSERT_TRUE(BestWeightRange(*w));
    EXPECT_EQ(BestWeightRange(*w)->Low, -1);
    EXPECT_EQ(BestWeightRange(*w)->High, 2);
    w->CatHolds.values.clear();
    TestImage none(4 * kChanceCell + 10, 3 * kChanceCell + 10);
    PaintBoard(*w, none.canvas());
    DrawPolicyOverlay(*w, none.canvas());
    EXPECT_EQ(none.At(kChanceCell + 2, kChanceCell + 2), clWhite);
    EXPECT_EQ(none.At(2 * kChanceCell + 2, kChanceCell + 2), clWhite);
}

} // namespace
