// SPDX-License-Identifier: GPL-3.0-or-later
// Live training as fast as it can runs in slices of chunks of steps; after
// each slice the window shows what a run a step at a time shows after the
// same step: the Update panel's text, the status line and the board's marks
// (the cat, the trail and its fading, the explained step's cells).
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "AsciiMaze.h"
#include "commands/LiveTraining.h"
#include "model/RandomSource.h"
#include "model/World.h"

namespace {

const std::vector<std::string> kLiveSliceMaze = {"##########", "#C...#...#", "#.##.#.#.#", "#....#.#.#",
                                                 "#.####.#.#", "#......#M#", "##########"};

struct LiveSliceRun {
    std::unique_ptr<World> world = std::make_unique<World>();
    Xoshiro256 random{5};
    std::unique_ptr<LiveTraining> live;

    explicit LiveSliceRun(const LearnerSettings& settings)
    {
        LoadAscii(*world, kLiveSliceMaze);
        live = std::make_unique<LiveTraining>(*world, random);
        EXPECT_EQ(live->Begin(settings), std::nullopt);
    }
};

void ExpectSameLiveMarks(const LiveMarks& a, const LiveMarks& b)
{
    EXPECT_EQ(a.cat, b.cat);
    EXPECT_EQ(a.stepFrom, b.stepFrom);
    EXPECT_EQ(a.stepTo, b.stepTo);
    ASSERT_EQ(a.trail.size(), b.trail.size());
    for (std::size_t i = 0; i < a.trail.size(); ++i) {
        EXPECT_EQ(a.trail[i].state, b.trail[i].state) << i;
        EXPECT_EQ(a.trail[i].freshness, b.trail[i].freshness) << i;
    }
}

TEST(LiveSlices, ShowWhatTheStepByStepRunShows)
{
    for (const char* learner : {"q", "sarsa", "dyna-q", "sweep"}) {
        SCOPED_TRACE(learner);
        const LearnerSettings settings = *ParseLearnerSpec(learner).settings;
        LiveSliceRun fast(settings), slow(settings);
        RunBudget budget;
        budget.chunk = 1024; // the window's chunk between looks at the clock
        const std::int64_t slices[] = {5000, 1, 2500, 1024, 77};
        for (int round = 0; round < 10 && !fast.live->Finished(); ++round) {
            budget.steps = slices[round % 5];
            const std::int64_t ran = fast.live->RunFor(budget);
            for (std::int64_t k = 0; k < ran; ++k)
                ASSERT_EQ(slow.live->Step(), 1);
            EXPECT_EQ(fast.live->Explanation('.'), slow.live->Explanation('.')) << round;
            EXPECT_EQ(fast.live->StatusText(), slow.live->StatusText()) << round;
            ExpectSameLiveMarks(fast.live->Marks(true), slow.live->Marks(true));
        }
        EXPECT_GT(fast.live->EpisodesDone(), 0);
    }
}

} // namespace
