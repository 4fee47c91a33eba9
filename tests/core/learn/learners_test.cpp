// SPDX-License-Identifier: GPL-3.0-or-later
// The learners: each on a hand-worked corridor (the exact table after given
// draws), Plan on a generated set of mazes, until learned on hard mazes, and
// the textbook's Dyna maze.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numeric>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "AsciiMaze.h"
#include "CaseNames.h"
#include "ScriptedRandom.h"
#include "TableHelpers.h"
#include "learn/LearnerSettings.h"
#include "learn/Trainer.h"
#include "model/MazeGenerator.h"
#include "model/Paths.h"
#include "model/StateNumbering.h"
#include "model/World.h"

namespace {

// Begins the run and trains until it has finished.
void RunToTheEnd(Trainer& trainer)
{
    ASSERT_FALSE(trainer.Begin());
    while (!trainer.Finished())
        trainer.Run(std::int64_t(1) << 40);
}

// --- Hand-worked corridor ---
//
//   C..M     states 1, 2, 3, 4; the mouse on 4. Learning rate 0.5, discount
//            0.9, a table of zeros, epsilon-greedy with epsilon 1, so every
//            action is an integer draw (after a real); the script walks Right.

struct CorridorCase {
    const char* name;
    LearnerKind kind;
    int episodes;
    int planning;
    std::vector<double> reals;             // scripted; 0 where only "below epsilon" matters
    std::vector<std::int32_t> integers;    // scripted
    std::vector<std::vector<double>> rows; // expected rows 1..4, entries 0..4
    Exploration explore = Exploration::Epsilon;
    int n = 2;
    double lambda = 0.5;
    TraceKind trace = TraceKind::Accumulating;
    VisitKind visit = VisitKind::First;
    double kappa = 0;
    std::optional<double> initValue = std::nullopt; // init=VALUE instead of zero
    EpisodeStart start = EpisodeStart::Cat;
    bool baseline = true;
};

void PrintTo(const CorridorCase& c, std::ostream* os) { *os << c.name; }

class CorridorTest : public testing::TestWithParam<CorridorCase> {};

TEST_P(CorridorTest, LearnsTheWorkedTable)
{
    const CorridorCase c = GetParam();
    auto world = std::make_unique<World>();
    LoadAscii(*world, {"C..M"});
    FillTable(world->Tables.CatTable, 0.7); // init zero clears the board's rows
    LearnerSettings settings;
    settings.kind = c.kind;
    settings.alpha = 0.5;
    settings.gamma = 0.9;
    settings.explore = c.explore;
    settings.epsilon = 1;
    settings.init = TableStart::Zero;
    settings.episodes = c.episodes;
    settings.planning = c.planning;
    settings.n = c.n;
    settings.lambda = c.lambda;
    settings.trace = c.trace;
    settings.visit = c.visit;
    settings.kappa = c.kappa;
    settings.start = c.start;
    settings.baseline = c.baseline;
    if (c.initValue) {
        settings.init = TableStart::Value;
        settings.initValue = *c.initValue;
    }
    ScriptedRandom random;
    random.reals.assign(c.reals.begin(), c.reals.end());
    random.integers.assign(c.integers.begin(), c.integers.end());
    Trainer trainer(*world, random, settings);
    ASSERT_FALSE(trainer.Begin());
    while (!trainer.Finished())
        trainer.Run(1000);
    EXPECT_TRUE(random.reals.empty()) << random.reals.size() << " reals left";
    EXPECT_TRUE(random.integers.empty()) << random.integers.size() << " integers left";
    for (int s = 1; s <= 4; ++s)
        for (int a = 0; a < 5; ++a)
            EXPECT_NEAR(world->Tables.CatTable[s][a], c.rows[std::size_t(s - 1)][std::size_t(a)], 1e-12)
                << "row " << s << ", entry " << a;
    EXPECT_EQ(world->Tables.CatTable[0][0], 0.7) << "row 0 is no state";
}

const std::vector<double> kZeroRow = {0, 0, 0, 0, 0};

std::vector<double> Right(double v) { return {0, 0, 0, v, 0}; }

// A row of preferences pushed toward Right, the others by as much down.
std::vector<double> PushedRight(double right, double others) { return {others, others, others, right, others}; }

INSTANTIATE_TEST_SUITE_P(
    Learners, CorridorTest,
    testing::Values(
        // Episode 1 learns only the last step (0.5 * 1); episode 2 carries it
        // back one cell: 0.5 * 0.9 * 0.5 and 0.5 + 0.5 * (1 - 0.5).
        CorridorCase{"QLearning",
                     LearnerKind::QLearning,
                     2,
                     0,
                     std::vector<double>(6, 0.0),
                     std::vector<std::int32_t>(6, actRight),
                     {kZeroRow, Right(0.225), Right(0.75), kZeroRow}},
        // The next action is drawn with the update (a real and an integer)
        // and then taken: here Right each time, the same values as Q.
        CorridorCase{"Sarsa",
                     LearnerKind::Sarsa,
                     2,
                     0,
                     std::vector<double>(6, 0.0),
                     std::vector<std::int32_t>(6, actRight),
                     {kZeroRow, Right(0.225), Right(0.75), kZeroRow}},
        // The next row's mean under epsilon 1 (chances 1/5): episode 2 sets
        // row 2 to 0.5 * 0.9 * (0.5 / 5).
        CorridorCase{"ExpectedSarsa",
                     LearnerKind::ExpectedSarsa,
                     2,
                     0,
                     std::vector<double>(6, 0.0),
                     std::vector<std::int32_t>(6, actRight),
                     {kZeroRow, Right(0.045), Right(0.75), kZeroRow}},
        // Each update draws its table: episode 1 all into A (0.1), episode 2
        // all into B (0.7). A learns 0.5 at row 3; B's row 2 is valued by A's
        // row 3 at B's own best action there (Down, all zeros): 0. The shown
        // table is the mean: row 3 (0.5 + 0.5) / 2.
        CorridorCase{"DoubleQ",
                     LearnerKind::DoubleQ,
                     2,
                     0,
                     {0, 0.1, 0, 0.1, 0, 0.1, 0, 0.7, 0, 0.7, 0, 0.7},
                     std::vector<std::int32_t>(6, actRight),
                     {kZeroRow, kZeroRow, Right(0.5), kZeroRow}},
        // One planning update a step on a pair drawn from those tried: after
        // the last step it draws (2, Right) and carries 0.9 * 0.5 back.
        CorridorCase{"DynaQ",
                     LearnerKind::DynaQ,
                     1,
                     1,
                     std::vector<double>(3, 0.0),
                     {actRight, 0, actRight, 1, actRight, 1},
                     {kZeroRow, Right(0.225), Right(0.5), kZeroRow}},
        // The real step at row 3 moves 0.5 toward 1 and queues what is left
        // of its change (0.5) and (2, Right) by 0.9 * 0.5. Planning takes
        // targets whole: (3, Right) to 1, which raises (2, Right) to 0.9,
        // which queues (1, Right) at 0.81: three of the five updates.
        CorridorCase{"Sweep",
                     LearnerKind::Sweep,
                     1,
                     5,
                     std::vector<double>(3, 0.0),
                     std::vector<std::int32_t>(3, actRight),
                     {Right(0.81), Right(0.9), Right(1.0), kZeroRow}},
        // Untried first: each draw picks among the untried actions of equal
        // weight (all 0). Cell 1: Down (a bump, 0.5 * -0.5), Stop, Right;
        // cell 2: Left, back to cell 1, which tries Left and Up (one left,
        // no draw) and, all tried, takes the model's way to cell 2, the
        // nearest with untried actions: Right, known. Cell 2: Right; cell 3:
        // Right onto the mouse (0.5 * 1).
        CorridorCase{"DynaQUntried",
                     LearnerKind::DynaQ,
                     1,
                     0,
                     {},
                     {0, 3, 2, 1, 0, 2, 3},
                     {{-0.25, -0.25, -0.25, 0, 0}, kZeroRow, Right(0.5), kZeroRow},
                     Exploration::Untried},
        // Exact values, no draws: moves toward the mouse 0.9^k, a bump
        // -0.5 + 0.9 V, Stop 0.9 V; on the mouse's own cell every action
        // that stays there is a step onto the mouse.
        CorridorCase{"Plan",
                     LearnerKind::Plan,
                     1,
                     0,
                     {},
                     {},
                     {{0.229, 0.229, 0.229, 0.81, 0.729},
                      {-0.5 + 0.81, 0.729, -0.5 + 0.81, 0.9, 0.81},
                      {-0.5 + 0.9, 0.81, -0.5 + 0.9, 1, 0.9},
                      {1, 0.9, 1, 1, 1}}},
        // n = 2: a pair waits for two rewards and the weight of the next
        // action two steps on. Episode 1: (1, Right) from Q(3, Right) = 0;
        // at the mouse (2, Right) takes 0.9 and (3, Right) 1, halfway.
        // Episode 2: (1, Right) moves toward 0.81 * 0.5, (2, Right) to
        // 0.45 + 0.5 * (0.9 - 0.45).
        CorridorCase{"NStepSarsa",
                     LearnerKind::NStepSarsa,
                     2,
                     0,
                     std::vector<double>(6, 0.0),
                     std::vector<std::int32_t>(6, actRight),
                     {Right(0.2025), Right(0.675), Right(0.75), kZeroRow}},
        // The same with the row's mean two steps on (chances 1/5) and no
        // draw of the next action: (1, Right) moves toward 0.81 * 0.5 / 5.
        CorridorCase{"NStepExpectedSarsa",
                     LearnerKind::NStepExpectedSarsa,
                     2,
                     0,
                     std::vector<double>(6, 0.0),
                     std::vector<std::int32_t>(6, actRight),
                     {Right(0.0405), Right(0.675), Right(0.75), kZeroRow}},
        // A step counts on only where its action is the greedy one: on rows
        // of zeros the greedy action is Stop, so Right there is valued by
        // the row's best, 0. Episode 2: (2, Right) is followed by Right at
        // row 3, now greedy (0.5), and carries 0.9 * 1.
        CorridorCase{"TreeBackup",
                     LearnerKind::TreeBackup,
                     2,
                     0,
                     std::vector<double>(6, 0.0),
                     std::vector<std::int32_t>(6, actRight),
                     {kZeroRow, Right(0.45), Right(0.75), kZeroRow}},
        // Lambda 0.5: the traces at the mouse are 1, 0.45, 0.2025, so the
        // first episode's error 1 moves all three pairs at once; episode 2's
        // errors 0.10125, 0.225, 0.5 spread back the same way.
        CorridorCase{"SarsaLambdaAccumulating",
                     LearnerKind::SarsaLambda,
                     2,
                     0,
                     std::vector<double>(6, 0.0),
                     std::vector<std::int32_t>(6, actRight),
                     {Right(0.253125), Right(0.45), Right(0.75), kZeroRow}},
        // No pair is visited twice, so replacing and dutch traces give the
        // same numbers (true online: +alpha (delta + Q - Q_old) z, then
        // -alpha (Q - Q_old) at the pair, Q_old the last step's Q').
        CorridorCase{"SarsaLambdaReplacing",
                     LearnerKind::SarsaLambda,
                     2,
                     0,
                     std::vector<double>(6, 0.0),
                     std::vector<std::int32_t>(6, actRight),
                     {Right(0.253125), Right(0.45), Right(0.75), kZeroRow},
                     Exploration::Epsilon,
                     2,
                     0.5,
                     TraceKind::Replacing},
        CorridorCase{"SarsaLambdaDutch",
                     LearnerKind::SarsaLambda,
                     2,
                     0,
                     std::vector<double>(6, 0.0),
                     std::vector<std::int32_t>(6, actRight),
                     {Right(0.253125), Right(0.45), Right(0.75), kZeroRow},
                     Exploration::Epsilon,
                     2,
                     0.5,
                     TraceKind::Dutch},
        // Every next action Right is greedy (a tie with the best counts), so
        // Watkins's traces are never cut: the numbers of SARSA(lambda).
        CorridorCase{"QLambda",
                     LearnerKind::QLambda,
                     2,
                     0,
                     std::vector<double>(6, 0.0),
                     std::vector<std::int32_t>(6, actRight),
                     {Right(0.253125), Right(0.45), Right(0.75), kZeroRow}},
        // Episode 2 goes Right, Left (explored: row 2's best is Right),
        // Right, Right, Right. The explored Left cuts the trace of
        // (1, Right): its update from the second step is lost, and (2, Left)
        // starts a trace of its own that the mouse's error reaches.
        CorridorCase{"QLambdaCutOnExploring",
                     LearnerKind::QLambda,
                     2,
                     0,
                     std::vector<double>(8, 0.0),
                     {actRight, actRight, actRight, actRight, actLeft, actRight, actRight, actRight},
                     {Right(0.2784375), {0, 0.125296875, 0, 0.45, 0}, Right(0.75), kZeroRow}},
        // One episode Right, Left, Right, Right, Right; the returns 0.9^4 ..
        // 1. First visit: (1, Right) gets the return of its first time,
        // 0.6561.
        CorridorCase{"MonteCarloFirstVisit",
                     LearnerKind::MonteCarlo,
                     1,
                     0,
                     std::vector<double>(5, 0.0),
                     {actRight, actLeft, actRight, actRight, actRight},
                     {Right(0.6561), {0, 0.729, 0, 0.9, 0}, Right(1.0), kZeroRow}},
        // Every visit: the mean of 0.81 and 0.6561.
        CorridorCase{"MonteCarloEveryVisit",
                     LearnerKind::MonteCarlo,
                     1,
                     0,
                     std::vector<double>(5, 0.0),
                     {actRight, actLeft, actRight, actRight, actRight},
                     {Right(0.73305), {0, 0.729, 0, 0.9, 0}, Right(1.0), kZeroRow},
                     Exploration::Epsilon,
                     2,
                     0.5,
                     TraceKind::Accumulating,
                     VisitKind::Every},
        // Dyna-Q's walk with the bonus 0.01 * sqrt(tau), each planning
        // update drawing a state acted in, then an action. After step 1 it
        // draws (1, Right), just tried: no change. After step 2, (2, Down),
        // never tried: back to 2 with reward 0 and tau 2, so toward
        // 0.01 * sqrt(2). After step 3, (2, Right), tried one step before:
        // toward 0.01 + 0.9 * 0.5.
        CorridorCase{"DynaQPlus",
                     LearnerKind::DynaQPlus,
                     1,
                     1,
                     std::vector<double>(3, 0.0),
                     {actRight, 0, actRight, actRight, 1, actDown, actRight, 1, actRight},
                     {kZeroRow, {0.005 * std::sqrt(2.0), 0, 0, 0.23, 0}, Right(0.5), kZeroRow},
                     Exploration::Epsilon,
                     2,
                     0.5,
                     TraceKind::Accumulating,
                     VisitKind::First,
                     0.01},
        // Exploring starts: the start is the second of the cells 1, 2, 3
        // (integer 1), the first action Left at random, then Right three
        // times: (2, Left), (1, Right), (2, Right), (3, Right), returns
        // 0.729, 0.81, 0.9, 1 from the first on.
        CorridorCase{.name = "MonteCarloExploringStarts",
                     .kind = LearnerKind::MonteCarlo,
                     .episodes = 1,
                     .planning = 0,
                     .reals = std::vector<double>(3, 0.0),
                     .integers = {1, actLeft, actRight, actRight, actRight},
                     .rows = {Right(0.81), {0, 0.729, 0, 0.9, 0}, Right(1.0), kZeroRow},
                     .start = EpisodeStart::Exploring},
        // Policy iteration from the zero table's policy, Stop everywhere: each
        // evaluation settles in two sweeps (the second moves nothing) and each
        // improvement turns one more cell Right, 3, 2, then 1; the fourth
        // changes nothing. No draws; the table ends as Plan's does.
        CorridorCase{"PolicyIteration",
                     LearnerKind::PolicyIteration,
                     1,
                     0,
                     {},
                     {},
                     {{0.229, 0.229, 0.229, 0.81, 0.729},
                      {-0.5 + 0.81, 0.729, -0.5 + 0.81, 0.9, 0.81},
                      {-0.5 + 0.9, 0.81, -0.5 + 0.9, 1, 0.9},
                      {1, 0.9, 1, 1, 1}}},
        // Q-learning exploring by upper confidence: every action untried
        // first, equals by a draw (no real drawn). Cell 1: Down (a bump,
        // 0.5 * -0.5), then Right among the four untried left (the third);
        // cells 2 and 3: Right, the fourth of five.
        CorridorCase{"QLearningUcb",
                     LearnerKind::QLearning,
                     1,
                     0,
                     {},
                     {0, 2, 3, 3},
                     {{-0.25, 0, 0, 0, 0}, kZeroRow, Right(0.5), kZeroRow},
                     Exploration::Ucb},
        // Optimistic initial values, init=1: each step's target is lower
        // than the start, 0.9 * 1 on the way and 1 at the mouse.
        CorridorCase{"QLearningInitValue",
                     LearnerKind::QLearning,
                     1,
                     0,
                     std::vector<double>(3, 0.0),
                     std::vector<std::int32_t>(3, actRight),
                     {{1, 1, 1, 0.95, 1}, {1, 1, 1, 0.95, 1}, {1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}},
                     Exploration::Epsilon,
                     2,
                     0.5,
                     TraceKind::Accumulating,
                     VisitKind::First,
                     0,
                     1.0},
        // REINFORCE with its baseline: each step draws one real for the
        // softmax of the row (0.7: Right among five equal chances). At the
        // mouse the returns 0.81, 0.9, 1 less v = 0, times gamma^t, give every
        // row the same push 0.81: Right + 0.5 * 0.81 * 0.8, the others
        // - 0.5 * 0.81 * 0.2.
        CorridorCase{"Reinforce",
                     LearnerKind::Reinforce,
                     1,
                     0,
                     std::vector<double>(3, 0.7),
                     {},
                     {PushedRight(0.324, -0.081), PushedRight(0.324, -0.081), PushedRight(0.324, -0.081), kZeroRow}},
        // REINFORCE without its baseline, two episodes Right (0.7 falls on
        // Right of the pushed row too). Episode 1 as with the baseline; in
        // episode 2 the push is again gamma^t * G_t = 0.81 in every row, now
        // with the chances of the row 0.324, -0.081: Right
        // e^0.324 / (e^0.324 + 4 e^-0.081) and each other
        // e^-0.081 / (e^0.324 + 4 e^-0.081).
        CorridorCase{
            .name = "ReinforceWithoutBaseline",
            .kind = LearnerKind::Reinforce,
            .episodes = 2,
            .planning = 0,
            .reals = std::vector<double>(6, 0.7),
            .integers = {},
            .rows = {PushedRight(0.324 + 0.405 * (1 - std::exp(0.324) / (std::exp(0.324) + 4 * std::exp(-0.081))),
                                 -0.081 - 0.405 * std::exp(-0.081) / (std::exp(0.324) + 4 * std::exp(-0.081))),
                     PushedRight(0.324 + 0.405 * (1 - std::exp(0.324) / (std::exp(0.324) + 4 * std::exp(-0.081))),
                                 -0.081 - 0.405 * std::exp(-0.081) / (std::exp(0.324) + 4 * std::exp(-0.081))),
                     PushedRight(0.324 + 0.405 * (1 - std::exp(0.324) / (std::exp(0.324) + 4 * std::exp(-0.081))),
                                 -0.081 - 0.405 * std::exp(-0.081) / (std::exp(0.324) + 4 * std::exp(-0.081))),
                     kZeroRow},
            .baseline = false},
        // Actor-critic: episode 1 moves only at the mouse (delta 1, I =
        // 0.81; v(3) = 0.1). Episode 2: delta at cell 2 is 0.9 * 0.1 with I
        // = 0.9; at cell 3, 1 - 0.1 with I = 0.81, its row's chances those of
        // the pushed row (Right 0.2726).
        CorridorCase{
            "ActorCritic",
            LearnerKind::ActorCritic,
            2,
            0,
            std::vector<double>(6, 0.7),
            {},
            {kZeroRow, PushedRight(0.0324, -0.0081), PushedRight(0.5891245316992382, -0.14728113292480954), kZeroRow}}),
    NameOfCase{});

// --- Generated mazes ---

struct GeneratedMaze {
    int xs, ys;
    std::uint64_t seed;
    int loopPercent;
};

void PrintTo(const GeneratedMaze& m, std::ostream* os)
{
    *os << m.xs << "x" << m.ys << " seed " << m.seed << " loops " << m.loopPercent;
}

// A random maze of the given size with the cat in the first empty cell (row
// by row) and the mouse in the last.
std::unique_ptr<World> MakeMaze(const GeneratedMaze& m)
{
    auto world = std::make_unique<World>();
    LoadAscii(*world, BorderedBoard(m.xs, m.ys, 2, 2, m.xs - 1, m.ys - 1));
    Xoshiro256 random(m.seed);
    GenerateMaze(*world, random, m.loopPercent);
    LocateRobots(*world);
    Xoshiro256 tables(m.seed + 1);
    for (int s = 0; s < TableRowCount; ++s)
        for (int a = 0; a < TableColumnCount; ++a)
            world->Tables.CatTable[s][a] = 0.01 * tables.Random();
    return world;
}

std::vector<GeneratedMaze> PlanMazes()
{
    std::vector<GeneratedMaze> set;
    const int sizes[][2] = {{5, 5}, {7, 9}, {15, 11}, {21, 21}, {35, 27}, {51, 41}, {70, 50}, {69, 49}};
    std::uint64_t seed = 1;
    for (const auto& size : sizes)
        for (const int loops : {0, 8, 30})
            set.push_back({size[0], size[1], seed++, loops});
    return set;
}

class PlanTest : public testing::TestWithParam<GeneratedMaze> {};

// Plan's greedy cat takes a shortest way on every maze of the set.
TEST_P(PlanTest, TheGreedyCatTakesAShortestWay)
{
    const std::unique_ptr<World> world = MakeMaze(GetParam());
    const std::optional<int> shortest = ShortestPathLength(world->Maze, world->Robots.CatX, world->Robots.CatY,
                                                           world->Robots.MouseX, world->Robots.MouseY);
    ASSERT_TRUE(shortest);
    LearnerSettings settings;
    settings.kind = LearnerKind::Plan;
    Xoshiro256 random(1);
    Trainer trainer(*world, random, settings);
    RunToTheEnd(trainer);
    EXPECT_EQ(GreedyPathLength(*world), shortest);
    ASSERT_EQ(trainer.EpisodeSteps().size(), 1u);
    EXPECT_EQ(trainer.EpisodeSteps()[0], *shortest);
}

INSTANTIATE_TEST_SUITE_P(Mazes, PlanTest, testing::ValuesIn(PlanMazes()));

// --- Until learned ---

// 70 x 50 inside a border, one corridor winding through the whole board: up
// and down columns (vertical) or along rows; the cat at one end, the mouse
// at the other.
std::vector<std::string> Serpentine(bool vertical)
{
    const int xs = vertical ? 70 : 50, ys = vertical ? 50 : 70;
    std::vector<std::string> rows(std::size_t(ys), std::string(std::size_t(xs), '.'));
    for (int x = 0; x < xs; ++x)
        rows[0][std::size_t(x)] = rows[std::size_t(ys - 1)][std::size_t(x)] = '#';
    for (int y = 0; y < ys; ++y)
        rows[std::size_t(y)][0] = rows[std::size_t(y)][std::size_t(xs - 1)] = '#';
    for (int x = 2; x <= xs - 3; x += 2) {
        const bool gapBelow = (x / 2) % 2 == 1;
        for (int y = 1; y <= ys - 2; ++y)
            rows[std::size_t(y)][std::size_t(x)] = '#';
        rows[std::size_t(gapBelow ? ys - 2 : 1)][std::size_t(x)] = '.';
    }
    rows[1][1] = 'C';
    // The last corridor runs down when the wall before it has its gap at
    // the top; the mouse stands at its far end.
    const bool lastRunsDown = ((xs - 4) / 2) % 2 == 0;
    rows[lastRunsDown ? std::size_t(ys - 2) : 1][std::size_t(xs - 2)] = 'M';
    if (vertical)
        return rows;
    std::vector<std::string> turned(std::size_t(xs), std::string(std::size_t(ys), '.'));
    for (int y = 0; y < ys; ++y)
        for (int x = 0; x < xs; ++x)
            turned[std::size_t(x)][std::size_t(y)] = rows[std::size_t(y)][std::size_t(x)];
    return turned;
}

struct UntilCase {
    const char* name;
    LearnerKind kind;
    GeneratedMaze maze;
    int serpentine = 0; // 1: corridors up and down, 2: across; 0: the generated maze
};

void PrintTo(const UntilCase& c, std::ostream* os) { *os << c.name; }

class UntilLearnedTest : public testing::TestWithParam<UntilCase> {};

// With default settings the run ends with the greedy cat on a shortest way:
// perfect mazes (long winding corridors, many dead ends) up to 70 x 50.
TEST_P(UntilLearnedTest, EndsOnAShortestWay)
{
    const UntilCase c = GetParam();
    std::unique_ptr<World> world = MakeMaze(c.maze);
    if (c.serpentine) {
        LoadAscii(*world, Serpentine(c.serpentine == 1));
    }
    const std::optional<int> shortest = ShortestPathLength(world->Maze, world->Robots.CatX, world->Robots.CatY,
                                                           world->Robots.MouseX, world->Robots.MouseY);
    ASSERT_TRUE(shortest);
    LearnerSettings settings = DefaultSettings(c.kind);
    settings.untilLearned = true;
    Xoshiro256 random(c.maze.seed);
    Trainer trainer(*world, random, settings);
    RunToTheEnd(trainer);
    EXPECT_TRUE(trainer.Learned()) << "capped after " << trainer.EpisodesDone() << " episodes";
    EXPECT_FALSE(trainer.Capped());
    EXPECT_EQ(GreedyPathLength(*world), shortest);
    EXPECT_EQ(trainer.ShortestPath(), *shortest);
}

INSTANTIATE_TEST_SUITE_P(
    Hard, UntilLearnedTest,
    testing::Values(UntilCase{"QPerfect35x27", LearnerKind::QLearning, {35, 27, 11, 0}},
                    UntilCase{"QPerfect70x50", LearnerKind::QLearning, {70, 50, 12, 0}},
                    UntilCase{"DoubleQPerfect35x27", LearnerKind::DoubleQ, {35, 27, 13, 0}},
                    UntilCase{"DoubleQPerfect70x50", LearnerKind::DoubleQ, {70, 50, 18, 0}},
                    UntilCase{"SweepPerfect70x50", LearnerKind::Sweep, {70, 50, 14, 0}},
                    UntilCase{"DynaQPerfect70x50", LearnerKind::DynaQ, {70, 50, 15, 0}},
                    UntilCase{"DynaQLoops69x49", LearnerKind::DynaQ, {69, 49, 16, 8}},
                    UntilCase{"PlanPerfect70x50", LearnerKind::Plan, {70, 50, 17, 0}},
                    UntilCase{"DynaQSerpentineDown", LearnerKind::DynaQ, {70, 50, 19, 0}, 1},
                    UntilCase{"DynaQSerpentineAcross", LearnerKind::DynaQ, {70, 50, 20, 0}, 2},
                    UntilCase{"PlanSerpentineDown", LearnerKind::Plan, {70, 50, 21, 0}, 1},
                    UntilCase{"QSerpentineAcross", LearnerKind::QLearning, {70, 50, 22, 0}, 2},
                    UntilCase{"SweepSerpentineDown", LearnerKind::Sweep, {70, 50, 23, 0}, 1},
                    UntilCase{"SweepSerpentineAcross", LearnerKind::Sweep, {70, 50, 24, 0}, 2},
                    UntilCase{"SweepPerfect35x27", LearnerKind::Sweep, {35, 27, 25, 0}},
                    UntilCase{"SweepLoops69x49", LearnerKind::Sweep, {69, 49, 28, 30}},
                    UntilCase{"SarsaPerfect35x27", LearnerKind::Sarsa, {35, 27, 26, 0}},
                    UntilCase{"ExpectedSarsaPerfect35x27", LearnerKind::ExpectedSarsa, {35, 27, 26, 0}},
                    UntilCase{"ExpectedSarsaHarderPerfect35x27", LearnerKind::ExpectedSarsa, {35, 27, 27, 0}},
                    UntilCase{"ExpectedSarsaPerfect70x50", LearnerKind::ExpectedSarsa, {70, 50, 12, 0}},
                    UntilCase{"ExpectedSarsaLoops69x49", LearnerKind::ExpectedSarsa, {69, 49, 16, 8}},
                    UntilCase{"SarsaHarderPerfect35x27", LearnerKind::Sarsa, {35, 27, 27, 0}},
                    UntilCase{"SarsaPerfect70x50", LearnerKind::Sarsa, {70, 50, 12, 0}},
                    UntilCase{"SarsaLoops69x49", LearnerKind::Sarsa, {69, 49, 16, 8}}),
    NameOfCase{});

// A table whose weights are all below zero: an untried pair then looks worse
// than anything on the way to the mouse, but the untried exploration tries
// it all the same, and the values solved at the end of the episode lead the
// greedy cat along a shortest way.
TEST(UntilLearned, SweepingFromWeightsBelowZeroEndsOnAShortestWay)
{
    const std::unique_ptr<World> world = MakeMaze({70, 50, 29, 0});
    FillTable(world->Tables.CatTable, -0.3);
    const std::optional<int> shortest = ShortestPathLength(world->Maze, world->Robots.CatX, world->Robots.CatY,
                                                           world->Robots.MouseX, world->Robots.MouseY);
    LearnerSettings settings = DefaultSettings(LearnerKind::Sweep);
    settings.untilLearned = true;
    Xoshiro256 random(29);
    Trainer trainer(*world, random, settings);
    RunToTheEnd(trainer);
    EXPECT_TRUE(trainer.Learned()) << "capped after " << trainer.EpisodesDone() << " episodes";
    EXPECT_EQ(GreedyPathLength(*world), shortest);
}

// Prioritized sweeping with the untried exploration puts its planning off
// while nothing reads it. An episode cut by the step limit reads it: there
// every bump the cat tried has had its full backup (-0.5 on a table of
// zeros, where the real step alone, at learning rate 0.5, leaves -0.25).
TEST(Sweeping, AnEpisodeCutShortHasItsPlanningDone)
{
    auto world = std::make_unique<World>();
    LoadAscii(*world, {"C..........M"});
    LearnerSettings settings = DefaultSettings(LearnerKind::Sweep);
    settings.alpha = 0.5;
    settings.gamma = 0.9;
    settings.init = TableStart::Zero;
    settings.episodes = 1;
    settings.stepLimit = 12;
    Xoshiro256 random(5);
    Trainer trainer(*world, random, settings);
    RunToTheEnd(trainer);
    ASSERT_EQ(trainer.EpisodeSteps(), std::vector<std::int64_t>{12}) << "the episode is cut";
    int bumps = 0;
    for (int s = 1; s <= 11; ++s)
        for (int a = 0; a < ActionCount; ++a) {
            const double w = world->Tables.CatTable[s][a];
            EXPECT_TRUE(w == 0.0 || w == -0.5) << "row " << s << ", entry " << a << ": " << w;
            bumps += w == -0.5;
        }
    EXPECT_GT(bumps, 0);
}

// A cap that comes first ends the run and says so.
TEST(UntilLearned, TheCapEndsARunThatHasNotLearned)
{
    const std::unique_ptr<World> world = MakeMaze({35, 27, 21, 0});
    LearnerSettings settings;
    settings.untilLearned = true;
    settings.cap = 2;
    Xoshiro256 random(3);
    Trainer trainer(*world, random, settings);
    RunToTheEnd(trainer);
    EXPECT_FALSE(trainer.Learned());
    EXPECT_TRUE(trainer.Capped());
    EXPECT_EQ(trainer.EpisodesDone(), 2);
}

// The shortest way runs along a corridor between two walls; a way four
// steps longer crosses an open field. Exploring, a bump beside the corridor
// costs much (50 here), so the walk an on-policy learner values most goes
// round by the field: the run ends when that way has stayed the greedy cat's
// for a while, and says so.
TEST(UntilLearned, AnOnPolicyLearnerThatSettlesOnALongerWayEndsAndSaysSo)
{
    auto world = std::make_unique<World>();
    LoadAscii(*world, {
                          "C....................M",
                          ".####################.",
                          "......................",
                          "......................",
                          "......................",
                          "......................",
                      });
    LearnerSettings settings = DefaultSettings(LearnerKind::ExpectedSarsa);
    settings.untilLearned = true;
    settings.bump = -50;
    Xoshiro256 random(5);
    Trainer trainer(*world, random, settings);
    RunToTheEnd(trainer);
    EXPECT_FALSE(trainer.Learned());
    EXPECT_TRUE(trainer.Settled());
    EXPECT_FALSE(trainer.Capped());
    EXPECT_GT(GreedyPathLength(*world), std::optional<int>(21));
    EXPECT_GT(2 * trainer.SameWayEpisodes(), Trainer::SettleWindow);
    EXPECT_GE(trainer.EpisodesDone(), Trainer::SettleWindow);
    EXPECT_LT(trainer.EpisodesDone(), 100000);
}

// --- The textbook's Dyna maze ---
//
// 9 x 6 cells, start on the left, goal at the top right, reward 1 only at
// the goal, discount 0.95, epsilon 0.1, learning rate 0.1, a table of zeros.
const std::vector<std::string> kDynaMaze = {
    ".......#M", "..#....#.", "C.#....#.", "..#......", ".....#...", ".........",
};

// Mean steps of each of the first 'episodes' episodes over seeds 1..10.
std::vector<double> DynaCurve(int planning, int episodes)
{
    std::vector<double> mean(std::size_t(episodes), 0.0);
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
        auto world = std::make_unique<World>();
        LoadAscii(*world, kDynaMaze);
        LearnerSettings settings;
        settings.kind = LearnerKind::DynaQ;
        settings.planning = planning;
        settings.gamma = 0.95;
        settings.alpha = 0.1;
        settings.explore = Exploration::Epsilon;
        settings.epsilon = 0.1;
        settings.goal = 1;
        settings.bump = 0;
        settings.step = 0;
        settings.init = TableStart::Zero;
        settings.episodes = episodes;
        Xoshiro256 random(seed);
        Trainer trainer(*world, random, settings);
        EXPECT_FALSE(trainer.Begin());
        while (!trainer.Finished())
            trainer.Run(std::int64_t(1) << 40);
        for (int e = 0; e < episodes; ++e)
            mean[std::size_t(e)] += double(trainer.EpisodeSteps()[std::size_t(e)]) / 10;
    }
    return mean;
}

double MeanOf(const std::vector<double>& v, int from, int to)
{
    return std::accumulate(v.begin() + from, v.begin() + to, 0.0) / (to - from);
}

// As the book shows: with 50 planning steps the steps per episode fall near
// the shortest way (14) within the first few episodes; without planning
// that takes tens of episodes.
TEST(DynaMaze, PlanningLearnsInAFewEpisodesWhatQLearningNeedsTensFor)
{
    const std::vector<double> planned = DynaCurve(50, 50);
    const std::vector<double> plain = DynaCurve(0, 50);
    EXPECT_LT(MeanOf(planned, 2, 6), 1.5 * 14) << "episodes 3..6 with planning";
    EXPECT_GT(MeanOf(plain, 2, 6), 5 * 14) << "episodes 3..6 without planning";
    EXPECT_GT(MeanOf(plain, 9, 15), 1.5 * 14) << "episodes 10..15 without planning";
    EXPECT_LT(MeanOf(plain, 40, 50), 2 * 14) << "episodes 41..50 without planning";
}

} // namespace

// --- SARSA(lambda) on a walk that comes back to a pair ---
//
// The corridor again, episode 2 walking Right, Left, Right, Right, Right, so
// (1, Right) is taken twice: there the three traces part. Each is checked
// against the textbook's loop over dense tables, run on the same walk.

namespace {

struct Transition {
    int s, a;
    double r;
    int n, next; // next: the action taken at n, -1 at the mouse
};

using DenseTable = std::vector<std::vector<double>>;

DenseTable TextbookSarsaLambda(TraceKind kind, const std::vector<std::vector<Transition>>& episodes, double alpha,
                               double gamma, double lambda)
{
    DenseTable q(5, std::vector<double>(5, 0.0));
    for (const auto& episode : episodes) {
        DenseTable z(5, std::vector<double>(5, 0.0));
        double qOld = 0;
        for (const Transition& t : episode) {
            const double qNow = q[t.s][t.a];
            const double qNext = t.next < 0 ? 0.0 : q[t.n][t.next];
            const double delta = t.r + gamma * qNext - qNow;
            if (kind == TraceKind::Dutch) {
                const double zx = z[t.s][t.a];
                for (auto& row : z)
                    for (double& e : row)
                        e *= gamma * lambda;
                z[t.s][t.a] += 1 - alpha * gamma * lambda * zx;
                for (int s = 0; s < 5; ++s)
                    for (int a = 0; a < 5; ++a)
                        q[s][a] += alpha * (delta + qNow - qOld) * z[s][a];
                q[t.s][t.a] -= alpha * (qNow - qOld);
                qOld = qNext;
                continue;
            }
            z[t.s][t.a] = kind == TraceKind::Replacing ? 1.0 : z[t.s][t.a] + 1.0;
            for (int s = 0; s < 5; ++s)
                for (int a = 0; a < 5; ++a)
                    q[s][a] += alpha * delta * z[s][a];
            for (auto& row : z)
                for (double& e : row)
                    e *= gamma * lambda;
        }
    }
    return q;
}

class SarsaLambdaRevisitTest : public testing::TestWithParam<TraceKind> {};

} // namespace

TEST_P(SarsaLambdaRevisitTest, FollowsTheTextbookLoop)
{
    const std::vector<std::vector<Transition>> walk = {
        {{1, actRight, 0, 2, actRight}, {2, actRight, 0, 3, actRight}, {3, actRight, 1, 4, -1}},
        {{1, actRight, 0, 2, actLeft},
         {2, actLeft, 0, 1, actRight},
         {1, actRight, 0, 2, actRight},
         {2, actRight, 0, 3, actRight},
         {3, actRight, 1, 4, -1}}};
    auto world = std::make_unique<World>();
    LoadAscii(*world, {"C..M"});
    LearnerSettings settings = DefaultSettings(LearnerKind::SarsaLambda);
    settings.alpha = 0.5;
    settings.gamma = 0.9;
    settings.lambda = 0.5;
    settings.trace = GetParam();
    settings.explore = Exploration::Epsilon;
    settings.epsilon = 1;
    settings.step = 0;
    settings.init = TableStart::Zero;
    settings.episodes = 2;
    ScriptedRandom random;
    random.reals.assign(8, 0.0);
    random.integers = {actRight, actRight, actRight, actRight, actLeft, actRight, actRight, actRight};
    Trainer trainer(*world, random, settings);
    RunToTheEnd(trainer);
    EXPECT_TRUE(random.integers.empty());
    const DenseTable expected = TextbookSarsaLambda(GetParam(), walk, 0.5, 0.9, 0.5);
    for (int s = 1; s <= 4; ++s)
        for (int a = 0; a < 5; ++a)
            EXPECT_NEAR(world->Tables.CatTable[s][a], expected[std::size_t(s)][std::size_t(a)], 1e-12)
                << "row " << s << ", entry " << a;
    // The walk tells the traces apart: the accumulating trace of (1, Right)
    // is 1.45 at its second visit, the others 1 or near it.
    if (GetParam() != TraceKind::Accumulating) {
        const DenseTable accumulating = TextbookSarsaLambda(TraceKind::Accumulating, walk, 0.5, 0.9, 0.5);
        EXPECT_GT(std::abs(accumulating[1][actRight] - expected[1][actRight]), 1e-4);
    }
}

INSTANTIATE_TEST_SUITE_P(Traces, SarsaLambdaRevisitTest,
                         testing::Values(TraceKind::Accumulating, TraceKind::Replacing, TraceKind::Dutch));
