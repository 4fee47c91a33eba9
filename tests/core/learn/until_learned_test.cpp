// SPDX-License-Identifier: GPL-3.0-or-later
// The judge of a run until learned: a shortest way in the plain world, Plan's
// optimal actions in a lesson world, an on-policy learner settling on a
// longer way in the later half of the run, and the caps.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "AsciiMaze.h"
#include "CaseNames.h"
#include "learn/LearnerSettings.h"
#include "learn/TrainingBoard.h"
#include "learn/UntilLearned.h"
#include "model/StateNumbering.h"
#include "model/World.h"

namespace {

// A greedy choice per cell, row by row like the picture: 'v' Down, '<' Left,
// '^' Up, '>' Right, anything else Stop.
void SetGreedy(World& world, const std::vector<std::string>& arrows)
{
    for (std::size_t y = 0; y < arrows.size(); ++y)
        for (std::size_t x = 0; x < arrows[y].size(); ++x) {
            const std::int32_t s = StateOf(world.Maze, std::uint8_t(x + 1), std::uint8_t(y + 1));
            double* row = world.Tables.CatTable.W[s];
            for (int a = 0; a < ActionCount; ++a)
                row[a] = 0;
            const std::string moves = "v<^>";
            const std::size_t a = moves.find(arrows[y][x]);
            if (a != std::string::npos)
                row[a] = 1;
        }
}

// The board of the world's maze, its mouse the goal and its cat the start.
TrainingBoard BoardOf(const World& world, const StepRewards& rewards = StepRewards{})
{
    return TrainingBoard(world.Maze, world.Lesson, world.Robots.MouseX, world.Robots.MouseY, world.Robots.CatX,
                         world.Robots.CatY, rewards);
}

LearnerSettings UntilLearnedBy(LearnerKind kind)
{
    LearnerSettings settings = DefaultSettings(kind);
    settings.untilLearned = true;
    return settings;
}

struct JudgeCase {
    const char* name;
    std::vector<std::string> arrows;
    bool untilLearned;
    bool learned;
};

std::ostream& operator<<(std::ostream& out, const JudgeCase& c) { return out << c.name; }

class UntilLearnedPlainTest : public testing::TestWithParam<JudgeCase> {};

// C..M over an open row: the shortest way is three steps to the right.
TEST_P(UntilLearnedPlainTest, LearnedOnlyWhenTheGreedyCatTakesAShortestWay)
{
    const JudgeCase& c = GetParam();
    auto world = std::make_unique<World>();
    LoadAscii(*world, {"C..M", "...."});
    SetGreedy(*world, c.arrows);
    const TrainingBoard board = BoardOf(*world);
    LearnerSettings settings = UntilLearnedBy(LearnerKind::QLearning);
    settings.untilLearned = c.untilLearned;
    UntilLearned judge;
    judge.Begin(board, world->Tables.CatTable.W, settings, 3);
    judge.MeasureWorld();
    judge.EpisodeEnded(1);
    EXPECT_EQ(judge.Learned(), c.learned);
    EXPECT_EQ(judge.Decided(), c.learned);
    EXPECT_EQ(judge.ShortestPath(), 3);
}

// clang-format off
const JudgeCase kPlainJudgeCases[] = {
    {"AllTheWayRight",  {">>>.", "...."}, true,  true},
    {"BackAndForth",    {"><>.", "...."}, true,  false},
    {"StandingStill",   {".>>.", "...."}, true,  false},
    {"ALongerWayRound", {"v...", ">>>^"}, true,  false},
    {"NotUntilLearned", {">>>.", "...."}, false, false},
};
// clang-format on
INSTANTIATE_TEST_SUITE_P(Cases, UntilLearnedPlainTest, testing::ValuesIn(kPlainJudgeCases), NameOfCase{});

// C.M on a floor that slips half the moves, bumps costing nothing: Right is
// optimal on both cells the cat can stand on, whatever the slip does.
TEST(UntilLearnedInALessonWorld, LearnedWhenTheGreedyActionIsOptimalOnEveryReachableCell)
{
    auto world = std::make_unique<World>();
    LoadAscii(*world, {"C.M"});
    world->Lesson.slip = 0.5;
    const TrainingBoard board = BoardOf(*world, StepRewards{1.0, 0.0, 0.0});
    UntilLearned judge;
    judge.Begin(board, world->Tables.CatTable.W, UntilLearnedBy(LearnerKind::QLearning), 2);
    judge.MeasureWorld();

    SetGreedy(*world, {"<>."});
    judge.EpisodeEnded(1);
    EXPECT_FALSE(judge.Learned());
    SetGreedy(*world, {">>."});
    judge.EpisodeEnded(2);
    EXPECT_TRUE(judge.Learned());
}

// Wind in the middle column pushes the cat up out of the bottom row: the
// walls' three steps are no way, the step function's way is longer.
TEST(UntilLearnedInALessonWorld, TheShortestWayIsTheStepFunctions)
{
    auto world = std::make_unique<World>();
    LoadAscii(*world, {"...", "C.M"});
    world->Lesson.wind[2] = 1;
    const TrainingBoard board = BoardOf(*world);
    UntilLearned judge;
    judge.Begin(board, world->Tables.CatTable.W, UntilLearnedBy(LearnerKind::QLearning), 2);
    EXPECT_EQ(judge.ShortestPath(), 2);
    judge.MeasureWorld();
    EXPECT_EQ(judge.ShortestPath(), 3);
    judge.Follow(2);
    EXPECT_EQ(judge.ShortestPath(), 2);
}

struct SettleCase {
    const char* name;
    LearnerKind kind;
    int firstEpisode; // the episodes of the run when the same way begins
    int settledAt;    // the episode after which the judge settles; 0: never
};

std::ostream& operator<<(std::ostream& out, const SettleCase& c) { return out << c.name; }

class UntilLearnedSettleTest : public testing::TestWithParam<SettleCase> {};

// The greedy cat goes round by the longer way, five steps, after every
// episode from 'firstEpisode' on: the window of episodes judged fills.
TEST_P(UntilLearnedSettleTest, AnOnPolicyLearnerSettlesWhenTheWindowHoldsOneWay)
{
    const SettleCase& c = GetParam();
    auto world = std::make_unique<World>();
    LoadAscii(*world, {"C..M", "...."});
    SetGreedy(*world, {"v...", ">>>^"});
    const TrainingBoard board = BoardOf(*world);
    UntilLearned judge;
    judge.Begin(board, world->Tables.CatTable.W, UntilLearnedBy(c.kind), 3);
    int settledAt = 0;
    for (int episode = c.firstEpisode; episode <= 50000 && settledAt == 0; ++episode) {
        judge.EpisodeEnded(episode);
        if (judge.Settled())
            settledAt = episode;
    }
    EXPECT_EQ(settledAt, c.settledAt);
    EXPECT_FALSE(judge.Learned());
    if (settledAt != 0) {
        EXPECT_EQ(judge.SameWayEpisodes(), UntilLearned::SettleWindow);
        EXPECT_TRUE(judge.Decided());
    }
}

const SettleCase kSettleCases[] = {
    {"SarsaFromTheFirstEpisode", LearnerKind::Sarsa, 1, UntilLearned::SettleWindow},
    {"ExpectedSarsaFromTheFirstEpisode", LearnerKind::ExpectedSarsa, 1, UntilLearned::SettleWindow},
    // The judge counts the episodes it was told of.
    {"SarsaLateInTheRun", LearnerKind::Sarsa, 20001, 20000 + UntilLearned::SettleWindow},
    {"QLearningNever", LearnerKind::QLearning, 1, 0},
};
INSTANTIATE_TEST_SUITE_P(Cases, UntilLearnedSettleTest, testing::ValuesIn(kSettleCases), NameOfCase{});

struct MixCase {
    const char* name;
    int period, longWay; // of each 'period' episodes, the first 'longWay' go round by the longer way
    int settledAt;       // 0: never
    int sameWay;
};

std::ostream& operator<<(std::ostream& out, const MixCase& c) { return out << c.name; }

class UntilLearnedMixTest : public testing::TestWithParam<MixCase> {};

// A learner that cannot settle in a row: the greedy way changes from episode
// to episode (here: round by five steps, or a loop that never arrives). It
// has settled once more than half of the last episodes took one way, and
// only after an episode that took it.
TEST_P(UntilLearnedMixTest, OneWayInMostOfTheWindowSettles)
{
    const MixCase& c = GetParam();
    auto world = std::make_unique<World>();
    LoadAscii(*world, {"C..M", "...."});
    const TrainingBoard board = BoardOf(*world);
    UntilLearned judge;
    judge.Begin(board, world->Tables.CatTable.W, UntilLearnedBy(LearnerKind::Sarsa), 3);
    int settledAt = 0;
    for (int episode = 1; episode <= 20000 && settledAt == 0; ++episode) {
        SetGreedy(*world, (episode - 1) % c.period < c.longWay ? std::vector<std::string>{"v...", ">>>^"}
                                                               : std::vector<std::string>{"v...", "^..."});
        judge.EpisodeEnded(episode);
        if (judge.Settled())
            settledAt = episode;
    }
    EXPECT_EQ(settledAt, c.settledAt);
    EXPECT_EQ(judge.SameWayEpisodes(), c.sameWay);
}

const MixCase kMixCases[] = {
    // Episodes 2..2001 hold 1200 of the long way, and 2001 took it.
    {"ThreeInFive", 5, 3, 2001, 1200},
    {"HalfIsNotMost", 2, 1, 0, 0},
};
INSTANTIATE_TEST_SUITE_P(Cases, UntilLearnedMixTest, testing::ValuesIn(kMixCases), NameOfCase{});

struct CapCase {
    const char* name;
    bool untilLearned;
    int episodesDone;
    std::int64_t totalSteps;
    bool capped;
    bool overStepCap;
};

std::ostream& operator<<(std::ostream& out, const CapCase& c) { return out << c.name; }

class UntilLearnedCapTest : public testing::TestWithParam<CapCase> {};

TEST_P(UntilLearnedCapTest, TheCapsEndARunThatWasNotDecided)
{
    const CapCase& c = GetParam();
    auto world = std::make_unique<World>();
    LoadAscii(*world, {"C.M"});
    const TrainingBoard board = BoardOf(*world);
    LearnerSettings settings = UntilLearnedBy(LearnerKind::QLearning);
    settings.untilLearned = c.untilLearned;
    UntilLearned judge;
    judge.Begin(board, world->Tables.CatTable.W, settings, 2);
    EXPECT_EQ(judge.Capped(c.episodesDone, 100, c.totalSteps), c.capped);
    EXPECT_EQ(judge.OverStepCap(c.totalSteps), c.overStepCap);
    EXPECT_EQ(judge.StepsLeft(c.totalSteps) > 0, !c.overStepCap);
}

constexpr std::int64_t kCap = UntilLearned::StepCap;
const CapCase kCapCases[] = {
    {"BelowBothCaps", true, 99, kCap - 1, false, false},
    {"AtTheEpisodeCap", true, 100, 5, true, false},
    {"AtTheStepCap", true, 3, kCap, true, true},
    {"NotUntilLearnedHasNoCap", false, 100, kCap, false, false},
};
INSTANTIATE_TEST_SUITE_P(Cases, UntilLearnedCapTest, testing::ValuesIn(kCapCases), NameOfCase{});

TEST(UntilLearnedJudge, ALearnedRunIsNotCappedAndBeginForgetsIt)
{
    auto world = std::make_unique<World>();
    LoadAscii(*world, {"C.M"});
    SetGreedy(*world, {">>."});
    const TrainingBoard board = BoardOf(*world);
    UntilLearned judge;
    judge.Begin(board, world->Tables.CatTable.W, UntilLearnedBy(LearnerKind::QLearning), 2);
    judge.EpisodeEnded(100);
    ASSERT_TRUE(judge.Learned());
    EXPECT_FALSE(judge.Capped(100, 100, 0));
    judge.Begin(board, world->Tables.CatTable.W, UntilLearnedBy(LearnerKind::QLearning), 2);
    EXPECT_FALSE(judge.Learned());
    EXPECT_TRUE(judge.Capped(100, 100, 0));
}

} // namespace
