// SPDX-License-Identifier: GPL-3.0-or-later
// The exact values of a learned model: worked by hand on a corridor the cat
// has partly tried, and refused where one pass cannot find them.
#include <gtest/gtest.h>

#include <memory>

#include "learn/LearnContext.h"
#include "learn/LearnedModel.h"
#include "learn/ModelValues.h"
#include "model/MazeRecord.h"

namespace {

// States 1, 2, 3 of a corridor, the mouse on 4; discount 0.9.
struct Corridor {
    std::unique_ptr<TQTable> table = std::make_unique<TQTable>();
    LearnedModel model{4};
    LearnContext c;

    explicit Corridor(double weights)
    {
        for (int s = 0; s < TableRowCount; ++s)
            for (int a = 0; a < TableColumnCount; ++a)
                table->W[s][a] = weights;
        c.table = table->W;
        c.goal = 4;
        c.cells = 4;
        c.gamma = 0.9;
    }
};

// Tried: Right from 1, 2 and 3 (onto the mouse, 1), Left from 2, Left from
// 1 (a bump, -0.5). Untried weights stay and count as they are: cell 1's Up
// at 0.95 is worth more than its way on (0.81), so V1 = 0.95.
//   V3 = 1, V2 = max(0.9 * V3, 0.9 * V1) = 0.9,
//   Q(2, Left) = 0.9 * 0.95, Q(1, Left) = -0.5 + 0.9 * 0.95.
TEST(ModelValues, SetsEveryTriedPairToItsExactValue)
{
    Corridor k(0.0);
    k.table->W[1][actUp] = 0.95;
    k.model.See(1, actRight, 0, 2);
    k.model.See(2, actRight, 0, 3);
    k.model.See(3, actRight, 1, 4);
    k.model.See(2, actLeft, 0, 1);
    k.model.See(1, actLeft, -0.5, 1);
    ModelValues values(4);
    ASSERT_TRUE(values.Solve(k.model, k.c));
    const auto& w = k.table->W;
    EXPECT_DOUBLE_EQ(w[3][actRight], 1.0);
    EXPECT_DOUBLE_EQ(w[2][actRight], 0.9);
    EXPECT_DOUBLE_EQ(w[1][actRight], 0.81);
    EXPECT_DOUBLE_EQ(w[2][actLeft], 0.9 * 0.95);
    EXPECT_DOUBLE_EQ(w[1][actLeft], -0.5 + 0.9 * 0.95);
    EXPECT_EQ(w[1][actUp], 0.95) << "untried: not written";
    EXPECT_EQ(w[2][actStop], 0.0) << "untried: not written";
}

// Every weight -1 and no mouse seen: V1 = -1, and the step from 2 into 1
// would be worth 0.9 * -1 = -0.9, more than V1: a search by values cannot
// settle that.
void SeeThereAndBackBelowZero(Corridor& k)
{
    k.model.See(1, actRight, 0, 2);
    k.model.See(2, actLeft, 0, 1);
}

// Nothing is written then.
TEST(ModelValues, RefusesValuesThatRiseAlongAStep)
{
    Corridor k(-1.0);
    SeeThereAndBackBelowZero(k);
    ModelValues values(4);
    EXPECT_FALSE(values.Solve(k.model, k.c));
    EXPECT_EQ(k.table->W[1][actRight], -1.0);
    EXPECT_EQ(k.table->W[2][actLeft], -1.0);
}

// A refusal leaves nothing behind: the same solver then solves a model
// whose values it can find.
TEST(ModelValues, SolvesAfterARefusal)
{
    Corridor low(-1.0);
    SeeThereAndBackBelowZero(low);
    ModelValues values(4);
    ASSERT_FALSE(values.Solve(low.model, low.c));
    Corridor k(0.0);
    k.model.See(2, actRight, 0, 3);
    k.model.See(3, actRight, 1, 4);
    ASSERT_TRUE(values.Solve(k.model, k.c));
    EXPECT_DOUBLE_EQ(k.table->W[2][actRight], 0.9);
    EXPECT_DOUBLE_EQ(k.table->W[3][actRight], 1.0);
}
} // namespace
