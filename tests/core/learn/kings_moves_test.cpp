// SPDX-License-Identifier: GPL-3.0-or-later
// Worlds of king's moves (8, and 9 with Stop): where a diagonal goes and
// where a wall's corner stops it; Plan's values of an open room against the
// distances worked by hand; every learner keeps to the world's moves (no
// diagonal in a world of five, no Stop in one of eight); the lesson file's
// table of nine columns; what a .mzr file would lose.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

#include "AsciiMaze.h"
#include "learn/Exploration.h"
#include "learn/LearnerSettings.h"
#include "learn/LearnerStudies.h"
#include "learn/LessonFile.h"
#include "learn/Trainer.h"
#include "learn/WithoutStop.h"
#include "model/ActionRules.h"
#include "model/Grid.h"
#include "model/LessonWorld.h"
#include "model/Paths.h"
#include "model/RandomSource.h"
#include "model/StateNumbering.h"
#include "model/World.h"
#include "model/WorldRules.h"

namespace {

constexpr double kKingsMark = 50.0; // far above the goal's reward of 1

struct DiagonalCase {
    const char* name;
    std::vector<std::string> board; // the cat at 'C'; the mouse somewhere else
    std::uint8_t action;
    int toX, toY; // where the cat ends; its own cell for a bump
    friend std::ostream& operator<<(std::ostream& out, const DiagonalCase& c) { return out << c.name; }
};

class KingsStep : public testing::TestWithParam<DiagonalCase> {};

TEST_P(KingsStep, GoesOrBumpsAsTheBoardSays)
{
    const DiagonalCase& c = GetParam();
    auto world = std::make_unique<World>();
    LoadAscii(*world, c.board);
    world->Lesson.moves = EightMoves;
    const StepRewards rewards{1.0, -0.5, -0.01};
    const WorldRules rules(world->Maze, world->Lesson, world->Robots.MouseX, world->Robots.MouseY, world->Robots.CatX,
                           world->Robots.CatY, rewards);
    const StepOutcome o = rules.Resolve(rules.Start(), c.action);
    EXPECT_EQ(o.next, StateOf(world->Maze, std::uint8_t(c.toX), std::uint8_t(c.toY)));
    const bool bumped = c.toX == world->Robots.CatX && c.toY == world->Robots.CatY;
    EXPECT_EQ(o.reward, bumped ? rewards.bump : o.next == rules.Goal() ? rewards.goal : rewards.step);
}

// The cat at (3, 3) of a 5 x 5 board unless the picture says otherwise.
INSTANTIATE_TEST_SUITE_P(
    Diagonals, KingsStep,
    testing::Values(
        DiagonalCase{"down_right_open", {".....", ".....", "..C..", ".....", "M...."}, kingDownRight, 4, 4},
        DiagonalCase{"up_left_open", {".....", ".....", "..C..", ".....", "M...."}, kingUpLeft, 2, 2},
        DiagonalCase{"up_right_open", {".....", ".....", "..C..", ".....", "M...."}, kingUpRight, 4, 2},
        DiagonalCase{"down_left_open", {".....", ".....", "..C..", ".....", "M...."}, kingDownLeft, 2, 4},
        DiagonalCase{"into_a_wall", {".....", ".#...", "..C..", ".....", "M...."}, kingUpLeft, 3, 3},
        DiagonalCase{"past_a_wall_above", {".....", "..#..", "..C..", ".....", "M...."}, kingUpRight, 3, 3},
        DiagonalCase{"past_a_wall_beside", {".....", ".....", ".#C..", ".....", "M...."}, kingDownLeft, 3, 3},
        DiagonalCase{"past_a_wall_below", {".....", ".....", "..C..", "..#..", "M...."}, kingDownRight, 3, 3},
        DiagonalCase{"wall_on_the_other_side", {".....", ".....", "..C#.", ".....", "M...."}, kingUpLeft, 2, 2},
        DiagonalCase{"off_the_top", {"..C..", ".....", ".....", ".....", "M...."}, kingUpRight, 3, 1},
        DiagonalCase{"off_the_left", {".....", ".....", "C....", ".....", "....M"}, kingDownLeft, 1, 3},
        DiagonalCase{"onto_the_mouse", {".....", ".....", "..C..", "...M.", "....."}, kingDownRight, 4, 4},
        DiagonalCase{"straight_still_straight", {".....", ".....", "..C..", ".....", "M...."}, actLeft, 2, 3}),
    [](const testing::TestParamInfo<DiagonalCase>& info) { return std::string(info.param.name); });

// A world of nine moves: Stop stays, pays the step's reward and is no bump;
// its diagonals step as those of eight.
TEST(KingsStop, StaysWithoutABump)
{
    auto world = std::make_unique<World>();
    LoadAscii(*world, {"C..", "...", "..M"});
    world->Lesson.moves = NineMoves;
    const StepRewards rewards{1.0, -0.5, -0.01};
    const WorldRules rules(world->Maze, world->Lesson, 3, 3, 1, 1, rewards);
    EXPECT_EQ(rules.Stop(), kingStop);
    const StepOutcome stop = rules.Resolve(rules.Start(), kingStop);
    EXPECT_EQ(stop.next, rules.Start());
    EXPECT_EQ(stop.reward, rewards.step);
    EXPECT_EQ(rules.Resolve(rules.Start(), kingDownRight).next, StateOf(world->Maze, 2, 2));
    EXPECT_EQ(rules.Resolve(rules.Start(), kingUpLeft).reward, rewards.bump);
}

// A 4 x 4 room, the cat at (1, 1), the mouse at (4, 4); goal 1, steps 0,
// bumps -1, discount 0.9. A cell d king's steps from the mouse (d = the
// larger of its distances across and down) is worth 0.9^(d - 1), and each
// move's weight is what it enters: 1 at the mouse, 0.9 times the cell's
// worth elsewhere, -1 + 0.9 times its own worth for a bump.
TEST(PlanWithKingsMoves, GivesTheKingsDistancesWorkedByHand)
{
    auto world = std::make_unique<World>();
    LoadAscii(*world, {"C...", "....", "....", "...M"});
    world->Lesson.moves = EightMoves;
    for (int s = 1; s <= 16; ++s)
        world->Tables.WideCatTable[s][kingStop] = kKingsMark;
    LearnerSettings settings = DefaultSettings(LearnerKind::Plan);
    settings.gamma = 0.9;
    settings.goal = 1;
    settings.bump = -1;
    settings.step = 0;
    Xoshiro256 random(1);
    Trainer trainer(*world, random, settings);
    ASSERT_FALSE(trainer.Begin());
    while (!trainer.Finished())
        trainer.Run(100);
    const auto worth = [](int x, int y) { return std::pow(0.9, std::max(4 - x, 4 - y) - 1); };
    for (int x = 1; x <= 4; ++x)
        for (int y = 1; y <= 4; ++y) {
            if (x == 4 && y == 4)
                continue;
            const double* w = world->Tables.WideCatTable[StateOf(world->Maze, std::uint8_t(x), std::uint8_t(y))];
            for (int a = 0; a < EightMoves; ++a) {
                const int tx = x + KingSteps[std::size_t(a)].dx, ty = y + KingSteps[std::size_t(a)].dy;
                const bool on = tx >= 1 && tx <= 4 && ty >= 1 && ty <= 4;
                const double expected = !on ? -1 + 0.9 * worth(x, y) : (tx == 4 && ty == 4) ? 1.0 : 0.9 * worth(tx, ty);
                EXPECT_NEAR(w[a], expected, 1e-9) << "(" << x << ", " << y << ") action " << a;
            }
            EXPECT_EQ(w[kingStop], kKingsMark);
        }
    EXPECT_EQ(GreedyAction(world->Tables.WideCatTable[1], EightMoves), kingDownRight);
    EXPECT_EQ(GreedyPathLength(*world), 3);
    EXPECT_EQ(trainer.ShortestPath(), 3);
}

struct KingsLearnerCase {
    const char* name;
    const char* spec;
    double highest = 1.0; // the goal's reward; Dyna-Q+'s bonus lifts a little above it
    friend std::ostream& operator<<(std::ostream& out, const KingsLearnerCase& c) { return out << c.name; }
};

// Trains a 4 x 3 room, the cat in one corner and the mouse in the other,
// with the learner of the case.
void TrainKingsRoom(World& world, const KingsLearnerCase& c)
{
    const ParsedLearner parsed = ParseLearnerSpec(c.spec);
    ASSERT_TRUE(parsed.settings) << parsed.error;
    LearnerSettings settings = *parsed.settings;
    settings.goal = 1;
    settings.bump = -0.1;
    settings.step = -0.01;
    settings.gamma = 0.9;
    settings.episodes = 40;
    settings.init = TableStart::Table;
    Xoshiro256 random(3);
    Trainer trainer(world, random, settings);
    ASSERT_FALSE(trainer.Begin());
    while (!trainer.Finished())
        trainer.Run(1000);
    EXPECT_EQ(trainer.EpisodesCut(), 0);
}

class KingsLearner : public testing::TestWithParam<KingsLearnerCase> {};

// Eight moves: the Stop column of the cat's table of nine holds a weight no
// move can earn, which any choice, max or expectation that read it would
// show; it keeps it, and no greedy choice is Stop.
TEST_P(KingsLearner, NeverTriesChoosesOrValuesStopWithEightMoves)
{
    auto world = std::make_unique<World>();
    LoadAscii(*world, {"C...", "....", "...M"});
    world->Lesson.moves = EightMoves;
    for (int s = 1; s <= 12; ++s)
        for (int a = 0; a < KingColumns; ++a)
            world->Tables.WideCatTable[s][a] = a == kingStop ? kKingsMark : 0.0;
    TrainKingsRoom(*world, GetParam());
    for (int s = 1; s <= 12; ++s) {
        const double* w = world->Tables.WideCatTable[s];
        EXPECT_EQ(w[kingStop], kKingsMark) << "state " << s;
        for (int a = 0; a < kingStop; ++a)
            EXPECT_LE(w[a], GetParam().highest + 1e-9) << "state " << s << ", action " << a;
        EXPECT_NE(GreedyAction(w, EightMoves), kingStop);
    }
}

// Five moves: the table of nine columns is not the world's, and its
// diagonals are never reached, tried or valued: every weight of it stays.
TEST_P(KingsLearner, LeavesTheDiagonalsAloneWithFiveMoves)
{
    auto world = std::make_unique<World>();
    LoadAscii(*world, {"C...", "....", "...M"});
    for (int s = 0; s < TableRowCount; ++s)
        for (int a = 0; a < KingColumns; ++a)
            world->Tables.WideCatTable[s][a] = kKingsMark;
    TrainKingsRoom(*world, GetParam());
    for (int s = 0; s < TableRowCount; ++s)
        for (int a = 0; a < KingColumns; ++a)
            ASSERT_EQ(world->Tables.WideCatTable[s][a], kKingsMark) << "state " << s << ", action " << a;
}

INSTANTIATE_TEST_SUITE_P(
    Learners, KingsLearner,
    testing::Values(KingsLearnerCase{"q", "q:explore=epsilon,epsilon=0.3"}, KingsLearnerCase{"q_mixed", "q"},
                    KingsLearnerCase{"sarsa", "sarsa"}, KingsLearnerCase{"q_ucb", "q:explore=ucb"},
                    KingsLearnerCase{"expected_sarsa", "expected-sarsa:explore=softmax,temperature=0.2"},
                    KingsLearnerCase{"double_q", "double-q:explore=epsilon,epsilon=0.2"},
                    KingsLearnerCase{"dyna_q", "dyna-q:planning=5"},
                    KingsLearnerCase{"dyna_q_untried", "dyna-q:planning=5,explore=untried"},
                    KingsLearnerCase{"sweep", "sweep:explore=untried"}, KingsLearnerCase{"plan", "plan"},
                    KingsLearnerCase{"n_step_sarsa", "nstep-sarsa:n=3"},
                    KingsLearnerCase{"n_step_expected", "nstep-expected-sarsa:n=2,explore=epsilon"},
                    KingsLearnerCase{"tree_backup", "tree-backup:n=3"},
                    KingsLearnerCase{"sarsa_lambda", "sarsa-lambda:lambda=0.8"},
                    KingsLearnerCase{"q_lambda", "q-lambda:lambda=0.8,explore=epsilon"},
                    KingsLearnerCase{"monte_carlo", "monte-carlo:explore=epsilon,epsilon=0.3"},
                    KingsLearnerCase{"dyna_q_plus", "dyna-q-plus:planning=5", 1.1},
                    KingsLearnerCase{"policy_iteration", "policy-iteration"}),
    [](const testing::TestParamInfo<KingsLearnerCase>& info) { return std::string(info.param.name); });

// The explorers of a world of five never draw a diagonal (a code above 4),
// those of eight never Stop, and both give chances to their own moves only.
TEST(KingsExplorer, DrawsTheWorldsMovesOnly)
{
    const double row[KingColumns] = {0.1, 0.4, 0.2, 0.3, 0.6, 0.5, 0.7, 0.8, 9.0};
    for (const int moves : {FiveMoves, EightMoves})
        for (const Exploration kind : {Exploration::Mixed, Exploration::Epsilon, Exploration::Softmax}) {
            const Explorer explorer{kind, 0.2, 0.5, moves};
            double p[MaxActions] = {};
            explorer.Chances(row, p);
            double sum = 0;
            for (int a = 0; a < moves; ++a)
                sum += p[a];
            EXPECT_NEAR(sum, 1.0, 1e-12) << moves << " moves, kind " << int(kind);
            Xoshiro256 random(7);
            for (int k = 0; k < 20000; ++k) {
                const std::uint8_t a = explorer.Choose(row, random);
                ASSERT_LT(a, moves == FiveMoves ? ActionCount : kingStop) << moves << " moves, kind " << int(kind);
            }
        }
}

// A world of nine moves keeps the cat's table of nine columns in its lesson
// file, every digit, and opens with it again; the mouse's keeps five.
TEST(KingsLesson, KeepsTheCatsNineColumns)
{
    auto world = std::make_unique<World>();
    LoadAscii(*world, {"C..", "#..", "..M"});
    world->Lesson.moves = NineMoves;
    for (int s = 1; s <= 9; ++s)
        for (int a = 0; a < KingColumns; ++a)
            world->Tables.WideCatTable[s][a] = s + a / 16.0 - 1.0 / 3.0;
    const std::string text = EncodeLesson(*world, true);
    const nlohmann::json doc = nlohmann::json::parse(text);
    EXPECT_EQ(doc["moves"], 9);
    EXPECT_EQ(doc["tables"]["cat"][0].size(), 9u);
    EXPECT_EQ(doc["tables"]["mouse"][0].size(), 5u);

    auto opened = std::make_unique<World>();
    TakeLesson(*opened, DecodeLesson(text));
    EXPECT_EQ(opened->Lesson.moves, NineMoves);
    for (int s = 1; s <= 9; ++s)
        for (int a = 0; a < KingColumns; ++a)
            EXPECT_EQ(opened->Tables.WideCatTable[s][a], world->Tables.WideCatTable[s][a]);

    // A row of five in a world of nine moves is refused, as is a tenth move.
    nlohmann::json five = doc;
    five["tables"]["cat"][2] = {0, 0, 0, 0, 0};
    EXPECT_THROW(DecodeLesson(five.dump()), ERefused);
    nlohmann::json ten = doc;
    ten["moves"] = 10;
    EXPECT_THROW(DecodeLesson(ten.dump()), ERefused);
}

// A lesson file of king's moves without tables opens with every weight of
// the cat's nine 0.2, as an imported maze's.
TEST(KingsLesson, WithoutTablesOpensEveryWeightAtTheImportsValue)
{
    auto world = std::make_unique<World>();
    LoadAscii(*world, {"C.M"});
    world->Lesson.moves = EightMoves;
    auto opened = std::make_unique<World>();
    TakeLesson(*opened, DecodeLesson(EncodeLesson(*world, false)));
    for (int s = 1; s <= 3; ++s)
        for (int a = 0; a < KingColumns; ++a)
            EXPECT_EQ(opened->Tables.WideCatTable[s][a], 0.2);
}

// Saving a world of king's moves as a .mzr says what would be lost.
TEST(KingsLesson, MzrSaveSaysTheKingsMovesAndColumnsWouldBeLost)
{
    auto world = std::make_unique<World>();
    LoadAscii(*world, {"C.M"});
    for (const int moves : {EightMoves, NineMoves}) {
        world->Lesson.moves = moves;
        EXPECT_FALSE(IsPlainWorld(world->Maze, world->Lesson));
        EXPECT_EQ(LessonLoss(world->Maze, world->Lesson),
                  "A .mzr file holds walls, the mouse and the cat only: the cat's " + std::to_string(moves) +
                      " king's moves and its table's columns beyond the fifth (a .mzr cat has Down, Left, Up, "
                      "Right and Stop) would be lost (those cells saved as empty). Save as a lesson file (.mzl) to "
                      "keep them.");
        EXPECT_EQ(CheckLessonWorld(world->Lesson), "");
    }
    world->Lesson.moves = 7;
    EXPECT_NE(CheckLessonWorld(world->Lesson), "");
}

// The names of a world's actions: the diagonals after the four, Stop last.
TEST(KingsNames, NameTheDiagonalsAndStop)
{
    EXPECT_STREQ(ActionName(kingDownLeft, NineMoves), "Down-left");
    EXPECT_STREQ(ActionName(kingDownRight, EightMoves), "Down-right");
    EXPECT_STREQ(ActionName(kingStop, NineMoves), "Stop");
    EXPECT_STREQ(ActionName(actStop, FiveMoves), "Stop");
    EXPECT_STREQ(ActionName(9, NineMoves), "?");
}

} // namespace

namespace {

// "Without Stop" of a world of nine moves works on the cat's table of nine
// columns: a row of weights at least zero loses its Stop and is divided by
// its running sum; any other row's Stop goes below its lowest move.
TEST(KingsWithoutStop, TakesStopOutOfTheNineColumns)
{
    auto world = std::make_unique<World>();
    LoadAscii(*world, {"C.M"});
    world->Lesson.moves = NineMoves;
    for (int a = 0; a < KingColumns; ++a) {
        world->Tables.WideCatTable[1][a] = world->Tables.WideCatTable[3][a] = 0.1;
        world->Tables.WideCatTable[2][a] = -1.0 - a;
    }
    world->Tables.WideCatTable[2][kingStop] = 5.0;
    const TQTable narrow = world->Tables.CatTable;
    WithoutStop(*world);
    const double* open = world->Tables.WideCatTable[1];
    EXPECT_EQ(open[kingStop], 0.0);
    EXPECT_NEAR(open[0], 0.1 / 0.8, 1e-12);
    EXPECT_NEAR(open[1], 0.1 / (0.125 + 0.7), 1e-12);
    EXPECT_EQ(GreedyAction(open, NineMoves), actDown); // each divided by a larger sum than the one before
    const double* negative = world->Tables.WideCatTable[2];
    EXPECT_EQ(negative[kingStop], -9.0);
    EXPECT_EQ(GreedyAction(negative, NineMoves), actDown);
    // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison): every byte counts, a zero's sign and NaNs too.
    EXPECT_EQ(std::memcmp(&narrow, &world->Tables.CatTable, sizeof(TQTable)), 0);
}

} // namespace

namespace {

// TD prediction of the random policy over the eight king's moves: its
// values, held in the cat's table of nine columns, come near the exact
// ones of that policy (Plan's evaluation), as the studies measure them.
TEST(KingsPrediction, ComesNearTheRandomPolicysValues)
{
    auto world = std::make_unique<World>();
    LoadAscii(*world, {"5...", ".C..", "...M"});
    world->Lesson.holeReward = 0;
    world->Lesson.moves = EightMoves;
    LearnerSettings settings = DefaultSettings(LearnerKind::TdPrediction);
    settings.alpha = 0.05;
    settings.bump = 0;
    settings.init = TableStart::Value;
    settings.initValue = 0.5;
    settings.episodes = 300;
    const StudyResult study = CompareRmsError(*world, {settings}, 8, 2);
    ASSERT_TRUE(study.error.empty()) << study.error;
    ASSERT_EQ(study.curves.size(), 1u);
    const std::vector<StudyPoint>& points = study.curves[0].points;
    ASSERT_EQ(points.size(), 300u);
    EXPECT_LT(points.back().mean.mean, 0.5 * points.front().mean.mean);
    EXPECT_LT(points.back().mean.mean, 0.1);
}

} // namespace
