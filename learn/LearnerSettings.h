// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which learner trains the cat's table, and with which settings. A plain
// struct, so that the window, the tools and the tests share it; written on a
// command line as a learner text: NAME[:KEY=VALUE,...], for example
//   q   sarsa:alpha=0.5,explore=epsilon,epsilon=0.1   dyna-q:planning=50,init=zero

#include <cstdint>
#include <optional>
#include <string>

#include "model/ComposedText.h"

enum class LearnerKind {
    QLearning,
    Sarsa,
    ExpectedSarsa,
    DoubleQ,
    DynaQ,
    Sweep,
    Plan,
    NStepSarsa,
    NStepExpectedSarsa,
    TreeBackup,
    SarsaLambda,
    QLambda,
    MonteCarlo,
    DynaQPlus,
    PolicyIteration,
    Reinforce,
    ActorCritic,
    TdPrediction,
    MonteCarloPrediction,
};
// Untried: the learned model's way to the nearest pair the cat has not
// tried yet, then the mixed rule once every pair it can reach is tried; only
// the learners that keep a model (Dyna-Q, prioritized sweeping) have one.
// Ucb: the action of largest Q plus the upper-confidence bonus over the
// run's counts (learn/UcbCounts.h), untried actions first.
enum class Exploration { Mixed, Epsilon, Softmax, Untried, Ucb };
// Value: every weight of the board's rows starts at initValue (optimistic
// initial values when it is above what the cat can earn).
enum class TableStart { Table, Zero, Value };
// How Sarsa(lambda) keeps its traces: each visit adds 1, a visit sets it to
// 1, or the dutch trace of true online Sarsa(lambda).
enum class TraceKind { Accumulating, Replacing, Dutch };
// Which visits of a pair in an episode Monte Carlo averages the return of.
enum class VisitKind { First, Every };
// Where each episode begins: at the cat's cell, or (exploring starts, Monte
// Carlo's) at a random free cell the cat can reach, with a random first
// action, so that every pair keeps being tried whatever the policy.
enum class EpisodeStart { Cat, Exploring };

// What a prediction learner evaluates (key policy).
enum class PredictionPolicy { Random, Table };

struct LearnerSettings {
    LearnerKind kind = LearnerKind::QLearning;
    double alpha = 0.1;  // learning rate, (0, 1]
    double gamma = 0.99; // discount, [0, 1]
    // Mixed: half greedy, half weighted by the row (the cat's own rules).
    // Dyna-Q and prioritized sweeping explore by Untried by default.
    Exploration explore = Exploration::Mixed;
    double epsilon = 0.1;     // epsilon-greedy: the chance of a random action, [0, 1]
    double temperature = 0.1; // softmax: above 0
    double goal = 1.0;        // reward for stepping onto the mouse
    double bump = -0.5;       // reward for a move into a wall or off the board
    double step = 0.0;        // reward for any other step, Stop included
    int episodes = 2000;
    int planning = 10; // planning updates per real step (Dyna-Q, prioritized sweeping)
    // Steps after which an episode ends short of the mouse; 0: 10,000 per cell.
    std::int64_t stepLimit = 0;
    TableStart init = TableStart::Table;
    double initValue = 0; // init=VALUE: every weight of the board's rows
    double ucbC = 2;      // explore=ucb: the bonus c * sqrt(ln t / N(s, a))
    // Policy gradient (REINFORCE, actor-critic): the state values' rate,
    // and whether REINFORCE subtracts them from its returns.
    double alphaW = 0.1;
    bool baseline = true;
    // Until learned: episodes go on until the greedy cat takes a shortest way
    // from its cell, at most 'cap' episodes.
    bool untilLearned = false;
    int cap = 100000;
    int n = 4;                                 // steps before bootstrapping (n-step methods, tree backup)
    double lambda = 0.9;                       // trace decay (Sarsa(lambda), Q(lambda)), [0, 1]
    TraceKind trace = TraceKind::Accumulating; // Sarsa(lambda)
    VisitKind visit = VisitKind::First;        // Monte Carlo
    EpisodeStart start = EpisodeStart::Cat;    // Monte Carlo
    double kappa = 0.0001;                     // Dyna-Q+: the bonus kappa * sqrt(steps since a pair was tried)
    // The policy a prediction learner (td, mc-prediction) evaluates: the
    // equiprobable random one, or the cat's table's own, epsilon-greedy
    // (epsilon 0: greedy) over the table as the run found it.
    PredictionPolicy policy = PredictionPolicy::Random;
};

// The defaults of a learner: those of the struct, except that SARSA and
// Expected SARSA explore epsilon-greedy (they learn the values of the way
// they walk, and under the mixed rule half of that walk is at random, which
// a maze punishes with long episodes), and that these two and Double
// Q-learning pay for each step (SARSA 0.05, the others 0.01). Their targets take in the bumps of the
// exploring walk (or, for Double Q, each table underrates the other's best
// action), so weights drift below zero; without a cost per step a weight
// below zero rises toward zero each time it is used, the cells walked most
// look best, and the cat goes round where it has been instead of exploring.
// Expected SARSA learns undiscounted at the rate 1: discounted, the values of
// its exploring walk make waiting at a cell with few walls (few bumps) worth
// more than walking on toward a far mouse, so its greedy cat stood still;
// undiscounted every step costs for as long as it lasts. Its target is an
// expectation over its own chances, so in a world without chance the rate 1
// is exact. SARSA learns undiscounted too, exploring with epsilon 0.05 and
// paying 0.05 a step: its target samples the next action, so its values
// carry the noise of the exploring walk's bumps, and on a corridor of a
// thousand cells the move on must beat the way back at every one of them by
// about two steps' cost; a larger cost and fewer random moves make that
// margin stand out of the noise. Dyna-Q and prioritized sweeping explore by Untried: their model shows
// where the cat has not been, so finding the mouse takes about as many steps
// as the maze has cells instead of a random walk's square of them. Dyna-Q
// learns at the rate 1: its remembered step is the step itself in a world
// without chance, and a smaller rate makes each change take tens of its
// random planning updates to flow back. Prioritized sweeping plans one
// update per real step: it plans to the end when an episode reaches the
// mouse, and planning more on the way goes to the seeded weights of the
// table, not to what the cat has found.
// REINFORCE learns at the rate 0.02 (see DefaultSettings in the source).
LearnerSettings DefaultSettings(LearnerKind kind);

// Whether the learner keeps a learned model of the maze (Dyna-Q, Dyna-Q+,
// prioritized sweeping), which the Untried exploration walks by.
bool KeepsAModel(LearnerKind kind);

// The SPEC word of an exploration: "mixed", "epsilon", "softmax", "untried", "ucb".
const char* ExplorationName(Exploration explore);
// The SPEC words of a trace ("accumulating", "replacing", "dutch") and a
// visit ("first", "every").
const char* TraceName(TraceKind trace);
const char* VisitName(VisitKind visit);
// "cat" or "exploring".
const char* EpisodeStartName(EpisodeStart start);
// The shortest text that reads back as the same double: "0.1", "1e-06".
std::string ShortestNumberText(double v);
// The number a learner text's value writes: digits, a point, a sign and an
// exponent only, finite, at most 40 characters; none for anything else.
std::optional<double> ReadSettingNumber(const std::string& text);

// The SPEC name: "q", "sarsa", "expected-sarsa", "double-q", "dyna-q",
// "sweep", "plan", "nstep-sarsa", "nstep-expected-sarsa", "tree-backup",
// "sarsa-lambda", "q-lambda", "monte-carlo", "dyna-q-plus", "policy-iteration".
const char* LearnerName(LearnerKind kind);
// The name a reader sees: "Q-learning", "SARSA", ..., "Plan".
const char* LearnerTitle(LearnerKind kind);
// Whether the learner learns the values of the way it walks while it
// explores (SARSA, Expected SARSA and their n-step and trace forms, Monte
// Carlo, and the policy gradient learners, REINFORCE and actor-critic), so
// it may settle on a longer, safer way.
bool IsOnPolicy(LearnerKind kind);
// Whether the learner's own keys include these.
bool UsesSteps(LearnerKind kind);  // n
bool UsesTraces(LearnerKind kind); // lambda
// Whether the learner plans on the known maze instead of learning from its
// steps (Plan, policy iteration): it neither explores nor has a rate.
bool PlansTheMaze(LearnerKind kind);
// Whether the learner follows a softmax policy of the preferences its table
// holds (REINFORCE, actor-critic): it explores by that policy alone.
bool FollowsPreferences(LearnerKind kind);
// Whether the learner evaluates the equiprobable random policy instead of
// learning control (td, mc-prediction, learn/ValuePrediction.h): the state
// values it learns stand in every column of a row.
bool PredictsValues(LearnerKind kind);
// Every learner of control, in the order the window lists them; the
// prediction learners are the tools' alone.
inline constexpr LearnerKind AllLearnerKinds[] = {
    LearnerKind::QLearning,       LearnerKind::Sarsa,
    LearnerKind::ExpectedSarsa,   LearnerKind::DoubleQ,
    LearnerKind::DynaQ,           LearnerKind::DynaQPlus,
    LearnerKind::Sweep,           LearnerKind::Plan,
    LearnerKind::NStepSarsa,      LearnerKind::NStepExpectedSarsa,
    LearnerKind::TreeBackup,      LearnerKind::SarsaLambda,
    LearnerKind::QLambda,         LearnerKind::MonteCarlo,
    LearnerKind::PolicyIteration, LearnerKind::Reinforce,
    LearnerKind::ActorCritic,
};

// Empty when every setting is in its range; otherwise the sentence that names
// the first one that is not, e.g. "The learning rate must be above 0 and at
// most 1, not 1.5."
std::optional<std::string> CheckSettings(const LearnerSettings& settings);
// The same sentence as its pattern and the value, for the window's language.
std::optional<ComposedText> CheckSettingsText(const LearnerSettings& settings);

struct ParsedLearner {
    std::optional<LearnerSettings> settings; // empty: 'error' says why
    std::string error;
    // 'error' for the window's language; empty where it is not composed.
    ComposedText errorText;
};

// Reads a learner text on top of the learner's defaults. Refuses an unknown name or key, a
// value that is not a number (or not one of the words), a key given twice,
// and every value out of its range.
ParsedLearner ParseLearnerSpec(const std::string& spec);

// The learner text of the settings: the name, then the keys whose values differ from
// the learner's defaults, in a fixed order. ParseLearnerSpec reads it back.
std::string FormatLearnerSpec(const LearnerSettings& settings);
