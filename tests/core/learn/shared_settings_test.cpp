// SPDX-License-Identifier: GPL-3.0-or-later
// A fair comparison: the shared settings every learner trains under, its own
// keys kept, the full learner text a CSV keeps, the legend's short names and
// the smoothing of the curves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "learn/LearnerComparison.h"
#include "learn/LearnerSettings.h"
#include "learn/SharedSettings.h"

namespace {

// Parses one learner text for the tests. A text that fails to parse is reported as a test failure
// with the parser's own error, and default settings are returned, so the caller goes on with a
// usable value instead of reading an empty optional.
LearnerSettings Spec(const std::string& text)
{
    const ParsedLearner parsed = ParseLearnerSpec(text);
    EXPECT_TRUE(parsed.settings) << text << ": " << parsed.error;
    return parsed.settings.value_or(LearnerSettings{});
}

TEST(SharedSettings, TakeEverythingButTheKeysOfTheLearnersOwnMethod)
{
    // The shared values differ from the learner's own wherever both name a key (alpha 0.5 against
    // 0.7, gamma 1 against 0.9, episodes 500 against 30), so each check below shows which side
    // won.
    const LearnerSettings shared =
        Spec("sarsa:alpha=0.5,gamma=1,explore=epsilon,epsilon=0.1,goal=-1,bump=-1,step=-1,episodes=500,limit=77");
    const LearnerSettings own = Spec("dyna-q:alpha=0.7,gamma=0.9,planning=25,init=zero,episodes=30");
    const LearnerSettings s = UnderSharedSettings(own, shared);
    EXPECT_EQ(s.kind, LearnerKind::DynaQ);
    EXPECT_EQ(s.alpha, 0.5);
    EXPECT_EQ(s.gamma, 1);
    EXPECT_EQ(s.planning, 25);
    // The learner asked for init=zero and does not get it: where the table starts counts as
    // shared, unlike planning, which stays 25.
    EXPECT_EQ(s.init, TableStart::Table);
    EXPECT_EQ(s.episodes, 500);
    EXPECT_EQ(s.goal, -1);
    EXPECT_EQ(s.bump, -1);
    EXPECT_EQ(s.step, -1);
    EXPECT_EQ(s.stepLimit, 77);
    EXPECT_EQ(s.explore, Exploration::Epsilon);
    EXPECT_EQ(s.epsilon, 0.1);
    EXPECT_FALSE(CheckSettings(s));
}

TEST(SharedSettings, UntriedExplorationGoesOnlyToLearnersThatKeepAModel)
{
    // Untried exploration is written on a Dyna-Q text because that learner keeps a model. The two
    // fields set next must carry over even to a learner that cannot take the exploration.
    LearnerSettings shared = Spec("dyna-q:explore=untried");
    shared.untilLearned = true;
    shared.cap = 300;
    // Q-learning keeps no model, so it falls back on its own exploration, softmax with its
    // temperature of 2, while the rest of the shared settings still apply.
    const LearnerSettings q = UnderSharedSettings(Spec("q:explore=softmax,temperature=2"), shared);
    EXPECT_EQ(q.explore, Exploration::Softmax);
    EXPECT_EQ(q.temperature, 2);
    EXPECT_TRUE(q.untilLearned);
    EXPECT_EQ(q.cap, 300);
    EXPECT_FALSE(CheckSettings(q));
    EXPECT_EQ(UnderSharedSettings(Spec("sweep:explore=mixed"), shared).explore, Exploration::Untried);
}

TEST(SharedSettings, SayWhatTheyAre)
{
    // The whole sentence is compared, so it also pins the defaults the text does not name: alpha
    // 0.1, gamma 1 and the step limit of 10000.
    EXPECT_EQ(SharedSettingsText(Spec("sarsa:explore=epsilon,epsilon=0.1,goal=-1,bump=-1,step=-1,episodes=500")),
              "500 episodes, alpha 0.1, gamma 1, rewards goal -1, bump -1, step -1, exploration epsilon-greedy 0.1, "
              "step limit 10000 per cell");
    EXPECT_EQ(OwnSettingsText(Spec("dyna-q:planning=5")), "planning 5");
    EXPECT_EQ(OwnSettingsText(Spec("sarsa")), "");
    // The trace is written although the text gives only lambda, so an own key left at its default
    // is still told.
    EXPECT_EQ(OwnSettingsText(Spec("sarsa-lambda:lambda=0.8")), "lambda 0.8, trace accumulating");
    // The keys of its own method stay the learner's under shared settings.
    const LearnerSettings traces =
        UnderSharedSettings(Spec("sarsa-lambda:lambda=0.8,trace=dutch"), Spec("q:episodes=9,alpha=0.2"));
    EXPECT_EQ(traces.lambda, 0.8);
    EXPECT_EQ(traces.trace, TraceKind::Dutch);
    EXPECT_EQ(traces.episodes, 9);
    EXPECT_EQ(traces.alpha, 0.2);
}

// Every key written, and it reads back as the same settings.
TEST(FullLearnerSpec, WritesEveryKeyAndReadsBack)
{
    for (const char* text :
         {"q", "sarsa:alpha=0.5,gamma=1", "dyna-q:planning=50,init=zero,explore=untried",
          "sweep:explore=softmax,temperature=0.25,limit=9,cap=11", "nstep-sarsa:n=7",
          "sarsa-lambda:lambda=0.5,trace=replacing", "monte-carlo:visit=every", "dyna-q-plus:kappa=0.01"}) {
        const LearnerSettings s = Spec(text);
        const std::string full = FullLearnerSpec(s);
        // All thirteen keys must appear even where the learner has no use for them, such as
        // planning= for plain Q-learning. Keys of one method, such as n= or kappa=, are covered
        // only by the round trip below.
        for (const char* key : {"alpha=", "gamma=", "explore=", "epsilon=", "temperature=", "goal=", "bump=", "step=",
                                "episodes=", "planning=", "limit=", "cap=", "init="})
            EXPECT_NE(full.find(key), std::string::npos) << full << " lacks " << key;
        EXPECT_EQ(FormatLearnerSpec(Spec(full)), FormatLearnerSpec(s)) << full;
    }
}

// A table started at a value reads back at that value, not from the cat's table.
TEST(FullLearnerSpec, WritesTheValueEveryWeightStartsAt)
{
    for (const char* text : {"q:init=0.5", "td:n=3,init=-2", "mc-prediction:init=0.25,visit=every"}) {
        const LearnerSettings s = Spec(text);
        const LearnerSettings again = Spec(FullLearnerSpec(s));
        EXPECT_EQ(again.init, TableStart::Value) << text;
        // Exact equality is fair here: 0.5, -2 and 0.25 are all exact in binary.
        EXPECT_EQ(again.initValue, s.initValue) << text;
        EXPECT_EQ(FormatLearnerSpec(again), FormatLearnerSpec(s)) << text;
    }
}

TEST(ShortLearnerNames, AreTitlesUnlessOneLearnerComesTwice)
{
    const std::vector<LearnerSettings> two = {Spec("q"), Spec("sarsa:alpha=0.5")};
    EXPECT_EQ(ShortLearnerNames(two, {"q", "sarsa:alpha=0.5"}), (std::vector<std::string>{"Q-learning", "SARSA"}));
    // Only the learners that share a title fall back to their given texts. Dyna-Q comes once and
    // keeps its title beside them.
    const std::vector<LearnerSettings> twice = {Spec("q"), Spec("q:alpha=0.5"), Spec("dyna-q")};
    EXPECT_EQ(ShortLearnerNames(twice, {"q", "q:alpha=0.5", "dyna-q"}),
              (std::vector<std::string>{"q", "q:alpha=0.5", "Dyna-Q"}));
}

TEST(SmoothedComparison, IsTheMeanOfTheLastEpisodesUpToEach)
{
    Comparison c;
    c.curves.emplace_back();
    for (const double v : {4.0, 8.0, 0.0, 12.0})
        c.curves[0].rewards.push_back(EpisodeMean{v, v - 1, v + 1, 3});
    c.curves[0].episodes = c.curves[0].rewards;
    const Comparison s = SmoothedComparison(c, 2);
    // With a window of 2 the means are 4, (4 + 8) / 2 = 6, (8 + 0) / 2 = 4 and (0 + 12) / 2 = 6.
    // The first episode has none before it and is divided by 1, not by 2.
    const std::vector<double> expected = {4, 6, 4, 6};
    for (std::size_t e = 0; e < expected.size(); ++e) {
        EXPECT_DOUBLE_EQ(s.curves[0].rewards[e].mean, expected[e]);
        // The bounds are averaged over the same window as the mean, so they stay exactly 1 away
        // from it.
        EXPECT_DOUBLE_EQ(s.curves[0].rewards[e].low, expected[e] - 1);
        EXPECT_DOUBLE_EQ(s.curves[0].episodes[e].high, expected[e] + 1);
    }
    EXPECT_DOUBLE_EQ(SmoothedComparison(c, 1).curves[0].rewards[2].mean, 0.0);
}

} // namespace
