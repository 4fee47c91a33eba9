// SPDX-License-Identifier: GPL-3.0-or-later
// "Q-Learn": the training board, one step of the learning rule on worked
// cases, the run's checks and ends, and what the greedy cat makes of it.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "AsciiMaze.h"
#include "CaseNames.h"
#include "FileBytes.h"
#include "RecordingCanvas.h"
#include "RobotCells.h"
#include "SameRecord.h"
#include "ScriptedRandom.h"
#include "ScriptedUi.h"
#include "TableHelpers.h"
#include "commands/Chase.h"
#include "commands/ChaseTimer.h"
#include "learn/TableReset.h"
#include "learn/Trainer.h"
#include "learn/TrainingBoard.h"
#include "learn/TrainingRun.h"
#include "model/Errors.h"
#include "model/MazeFile.h"
#include "model/Paths.h"
#include "model/RecordCells.h"
#include "model/StateNumbering.h"
#include "model/World.h"

namespace {

// The chase with "Smart cat", "Greed cat" and "Smart mouse" ticked, from
// Start: the number of ticks until the cat steps onto the mouse, or -1 when
// it has not after 'limit' ticks.
int GreedyChaseTicks(World& world, int limit)
{
    TestImage image(world.BoardWidth + 1, world.BoardHeight + 1);
    PlainChaseTimer timer;
    ScriptedUi ui;
    ScriptedRandom random; // a greedy cat and a still mouse draw nothing
    StartChase(world, "50", timer, image.canvas());
    const ChaseOptions options{true, true, true};
    for (int tick = 1; tick <= limit; ++tick) {
        ChaseTick(world, options, ui, random, timer, image.canvas());
        if (world.Chase.CatMoveResult == moveCaught)
            return tick;
    }
    return -1;
}

// --- The training board ---

TEST(TrainingBoard, WallsAndTheEdgeKeepTheCatInPlaceAndTheMousesCellIsAlwaysOpen)
{
    auto world = std::make_unique<World>();
    LoadAscii(*world, {".#.", "C.#", ".##"});
    const Terrain& maze = world->Maze;
    const TrainingBoard board(maze, 3, 3); // the mouse's cell holds a wall here
    const std::int32_t cat = StateOf(maze, 1, 2), below = StateOf(maze, 1, 3), right = StateOf(maze, 2, 2);
    EXPECT_EQ(board.Next(cat, actLeft), cat); // off the board
    EXPECT_EQ(board.Next(cat, actDown), below);
    EXPECT_EQ(board.Next(cat, actRight), right);
    EXPECT_EQ(board.Next(cat, actStop), cat);
    EXPECT_EQ(board.Next(right, actUp), right); // a wall
    EXPECT_EQ(board.Next(right, actRight), right);
    EXPECT_EQ(board.Next(StateOf(maze, 3, 2), actDown), board.Goal());
}

// --- One step of the rule, on worked cases ---
//
//   ######        the cat at (2,2), state 8; the wall above it is state 2;
//   #C...#        the mouse below it, state 14; every weight 0.2 unless the
//   #M...#        case says otherwise.
//   ######

struct StepCase {
    const char* name;
    std::map<int, Row> rows;   // rows set before the step
    std::vector<double> reals; // the draws, in order
    int column;                // the weight of row 8 that changes
    double weight;             // its value after the step
    int state;                 // the cat's state after the step
    bool episodeEnds;
    std::vector<std::int32_t> integers = {}; // integer draws, after the reals
};

void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

class TrainerStepTest : public testing::TestWithParam<StepCase> {
protected:
    void SetUp() override
    {
        LoadAscii(*world, {"######", "#C...#", "#M...#", "######"});
        FillTable(world->Tables.CatTable, 0.2);
        FillTable(world->Tables.MouseTable, 0.3);
    }

    std::unique_ptr<World> world = std::make_unique<World>();
    ScriptedRandom random;
};

// Target: the reward alone onto the mouse's cell, else the reward plus 0.99
// times the next row's best weight, read before the write; a bump keeps the
// cat in its cell, so the next row is its own. One draw for a greedy step,
// two for a weighted one.
TEST_P(TrainerStepTest, UpdatesOneWeightByTheRule)
{
    const StepCase c = GetParam();
    for (const auto& [s, row] : c.rows)
        SetRow(world->Tables.CatTable, s, row);
    random.reals.assign(c.reals.begin(), c.reals.end());
    random.integers.assign(c.integers.begin(), c.integers.end());
    auto before = std::make_unique<World>(*world);

    Trainer trainer(*world, random);
    ASSERT_FALSE(trainer.Begin());
    ASSERT_EQ(trainer.StartState(), 8);
    EXPECT_EQ(trainer.Run(1), 1);

    EXPECT_NEAR(world->Tables.CatTable[8][c.column], c.weight, 1e-12);
    before->Tables.CatTable[8][c.column] = world->Tables.CatTable[8][c.column];
    EXPECT_TRUE(SameBytes(before->Tables.CatTable, world->Tables.CatTable)) << "another weight changed";
    EXPECT_TRUE(SameBytes(before->Tables.MouseTable, world->Tables.MouseTable));
    std::vector<std::string> draws(c.reals.size(), "u");
    draws.insert(draws.end(), c.integers.size(), "i4");
    EXPECT_EQ(random.draws, draws);
    EXPECT_EQ(trainer.CurrentState(), c.state);
    EXPECT_EQ(trainer.EpisodesDone(), c.episodeEnds ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(WorkedCases, TrainerStepTest,
                         testing::Values(
                             // Up into the wall: 0.2 + 0.1 * ((-0.5 + 0.99 * 0.2) - 0.2).
                             StepCase{"BumpIntoAWall", {}, {0.5, 0.5}, actUp, 0.1498, 8, false},
                             // Down onto the mouse: 0.2 + 0.1 * (1 - 0.2); the episode ends.
                             StepCase{"ReachTheMouse", {}, {0.5, 0.1}, actDown, 0.28, 8, true},
                             // Right to state 9, whose best is 0.5: 0.2 + 0.1 * (0.99 * 0.5 - 0.2).
                             StepCase{
                                 "PlainMove", {{9, {0.1, 0.3, 0.5, 0.2, 0.4}}}, {0.5, 0.7}, actRight, 0.2295, 9, false},
                             // Greedy Stop on the row's own best: 0.6 + 0.1 * (0.99 * 0.6 - 0.6).
                             StepCase{"GreedyStop", {{8, {0.1, 0.2, 0.3, 0.2, 0.6}}}, {0.2}, actStop, 0.5994, 8, false},
                             // Five equal weights: greedy takes Stop, weighted with u2 = 0.9 too.
                             StepCase{"GreedyTieIsStop", {}, {0.49}, actStop, 0.1998, 8, false},
                             StepCase{"WeightedStop", {}, {0.5, 0.9}, actStop, 0.1998, 8, false},
                             // A weighted step on a row with a weight below zero: no
                             // distribution, so an integer draw picks one of the four moves
                             // evenly, here Left, a bump.
                             StepCase{"WeightBelowZeroDrawsAMoveEvenly",
                                      {{8, {-1, 0.1, 0.1, 0.1, 0.1}}},
                                      {0.7},
                                      actLeft,
                                      0.1 + 0.1 * ((-0.5 + 0.099) - 0.1),
                                      8,
                                      false,
                                      {actLeft}}),
                         NameOfCase{});

// A weighted step on a row of zeros, which is no distribution, draws one of
// the four moves evenly instead of the weighted rule's Down.
TEST(TrainerStep, AWeightedStepOnAZeroRowDrawsAMoveEvenly)
{
    auto world = std::make_unique<World>();
    LoadAscii(*world, {"######", "#C...#", "#M...#", "######"});
    FillTable(world->Tables.CatTable, 0.2);
    SetRow(world->Tables.CatTable, 8, {0.1, 0.1, 0.1, 0.5, 0.1}); // greedy: Right
    SetRow(world->Tables.CatTable, 9, {0, 0, 0, 0, 0});
    ScriptedRandom random;
    random.reals = {0.2, 0.7};
    random.integers = {actRight};
    Trainer trainer(*world, random);
    ASSERT_FALSE(trainer.Begin());
    trainer.Run(2);
    EXPECT_EQ(trainer.CurrentState(), 10);
    EXPECT_NEAR(world->Tables.CatTable[9][actRight], 0.1 * 0.99 * 0.2, 1e-12);
    EXPECT_EQ(world->Tables.CatTable[9][actDown], 0);
    EXPECT_EQ(random.draws, (std::vector<std::string>{"u", "u", "i4"}));
}

// A step off the board is a bump: the cat stays, no row outside the board.
TEST(TrainerStep, AStepOffTheBoardIsABump)
{
    auto world = std::make_unique<World>();
    LoadAscii(*world, {"C.M"});
    FillTable(world->Tables.CatTable, 0.2);
    ScriptedRandom random;
    random.reals = {0.5, 0.5}; // Up
    Trainer trainer(*world, random);
    ASSERT_FALSE(trainer.Begin());
    trainer.Run(1);
    EXPECT_EQ(trainer.CurrentState(), 1);
    EXPECT_NEAR(world->Tables.CatTable[1][actUp], 0.1498, 1e-12);
    EXPECT_EQ(world->Tables.CatTable[0][actUp], 0.2);
}

// An update that overflows stops the run with the platform's text and
// leaves that weight as it was; the step before it stays learned.
TEST(TrainerStep, AnOverflowingUpdateThrowsAndKeepsTheWeight)
{
    auto world = std::make_unique<World>();
    LoadAscii(*world, {"######", "#C...#", "#M...#", "######"});
    FillTable(world->Tables.CatTable, 0.0);
    SetRow(world->Tables.CatTable, 8, {0, 0, 0, 0.5, 0});           // greedy: Right
    SetRow(world->Tables.CatTable, 9, {-1e308, 0, 0, -0.7e308, 0}); // no distribution
    SetRow(world->Tables.CatTable, 10, {1.7e308, 0, 0, 0, 0});
    ScriptedRandom random;
    random.reals = {0.2, 0.7};
    random.integers = {actRight};
    Trainer trainer(*world, random);
    ASSERT_FALSE(trainer.Begin());
    try {
        trainer.Run(10);
        ADD_FAILURE() << "no overflow";
    } catch (const EOverflow& e) {
        EXPECT_STREQ(e.what(), "Floating point overflow");
    }
    EXPECT_EQ(world->Tables.CatTable[9][actRight], -0.7e308);
    EXPECT_NEAR(world->Tables.CatTable[8][actRight], 0.45, 1e-12);
}

// Tables whose rows are no distribution learn like any other: a table of
// zeros (the textbook's start) and one of weights all below zero. Every
// episode reaches the mouse well before the step limit.
class TrainerOddTableTest : public testing::TestWithParam<double> {};

TEST_P(TrainerOddTableTest, LearnsWithoutHittingTheStepLimit)
{
    auto world = std::make_unique<World>();
    LoadAscii(*world, BorderedBoard(20, 15, 2, 2, 19, 14));
    FillTable(world->Tables.CatTable, GetParam());
    Xoshiro256 random{3};
    Trainer trainer(*world, random);
    ASSERT_FALSE(trainer.Begin());
    while (!trainer.Finished())
        trainer.Run(std::int64_t(1) << 40);
    EXPECT_EQ(trainer.EpisodesCut(), 0);
    EXPECT_EQ(trainer.EpisodesDone(), Trainer::EpisodesPerRun);
    const std::int64_t last = trainer.EpisodeSteps().back();
    EXPECT_LT(last, 10 * 34) << "the last episode took " << last << " steps";
}

INSTANTIATE_TEST_SUITE_P(Tables, TrainerOddTableTest, testing::Values(0.0, -0.01, -3.0), [](const auto& info) {
    return info.param == 0 ? std::string("Zeros") : "AllBelowZero" + std::to_string(info.index);
});

// --- Before the run ---

struct TrainerRefusal {
    const char* name;
    std::vector<std::string> maze;
    const char* message;
};

void PrintTo(const TrainerRefusal& c, std::ostream* os) { *os << c.name; }

class TrainerRefusalTest : public testing::TestWithParam<TrainerRefusal> {};

// Nothing to hunt, or nothing that can reach it: a message, and not a weight,
// a position or a random draw changes.
TEST_P(TrainerRefusalTest, SaysSoAndChangesNothing)
{
    const TrainerRefusal c = GetParam();
    auto world = std::make_unique<World>();
    LoadAscii(*world, c.maze);
    FillTable(world->Tables.CatTable, 0.2);
    world->Robots.MouseX = world->Robots.MouseY = world->Robots.CatX = world->Robots.CatY = 9;
    auto before = std::make_unique<World>(*world);
    ScriptedRandom random;
    ScriptedUi ui;
    RunTraining(*world, random, ui);
    EXPECT_EQ(ui.messages, std::vector<std::string>{c.message});
    EXPECT_TRUE(random.draws.empty());
    EXPECT_TRUE(SameBytes(before->Tables.CatTable, world->Tables.CatTable));
    EXPECT_TRUE(SameRecord(*before, *world));
    EXPECT_EQ(world->Robots.CatX, 9);
    EXPECT_EQ(world->Robots.MouseY, 9);
}

INSTANTIATE_TEST_SUITE_P(
    Mazes, TrainerRefusalTest,
    testing::Values(
        TrainerRefusal{"NoMouse", {"#####", "#C..#", "#####"}, "Q-Learn needs a mouse and a cat on the maze."},
        TrainerRefusal{"NoCat", {"#####", "#..M#", "#####"}, "Q-Learn needs a mouse and a cat on the maze."},
        TrainerRefusal{"MouseWalledOff",
                       {"######", "#C.#M#", "#..###", "######"},
                       "The cat cannot reach the mouse through the walls: nothing was learned."},
        TrainerRefusal{"MouseBeyondTheEdge",
                       {"C.#.", "..#M"},
                       "The cat cannot reach the mouse through the walls: nothing was learned."}),
    NameOfCase{});

// With no maze the first conversion of a state divides by zero.
TEST(Trainer, WithoutAMazeIsADivisionByZeroAndChangesNothing)
{
    auto world = std::make_unique<World>();
    FillTable(world->Tables.CatTable, 0.2);
    ScriptedRandom random;
    ScriptedUi ui;
    try {
        RunTraining(*world, random, ui);
        ADD_FAILURE() << "no error";
    } catch (const EDivByZero& e) {
        EXPECT_STREQ(e.what(), "Division by zero");
    }
    EXPECT_EQ(world->Tables.CatTable[1][0], 0.2);
    EXPECT_TRUE(random.draws.empty());
}

// A board with more cells than the tables have rows is not trained on.
TEST(Trainer, ABoardBeyondTheTablesIsRefused)
{
    auto world = std::make_unique<World>();
    LoadAscii(*world, BorderedBoard(70, 70, 2, 2, 69, 69));
    ScriptedRandom random;
    Trainer trainer(*world, random);
    EXPECT_EQ(trainer.Begin(), "Q-Learn needs a maze of 1 to 3500 cells.");
}

// Each run trains on a copy of the live maze taken at its start: later
// changes to the maze do not reach it.
TEST(Trainer, TakesTheLiveMazeIntoTheWorkingCopyAndKeepsItsSnapshot)
{
    auto world = std::make_unique<World>();
    LoadAscii(*world, {"#####", "#C..#", "#..M#", "#####"});
    PutCode(*world, 2, 3, cellWall);
    world->Robots.CatX = world->Robots.CatY = 0;
    Xoshiro256 random{1};
    Trainer trainer(*world, random);
    ASSERT_FALSE(trainer.Begin());
    EXPECT_TRUE(SameBytes(trainer.TrainedMaze(), TerrainOf(*MazeRecordOf(*world))));
    EXPECT_EQ(world->Robots.CatX, 2);
    EXPECT_EQ(world->Robots.CatY, 2);
    const std::int32_t cat = trainer.StartState();
    EXPECT_EQ(trainer.Board().Next(cat, actRight), cat + 1);
    EXPECT_EQ(trainer.Board().Next(cat, actDown), cat);

    PutCode(*world, 3, 2, cellWall);
    EXPECT_EQ(trainer.Board().Next(cat, actRight), cat + 1);
}

// --- The run ---

// 2000 episodes from the cat's cell, at least one step each; the mouse's
// table is not touched; slices of any size learn what one call learns.
TEST(Trainer, ARunIs2000EpisodesAndSlicesLearnTheSame)
{
    auto whole = std::make_unique<World>();
    LoadAscii(*whole, {"#######", "#C....#", "#.##..#", "#....M#", "#######"});
    Xoshiro256 seeding{3};
    SeedTables(*whole, seeding, ResetChoice::Both);
    auto sliced = std::make_unique<World>(*whole);
    auto before = std::make_unique<World>(*whole);

    Xoshiro256 randomA{11}, randomB{11};
    Trainer a(*whole, randomA);
    ASSERT_FALSE(a.Begin());
    while (!a.Finished())
        a.Run(std::int64_t(1) << 40);
    Trainer b(*sliced, randomB);
    ASSERT_FALSE(b.Begin());
    while (!b.Finished())
        b.Run(7);

    EXPECT_EQ(a.EpisodesDone(), 2000);
    ASSERT_EQ(a.EpisodeSteps().size(), 2000u);
    for (const std::int64_t steps : a.EpisodeSteps())
        EXPECT_GE(steps, 1);
    EXPECT_EQ(a.EpisodeSteps(), b.EpisodeSteps());
    EXPECT_TRUE(SameBytes(whole->Tables.CatTable, sliced->Tables.CatTable));
    EXPECT_TRUE(SameBytes(whole->Tables.MouseTable, before->Tables.MouseTable));
    EXPECT_EQ(a.EpisodesCut(), 0);
}

// Cancel ends the run between two steps; what was learned stays.
TEST(Trainer, CancelEndsTheRunKeepingWhatWasLearned)
{
    auto world = std::make_unique<World>();
    LoadAscii(*world, BorderedBoard(12, 8, 2, 2, 11, 7));
    FillTable(world->Tables.CatTable, 0.2);
    auto before = std::make_unique<World>(*world);
    Xoshiro256 random{4};
    Trainer trainer(*world, random);
    ASSERT_FALSE(trainer.Begin());
    while (trainer.EpisodesDone() < 5)
        trainer.Run(1);
    trainer.Cancel();
    EXPECT_EQ(trainer.Run(1000), 0);
    EXPECT_TRUE(trainer.Finished());
    EXPECT_EQ(trainer.EpisodesDone(), 5);
    EXPECT_FALSE(SameBytes(world->Tables.CatTable, before->Tables.CatTable));
}

// A table edited into a trap (Stop alone weighs anything, so both rules
// choose it and the cat stands still for ever): every episode ends at the
// step limit, 10,000 steps per cell, and the one message after the run
// counts them.
TEST(Trainer, EpisodesCaughtInATrapEndAtTheStepLimitAndAreCounted)
{
    auto world = std::make_unique<World>();
    LoadAscii(*world, {"CM"});
    SetRow(world->Tables.CatTable, 1, {0, 0, 0, 0, 1});
    Xoshiro256 random{2};
    Trainer trainer(*world, random, 3);
    ASSERT_FALSE(trainer.Begin());
    while (!trainer.Finished())
        trainer.Run(std::int64_t(1) << 40);
    EXPECT_EQ(trainer.EpisodesCut(), 3);
    EXPECT_EQ(trainer.EpisodeSteps(), (std::vector<std::int64_t>{20000, 20000, 20000}));
    EXPECT_EQ(trainer.LimitMessage(),
              "3 of 3 episodes ended at the step limit of 20000 steps before the cat reached the mouse.");
}

// In a dead end whose moves have all fallen below zero (as a run can leave it
// for the next, once walls or the mouse moved), Stop is the greedy choice and
// matches no weighted comparison; were it kept on the weighted steps too, the
// cat would stand there to the step limit, episode after episode, for hours.
// Stop is never kept; the cat walks out.
TEST(Trainer, ADeadEndWhoseMovesAllFellBelowZeroDoesNotHoldTheCat)
{
    auto world = std::make_unique<World>();
    LoadAscii(*world, {"#######", "#M....#", "#####.#", "#####C#", "#######"});
    FillTable(world->Tables.CatTable, 0.2);
    const int deadEnd = StateOf(world->Maze, 6, 4);
    SetRow(world->Tables.CatTable, deadEnd, {-0.5, -0.5, -0.02, -0.5, 1e-300}); // greedy: Stop; weighted: no match
    Xoshiro256 random{5};
    Trainer trainer(*world, random, 20);
    ASSERT_FALSE(trainer.Begin());
    ASSERT_EQ(trainer.StartState(), deadEnd);

    while (!trainer.Finished())
        trainer.Run(std::int64_t(1) << 40);

    EXPECT_EQ(trainer.EpisodesCut(), 0);
    EXPECT_FALSE(trainer.LimitMessage());
}

// Walls drawn after the maze was made are in the working copy the run
// takes, so the greedy cat goes round them instead of into them.
TEST(Trainer, WallsDrawnAfterTheMazeWasMadeAreLearned)
{
    auto world = std::make_unique<World>();
    LoadAscii(*world, BorderedBoard(20, 12, 2, 6, 19, 6)); // the working copy has no inner walls
    for (int y = 2; y <= 9; ++y)
        PutCode(*world, 10, y, cellWall); // drawn by clicks since
    Xoshiro256 random{9};
    SeedTables(*world, random, ResetChoice::Both);
    ScriptedUi ui;
    RunTraining(*world, random, ui);
    EXPECT_TRUE(ui.messages.empty());
    const int shortest = 17 + 4 + 4; // down to the gap below the wall and back up
    ASSERT_EQ(ShortestPathLength(world->Maze, 2, 6, 19, 6), shortest);
    const int ticks = GreedyChaseTicks(*world, 3 * shortest);
    EXPECT_GT(ticks, 0) << "the greedy cat never arrives";
    EXPECT_LE(ticks * 2, shortest * 3);
}

// --- The point of it all ---

struct HuntCase {
    const char* name;
    std::vector<std::string> maze;
    int runs;
    std::uint64_t seed;
};

void PrintTo(const HuntCase& c, std::ostream* os) { *os << c.name; }

class TrainerHuntTest : public testing::TestWithParam<HuntCase> {};

// After the runs the greedy smart cat of the chase reaches the mouse within
// 1.5 times the shortest path's ticks (the older rule left a cat that bumped
// one wall for ever).
TEST_P(TrainerHuntTest, TheGreedyCatReachesTheMouseNearlyTheShortestWay)
{
    const HuntCase c = GetParam();
    auto world = std::make_unique<World>();
    LoadAscii(*world, c.maze);
    Xoshiro256 random{c.seed};
    SeedTables(*world, random, ResetChoice::Both);
    for (int run = 0; run < c.runs; ++run) {
        ScriptedUi ui;
        RunTraining(*world, random, ui);
        ASSERT_TRUE(ui.messages.empty()) << ui.messages.front();
    }
    const std::optional<int> shortest = ShortestPathLength(world->Maze, world->Robots.CatX, world->Robots.CatY,
                                                           world->Robots.MouseX, world->Robots.MouseY);
    ASSERT_TRUE(shortest);
    const int ticks = GreedyChaseTicks(*world, 10 * *shortest);
    EXPECT_GT(ticks, 0) << "the greedy cat never arrives";
    EXPECT_LE(2 * ticks, 3 * *shortest) << ticks << " ticks for a shortest path of " << *shortest;
}

const std::vector<std::string> kInnerWalls = {
    "###################################", "#C................................#", "#.................................#",
    "#.................................#", "#.................................#", "#.....................######......#",
    "#.................................#", "#.................................#", "#......#######....................#",
    "#.................................#", "#.................................#", "#.................................#",
    "#.................................#", "#..................#..............#", "#..................#..............#",
    "#..................#..............#", "#..................#..............#", "#..................#.......#......#",
    "#..................#.......#......#", "#..........................#......#", "#..........................#......#",
    "#..........................#......#", "#.................................#", "#.................................#",
    "#.................................#", "#................................M#", "###################################",
};

INSTANTIATE_TEST_SUITE_P(Mazes, TrainerHuntTest,
                         testing::Values(HuntCase{"Open35x27Seed1", BorderedBoard(35, 27, 2, 2, 34, 26), 1, 1},
                                         HuntCase{"Open35x27Seed2", BorderedBoard(35, 27, 3, 3, 33, 25), 1, 2},
                                         HuntCase{"InnerWalls35x27Seed3", kInnerWalls, 1, 3},
                                         HuntCase{"InnerWalls35x27Seed4", kInnerWalls, 1, 4},
                                         HuntCase{"Open70x50ThreeRunsSeed5", BorderedBoard(70, 50, 5, 5, 65, 46), 3, 5},
                                         HuntCase{"Open70x50FourRunsSeed6", BorderedBoard(70, 50, 5, 5, 65, 46), 4, 6}),
                         NameOfCase{});

} // namespace
