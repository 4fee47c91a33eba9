// SPDX-License-Identifier: GPL-3.0-or-later
// Learner settings: the learner text read and written, every range checked, and
// the one-line summary of what the cat learned.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <ostream>
#include <string>

#include "AsciiMaze.h"
#include "FileBytes.h"
#include "TableHelpers.h"
#include "learn/LearnedSummary.h"
#include "learn/LearnerSettings.h"
#include "learn/Trainer.h"
#include "model/World.h"

namespace {

// The learner's name picks a set of defaults and the keys are laid over it. Each of the thirteen
// keys given here differs from dyna-q's default, which the text written back shows: settings left
// at their defaults are not written, and all thirteen are.
TEST(LearnerSpec, ReadsNameAndKeysOnTopOfTheDefaults)
{
    const ParsedLearner parsed =
        ParseLearnerSpec("dyna-q:alpha=0.5,gamma=0.95,explore=epsilon,epsilon=0.2,planning=50,goal=2,bump=-1,"
                         "step=-0.01,episodes=30,limit=5000,cap=77,init=zero,temperature=2");
    // ASSERT, not EXPECT: the next step dereferences the settings, which are empty after a
    // refusal. The parser's own message is printed if that happens.
    ASSERT_TRUE(parsed.settings) << parsed.error;
    const LearnerSettings& s = *parsed.settings;
    EXPECT_EQ(s.kind, LearnerKind::DynaQ);
    // Exact comparison holds even for values such as 0.95 that a double cannot store exactly,
    // because the text and the literal both round to the same nearest double.
    EXPECT_EQ(s.alpha, 0.5);
    EXPECT_EQ(s.gamma, 0.95);
    EXPECT_EQ(s.explore, Exploration::Epsilon);
    EXPECT_EQ(s.epsilon, 0.2);
    EXPECT_EQ(s.temperature, 2);
    EXPECT_EQ(s.planning, 50);
    EXPECT_EQ(s.goal, 2);
    EXPECT_EQ(s.bump, -1);
    EXPECT_EQ(s.step, -0.01);
    EXPECT_EQ(s.episodes, 30);
    EXPECT_EQ(s.stepLimit, 5000);
    EXPECT_EQ(s.cap, 77);
    EXPECT_EQ(s.init, TableStart::Zero);
    // Written back in a fixed order and read again to the same settings.
    const std::string text = FormatLearnerSpec(s);
    // The order is the writer's, not the caller's: temperature was given last and comes out after
    // epsilon, and planning moves from before goal to after episodes. A change of this order
    // changes the text of existing specs, though not their meaning to the parser.
    EXPECT_EQ(text, "dyna-q:alpha=0.5,gamma=0.95,explore=epsilon,epsilon=0.2,temperature=2,goal=2,bump=-1,"
                    "step=-0.01,episodes=30,planning=50,limit=5000,cap=77,init=zero");
    const ParsedLearner again = ParseLearnerSpec(text);
    ASSERT_TRUE(again.settings);
    // The second reading is compared through its text, so a setting that the writer leaves out
    // would not be noticed here; the field checks and the full text above cover that.
    EXPECT_EQ(FormatLearnerSpec(*again.settings), text);
}

// The exploration by upper confidence and optimistic initial values read
// and write back; a value of init is kept as written, 0 included.
TEST(LearnerSpec, UcbAndAnInitialValue)
{
    const ParsedLearner parsed = ParseLearnerSpec("sarsa:explore=ucb,c=0.5,init=1.5");
    ASSERT_TRUE(parsed.settings) << parsed.error;
    EXPECT_EQ(parsed.settings->explore, Exploration::Ucb);
    EXPECT_EQ(parsed.settings->ucbC, 0.5);
    // One key fills two fields: a number after init= selects TableStart::Value and goes into
    // initValue.
    EXPECT_EQ(parsed.settings->init, TableStart::Value);
    EXPECT_EQ(parsed.settings->initValue, 1.5);
    EXPECT_EQ(FormatLearnerSpec(*parsed.settings), "sarsa:explore=ucb,init=1.5,c=0.5");
    const ParsedLearner zero = ParseLearnerSpec("q:init=0");
    ASSERT_TRUE(zero.settings);
    // The number 0 and the word zero are different settings: init=0 gives TableStart::Value, while
    // init=zero gives TableStart::Zero. The writer must keep them apart, so it may not drop init
    // merely because its value is 0.
    EXPECT_EQ(zero.settings->init, TableStart::Value);
    EXPECT_EQ(FormatLearnerSpec(*zero.settings), "q:init=0");
    // The c that ucb works with is at its default here and is therefore left out, unlike the c=0.5
    // above.
    EXPECT_EQ(FormatLearnerSpec(*ParseLearnerSpec("q:explore=ucb").settings), "q:explore=ucb");
}

// A bare name comes back as a bare name only if the writer compares with the defaults of that kind
// of learner. Comparing with one common set would add explore=untried to dyna-q and sweep.
TEST(LearnerSpec, EveryNameAndItsDefaults)
{
    for (const char* name : {"q", "sarsa", "expected-sarsa", "double-q", "dyna-q", "sweep", "plan"}) {
        const ParsedLearner parsed = ParseLearnerSpec(name);
        ASSERT_TRUE(parsed.settings) << name;
        EXPECT_EQ(FormatLearnerSpec(*parsed.settings), name);
        // STREQ compares the characters; EXPECT_EQ on two C strings would compare their addresses.
        EXPECT_STREQ(LearnerName(parsed.settings->kind), name);
    }
}

// The model-based learners explore by their model's untried pairs unless
// told otherwise; the word reads back.
TEST(LearnerSpec, TheModelBasedLearnersExploreByWhatTheyHaveNotTried)
{
    for (const char* name : {"dyna-q", "sweep"}) {
        const ParsedLearner parsed = ParseLearnerSpec(name);
        ASSERT_TRUE(parsed.settings) << name;
        EXPECT_EQ(parsed.settings->explore, Exploration::Untried) << name;
        const ParsedLearner mixed = ParseLearnerSpec(std::string(name) + ":explore=mixed");
        ASSERT_TRUE(mixed.settings) << name;
        // Mixed is the default of q but not of these two, so here it has to be written. Dropped,
        // the text would read back as untried.
        EXPECT_EQ(FormatLearnerSpec(*mixed.settings), std::string(name) + ":explore=mixed");
    }
    EXPECT_EQ(ParseLearnerSpec("q").settings->explore, Exploration::Mixed);
    const ParsedLearner untried = ParseLearnerSpec("dyna-q:explore=epsilon");
    ASSERT_TRUE(untried.settings);
    // The field is changed on a copy, without any text. The writer then leaves explore out because
    // the value equals the default, not because it remembers which keys were given.
    LearnerSettings back = *untried.settings;
    back.explore = Exploration::Untried;
    EXPECT_EQ(FormatLearnerSpec(back), "dyna-q");
}

// One refused spec and its whole message. The messages are compared in full, so rewording one in
// the parser, or adding a learner or key to the lists they recite, means changing the rows here
// too.
struct BadSpec {
    const char* spec;
    const char* error;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of BadSpec.
// Without it a failing case would be printed as raw bytes, pointers included, instead of the spec.
void PrintTo(const BadSpec& c, std::ostream* os) { *os << c.spec; }

class BadSpecTest : public testing::TestWithParam<BadSpec> {};

TEST_P(BadSpecTest, IsRefusedWithAClearMessage)
{
    const ParsedLearner parsed = ParseLearnerSpec(GetParam().spec);
    // A refusal has two halves, no settings and a message. EXPECT lets the message be checked even
    // when the first half fails.
    EXPECT_FALSE(parsed.settings);
    EXPECT_EQ(parsed.error, GetParam().error);
}

// Rows go from the spec's form to single values, then to settings that do not fit the learner. A
// trailing comma leaves an empty last item, hence '' is not KEY=VALUE. Unreadable values are
// quoted as typed, out-of-range ones printed as read: -2e6 becomes -2e+06. For episodes, 0 reaches
// the range check, but -5 and 99999999999 are already refused as whole numbers; 1e400, too large
// for a double, is refused as a number. Cases are named by index because test names cannot hold
// ':' or '='; a row inserted midway renumbers those after it.
INSTANTIATE_TEST_SUITE_P(
    Specs, BadSpecTest,
    testing::Values(
        BadSpec{
            "",
            "unknown learner '': use q, sarsa, expected-sarsa, double-q, dyna-q, dyna-q-plus, sweep, plan, "
            "nstep-sarsa, nstep-expected-sarsa, tree-backup, sarsa-lambda, q-lambda, monte-carlo, policy-iteration, "
            "reinforce or actor-critic"},
        BadSpec{"td-lambda",
                "unknown learner 'td-lambda': use q, sarsa, expected-sarsa, double-q, dyna-q, dyna-q-plus, sweep, "
                "plan, nstep-sarsa, nstep-expected-sarsa, tree-backup, sarsa-lambda, q-lambda, monte-carlo, "
                "policy-iteration, reinforce or actor-critic"},
        BadSpec{"q:", "'' is not KEY=VALUE"}, BadSpec{"q:alpha", "'alpha' is not KEY=VALUE"},
        BadSpec{"q:alpha=0.2,", "'' is not KEY=VALUE"},
        BadSpec{"q:alpha=0.2,alpha=0.3", "the key 'alpha' is given twice"},
        BadSpec{"q:speed=3",
                "unknown key 'speed': use alpha, gamma, epsilon, temperature, explore, planning, goal, bump, step, "
                "episodes, limit, cap, init, n, lambda, trace, visit, start, kappa, c, alpha_w, baseline or policy"},
        BadSpec{"td:policy=greedy", "policy must be random or table, not 'greedy'"},
        BadSpec{"q:alpha=abc", "the value of 'alpha' must be a number, not 'abc'"},
        BadSpec{"q:alpha=nan", "the value of 'alpha' must be a number, not 'nan'"},
        BadSpec{"q:goal=1e400", "the value of 'goal' must be a number, not '1e400'"},
        BadSpec{"q:alpha=0", "The learning rate must be above 0 and at most 1, not 0."},
        BadSpec{"q:alpha=1.5", "The learning rate must be above 0 and at most 1, not 1.5."},
        BadSpec{"q:gamma=-0.1", "The discount must be from 0 to 1, not -0.1."},
        BadSpec{"q:gamma=1.01", "The discount must be from 0 to 1, not 1.01."},
        BadSpec{"q:epsilon=2", "The exploration epsilon must be from 0 to 1, not 2."},
        BadSpec{"q:temperature=0", "The softmax temperature must be from 0.000001 to 1000000, not 0."},
        BadSpec{"q:bump=-2e6", "The reward per bump must be from -1000000 to 1000000, not -2e+06."},
        BadSpec{"q:episodes=0", "The episodes per run must be from 1 to 10000000, not 0."},
        BadSpec{"q:episodes=-5", "the value of 'episodes' must be a whole number, not '-5'"},
        BadSpec{"q:episodes=2.5", "the value of 'episodes' must be a whole number, not '2.5'"},
        BadSpec{"q:episodes=99999999999", "the value of 'episodes' must be a whole number, not '99999999999'"},
        BadSpec{"dyna-q:planning=10001", "The planning steps must be from 0 to 10000, not 10001."},
        BadSpec{"q:cap=0", "The cap on episodes until learned must be from 1 to 10000000, not 0."},
        BadSpec{"q:explore=greedy", "explore must be mixed, epsilon, softmax, untried or ucb, not 'greedy'"},
        BadSpec{"q:init=random", "init must be table, zero or a number, not 'random'"},
        BadSpec{"q:init=2e6", "The initial weight must be from -1000000 to 1000000, not 2e+06."},
        BadSpec{"reinforce:baseline=maybe", "baseline must be on or off, not 'maybe'"},
        BadSpec{"actor-critic:alpha_w=0", "The state values' rate alpha_w must be above 0 and at most 1, not 0."},
        BadSpec{"actor-critic:explore=ucb", "The exploration ucb chooses the actions a learner tries, and "
                                            "Actor-critic tries them by its own softmax policy instead."},
        BadSpec{"q:explore=ucb,c=-1", "The confidence bonus c must be from 0 to 1000000, not -1."},
        BadSpec{"policy-iteration:explore=ucb",
                "The exploration ucb chooses the actions a learner tries, and Policy iteration plans on the known "
                "maze instead."},
        BadSpec{"q:explore=untried", "The exploration untried walks by a learned model of the maze, which only "
                                     "Dyna-Q, Dyna-Q+ and prioritized sweeping keep, not Q-learning."},
        BadSpec{"nstep-sarsa:n=0", "The steps before bootstrapping must be from 1 to 1000, not 0."},
        BadSpec{"tree-backup:n=1001", "The steps before bootstrapping must be from 1 to 1000, not 1001."},
        BadSpec{"sarsa-lambda:lambda=1.5", "The trace decay lambda must be from 0 to 1, not 1.5."},
        BadSpec{"sarsa-lambda:trace=dutchy", "trace must be accumulating, replacing or dutch, not 'dutchy'"},
        BadSpec{"monte-carlo:visit=last", "visit must be first or every, not 'last'"},
        BadSpec{"dyna-q-plus:kappa=-1", "The exploration bonus kappa must be from 0 to 1000000, not -1."},
        BadSpec{"expected-sarsa:explore=untried",
                "The exploration untried walks by a learned model of the maze, "
                "which only Dyna-Q, Dyna-Q+ and prioritized sweeping keep, not Expected SARSA."}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// A setting out of range trains nothing and changes nothing.
TEST(LearnerSettingsInTheTrainer, OutOfRangeIsRefusedAndNothingChanges)
{
    auto world = std::make_unique<World>();
    LoadAscii(*world, {"C..M"});
    // Weights other than zero, so that a table cleared by a refused run would differ from the
    // copy.
    FillTable(world->Tables.CatTable, 0.2);
    // Copied before the Trainer exists, so a change made by its constructor would count as well as
    // one made by Begin or Run.
    auto before = std::make_unique<World>(*world);
    LearnerSettings settings;
    settings.alpha = 2;
    Xoshiro256 random(1);
    Trainer trainer(*world, random, settings);
    // Settings filled in by code never pass the parser, so Begin checks them itself and returns
    // the same sentence the parser gives. An empty result means training may start.
    EXPECT_EQ(trainer.Begin(), "The learning rate must be above 0 and at most 1, not 2.");
    // Run may be called after a refused Begin: it does none of the 100 steps asked for and returns
    // 0.
    EXPECT_EQ(trainer.Run(100), 0);
    EXPECT_TRUE(SameBytes(before->Tables.CatTable, world->Tables.CatTable));
}

// The first number is the length of the cat's greedy way, or nullopt when it does not arrive; the
// second is the shortest possible.
TEST(LearnedSummary, SaysWhatTheCatLearnedInAStudentsWords)
{
    EXPECT_EQ(LearnedSummary(76, 76, LearnerKind::QLearning), "The cat reaches the mouse in 76 steps (shortest 76)");
    EXPECT_EQ(LearnedSummary(1, 1, LearnerKind::Plan), "The cat reaches the mouse in 1 step (shortest 1)");
    EXPECT_EQ(LearnedSummary(std::nullopt, 1655, LearnerKind::QLearning),
              "The cat does not reach the mouse yet (shortest 1655): train again or tick Until learned");
    // The same 80 against 76 is given twice, so only the learner can change the sentence: Dyna-Q
    // gets the bare numbers, SARSA an explanation, since it values the policy it explores with.
    EXPECT_EQ(LearnedSummary(80, 76, LearnerKind::DynaQ), "The cat reaches the mouse in 80 steps (shortest 76)");
    EXPECT_EQ(LearnedSummary(80, 76, LearnerKind::Sarsa),
              "The cat reaches the mouse in 80 steps (shortest 76): SARSA learns the way it walks while it "
              "explores, and may settle on a longer, safer way");
}

TEST(LearnedSummary, OnASlipperyFloorAndFromTheToolsSaysWhatHelps)
{
    // The third option replaces the advice at the end of the sentence, for callers that have no
    // Until learned box to tick.
    EXPECT_EQ(LearnedSummary(std::nullopt, 1655, LearnerKind::QLearning, {false, false, "use --until-learned"}),
              "The cat does not reach the mouse yet (shortest 1655): train again or use --until-learned");
    // With the first option, the slippery floor, a missing way is not called a failure. The second
    // option decides between advice to go on and, in the next check, the statement that the best
    // choices are learned.
    EXPECT_EQ(LearnedSummary(std::nullopt, 6, LearnerKind::QLearning, {true, false}),
              "On a slippery floor no way is sure (shortest 6): tick Until learned to learn each cell's best choice");
    EXPECT_EQ(LearnedSummary(std::nullopt, 6, LearnerKind::QLearning, {true, true}),
              "The cat has learned each cell's best choice; on a slippery floor its way may not arrive (shortest 6)");
    // Once a way is found, both flags lose their effect and the sentence is the ordinary one.
    EXPECT_EQ(LearnedSummary(6, 6, LearnerKind::QLearning, {true, true}),
              "The cat reaches the mouse in 6 steps (shortest 6)");
}

// A run until learned that settled says on what, after how much, and what to try.
TEST(LearnedSummary, ASettledRunSaysWhatHappenedAndWhatToTry)
{
    // The last two options are the episodes counted and the window they are counted in. With them
    // the settled wording replaces the usual SARSA remark, and the hint "raise the cap" is not
    // used. Since 17 is above 13, the text speaks of a longer way.
    EXPECT_EQ(LearnedSummary(17, 13, LearnerKind::Sarsa, {false, false, "raise the cap", 1302, 2000}),
              "The cat reaches the mouse in 17 steps (shortest 13), its way after 1302 of the last 2000 episodes: "
              "SARSA has settled on a longer, safer way; for the shortest, lower epsilon or train Q-learning");
    // Here the way is already the shortest, 15 of 15, so the advice turns to the cells whose best
    // choice is still not learned.
    EXPECT_EQ(LearnedSummary(15, 15, LearnerKind::ExpectedSarsa, {false, false, "raise the cap", 1500, 2000}),
              "The cat reaches the mouse in 15 steps (shortest 15), its way after 1500 of the last 2000 episodes: "
              "Expected SARSA has settled without learning every cell's best choice; for those, lower epsilon or "
              "the learning rate");
    // Without the two counts the run is not reported as settled, so even SARSA gets the plain
    // sentence, ending in the caller's hint.
    EXPECT_EQ(LearnedSummary(std::nullopt, 14, LearnerKind::Sarsa, {false, false, "raise the cap"}),
              "The cat does not reach the mouse yet (shortest 14): train again or raise the cap");
}

} // namespace
