// SPDX-License-Identifier: GPL-3.0-or-later
// Stochastic wind: a column's push one cell less, the same or one more, each
// a third, in the step function's draws, its outcomes and Plan's values.
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "AsciiMaze.h"
#include "learn/LearnerSettings.h"
#include "learn/LessonFile.h"
#include "learn/Trainer.h"
#include "model/Errors.h"
#include "model/MazeRecord.h"
#include "model/RandomSource.h"
#include "model/StateNumbering.h"
#include "model/World.h"
#include "model/WorldRules.h"

namespace {

// .M   the mouse at (2, 1), the cat at (1, 3); column 1 has wind 1.
// ..
// C.
std::unique_ptr<World> Board(bool noise)
{
    auto world = std::make_unique<World>();
    LoadAscii(*world, {".M", "..", "C."});
    world->Lesson.wind[1] = 1;
    world->Lesson.windNoise = noise;
    return world;
}

std::int32_t S(const World& world, int x, int y) { return StateOf(world.Maze, std::uint8_t(x), std::uint8_t(y)); }

// Right from (1, 3) lands on (2, 3), pushed up 0, 1 or 2 cells: (2, 3),
// (2, 2) or the mouse, each a third; column 2 has no wind and no gust.
TEST(StochasticWind, GivesThreeOutcomesOfAThirdWhereTheColumnHasWind)
{
    const auto world = Board(true);
    const WorldRules rules(world->Maze, world->Lesson, 2, 1, 1, 3, StepRewards{1, 0, 0});
    WorldRules::Weighted out[WorldRules::MaxOutcomes];
    ASSERT_EQ(rules.Outcomes(S(*world, 1, 3), actRight, out), 3);
    const std::array<std::int32_t, 3> lands = {S(*world, 2, 3), S(*world, 2, 2), S(*world, 2, 1)};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(out[k].outcome.next, lands[std::size_t(k)]);
        EXPECT_DOUBLE_EQ(out[k].chance, 1.0 / 3.0);
    }
    EXPECT_TRUE(out[2].outcome.ends);
    EXPECT_EQ(rules.Outcomes(S(*world, 2, 3), actLeft, out), 1);
    EXPECT_EQ(rules.Outcomes(S(*world, 1, 3), actStop, out), 1);

    Xoshiro256 random(4);
    std::array<int, 3> seen{};
    constexpr int kSteps = 30000;
    for (int k = 0; k < kSteps; ++k) {
        const std::int32_t n =
            rules.Step(S(*world, 1, 3), actRight, rules.Draw(S(*world, 1, 3), actRight, random)).next;
        for (std::size_t i = 0; i < 3; ++i)
            seen[i] += n == lands[i];
    }
    for (const int count : seen)
        EXPECT_NEAR(double(count) / kSteps, 1.0 / 3.0, 0.015);
}

// Discount 1/2, goal 1, bumps and steps 0. Column 2 is calm: V(2,2) = 1,
// V(2,3) = 1/2. From (1,2) Right lands on (2,2), pushed 0, 1 or 2:
//   Q(1,2,R) = 1/3 * 1/2 * 1 + 2/3 * 1               = 5/6
//   Q(1,3,R) = 1/3 * (1/2 * 1/2 + 1/2 * 1 + 1)       = 7/12
//   Q(1,3,U) = 1/3 * 1/2 * V(1,2) + 2/3 * 1/2 * V(1,1) = 5/36 + 1/3  (V(1,1) = 1)
// Without the noise the push is always 1: Q(1,3,R) = 1/2 * V(2,2) = 1/2.
TEST(StochasticWind, PlanTakesTheExpectationOverTheGusts)
{
    for (const bool noise : {true, false}) {
        auto world = Board(noise);
        LearnerSettings settings = DefaultSettings(LearnerKind::Plan);
        settings.gamma = 0.5;
        settings.goal = 1;
        settings.bump = 0;
        settings.step = 0;
        Xoshiro256 random(1);
        Trainer trainer(*world, random, settings);
        ASSERT_FALSE(trainer.Begin());
        const auto& q = world->Tables.CatTable;
        if (noise) {
            EXPECT_NEAR(q[S(*world, 1, 2)][actRight], 5.0 / 6.0, 1e-10);
            EXPECT_NEAR(q[S(*world, 1, 3)][actRight], 7.0 / 12.0, 1e-10);
            EXPECT_NEAR(q[S(*world, 1, 3)][actUp], 5.0 / 36.0 + 1.0 / 3.0, 1e-10);
        } else {
            EXPECT_NEAR(q[S(*world, 1, 3)][actRight], 0.5, 1e-10);
        }
    }
}

TEST(StochasticWind, IsKeptByALessonFile)
{
    auto world = Board(true);
    const std::string text = EncodeLesson(*world, false);
    EXPECT_TRUE(DecodeLesson(text).world.windNoise);
    world->Lesson.windNoise = false;
    const std::string calm = EncodeLesson(*world, false);
    EXPECT_EQ(calm.find("windNoise"), std::string::npos);
    EXPECT_FALSE(DecodeLesson(calm).world.windNoise);
    std::string wrong = text;
    wrong.replace(wrong.find("true"), 4, "1");
    EXPECT_THROW(DecodeLesson(wrong), ERefused);
}

} // namespace
