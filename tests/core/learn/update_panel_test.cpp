// SPDX-License-Identifier: GPL-3.0-or-later
// Monte Carlo's exploring starts on a hand-worked corridor, and what the
// Update panel says of the learners whose update is not one step's: Monte
// Carlo's returns at an episode's end, the n rewards and the bootstrapped
// value of the n-step methods, the next action of the trace learners, and
// policy iteration's sweeps.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AsciiMaze.h"
#include "ScriptedRandom.h"
#include "TableHelpers.h"
#include "learn/LearnerSettings.h"
#include "learn/StepExplanation.h"
#include "learn/Trainer.h"
#include "model/World.h"

namespace {

// C..M: states 1, 2, 3 and the mouse on 4; rate 0.5, discount 0.9, a table
// of zeros, epsilon 1 (each action after the first a real, then an integer).
struct PanelCorridor {
    std::unique_ptr<World> world = std::make_unique<World>();
    ScriptedRandom random;
    LearnerSettings settings;
    std::unique_ptr<Trainer> trainer;

    explicit PanelCorridor(const std::string& spec, int episodes = 1)
    {
        LoadAscii(*world, {"C..M"});
        FillTable(world->Tables.CatTable, 0.0);
        settings = *ParseLearnerSpec(spec).settings;
        settings.alpha = 0.5;
        settings.gamma = 0.9;
        settings.explore = Exploration::Epsilon;
        settings.epsilon = 1;
        settings.step = 0;
        settings.episodes = episodes;
        trainer = std::make_unique<Trainer>(*world, random, settings);
        trainer->RecordSteps();
    }
    const StepReport& Last() const { return trainer->Recorder()->Last(); }
    std::string Text() const { return ExplainStep(Last(), trainer->TrainedMaze(), trainer->Settings()); }
};

void ExpectPanelRow(const World& world, int s, const std::vector<double>& row)
{
    for (int a = 0; a < 5; ++a)
        EXPECT_NEAR(world.Tables.CatTable[s][a], row[std::size_t(a)], 1e-12) << "row " << s << ", entry " << a;
}

void ExpectPanelText(const std::string& text, const std::string& part)
{
    EXPECT_NE(text.find(part), std::string::npos) << part << " in\n" << text;
}

// Episode 1 starts at the third free cell (3) with Left, drawn without a
// real, then walks Right, Right: the returns from the end back are 1, 0.9
// and 0.81. Episode 2 starts at cell 1 with Stop, then Right three times:
// (3, Right) averages 1 and 1, (1, Stop) gets 0.9^3. Neither start is the
// cat's only way in: every pair along them is tried.
TEST(ExploringStarts, StartAnywhereWithARandomFirstAction)
{
    PanelCorridor c("monte-carlo:start=exploring", 2);
    c.random.integers.assign({2, actLeft, actRight, actRight, 0, actStop, actRight, actRight, actRight});
    c.random.reals.assign(5, 0.0);
    ASSERT_FALSE(c.trainer->Begin());
    EXPECT_EQ(c.trainer->CurrentState(), 3);
    EXPECT_EQ(c.trainer->Recorder()->TrailStates(), std::vector<std::int32_t>{3});
    c.trainer->RunToEpisodeEnd(100);
    EXPECT_EQ(c.trainer->CurrentState(), 1) << "the second episode's start";
    EXPECT_EQ(c.trainer->EpisodeSteps(), std::vector<std::int64_t>{3});
    c.trainer->RunToEpisodeEnd(100);
    EXPECT_TRUE(c.trainer->Finished());
    EXPECT_TRUE(c.random.integers.empty());
    EXPECT_TRUE(c.random.reals.empty());
    ExpectPanelRow(*c.world, 1, {0, 0, 0, 0.81, 0.729});
    ExpectPanelRow(*c.world, 2, {0, 0, 0, 0.9, 0});
    ExpectPanelRow(*c.world, 3, {0, 0.81, 0, 1, 0});
    // At the end the panel lists each pair's return and its average.
    const std::string text = c.Text();
    ExpectPanelText(text, "(the episode's last)");
    ExpectPanelText(text, "Q = old + (G \xe2\x88\x92 old)/N");
    ExpectPanelText(text, "Q(3 (3, 1), Right): G = 1, N = 2, 1 \xe2\x86\x92 1\n");
    ExpectPanelText(text, "Q(2 (2, 1), Right): G = 0.9, N = 2, 0.9 \xe2\x86\x92 0.9\n");
    ExpectPanelText(text, "Q(1 (1, 1), Right): G = 0.81, N = 1, 0 \xe2\x86\x92 0.81\n");
    ExpectPanelText(text, "Q(1 (1, 1), Stop): G = 0.729, N = 1, 0 \xe2\x86\x92 0.729");
}

// The key is Monte Carlo's; read back and written as given.
TEST(ExploringStarts, IsMonteCarlosKey)
{
    const ParsedLearner parsed = ParseLearnerSpec("monte-carlo:start=exploring");
    ASSERT_TRUE(parsed.settings) << parsed.error;
    EXPECT_EQ(parsed.settings->start, EpisodeStart::Exploring);
    EXPECT_EQ(FormatLearnerSpec(*parsed.settings), "monte-carlo:start=exploring");
    EXPECT_EQ(FormatLearnerSpec(*ParseLearnerSpec("monte-carlo:start=cat").settings), "monte-carlo");
    EXPECT_EQ(ParseLearnerSpec("q:start=exploring").error,
              "Exploring starts are Monte Carlo's way to try every pair, not Q-learning's.");
    EXPECT_EQ(ParseLearnerSpec("monte-carlo:start=mouse").error, "start must be cat or exploring, not 'mouse'");
}

// Monte Carlo's steps before the end wait for it, and say so.
TEST(UpdatePanel, MonteCarloWaitsForTheEpisodesEnd)
{
    PanelCorridor c("monte-carlo");
    c.random.integers.assign({actRight});
    c.random.reals.assign({0.0});
    ASSERT_FALSE(c.trainer->Begin());
    ASSERT_EQ(c.trainer->Run(1), 1);
    EXPECT_FALSE(c.Last().updated);
    ExpectPanelText(c.Text(), "No update yet: Monte Carlo updates the episode's pairs at its end.");
}

// n-step SARSA, n = 2: the first step names a' and waits; the second
// updates the first pair from the two rewards and the weight of a' two
// steps on. At the mouse the pairs still waiting bootstrap from nothing.
TEST(UpdatePanel, NStepShowsTheRewardsAndTheBootstrappedValue)
{
    PanelCorridor c("nstep-sarsa:n=2");
    c.world->Tables.CatTable[3][actRight] = 0.4;
    // Right (a real, an integer), then a' drawn at each step.
    c.random.integers.assign({actRight, actRight, actRight});
    c.random.reals.assign(3, 0.0);
    ASSERT_FALSE(c.trainer->Begin());
    ASSERT_EQ(c.trainer->Run(1), 1);
    EXPECT_EQ(c.Last().targetAction, int(actRight));
    ExpectPanelText(c.Text(), "a' = Right, chosen for the next step\n");
    ExpectPanelText(c.Text(), "No update yet: n-step SARSA updates a pair once 2 steps after it are known.");
    ASSERT_EQ(c.trainer->Run(1), 1);
    const std::string text = c.Text();
    ExpectPanelText(text, "updated: Q(1 (1, 1), Right)\n");
    ExpectPanelText(text, "the 2 rewards: 0, 0\n");
    ExpectPanelText(text, "bootstrapped value 2 steps on = 0.4\n");
    EXPECT_NEAR(c.Last().target, 0.81 * 0.4, 1e-12);
    ASSERT_EQ(c.trainer->Run(1), 1); // the mouse
    ExpectPanelText(c.Text(), "the 2 rewards: 0, 1\nno bootstrapped value: the episode ended within them\n");
}

// The trace learners name the next action they drew, as SARSA does.
TEST(UpdatePanel, TraceLearnersNameTheNextAction)
{
    for (const char* spec : {"sarsa-lambda", "q-lambda"}) {
        PanelCorridor c(spec);
        c.random.integers.assign({actRight, actLeft});
        c.random.reals.assign(2, 0.0);
        ASSERT_FALSE(c.trainer->Begin());
        ASSERT_EQ(c.trainer->Run(1), 1);
        EXPECT_EQ(c.Last().targetAction, int(actLeft)) << spec;
        ExpectPanelText(c.Text(), "a' = Left, chosen for the next step\n");
    }
}

// Policy iteration says which sweep each step is: from the zero table's
// policy (Stop everywhere) the first evaluation settles in two sweeps, then
// the improvement turns one cell Right.
TEST(UpdatePanel, PolicyIterationSaysItsSweep)
{
    PanelCorridor c("policy-iteration");
    ASSERT_FALSE(c.trainer->Begin());
    ASSERT_EQ(c.trainer->Run(1), 1);
    ExpectPanelText(
        c.Text(), "evaluation 1, sweep 1: the values moved by at most 0.5\n(the arrows change only at an improvement)");
    ASSERT_EQ(c.trainer->Run(1), 1);
    ExpectPanelText(c.Text(), "evaluation 1, sweep 2: the values moved by at most 0\n");
    ASSERT_EQ(c.trainer->Run(1), 1);
    ExpectPanelText(c.Text(), "improvement 1: 1 state changed its action");
}

} // namespace
