// SPDX-License-Identifier: GPL-3.0-or-later
// Every control learner by its defaults until learned on the textbook's Dyna
// maze (examples/dyna-maze.mzr, its own table to start from, as mazora-train
// --until-learned starts): it learns (or, on-policy, settles on one way) within the episodes
// docs/BEHAVIOUR.md gives for it (the most of seeds 1 to 5), seeds 1 to 3.
// First-visit Monte Carlo has no row: seed 2 neither learns nor settles
// within the cap of 100,000 episodes (half a second).
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "learn/LearnerSettings.h"
#include "learn/Trainer.h"
#include "model/MazeFile.h"
#include "model/World.h"

namespace {

enum class DynaMazeEnd { Learned, Settled };

struct DynaMazeRow {
    const char* name;
    const char* spec;
    DynaMazeEnd end;
    int withinEpisodes; // each of seeds 1..3
};

void PrintTo(const DynaMazeRow& row, std::ostream* os) { *os << row.spec; }

class DynaMazeLearnerTest : public testing::TestWithParam<DynaMazeRow> {};

TEST_P(DynaMazeLearnerTest, LearnsWithinItsDocumentedEpisodes)
{
    const DynaMazeRow row = GetParam();
    const ParsedLearner parsed = ParseLearnerSpec(row.spec);
    ASSERT_TRUE(parsed.settings) << parsed.error;
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
        auto world = std::make_unique<World>();
        TakeMazeRecord(*world, *ReadMazeFile(RealFileSystem(), MAZORA_SOURCE_DIR "/examples/dyna-maze.mzr"));
        LearnerSettings settings = *parsed.settings;
        settings.untilLearned = true;
        Xoshiro256 random(seed);
        Trainer trainer(*world, random, settings);
        ASSERT_FALSE(trainer.Begin());
        while (!trainer.Finished())
            trainer.Run(std::int64_t(1) << 40);
        const bool ended = row.end == DynaMazeEnd::Learned ? trainer.Learned() : trainer.Learned() || trainer.Settled();
        EXPECT_TRUE(ended) << "seed " << seed << ": neither after " << trainer.EpisodesDone() << " episodes";
        EXPECT_LE(trainer.EpisodesDone(), row.withinEpisodes) << "seed " << seed;
    }
}

// The name of a row for the test's name.
struct DynaMazeRowName {
    std::string operator()(const testing::TestParamInfo<DynaMazeRow>& info) const { return info.param.name; }
};

INSTANTIATE_TEST_SUITE_P(
    ByDefaults, DynaMazeLearnerTest,
    testing::Values(DynaMazeRow{"QLearning", "q", DynaMazeEnd::Learned, 75},
                    DynaMazeRow{"Sarsa", "sarsa", DynaMazeEnd::Learned, 110},
                    DynaMazeRow{"ExpectedSarsa", "expected-sarsa", DynaMazeEnd::Learned, 79},
                    DynaMazeRow{"DoubleQ", "double-q", DynaMazeEnd::Learned, 143},
                    DynaMazeRow{"DynaQ", "dyna-q", DynaMazeEnd::Learned, 10},
                    DynaMazeRow{"DynaQPlus", "dyna-q-plus", DynaMazeEnd::Learned, 8},
                    DynaMazeRow{"Sweep", "sweep", DynaMazeEnd::Learned, 2},
                    DynaMazeRow{"Plan", "plan", DynaMazeEnd::Learned, 1},
                    DynaMazeRow{"PolicyIteration", "policy-iteration", DynaMazeEnd::Learned, 1},
                    DynaMazeRow{"NStepSarsa", "nstep-sarsa", DynaMazeEnd::Settled, 2000},
                    DynaMazeRow{"NStepExpectedSarsa", "nstep-expected-sarsa", DynaMazeEnd::Settled, 2000},
                    DynaMazeRow{"TreeBackup", "tree-backup", DynaMazeEnd::Learned, 1365},
                    DynaMazeRow{"SarsaLambdaAccumulating", "sarsa-lambda", DynaMazeEnd::Settled, 2000},
                    DynaMazeRow{"SarsaLambdaReplacing", "sarsa-lambda:trace=replacing", DynaMazeEnd::Settled, 2271},
                    DynaMazeRow{"SarsaLambdaDutch", "sarsa-lambda:trace=dutch", DynaMazeEnd::Settled, 2000},
                    DynaMazeRow{"QLambda", "q-lambda", DynaMazeEnd::Learned, 8808},
                    DynaMazeRow{"MonteCarloEveryVisit", "monte-carlo:visit=every", DynaMazeEnd::Settled, 22096},
                    DynaMazeRow{"MonteCarloExploringStarts", "monte-carlo:start=exploring", DynaMazeEnd::Settled,
                                56890},
                    DynaMazeRow{"Reinforce", "reinforce", DynaMazeEnd::Learned, 555},
                    DynaMazeRow{"ActorCritic", "actor-critic", DynaMazeEnd::Learned, 73}),
    DynaMazeRowName{});

} // namespace
