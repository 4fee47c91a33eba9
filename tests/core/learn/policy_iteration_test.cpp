// SPDX-License-Identifier: GPL-3.0-or-later
// Policy iteration: its sweeps and improvements on the hand-worked corridor,
// its arrows between improvements, and its values against Plan's on
// generated mazes and the shipped examples.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "AsciiMaze.h"
#include "TableHelpers.h"
#include "learn/LearnedSummary.h"
#include "learn/LearnerSettings.h"
#include "learn/LessonFile.h"
#include "learn/Trainer.h"
#include "learn/TrainingRun.h"
#include "model/MazeFile.h"
#include "model/MazeGenerator.h"
#include "model/Paths.h"
#include "model/StateNumbering.h"
#include "model/World.h"

namespace {

LearnerSettings Settings(LearnerKind kind)
{
    LearnerSettings settings = DefaultSettings(kind);
    settings.gamma = 0.9;
    settings.init = TableStart::Zero;
    return settings;
}

std::vector<std::uint8_t> Arrows(const World& world, int cells)
{
    std::vector<std::uint8_t> arrows;
    for (int s = 1; s <= cells; ++s)
        arrows.push_back(GreedyAction(world.Tables.CatTable[s]));
    return arrows;
}

// The corridor C..M: the cat stands (Stop) while its cell's action is Stop
// and walks once improvement 3 has turned it Right; the episode is 12 steps,
// 8 evaluation sweeps and 4 improvements, and an arrow changes only at a
// step that improved.
TEST(PolicyIteration, SweepsOneAStepAndTurnsArrowsOnlyAtImprovements)
{
    auto world = std::make_unique<World>();
    LoadAscii(*world, {"C..M"});
    Xoshiro256 random(1);
    Trainer trainer(*world, random, Settings(LearnerKind::PolicyIteration));
    ASSERT_FALSE(trainer.Begin());
    std::vector<std::uint8_t> arrows = Arrows(*world, 4);
    int improvements = 0;
    std::vector<std::int32_t> cells;
    while (!trainer.Finished()) {
        ASSERT_EQ(trainer.Run(1), 1);
        const PlanningCounts counts = *trainer.PolicyIterationCounts();
        const std::vector<std::uint8_t> now = Arrows(*world, 4);
        if (counts.improvements == improvements) {
            EXPECT_EQ(now, arrows) << "after " << counts.sweeps << " sweeps";
        }
        improvements = counts.improvements;
        arrows = now;
        cells.push_back(trainer.CurrentState());
    }
    const PlanningCounts counts = *trainer.PolicyIterationCounts();
    EXPECT_EQ(counts.sweeps, 8);
    EXPECT_EQ(counts.improvements, 4);
    EXPECT_TRUE(counts.stable);
    ASSERT_EQ(trainer.EpisodeSteps(), std::vector<std::int64_t>{12});
    // Nine steps standing at cell 1, then Right to 2, 3 and the mouse (the
    // next episode's start, 1).
    EXPECT_EQ(cells, (std::vector<std::int32_t>{1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 3, 1}));
    SummaryContext context;
    context.sweeps = counts.sweeps;
    context.improvements = counts.improvements;
    EXPECT_EQ(LearnedSummary(3, 3, LearnerKind::PolicyIteration, context),
              "The cat reaches the mouse in 3 steps (shortest 3); policy iteration took 8 sweeps and 4 improvements");
}

// The episode's end finishes the planning: with a step limit of 2 the table
// is Plan's all the same.
TEST(PolicyIteration, AnEpisodeCutShortFinishesThePlanning)
{
    auto world = std::make_unique<World>();
    LoadAscii(*world, {"C..M"});
    LearnerSettings settings = Settings(LearnerKind::PolicyIteration);
    settings.stepLimit = 2;
    Xoshiro256 random(1);
    Trainer trainer(*world, random, settings);
    ASSERT_FALSE(trainer.Begin());
    while (!trainer.Finished())
        trainer.Run(1000);
    EXPECT_TRUE(trainer.PolicyIterationCounts()->stable);
    EXPECT_NEAR(world->Tables.CatTable[1][actRight], 0.81, 1e-12);
    EXPECT_EQ(GreedyPathLength(*world), 3);
}

// Plan's table and policy iteration's, from the same start, agree on every
// row to a hair, and the greedy cat of policy iteration takes a shortest way
// (the world's best one in a lesson world: Plan's walk).
void ExpectPlansAgree(const World& start)
{
    auto plan = std::make_unique<World>(start);
    auto iteration = std::make_unique<World>(start);
    for (World* world : {plan.get(), iteration.get()}) {
        LearnerSettings settings =
            DefaultSettings(world == plan.get() ? LearnerKind::Plan : LearnerKind::PolicyIteration);
        Xoshiro256 random(7);
        Trainer trainer(*world, random, settings);
        ASSERT_FALSE(trainer.Begin());
        while (!trainer.Finished())
            trainer.Run(std::int64_t(1) << 40);
        if (world == iteration.get()) {
            EXPECT_TRUE(trainer.PolicyIterationCounts()->stable);
        }
    }
    const int cells = start.Maze.XSize * start.Maze.YSize;
    for (int s = 1; s <= cells; ++s)
        for (int a = 0; a < 5; ++a) {
            const double want = plan->Tables.CatTable[s][a];
            ASSERT_NEAR(iteration->Tables.CatTable[s][a], want, 1e-9 * (1 + std::fabs(want)))
                << "row " << s << ", entry " << a;
        }
    EXPECT_EQ(GreedyPathLength(*iteration), GreedyPathLength(*plan));
}

struct PolicyMaze {
    int xs, ys;
    std::uint64_t seed;
    int loopPercent;
};

class PolicyIterationMazeTest : public testing::TestWithParam<PolicyMaze> {};

TEST_P(PolicyIterationMazeTest, EndsWithPlansValues)
{
    const PolicyMaze m = GetParam();
    auto world = std::make_unique<World>();
    LoadAscii(*world, BorderedBoard(m.xs, m.ys, 2, 2, m.xs - 1, m.ys - 1));
    Xoshiro256 random(m.seed);
    GenerateMaze(*world, random, m.loopPercent);
    LocateRobots(*world);
    // A random start table: a first policy that walks into walls and loops.
    Xoshiro256 tables(m.seed + 1);
    for (int s = 0; s < TableRowCount; ++s)
        for (int a = 0; a < TableColumnCount; ++a)
            world->Tables.CatTable[s][a] = 0.01 * tables.Random();
    ExpectPlansAgree(*world);
}

INSTANTIATE_TEST_SUITE_P(Mazes, PolicyIterationMazeTest,
                         testing::Values(PolicyMaze{5, 5, 1, 0}, PolicyMaze{15, 11, 2, 8}, PolicyMaze{35, 27, 3, 30},
                                         PolicyMaze{70, 50, 4, 8}),
                         [](const auto& info) { return "Maze" + std::to_string(info.index); });

class PolicyIterationExampleTest : public testing::TestWithParam<std::string> {};

TEST_P(PolicyIterationExampleTest, EndsWithPlansValues)
{
    const std::string path = std::string(MAZORA_SOURCE_DIR) + "/examples/" + GetParam();
    auto world = std::make_unique<World>();
    if (path.ends_with(".mzl"))
        TakeLesson(*world, ReadLessonFile(RealFileSystem(), path));
    else
        TakeMazeRecord(*world, *ReadMazeFile(RealFileSystem(), path));
    ExpectPlansAgree(*world);
}

INSTANTIATE_TEST_SUITE_P(Examples, PolicyIterationExampleTest,
                         testing::Values("dead-ends.mzr", "dyna-maze.mzr", "open-room.mzr", "random-70x50.mzr",
                                         "two-rooms.mzr", "winding-corridor.mzr", "blocking-maze.mzr",
                                         "shortcut-maze.mzr", "cliff-walking.mzl", "windy-grid-world.mzl",
                                         "frozen-lake-4x4.mzl", "frozen-lake-8x8.mzl", "dyna-maze-lesson.mzl"),
                         [](const auto& info) {
                             std::string name;
                             for (const char c : info.param)
                                 if (std::isalnum(static_cast<unsigned char>(c)))
                                     name += c;
                             return name;
                         });

} // namespace
