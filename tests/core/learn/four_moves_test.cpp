// SPDX-License-Identifier: GPL-3.0-or-later
// A world of four moves: Stop is never tried, chosen or valued. Every
// learner trains with a Stop weight above any a move can earn, which any
// choice, max or expectation that read it would show; Plan's values of a
// corridor against values worked by hand; the explorers' chances.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "AsciiMaze.h"
#include "learn/Exploration.h"
#include "learn/LearnerSettings.h"
#include "learn/LessonFile.h"
#include "learn/Trainer.h"
#include "model/ActionRules.h"
#include "model/Errors.h"
#include "model/LessonWorld.h"
#include "model/RandomSource.h"
#include "model/World.h"

namespace {

constexpr double kStopMark = 50.0; // far above the goal's reward of 1

struct LearnerCase {
    const char* name;
    const char* spec;
    double highest = 1.0; // the goal's reward; Dyna-Q+'s bonus lifts a little above it
    friend std::ostream& operator<<(std::ostream& out, const LearnerCase& c) { return out << c.name; }
};

class FourMovesLearner : public testing::TestWithParam<LearnerCase> {};

// A 4 x 3 room, the cat in one corner and the mouse in the other.
TEST_P(FourMovesLearner, NeverTriesChoosesOrValuesStop)
{
    auto world = std::make_unique<World>();
    LoadAscii(*world, {"C...", "....", "...M"});
    world->Lesson.moves = FourMoves;
    for (int s = 1; s <= 12; ++s)
        for (int a = 0; a < ActionCount; ++a)
            world->Tables.CatTable[s][a] = a == actStop ? kStopMark : 0.0;
    const ParsedLearner parsed = ParseLearnerSpec(GetParam().spec);
    ASSERT_TRUE(parsed.settings) << parsed.error;
    LearnerSettings settings = *parsed.settings;
    settings.goal = 1;
    settings.bump = -0.1;
    settings.step = -0.01;
    settings.gamma = 0.9;
    settings.episodes = 60;
    Xoshiro256 random(3);
    Trainer trainer(*world, random, settings);
    ASSERT_FALSE(trainer.Begin());
    while (!trainer.Finished())
        trainer.Run(1000);
    EXPECT_EQ(trainer.EpisodesCut(), 0);
    for (int s = 1; s <= 12; ++s) {
        const double* w = world->Tables.CatTable[s];
        EXPECT_EQ(w[actStop], kStopMark) << "state " << s;
        for (int a = 0; a < actStop; ++a)
            EXPECT_LE(w[a], GetParam().highest + 1e-9) << "state " << s << ", action " << a;
        EXPECT_NE(GreedyAction(w, FourMoves), actStop);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Learners, FourMovesLearner,
    testing::Values(LearnerCase{"q", "q:explore=epsilon,epsilon=0.3"}, LearnerCase{"sarsa", "sarsa"},
                    LearnerCase{"expected_sarsa", "expected-sarsa:explore=softmax,temperature=0.2"},
                    LearnerCase{"double_q", "double-q:explore=epsilon,epsilon=0.2"},
                    LearnerCase{"dyna_q", "dyna-q:planning=5"},
                    LearnerCase{"dyna_q_untried", "dyna-q:planning=5,explore=untried"},
                    LearnerCase{"sweep", "sweep:explore=untried"}, LearnerCase{"plan", "plan"},
                    LearnerCase{"n_step_sarsa", "nstep-sarsa:n=3"},
                    LearnerCase{"n_step_expected", "nstep-expected-sarsa:n=2,explore=epsilon"},
                    LearnerCase{"tree_backup", "tree-backup:n=3"},
                    LearnerCase{"sarsa_lambda", "sarsa-lambda:lambda=0.8"},
                    LearnerCase{"q_lambda", "q-lambda:lambda=0.8,explore=epsilon"},
                    LearnerCase{"monte_carlo", "monte-carlo:explore=epsilon,epsilon=0.3"},
                    LearnerCase{"dyna_q_plus", "dyna-q-plus:planning=5", 1.1}),
    [](const testing::TestParamInfo<LearnerCase>& info) { return std::string(info.param.name); });

// C.M, discount 0.9, goal 1, bumps -1, steps 0, four moves:
//   Q(2,R) = 1;  Q(1,R) = 0.9;  Q(2,L) = 0.9 * 0.9;  Q(1,L) = -1 + 0.9 * 0.9
// (a bump leaves the cat where it was); Stop keeps its weight.
TEST(PlanWithFourMoves, GivesTheValuesWorkedByHand)
{
    auto world = std::make_unique<World>();
    LoadAscii(*world, {"C.M"});
    world->Lesson.moves = FourMoves;
    world->Tables.CatTable[1][actStop] = kStopMark;
    LearnerSettings settings = DefaultSettings(LearnerKind::Plan);
    settings.gamma = 0.9;
    settings.goal = 1;
    settings.bump = -1;
    settings.step = 0;
    Xoshiro256 random(1);
    Trainer trainer(*world, random, settings);
    ASSERT_FALSE(trainer.Begin());
    const auto& q = world->Tables.CatTable;
    EXPECT_NEAR(q[2][actRight], 1.0, 1e-12);
    EXPECT_NEAR(q[1][actRight], 0.9, 1e-12);
    EXPECT_NEAR(q[2][actLeft], 0.81, 1e-12);
    EXPECT_NEAR(q[1][actLeft], -1 + 0.81, 1e-12);
    EXPECT_EQ(q[1][actStop], kStopMark);
    EXPECT_EQ(GreedyAction(q[1], FourMoves), actRight);
}

// A row whose Stop weight is the largest: each explorer of four moves gives
// Stop no chance, its chances sum to 1, and its draws never give Stop.
TEST(FourMovesExplorer, GivesStopNoChanceAndNeverDrawsIt)
{
    const double row[TableColumnCount] = {0.1, 0.4, 0.2, 0.3, 9.0, 0.0};
    for (const Exploration kind : {Exploration::Mixed, Exploration::Epsilon, Exploration::Softmax}) {
        const Explorer explorer{kind, 0.2, 0.5, FourMoves};
        double p[ActionCount] = {};
        explorer.Chances(row, p);
        EXPECT_EQ(p[actStop], 0.0);
        EXPECT_NEAR(p[0] + p[1] + p[2] + p[3], 1.0, 1e-12);
        Xoshiro256 random(7);
        int counts[ActionCount] = {};
        constexpr int kDraws = 20000;
        for (int k = 0; k < kDraws; ++k)
            ++counts[explorer.Choose(row, random)];
        EXPECT_EQ(counts[actStop], 0);
        for (int a = 0; a < actStop; ++a)
            EXPECT_NEAR(double(counts[a]) / kDraws, p[a], 0.02) << "action " << a;
    }
    // Mixed, worked by hand: half to Left (the largest of the four), half
    // by the four weights (sum 1).
    double p[ActionCount] = {};
    Explorer{Exploration::Mixed, 0.1, 0.1, FourMoves}.Chances(row, p);
    EXPECT_NEAR(p[actLeft], 0.5 + 0.2, 1e-12);
    EXPECT_NEAR(p[actDown], 0.05, 1e-12);
}

TEST(FourMovesGreedy, LeavesStopOutAndTakesTheLowestOfEquals)
{
    const double row[TableColumnCount] = {-1, 2, 2, -3, 5, 0};
    EXPECT_EQ(GreedyAction(row), actStop);
    EXPECT_EQ(GreedyAction(row, FourMoves), actLeft);
    const double zeros[TableColumnCount] = {};
    EXPECT_EQ(GreedyAction(zeros), actStop);
    EXPECT_EQ(GreedyAction(zeros, FourMoves), actDown);
}

TEST(FourMovesLessonFile, KeepsTheMovesAndRefusesOthers)
{
    auto world = std::make_unique<World>();
    LoadAscii(*world, {"C.M"});
    world->Lesson.moves = FourMoves;
    const std::string text = EncodeLesson(*world, false);
    EXPECT_NE(text.find("\"moves\": 4"), std::string::npos);
    EXPECT_EQ(DecodeLesson(text).world.moves, FourMoves);
    world->Lesson.moves = FiveMoves;
    const std::string five = EncodeLesson(*world, false);
    EXPECT_EQ(five.find("\"moves\""), std::string::npos);
    EXPECT_EQ(DecodeLesson(five).world.moves, FiveMoves);
    for (const char* wrong : {"3", "6", "-4", "4.5", "\"4\""}) {
        std::string bad = text;
        bad.replace(bad.find("\"moves\": 4") + 9, 1, wrong);
        EXPECT_THROW(DecodeLesson(bad), ERefused) << wrong;
    }
}

TEST(FourMovesLessonLoss, SaysAMazeFileLosesTheMoves)
{
    auto world = std::make_unique<World>();
    LoadAscii(*world, {"C.M"});
    EXPECT_EQ(LessonLoss(world->Maze, world->Lesson), "");
    world->Lesson.moves = FourMoves;
    EXPECT_FALSE(IsPlainWorld(world->Maze, world->Lesson));
    EXPECT_NE(LessonLoss(world->Maze, world->Lesson).find("4 moves"), std::string::npos);
    world->Lesson.moves = 7;
    EXPECT_NE(CheckLessonWorld(world->Lesson), "");
}

} // namespace
