// SPDX-License-Identifier: GPL-3.0-or-later
// Plan in a world without chance: the values by the search from the mouse
// are those the sweeps alone find, on every plain example and on 100
// generated mazes, for rewards that make the best way a shortest one; and
// the one sweep after the search changes nothing. On a floor that slips the
// sweeps stop within their bound of the exact values.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "AsciiMaze.h"
#include "learn/LearnContext.h"
#include "learn/TrainingBoard.h"
#include "learn/ValueIteration.h"
#include "model/LessonWorld.h"
#include "model/MazeFile.h"
#include "model/MazeGenerator.h"
#include "model/PosixFileSystem.h"
#include "model/RandomSource.h"
#include "model/RecordCells.h"
#include "model/World.h"

namespace {

struct Rewards {
    const char* name;
    double goal, bump, step, gamma;
};

const Rewards kRewards[] = {
    {"Defaults", 1.0, -0.5, 0.0, 0.99},
    {"StepCosts", 1.0, -0.5, -0.04, 0.9},
    {"UndiscountedCost", 0.0, -1.0, -1.0, 1.0},
};

struct Cell {
    int x = 0, y = 0;
};

// Plans the maze's plain world both ways and compares the rows of every
// state; the search's sweeps must be one.
void ExpectSameValues(const Terrain& maze, Cell cat, Cell mouse)
{
    for (const Rewards& r : kRewards) {
        SCOPED_TRACE(r.name);
        const TrainingBoard board(maze, LessonWorld{}, mouse.x, mouse.y, cat.x, cat.y,
                                  StepRewards{r.goal, r.bump, r.step});
        auto searched = std::make_unique<TQTable>();
        auto swept = std::make_unique<TQTable>();
        const auto plan = [&](TQTable& table, ValueIteration::Way way) {
            LearnContext c;
            c.table = table.W;
            c.next = board.NextStates();
            c.goal = board.Goal();
            c.ends = board.EndStates();
            c.world = &board;
            c.cells = board.CellCount();
            c.gamma = r.gamma;
            c.goalReward = r.goal;
            c.bumpReward = r.bump;
            c.stepReward = r.step;
            return ValueIteration(c, way).Sweeps();
        };
        EXPECT_EQ(plan(*searched, ValueIteration::Way::Search), 1);
        plan(*swept, ValueIteration::Way::SweepsAlone);
        // The rows written once from the search are those the sweeps over
        // all of its cells write, byte for byte, the walls' rows included.
        auto checked = std::make_unique<TQTable>();
        EXPECT_EQ(plan(*checked, ValueIteration::Way::SearchThenSweeps), 1);
        // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison): every byte counts, a zero's sign and NaNs too.
        EXPECT_EQ(std::memcmp(searched.get(), checked.get(), sizeof(TQTable)), 0);
        int differing = 0;
        for (int s = 1; s <= board.CellCount(); ++s)
            for (int a = 0; a < ActionCount; ++a)
                differing += !(std::fabs(searched->W[s][a] - swept->W[s][a]) <= 1e-9);
        EXPECT_EQ(differing, 0);
    }
}

void FindRobots(const TMazeRecord& maze, Cell& cat, Cell& mouse)
{
    for (int x = 1; x <= maze.XSize; ++x)
        for (int y = 1; y <= maze.YSize; ++y) {
            if (maze.Cells[x][y] == cellCat)
                cat = {x, y};
            else if (maze.Cells[x][y] == cellMouse)
                mouse = {x, y};
        }
}

class PlanSearchExampleTest : public testing::TestWithParam<const char*> {};

TEST_P(PlanSearchExampleTest, TheSearchFindsTheSweepsValues)
{
    PosixFileSystem files;
    const std::unique_ptr<TMazeRecord> maze =
        ReadMazeFile(files, std::string(MAZORA_SOURCE_DIR) + "/examples/" + GetParam());
    ASSERT_TRUE(maze);
    Cell cat, mouse;
    FindRobots(*maze, cat, mouse);
    ASSERT_GT(mouse.x, 0);
    ExpectSameValues(TerrainOf(*maze), cat, mouse);
}

INSTANTIATE_TEST_SUITE_P(Examples, PlanSearchExampleTest,
                         testing::Values("blocking-maze.mzr", "dead-ends.mzr", "dyna-maze.mzr", "open-room.mzr",
                                         "random-70x50.mzr", "shortcut-maze.mzr", "two-rooms.mzr",
                                         "winding-corridor.mzr"));

struct GeneratedCase {
    int xs, ys, loops;
    std::uint64_t seed;
};
void PrintTo(const GeneratedCase& c, std::ostream* os)
{
    *os << c.xs << "x" << c.ys << " loops " << c.loops << " seed " << c.seed;
}

// 100 mazes: ten sizes up to the largest board, perfect and with loops,
// from fixed seeds; the cat at the top left, the mouse at the bottom right.
std::vector<GeneratedCase> GeneratedCases()
{
    const int sizes[][2] = {{5, 5},   {7, 9},   {11, 8},  {15, 11}, {21, 21},
                            {33, 33}, {35, 27}, {51, 41}, {69, 49}, {70, 50}};
    std::vector<GeneratedCase> cases;
    std::uint64_t seed = 101;
    for (const auto& size : sizes)
        for (const int loops : {0, 5, 10, 20, 40, 0, 5, 10, 20, 40})
            cases.push_back({size[0], size[1], loops, seed++});
    return cases;
}

class PlanSearchGeneratedTest : public testing::TestWithParam<GeneratedCase> {};

TEST_P(PlanSearchGeneratedTest, TheSearchFindsTheSweepsValues)
{
    const GeneratedCase& g = GetParam();
    World world;
    LoadAscii(world, BorderedBoard(g.xs, g.ys, 2, 2, g.xs - 1, g.ys - 1));
    Xoshiro256 random(g.seed);
    GenerateMaze(world, random, g.loops);
    const auto record = MazeRecordOf(world);
    Cell cat, mouse;
    FindRobots(*record, cat, mouse);
    ASSERT_GT(mouse.x, 0);
    ExpectSameValues(TerrainOf(*record), cat, mouse);
}

INSTANTIATE_TEST_SUITE_P(Mazes, PlanSearchGeneratedTest, testing::ValuesIn(GeneratedCases()));

// Costs so large that the values pass the largest double: the search
// leaves the planning to the sweeps, which throw EOverflow before writing
// any row, as they do on their own.
TEST(PlanSearchTest, ValuesPastTheLargestDoubleOverflowBeforeAnyRowIsWritten)
{
    World world;
    LoadAscii(world, {"C.....M"});
    const auto record = MazeRecordOf(world);
    const TrainingBoard board(TerrainOf(*record), LessonWorld{}, 7, 1, 1, 1, StepRewards{1.0, -1e308, -1e308});
    for (const ValueIteration::Way way : {ValueIteration::Way::Search, ValueIteration::Way::SearchThenSweeps}) {
        auto table = std::make_unique<TQTable>();
        LearnContext c;
        c.table = table->W;
        c.next = board.NextStates();
        c.goal = board.Goal();
        c.ends = board.EndStates();
        c.world = &board;
        c.cells = board.CellCount();
        c.gamma = 1.0;
        c.goalReward = 1.0;
        c.bumpReward = -1e308;
        c.stepReward = -1e308;
        EXPECT_THROW(ValueIteration(c, way), EOverflow);
        // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison): every byte counts, a zero's sign and NaNs too.
        EXPECT_EQ(std::memcmp(table.get(), std::make_unique<TQTable>().get(), sizeof(TQTable)), 0);
    }
}

// One more sweep of the planned values moves none by more than d; the
// exact values are then within d / (1 - gamma), which must be below 1e-10
// of the values' size (the sweeps' bound), for discounts up to 0.9999.
TEST(PlanSweepsTest, StopWithinTheirBoundOnAFloorThatSlips)
{
    for (const double gamma : {0.9, 0.99, 0.999, 0.9999}) {
        SCOPED_TRACE(gamma);
        World world;
        LoadAscii(world, BorderedBoard(15, 11, 2, 2, 14, 10));
        Xoshiro256 random(7);
        GenerateMaze(world, random, 20);
        const auto record = MazeRecordOf(world);
        Cell cat, mouse;
        FindRobots(*record, cat, mouse);
        LessonWorld lesson;
        lesson.slip = 0.2;
        const TrainingBoard board(TerrainOf(*record), lesson, mouse.x, mouse.y, cat.x, cat.y,
                                  StepRewards{1.0, -0.5, -0.01});
        auto table = std::make_unique<TQTable>();
        LearnContext c;
        c.table = table->W;
        c.next = board.NextStates();
        c.goal = board.Goal();
        c.ends = board.EndStates();
        c.world = &board;
        c.cells = board.CellCount();
        c.gamma = gamma;
        c.goalReward = 1.0;
        c.bumpReward = -0.5;
        c.stepReward = -0.01;
        ValueIteration plan(c);
        const auto value = [&](std::int32_t s) {
            double best = table->W[s][0];
            for (int a = 1; a < ActionCount; ++a)
                best = std::max(best, table->W[s][a]);
            return best;
        };
        double moved = 0, size = 0;
        for (std::int32_t s = 1; s <= board.CellCount(); ++s) {
            if (board.KindOf(s) == cellWall || board.Ends(s))
                continue;
            double best = 0;
            for (int a = 0; a < ActionCount; ++a) {
                WorldRules::Weighted outcomes[3];
                const int count = board.Outcomes(s, a, outcomes);
                double v = 0;
                for (int k = 0; k < count; ++k) {
                    const StepOutcome& o = outcomes[k].outcome;
                    v += outcomes[k].chance * (o.ends ? o.reward : o.reward + gamma * value(o.next));
                }
                best = a == 0 ? v : std::max(best, v);
            }
            moved = std::max(moved, std::fabs(best - value(s)));
            size = std::max(size, std::fabs(value(s)));
        }
        EXPECT_LE(moved / (1 - gamma), 1e-10 * (1 + size));
    }
}

} // namespace
