// SPDX-License-Identifier: GPL-3.0-or-later
// The training run that every way to train drives: slices of steps, of time
// and to an episode's end give the run to the end, Cancel keeps what ran, the
// progress counts, refusals and overflows.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "AsciiMaze.h"
#include "CaseNames.h"
#include "FileBytes.h"
#include "ScriptedRandom.h"
#include "TableHelpers.h"
#include "learn/LearnerComparison.h"
#include "learn/LearnerSettings.h"
#include "learn/Trainer.h"
#include "learn/TrainingRun.h"
#include "model/Clock.h"
#include "model/Errors.h"
#include "model/RandomSource.h"
#include "model/World.h"

namespace {

using namespace std::chrono_literals;

// A clock that moves on by a millisecond at every reading.
class TickingClock final : public Clock {
public:
    std::int64_t Nanoseconds() const override
    {
        now_ += 1'000'000;
        return now_;
    }

private:
    mutable std::int64_t now_ = 0;
};

// A winding 9 x 7 maze; its shortest way is 10 steps.
const std::vector<std::string> kWinding = {"#########", "#C..#...#", "#.#.#.#.#", "#.#...#.#",
                                           "#.#####.#", "#......M#", "#########"};

LearnerSettings Episodes(LearnerKind kind, int episodes)
{
    LearnerSettings settings = DefaultSettings(kind);
    settings.episodes = episodes;
    return settings;
}

// The world and its random source for one run, seeded alike for each.
struct RunWorld {
    explicit RunWorld(std::uint64_t seed = 5) : random(seed)
    {
        LoadAscii(*world, kWinding);
        FillTable(world->Tables.CatTable, 0.2);
    }
    std::unique_ptr<World> world = std::make_unique<World>();
    Xoshiro256 random;
};

struct Outcome {
    std::vector<std::int64_t> episodeSteps;
    std::int64_t steps = 0;
    std::unique_ptr<TQTable> table;
};

// Runs a fresh run of 'settings' to its end, a slice of 'slice' at a time,
// and checks that each slice's steps add up to the progress.
Outcome RunInSlices(const LearnerSettings& settings, const std::function<RunBudget()>& slice)
{
    RunWorld w;
    TrainingRun run(*w.world, w.random, settings);
    EXPECT_FALSE(run.Begin());
    std::int64_t total = 0;
    while (!run.Done()) {
        const std::int64_t ran = run.RunFor(slice());
        EXPECT_GT(ran, 0);
        total += ran;
        EXPECT_EQ(run.Progress().steps, total);
        EXPECT_EQ(std::size_t(run.Progress().episodesDone), run.trainer().EpisodeSteps().size());
    }
    EXPECT_TRUE(run.Finished());
    EXPECT_FALSE(run.Cancelled());
    return Outcome{run.trainer().EpisodeSteps(), total, std::make_unique<TQTable>(w.world->Tables.CatTable)};
}

struct SliceCase {
    const char* name;
    LearnerKind kind;
    std::function<RunBudget(const Clock&)> slice;
};

class TrainingRunSliceTest : public testing::TestWithParam<SliceCase> {};

// However the run is sliced, it is the run to the end with the same seed:
// the same table to the last bit, the same episodes.
TEST_P(TrainingRunSliceTest, GivesTheRunToTheEnd)
{
    const SliceCase& c = GetParam();
    const LearnerSettings settings = Episodes(c.kind, 60);
    const Outcome whole = RunInSlices(settings, [] { return RunBudget{}; });
    ASSERT_EQ(whole.episodeSteps.size(), std::size_t(60));
    const TickingClock clock;
    const Outcome sliced = RunInSlices(settings, [&] { return c.slice(clock); });
    EXPECT_EQ(sliced.episodeSteps, whole.episodeSteps);
    EXPECT_EQ(sliced.steps, whole.steps);
    EXPECT_TRUE(SameBytes(*sliced.table, *whole.table));
}

RunBudget ToEpisodeEnd(std::int64_t steps)
{
    RunBudget budget = RunBudget::Steps(steps);
    budget.toEpisodeEnd = true;
    return budget;
}

INSTANTIATE_TEST_SUITE_P(
    Slices, TrainingRunSliceTest,
    testing::Values(SliceCase{"OneStep", LearnerKind::QLearning, [](const Clock&) { return RunBudget::Steps(1); }},
                    SliceCase{"SevenSteps", LearnerKind::QLearning, [](const Clock&) { return RunBudget::Steps(7); }},
                    SliceCase{"TimeOfThreeChunks", LearnerKind::QLearning,
                              [](const Clock& clock) { return RunBudget::Time(clock, 3ms, 13); }},
                    SliceCase{"ToEachEpisodesEnd", LearnerKind::QLearning,
                              [](const Clock&) { return ToEpisodeEnd(RunBudget::NoLimit); }},
                    SliceCase{"DynaQSevenSteps", LearnerKind::DynaQ, [](const Clock&) { return RunBudget::Steps(7); }},
                    SliceCase{"SarsaTime", LearnerKind::Sarsa,
                              [](const Clock& clock) { return RunBudget::Time(clock, 2ms, 50); }}),
    NameOfCase{});

// A time budget is read after each chunk: the slice ends with the chunk
// during which the time ran out, and never runs more steps than its budget.
TEST(TrainingRun, ATimedSliceEndsWithTheChunkThatSpentItsTime)
{
    RunWorld w;
    TrainingRun run(*w.world, w.random, Episodes(LearnerKind::QLearning, 60));
    ASSERT_FALSE(run.Begin());
    const TickingClock clock; // read once at the start, once after each chunk
    EXPECT_EQ(run.RunFor(RunBudget::Time(clock, 3ms, 10)), 30);
    RunBudget fewer = RunBudget::Time(clock, 3ms, 10);
    fewer.steps = 25;
    EXPECT_EQ(run.RunFor(fewer), 25);
    EXPECT_EQ(run.RunFor(RunBudget::Steps(0)), 0);
    EXPECT_EQ(run.Progress().steps, 55);
}

// To an episode's end: the slice ends where the episode does.
TEST(TrainingRun, ASliceToTheEpisodesEndEndsWithTheEpisode)
{
    RunWorld w;
    TrainingRun run(*w.world, w.random, Episodes(LearnerKind::QLearning, 60));
    ASSERT_FALSE(run.Begin());
    const std::int64_t ran = run.RunFor(ToEpisodeEnd(RunBudget::NoLimit));
    EXPECT_EQ(run.Progress().episodesDone, 1);
    ASSERT_EQ(run.trainer().EpisodeSteps().size(), std::size_t(1));
    EXPECT_EQ(run.trainer().EpisodeSteps()[0], ran);
}

// Cancel between two slices ends the run there: what ran stays in the
// world's table, exactly as far as a run of as many steps takes it, and no
// later slice runs a step. The status line says how many episodes ran.
TEST(TrainingRun, CancelStopsBetweenSlicesAndKeepsWhatRan)
{
    RunWorld w;
    TrainingRun run(*w.world, w.random, Episodes(LearnerKind::QLearning, 60));
    ASSERT_FALSE(run.Begin());
    for (int slice = 0; slice < 3; ++slice)
        ASSERT_EQ(run.RunFor(RunBudget::Steps(700)), 700);
    run.Cancel();
    EXPECT_TRUE(run.Done());
    EXPECT_TRUE(run.Cancelled());
    EXPECT_FALSE(run.Finished());
    const auto cancelledTable = std::make_unique<TQTable>(w.world->Tables.CatTable);
    EXPECT_EQ(run.RunFor(RunBudget{}), 0);
    EXPECT_TRUE(SameBytes(w.world->Tables.CatTable, *cancelledTable));
    const int episodes = run.Progress().episodesDone;
    EXPECT_LT(episodes, 60);
    EXPECT_EQ(run.Summary(), "Training cancelled after " + std::to_string(episodes) + " of 60 episodes");

    RunWorld same;
    TrainingRun straight(*same.world, same.random, Episodes(LearnerKind::QLearning, 60));
    ASSERT_FALSE(straight.Begin());
    ASSERT_EQ(straight.RunFor(RunBudget::Steps(2100)), 2100);
    EXPECT_TRUE(SameBytes(same.world->Tables.CatTable, *cancelledTable));
    EXPECT_EQ(straight.Progress().episodesDone, episodes);
}

// The progress counts the episodes of the settings, those done and the
// steps; at the end the status line says what the cat learned.
TEST(TrainingRun, ProgressCountsEpisodesAndStepsToTheEnd)
{
    RunWorld w;
    TrainingRun run(*w.world, w.random, Episodes(LearnerKind::QLearning, 40));
    EXPECT_FALSE(run.Began());
    EXPECT_FALSE(run.Done());
    ASSERT_FALSE(run.Begin());
    EXPECT_EQ(run.Progress().episodes, 40);
    EXPECT_EQ(run.Progress().episodesDone, 0);
    EXPECT_EQ(run.Progress().steps, 0);
    const std::int64_t ran = run.RunToEnd();
    EXPECT_TRUE(run.Finished());
    EXPECT_EQ(run.Progress().episodesDone, 40);
    EXPECT_EQ(run.Progress().steps, ran);
    EXPECT_EQ(run.Progress().steps, run.trainer().TotalSteps());
    EXPECT_EQ(run.Summary().rfind("The cat ", 0), 0u) << run.Summary();
    EXPECT_NE(run.Summary().find("(shortest 10)"), std::string::npos) << run.Summary();
}

// Nothing to train on: the refusal, and a run that never runs.
TEST(TrainingRun, ARefusedRunRunsNothing)
{
    auto world = std::make_unique<World>();
    LoadAscii(*world, {"#####", "#C..#", "#####"});
    FillTable(world->Tables.CatTable, 0.2);
    Xoshiro256 random(1);
    TrainingRun run(*world, random, LearnerSettings{});
    EXPECT_EQ(run.Begin(), "Q-Learn needs a mouse and a cat on the maze.");
    EXPECT_FALSE(run.Began());
    EXPECT_FALSE(run.Done());
    EXPECT_EQ(run.RunFor(RunBudget{}), 0);
}

// Each command that trains refuses a maze without its robots in its own name.
TEST(TrainingRun, ARefusalNamesTheCommandThatAsked)
{
    for (const char* command : {"Train live", "Compare"}) {
        auto world = std::make_unique<World>();
        LoadAscii(*world, {"#####", "#..M#", "#####"});
        Xoshiro256 random(1);
        TrainingRun run(*world, random, LearnerSettings{});
        EXPECT_EQ(run.Begin(command), std::string(command) + " needs a mouse and a cat on the maze.");
        EXPECT_FALSE(run.Began());
    }
}

TEST(LearnerComparison, AMazeWithoutACatIsRefusedInTheAskersName)
{
    auto world = std::make_unique<World>();
    LoadAscii(*world, {"#####", "#..M#", "#####"});
    const std::vector<LearnerSettings> learners{LearnerSettings{}};
    const ComparisonResult asked = CompareLearners(*world, learners, 2, 1, nullptr, nullptr, "Compare");
    EXPECT_FALSE(asked.comparison.has_value());
    EXPECT_EQ(asked.error, "Compare needs a mouse and a cat on the maze.");
    EXPECT_EQ(CompareLearners(*world, learners, 2, 1).error, "Q-Learn needs a mouse and a cat on the maze.");
}

// An update that overflows ends the run: the error goes to whoever drives
// it, the run is done and failed, and no later slice runs.
TEST(TrainingRun, AnOverflowLeavesTheRunFailed)
{
    auto world = std::make_unique<World>();
    LoadAscii(*world, {"######", "#C...#", "#M...#", "######"});
    FillTable(world->Tables.CatTable, 0.0);
    SetRow(world->Tables.CatTable, 8, {0, 0, 0, 0.5, 0});
    SetRow(world->Tables.CatTable, 9, {-1e308, 0, 0, -0.7e308, 0});
    SetRow(world->Tables.CatTable, 10, {1.7e308, 0, 0, 0, 0});
    ScriptedRandom random;
    random.reals = {0.2, 0.7};
    random.integers = {actRight};
    TrainingRun run(*world, random, LearnerSettings{});
    ASSERT_FALSE(run.Begin());
    EXPECT_THROW(run.RunFor(RunBudget::Steps(10)), EOverflow);
    EXPECT_TRUE(run.Failed());
    EXPECT_TRUE(run.Done());
    EXPECT_FALSE(run.Finished());
    EXPECT_EQ(run.RunFor(RunBudget{}), 0);
}

} // namespace

namespace {

// A run until learned that its cap ended before the cat learned: the
// sentence advises a higher cap, not the box already ticked.
TEST(TrainingRun, ACappedRunUntilLearnedAdvisesAHigherCap)
{
    RunWorld w;
    LearnerSettings settings = DefaultSettings(LearnerKind::QLearning);
    settings.untilLearned = true;
    settings.cap = 1;
    settings.init = TableStart::Zero;
    settings.stepLimit = 3;
    TrainingRun run(*w.world, w.random, settings);
    ASSERT_FALSE(run.Begin());
    while (!run.Done())
        run.RunFor(RunBudget::Steps(1000));
    EXPECT_EQ(run.Summary(), "The cat does not reach the mouse yet (shortest 10): train again or raise the cap");
}

} // namespace
