// SPDX-License-Identifier: GPL-3.0-or-later
// The studies of learners: the exact values of the random policy on the
// random walk, TD(0) and Monte Carlo prediction coming near them, the
// cumulative reward against the steps, and the parameter sweep's values.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "AsciiMaze.h"
#include "CaseNames.h"
#include "learn/LearnedSummary.h"
#include "learn/LearnerSettings.h"
#include "learn/LearnerStudies.h"
#include "learn/ParameterSweep.h"
#include "learn/PolicyValues.h"
#include "learn/Trainer.h"
#include "model/World.h"

namespace {

// The random walk: a hole (5) paying 0, cells A..E, the mouse paying 1;
// the cat starts on C. Four moves: up and down bump and stay, paying 0.
std::unique_ptr<World> RandomWalkOfFiveStates()
{
    auto world = std::make_unique<World>();
    LoadAscii(*world, {"5..C..M"});
    // With 0 at the hole, 1 at the mouse and no discount, a cell's value is the chance that the
    // random walk ends at the mouse.
    world->Lesson.holeReward = 0;
    world->Lesson.moves = 4;
    return world;
}

// The goal, the step reward and the discount stay at the defaults of the kind; callers that need
// another n, visit rule or step limit set it on the copy they get back.
LearnerSettings PredictionSettings(LearnerKind kind, double alpha, int episodes)
{
    LearnerSettings s = DefaultSettings(kind);
    s.alpha = alpha;
    // On this one-row board half of the random moves are bumps, so a bump that cost anything would
    // enter the returns and the true values would no longer be sixths.
    s.bump = 0;
    s.init = TableStart::Value;
    // This is already the true value of C, the middle cell; the other four have to move, A and E
    // the farthest, by 1/3.
    s.initValue = 0.5;
    s.episodes = episodes;
    return s;
}

} // namespace

TEST(RandomPolicyValues, AreOneSixthToFiveSixthsOnTheRandomWalk)
{
    auto world = RandomWalkOfFiveStates();
    // The learning rate and the episode count have no part in the exact values: no episode is run
    // here, and the trainer only supplies the board.
    LearnerSettings settings = PredictionSettings(LearnerKind::TdPrediction, 0.1, 1);
    Xoshiro256 random(1);
    Trainer trainer(*world, random, settings);
    ASSERT_FALSE(trainer.Begin());
    const PolicyValues exact = RandomPolicyValues(trainer.Board(), 1.0);
    EXPECT_TRUE(exact.settled);
    // The hole and the mouse end the walk, so they have no value to solve and are not listed.
    ASSERT_EQ(exact.states, (std::vector<std::int32_t>{2, 3, 4, 5, 6}));
    // Bumps leave a cell's value as it is, so each value is the mean of its two neighbours. That
    // makes a straight line from 0 at the hole to 1 at the mouse: for C, i = 2 and 3 / 6 = 0.5.
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(exact.values[std::size_t(i)], (i + 1) / 6.0, 1e-10) << "state " << i + 2;
}

// C.M, discount 0.5, goal 1, steps 0, bumps -1, moves Down, Left, Up, Right:
//   V2 = 1/4 (1 + 0.5 V1) + 1/4 (-1 + 0.5 V2) * 2
//   V1 = 1/4 (0.5 V2) + 3/4 (-1 + 0.5 V1)
TEST(RandomPolicyValues, SolveTheEquationsWorkedByHandWithADiscount)
{
    auto world = std::make_unique<World>();
    LoadAscii(*world, {"C.M"});
    world->Lesson.moves = 4;
    LearnerSettings settings = DefaultSettings(LearnerKind::TdPrediction);
    settings.bump = -1;
    Xoshiro256 random(1);
    Trainer trainer(*world, random, settings);
    ASSERT_FALSE(trainer.Begin());
    const PolicyValues exact = RandomPolicyValues(trainer.Board(), 0.5);
    // The mouse's own cell ends the episode and gets no entry, which leaves the cat's cell at
    // index 0 and the cell beside the mouse at index 1.
    ASSERT_EQ(exact.states.size(), 2u);
    // From the two equations: 0.75 V2 = -0.25 + 0.125 V1, 0.625 V1 = -0.75 + 0.125 V2.
    const double v1 = (-0.75 + 0.125 * (-0.25 / 0.75)) / (0.625 - 0.125 * 0.125 / 0.75);
    // In numbers v1 is about -1.3103 and v2 about -0.5517. Both are below zero because bumps at -1
    // outweigh the single goal of 1.
    const double v2 = (-0.25 + 0.125 * v1) / 0.75;
    EXPECT_NEAR(exact.values[0], v1, 1e-10);
    EXPECT_NEAR(exact.values[1], v2, 1e-10);
}

struct PredictionCase {
    const char* name;
    LearnerKind kind;
    double alpha;
    int n = 1;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// PredictionCase; without it a failing case would be printed as raw bytes.
void PrintTo(const PredictionCase& c, std::ostream* os) { *os << c.name; }

// The plain TESTs further down use the same suite name. They do not collide with these, which are
// reported under the prefix Learners/.
class PredictionLearner : public testing::TestWithParam<PredictionCase> {};

TEST_P(PredictionLearner, ComesNearTheTrueValuesOfTheRandomWalk)
{
    auto world = RandomWalkOfFiveStates();
    const PredictionCase& c = GetParam();
    LearnerSettings settings = PredictionSettings(c.kind, c.alpha, 100);
    settings.n = c.n;
    const StudyResult study = CompareRmsError(*world, {settings}, 20, 2);
    ASSERT_TRUE(study.error.empty()) << study.error;
    ASSERT_EQ(study.curves.size(), 1u);
    const std::vector<StudyPoint>& points = study.curves[0].points;
    // One point per episode, with x counted from 1, so points[9] below is episode 10.
    ASSERT_EQ(points.size(), 100u);
    EXPECT_EQ(points.front().x, 1);
    EXPECT_EQ(points.back().x, 100);
    // Against 1/6 to 5/6 the errors of 0.5 are 2/6, 1/6, 0, 1/6 and 2/6. Their squares sum to
    // 10/36, and the root of the mean over five states is about 0.236.
    const double initial = std::sqrt(10.0 / 36.0 / 5.0); // every value 0.5
    EXPECT_LT(points.front().mean.mean, initial + 1e-12);
    EXPECT_LT(points.back().mean.mean, 0.1);
    // The bound of 0.1 alone could be met by a curve that had stopped improving early; this asks
    // that learning goes on after episode 10.
    EXPECT_LT(points.back().mean.mean, points[9].mean.mean);
}

// Prediction learns one value per state, but the cat's table has a column per action, so the same
// number has to stand in each of them.
TEST_P(PredictionLearner, HoldsEachValueInEveryColumnOfItsRow)
{
    auto world = RandomWalkOfFiveStates();
    const PredictionCase& c = GetParam();
    Xoshiro256 random(3);
    LearnerSettings settings = PredictionSettings(c.kind, c.alpha, 20);
    settings.n = c.n;
    Trainer trainer(*world, random, settings);
    ASSERT_FALSE(trainer.Begin());
    // One call to Run may return before the training is over, hence the loop.
    while (!trainer.Finished())
        trainer.Run(1000);
    const auto& table = world->Tables.CatTable;
    // Guards against an empty pass: a table still at 0.5 throughout would satisfy the comparison
    // of columns too.
    bool learned = false;
    for (int s = 2; s <= 6; ++s) {
        learned = learned || table[s][0] != 0.5;
        // Column 0 is the reference, so the loop starts at 1. The comparison is exact because the
        // columns should hold one number, not five separately computed ones.
        for (int a = 1; a < ActionCount; ++a)
            EXPECT_EQ(table[s][a], table[s][0]) << "state " << s << ", action " << a;
    }
    EXPECT_TRUE(learned);
}

// Targets that reach over three steps or a whole episode vary more than one-step targets, so at a
// rate of 0.1 those two learners would hover farther from the true values.
INSTANTIATE_TEST_SUITE_P(Learners, PredictionLearner,
                         testing::Values(PredictionCase{"td", LearnerKind::TdPrediction, 0.1, 1},
                                         PredictionCase{"td_three_steps", LearnerKind::TdPrediction, 0.04, 3},
                                         PredictionCase{"mc_first_visit", LearnerKind::MonteCarloPrediction, 0.04, 1}),
                         NameOfCase{});

TEST(PredictionLearner, TdIsBelowMonteCarloOverTheFirstHundredEpisodes)
{
    auto world = RandomWalkOfFiveStates();
    const StudyResult study = CompareRmsError(*world,
                                              {PredictionSettings(LearnerKind::TdPrediction, 0.1, 100),
                                               PredictionSettings(LearnerKind::MonteCarloPrediction, 0.02, 100)},
                                              50, 2);
    ASSERT_TRUE(study.error.empty()) << study.error;
    // The sums compare the areas under the two error curves, so single episodes may still have
    // Monte Carlo below TD.
    double td = 0, mc = 0;
    for (int e = 0; e < 100; ++e) {
        td += study.curves[0].points[std::size_t(e)].mean.mean;
        mc += study.curves[1].points[std::size_t(e)].mean.mean;
    }
    EXPECT_LT(td, mc);
}

// With n beyond every episode n-step TD waits for the whole return, which is
// every-visit Monte Carlo: the same draws give the same values.
TEST(PredictionLearner, NStepTdOfALongerStepThanAnyEpisodeIsEveryVisitMonteCarlo)
{
    auto world = RandomWalkOfFiveStates();
    LearnerSettings td = PredictionSettings(LearnerKind::TdPrediction, 0.05, 60);
    td.n = 1000;
    // The step limit equals n, so no episode can outlast the wait and no update happens before its
    // end. Raising the limit above n would break the equality.
    td.stepLimit = 1000;
    LearnerSettings mc = PredictionSettings(LearnerKind::MonteCarloPrediction, 0.05, 60);
    // n-step TD updates a state each time it is visited, so first-visit Monte Carlo would skip
    // updates that TD makes.
    mc.visit = VisitKind::Every;
    mc.stepLimit = 1000;
    const StudyResult study = CompareRmsError(*world, {td, mc}, 8, 2);
    ASSERT_TRUE(study.error.empty()) << study.error;
    // The means are compared for exact equality, so both learners must consume the same draws and
    // also apply their updates in the same order; a change in rounding alone would fail here.
    for (std::size_t e = 0; e < 60; ++e)
        EXPECT_EQ(study.curves[0].points[e].mean.mean, study.curves[1].points[e].mean.mean) << "episode " << e + 1;
    EXPECT_EQ(DefaultSettings(LearnerKind::TdPrediction).n, 1);
}

TEST(PredictionLearner, RefusesUntilLearned)
{
    LearnerSettings s = DefaultSettings(LearnerKind::TdPrediction);
    s.untilLearned = true;
    // The whole message is compared, so a change to its wording has to be made here as well.
    EXPECT_EQ(CheckSettings(s), "Until learned judges the control a learner learns, and TD(0) prediction evaluates "
                                "a fixed policy instead.");
}

TEST(CumulativeReward, FallsAtEveryPointWhereEveryRewardIsNegativeAndDoesNotDependOnTheThreads)
{
    auto world = std::make_unique<World>();
    LoadAscii(*world, {"C...", "#.#.", "...M"});
    world->Lesson.moves = 4;
    LearnerSettings q = DefaultSettings(LearnerKind::QLearning);
    // The goal is negative too, otherwise reaching the mouse would lift the curve and it would not
    // fall at each point.
    q.goal = -1;
    q.bump = -2;
    q.step = -1;
    LearnerSettings sarsa = DefaultSettings(LearnerKind::Sarsa);
    // With the three rewards equal, the total depends only on the number of steps and not on the
    // path taken.
    sarsa.goal = sarsa.bump = sarsa.step = -0.5;
    const StudyResult one = CompareCumulativeReward(*world, {q, sarsa}, 5, 500, 7, 1);
    const StudyResult three = CompareCumulativeReward(*world, {q, sarsa}, 5, 500, 7, 3);
    ASSERT_TRUE(one.error.empty()) << one.error;
    ASSERT_EQ(one.curves.size(), 2u);
    for (std::size_t l = 0; l < 2; ++l) {
        const std::vector<StudyPoint>& points = one.curves[l].points;
        // 500 / 7 gives 71 whole intervals, the last ending at 497 (index 70), and the remaining 3
        // steps add a closing point at 500.
        ASSERT_EQ(points.size(), 72u); // 7, 14, ..., 497 and 500
        EXPECT_EQ(points[70].x, 497);
        EXPECT_EQ(points.back().x, 500);
        // Nothing has been earned before the first step, so the first point must already lie below
        // 0.
        double before = 0;
        for (const StudyPoint& p : points) {
            EXPECT_LT(p.mean.mean, before) << "at step " << p.x;
            before = p.mean.mean;
            EXPECT_EQ(p.mean.runs, 5);
        }
        // At most -1 (and at least -2) a step for Q-learning; -0.5 a step for SARSA.
        if (l == 0) {
            EXPECT_LE(points.back().mean.mean, -500);
            EXPECT_GE(points.back().mean.mean, -1000);
        } else {
            // 500 steps at -0.5, the same in each of the five runs, so the mean has no spread.
            EXPECT_DOUBLE_EQ(points.back().mean.mean, -250);
        }
        // Exact equality means that neither the draws of a run nor the order in which runs are
        // averaged may depend on which thread finishes first.
        for (std::size_t i = 0; i < points.size(); ++i)
            EXPECT_EQ(points[i].mean.mean, three.curves[l].points[i].mean.mean);
    }
}

TEST(ParameterSweep, ARangeGivesItsValuesAsTheyAreWritten)
{
    // The form is first:last:step with the last value included. Adding 0.1 repeatedly in doubles
    // drifts (0.1 + 0.2 is 0.30000000000000004), and that must not show in the texts; 1.0 comes
    // out as 1.
    const ParsedSweep parsed = ParseParameterSweep("alpha=0.1:1.0:0.1");
    ASSERT_TRUE(parsed.sweep) << parsed.error;
    EXPECT_EQ(parsed.sweep->key, "alpha");
    EXPECT_EQ(parsed.sweep->values,
              (std::vector<std::string>{"0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9", "1"}));
    // The next value would be 13, past the end of 10, so the range stops at 9 and the end itself
    // is not added.
    EXPECT_EQ(ParseParameterSweep("n=1:10:4").sweep->values, (std::vector<std::string>{"1", "5", "9"}));
    EXPECT_EQ(ParseParameterSweep("explore=epsilon,softmax").sweep->values,
              (std::vector<std::string>{"epsilon", "softmax"}));
    // Equal ends give the single value, even though the step is larger than the range.
    EXPECT_EQ(ParseParameterSweep("alpha=0.5:0.5:1").sweep->values, (std::vector<std::string>{"0.5"}));
}

TEST(ParameterSweep, ASweptKeyTakesThePlaceOfTheTextsOwn)
{
    // The swept 0.3 replaces the text's 0.5, while epsilon, which is not swept, keeps its 0.2.
    const ParsedLearner swept = SweptLearner("sarsa:alpha=0.5,epsilon=0.2", "alpha", "0.3");
    ASSERT_TRUE(swept.settings) << swept.error;
    EXPECT_EQ(swept.settings->kind, LearnerKind::Sarsa);
    EXPECT_EQ(swept.settings->alpha, 0.3);
    EXPECT_EQ(swept.settings->epsilon, 0.2);
    EXPECT_EQ(SweptLearner("q", "n", "3").settings->n, 3);
    // A swept value goes through the same range check as a written one and comes back as an error
    // text.
    EXPECT_EQ(SweptLearner("q", "alpha", "1.5").error, "The learning rate must be above 0 and at most 1, not 1.5.");
}

TEST(ParameterSweep, GivesOnePointPerValueInOrder)
{
    auto world = std::make_unique<World>();
    LoadAscii(*world, {"C...", "#.#.", "...M"});
    // The outer vector holds one entry per curve, the inner one the settings for each swept value.
    std::vector<std::vector<LearnerSettings>> grid(1);
    for (const int episodes : {1, 30}) {
        LearnerSettings s = DefaultSettings(LearnerKind::QLearning);
        s.episodes = episodes;
        s.init = TableStart::Zero;
        grid[0].push_back(s);
    }
    const StudyResult study = CompareSweep(*world, grid, 6, SweepMeasure::Steps, 2);
    ASSERT_TRUE(study.error.empty()) << study.error;
    ASSERT_EQ(study.curves.size(), 1u);
    ASSERT_EQ(study.curves[0].points.size(), 2u);
    // x is the position of the value in the sweep, 0 and 1, and not the value itself, which was 1
    // and 30 episodes.
    EXPECT_EQ(study.curves[0].points[0].x, 0);
    EXPECT_EQ(study.curves[0].points[1].x, 1);
    // Five steps at best; a first episode from a table of zeros is longer
    // than the mean of thirty.
    EXPECT_GE(study.curves[0].points[1].mean.mean, 5);
    EXPECT_GT(study.curves[0].points[0].mean.mean, study.curves[0].points[1].mean.mean);
}

struct WindowCase {
    const char* name;
    SweepEpisodes window;
    std::size_t episodes;
    // The window is half open: from is the first episode measured, counted from 0, and to is one
    // past the last.
    std::size_t from, to;
};

void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.name; }

class SweepWindowTest : public testing::TestWithParam<WindowCase> {};

TEST_P(SweepWindowTest, MeasuresTheEpisodesAsked)
{
    const WindowCase& c = GetParam();
    EXPECT_EQ(MeasuredEpisodes(c.window, c.episodes), std::make_pair(c.from, c.to));
}

// The last 100 of 500 start at 500 - 100 = 400. With only 30 episodes the same unsigned
// subtraction would wrap to a huge number, so the short and empty runs pin the window to what
// exists.
INSTANTIATE_TEST_SUITE_P(Windows, SweepWindowTest,
                         testing::Values(WindowCase{"All", {}, 500, 0, 500},
                                         WindowCase{"Interim", {SweepEpisodes::Part::First, 100}, 500, 0, 100},
                                         WindowCase{"Asymptotic", {SweepEpisodes::Part::Last, 100}, 500, 400, 500},
                                         WindowCase{"InterimOfAShortRun", {SweepEpisodes::Part::First, 100}, 30, 0, 30},
                                         WindowCase{
                                             "AsymptoticOfAShortRun", {SweepEpisodes::Part::Last, 100}, 30, 0, 30},
                                         WindowCase{"NoEpisodes", {SweepEpisodes::Part::Last, 100}, 0, 0, 0}),
                         [](const testing::TestParamInfo<WindowCase>& info) { return std::string(info.param.name); });

// The interim measure of a learner that improves is worse than its asymptotic.
TEST(ParameterSweep, TheFirstEpisodesTakeLongerThanTheLast)
{
    auto world = std::make_unique<World>();
    LoadAscii(*world, {"C...", "#.#.", "...M"});
    LearnerSettings s = DefaultSettings(LearnerKind::QLearning);
    s.episodes = 60;
    s.init = TableStart::Zero;
    // One curve with one value; both studies use this same grid and differ only in the episodes
    // they measure.
    const std::vector<std::vector<LearnerSettings>> grid = {{s}};
    const StudyResult first =
        CompareSweep(*world, grid, 6, SweepMeasure::Steps, 2, nullptr, nullptr, {SweepEpisodes::Part::First, 5});
    const StudyResult last =
        CompareSweep(*world, grid, 6, SweepMeasure::Steps, 2, nullptr, nullptr, {SweepEpisodes::Part::Last, 5});
    ASSERT_TRUE(first.error.empty() && last.error.empty());
    EXPECT_GT(first.curves[0].points[0].mean.mean, last.curves[0].points[0].mean.mean);
    // Five steps is the shortest way through this maze, so no mean can be lower.
    EXPECT_GE(last.curves[0].points[0].mean.mean, 5);
}

TEST(PredictionLearner, ItsSummarySaysWhatTheTableHolds)
{
    // With equal numbers across a row the greedy choice is only a tie, so the summary has to warn
    // that the walk says nothing about what was learned.
    EXPECT_EQ(LearnedSummary(std::nullopt, 3, LearnerKind::TdPrediction),
              "The cat's table holds the values of the random policy, each in every column of its row; its greedy "
              "walk is not what was learned");
}
