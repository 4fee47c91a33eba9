// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/LearnerSettings.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <type_traits>
#include <vector>

namespace {

// Turns learner settings into text and back, supplies each learner's defaults and judges whether
// settings may be used. A table of kinds, words and titles serves both directions: parsing cuts
// the learner's word off the text, loads that learner's defaults, lays the given keys over them
// and range-checks the result; formatting starts from the same defaults and writes only what
// differs. The small predicates on the kind sort learners into families that the defaults and the
// checks rely on. Nothing here keeps state between calls, so a change to a default alters both
// what a short text means and what gets written.
struct NamedKind {
    LearnerKind kind;
    // The word before the colon in a learner text. It must be unique, and it cannot hold a colon
    // itself, because the parser cuts the text at the first one.
    const char* name;
    const char* title;
};

// Lookups scan by kind or by name, so the order of rows does not matter, but a kind without a row
// cannot be parsed and would be written as "q". The bytes \xce\xbb are the UTF-8 form of the Greek
// letter lambda.
constexpr NamedKind kKinds[] = {
    {LearnerKind::QLearning, "q", "Q-learning"},
    {LearnerKind::Sarsa, "sarsa", "SARSA"},
    {LearnerKind::ExpectedSarsa, "expected-sarsa", "Expected SARSA"},
    {LearnerKind::DoubleQ, "double-q", "Double Q-learning"},
    {LearnerKind::DynaQ, "dyna-q", "Dyna-Q"},
    {LearnerKind::Sweep, "sweep", "Prioritized sweeping"},
    {LearnerKind::Plan, "plan", "Plan"},
    {LearnerKind::NStepSarsa, "nstep-sarsa", "n-step SARSA"},
    {LearnerKind::NStepExpectedSarsa, "nstep-expected-sarsa", "n-step Expected SARSA"},
    {LearnerKind::TreeBackup, "tree-backup", "Tree backup"},
    {LearnerKind::SarsaLambda, "sarsa-lambda", "SARSA(\xce\xbb)"},
    {LearnerKind::QLambda, "q-lambda", "Q(\xce\xbb)"},
    {LearnerKind::MonteCarlo, "monte-carlo", "Monte Carlo"},
    {LearnerKind::DynaQPlus, "dyna-q-plus", "Dyna-Q+"},
    {LearnerKind::PolicyIteration, "policy-iteration", "Policy iteration"},
    {LearnerKind::Reinforce, "reinforce", "REINFORCE"},
    {LearnerKind::ActorCritic, "actor-critic", "Actor-critic"},
    {LearnerKind::TdPrediction, "td", "TD(0) prediction"},
    {LearnerKind::MonteCarloPrediction, "mc-prediction", "Monte Carlo prediction"},
};
// Bounds the key n. The sentences in CheckSettingsText spell the limits out as digits, so a limit
// changed here must be changed there too.
constexpr int kMaxSteps = 1000;
// Shared by the two exploration bonuses, kappa and c.
constexpr double kMaxKappa = 1e6;

// Rewards beyond this size could only overflow the table.
constexpr double kMaxReward = 1e6;
// Limits both the episodes of a run and the cap on episodes until learned.
constexpr int kMaxEpisodes = 10'000'000;
constexpr int kMaxPlanning = 10'000;
// Too large for a 32-bit integer, so this limit needs the 64-bit field and the 64-bit path through
// ReadWhole.
constexpr std::int64_t kMaxStepLimit = 10'000'000'000;

std::string Text(double v) { return ShortestNumberText(v); }

// Reads a whole number that fills the entire text, or gives nothing. At most 18 characters are
// taken, and 18 nines still fit in 64 bits, so a long run of digits is refused before it could
// overflow. A minus sign is read here; the caller refuses negative values.
std::optional<std::int64_t> ReadWhole(const std::string& text)
{
    std::int64_t v = 0;
    if (text.empty() || text.size() > 18)
        return std::nullopt;
    // from_chars takes neither leading spaces nor a plus sign, and stops at the first character it
    // cannot use. "12x" therefore yields 12 with the end short of the text, which the next test
    // refuses.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return v;
}

// A setting out of its range: 'sentence' names it and its range, %1 where
// the value stands.
ComposedText OutOfRange(const char* sentence, double v) { return ComposedText(sentence, {Verbatim(Text(v))}); }

// Callers with an int field cast it to std::int64_t first: an int converts equally well to double
// and to 64 bits, so the call would otherwise be ambiguous.
ComposedText OutOfRange(const char* sentence, std::int64_t v) { return ComposedText(sentence, {Number(v)}); }

} // namespace

std::optional<double> ReadSettingNumber(const std::string& text)
{
    if (text.empty() || text.size() > 40)
        return std::nullopt;
    // strtod alone would also take leading spaces, "inf", "nan" and hexadecimal, so the characters
    // are limited first. The cast matters because isdigit is undefined for a negative char.
    for (const char c : text)
        if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E'))
            return std::nullopt;
    char* end = nullptr;
    // strtod sets errno on a range error but does not clear it, so a value left by an earlier call
    // would make a good number look out of range.
    errno = 0;
    const double v = std::strtod(text.c_str(), &end);
    // Three ways to fail: text left over ("1e" stops after the 1), a value outside the range of a
    // double ("1e999"), or a result that is not finite.
    if (end != text.c_str() + text.size() || errno == ERANGE || !std::isfinite(v))
        return std::nullopt;
    return v;
}

// Builds the defaults in layers: the struct's own values first, then adjustments by family, then
// by single kind. Later blocks overwrite earlier ones, so their order counts. SARSA first gets a
// step reward of -0.01 and then -0.05, while Expected SARSA keeps the -0.01. Both parsing and
// formatting measure from this result.
LearnerSettings DefaultSettings(LearnerKind kind)
{
    LearnerSettings s;
    s.kind = kind;
    // The policy gradient learners are on-policy too, but walk by their own
    // softmax policy; their rewards are set below.
    const bool explores = IsOnPolicy(kind) && !FollowsPreferences(kind);
    // The value lasts only for Double Q-learning and Expected SARSA; the other learners that
    // explore on-policy have it replaced by -0.05 below.
    if (kind == LearnerKind::DoubleQ || explores)
        s.step = -0.01;
    if (explores)
        s.explore = Exploration::Epsilon;
    // Only these kinds may hold Untried: CheckSettingsText refuses it for a learner without a
    // model, so widening this test alone would give defaults that fail their own check.
    if (KeepsAModel(kind))
        s.explore = Exploration::Untried;
    // Prioritized sweeping keeps a model too but is left out here, so it stays at the struct's
    // rate of 0.1.
    if (kind == LearnerKind::DynaQ || kind == LearnerKind::DynaQPlus || kind == LearnerKind::ExpectedSarsa)
        s.alpha = 1;
    if (kind == LearnerKind::ExpectedSarsa || kind == LearnerKind::Sarsa)
        s.gamma = 1;
    // The n-step and trace forms of SARSA and Monte Carlo walk as SARSA
    // does, and for its reasons: few random moves, a cost per step that
    // stands out of the noise, no discount.
    if (kind == LearnerKind::Sarsa || kind == LearnerKind::NStepSarsa || kind == LearnerKind::NStepExpectedSarsa ||
        kind == LearnerKind::SarsaLambda || kind == LearnerKind::MonteCarlo) {
        // Must come after the general step reward above, which would otherwise overwrite the
        // larger cost.
        s.gamma = 1;
        s.epsilon = 0.05;
        s.step = -0.05;
    }
    // Replaces the struct's 10 planning updates, which Dyna-Q and Dyna-Q+ keep.
    if (kind == LearnerKind::Sweep)
        s.planning = 1;
    // REINFORCE's updates come all at once at an episode's end, each as large
    // as the return: at 0.1 a few long first episodes make the policy sure of
    // a loop, and its episodes then run to the step limit.
    if (kind == LearnerKind::Reinforce)
        s.alpha = 0.02;
    // Actor-critic learns undiscounted and pays for each step, as SARSA
    // does: discounted, with the mouse's reward alone, its critic's values
    // are next to nothing a few dozen cells from the mouse, so the actor's
    // errors there are the bumps' and it learns only to keep off the walls;
    // with a cost per step every error says whether the step brought the
    // mouse nearer than the critic expected, on the whole board at once.
    if (kind == LearnerKind::ActorCritic) {
        // This kind was left out of 'explores', so without these lines it would keep the struct's
        // discount of 0.99 and a step reward of 0.
        s.gamma = 1;
        s.step = -0.05;
    }
    // The textbook's random walk is undiscounted, and so are the values a
    // prediction learner estimates unless asked otherwise.
    if (PredictsValues(kind))
        s.gamma = 1;
    // TD(0) bootstraps after a single step, whereas the struct's default of 4 is meant for the
    // n-step learners.
    if (kind == LearnerKind::TdPrediction)
        s.n = 1;
    return s;
}

// Both the Untried default and the check that permits Untried ask this, which keeps the two in
// agreement.
bool KeepsAModel(LearnerKind kind)
{
    return kind == LearnerKind::DynaQ || kind == LearnerKind::DynaQPlus || kind == LearnerKind::Sweep;
}

// Parsing and checking do not consult this or UsesTraces: "q:n=8" is accepted, range-checked and
// written back like any other key.
bool UsesSteps(LearnerKind kind)
{
    return kind == LearnerKind::NStepSarsa || kind == LearnerKind::NStepExpectedSarsa ||
           kind == LearnerKind::TreeBackup || kind == LearnerKind::TdPrediction;
}

bool UsesTraces(LearnerKind kind) { return kind == LearnerKind::SarsaLambda || kind == LearnerKind::QLambda; }

bool PlansTheMaze(LearnerKind kind) { return kind == LearnerKind::Plan || kind == LearnerKind::PolicyIteration; }

// Both kinds also count as on-policy in IsOnPolicy, which is why DefaultSettings has to exclude
// them by this test before choosing epsilon-greedy.
bool FollowsPreferences(LearnerKind kind) { return kind == LearnerKind::Reinforce || kind == LearnerKind::ActorCritic; }

bool PredictsValues(LearnerKind kind)
{
    return kind == LearnerKind::TdPrediction || kind == LearnerKind::MonteCarloPrediction;
}

// Prints with one significant digit, then two, and so on, until the text reads back as the same
// double. 0.125 gives "0.1", then "0.12", then "0.125" and stops there. Seventeen digits are
// enough for every finite double, so the loop needs no further fallback. Large values may take an
// exponent, as 1000000 becomes "1e+06", and ReadSettingNumber accepts that form.
std::string ShortestNumberText(double v)
{
    // The longest finite result, with sign, point, 17 digits and a three-digit exponent, takes 24
    // characters and the terminator.
    char buffer[32];
    for (int precision = 1; precision <= 17; ++precision) {
        std::snprintf(buffer, sizeof buffer, "%.*g", precision, v);
        // A NaN never equals itself, so it runs through all the precisions and leaves the last
        // print in the buffer.
        if (std::strtod(buffer, nullptr) == v)
            break;
    }
    return buffer;
}

// These words, like those of the next three functions, must match the ones ParseLearnerSpec
// compares against, or a written text would not read back.
const char* TraceName(TraceKind trace)
{
    switch (trace) {
    case TraceKind::Accumulating: return "accumulating";
    case TraceKind::Replacing: return "replacing";
    case TraceKind::Dutch: return "dutch";
    }
    // Reached only by a value that is none of the enumerators; the word is that of the struct's
    // default.
    return "accumulating";
}

const char* VisitName(VisitKind visit) { return visit == VisitKind::Every ? "every" : "first"; }

const char* EpisodeStartName(EpisodeStart start) { return start == EpisodeStart::Exploring ? "exploring" : "cat"; }

const char* ExplorationName(Exploration explore)
{
    switch (explore) {
    case Exploration::Mixed: return "mixed";
    case Exploration::Epsilon: return "epsilon";
    case Exploration::Softmax: return "softmax";
    case Exploration::Untried: return "untried";
    case Exploration::Ucb: return "ucb";
    }
    return "mixed";
}

const char* LearnerName(LearnerKind kind)
{
    for (const NamedKind& k : kKinds)
        if (k.kind == kind)
            return k.name;
    return "q";
}

// The title fills the %1 in those refusals of CheckSettingsText that depend on the learner.
const char* LearnerTitle(LearnerKind kind)
{
    for (const NamedKind& k : kKinds)
        if (k.kind == kind)
            return k.title;
    return "Q-learning";
}

// A new kind falls to the default and counts as off-policy until it is listed here, and then
// DefaultSettings gives it neither epsilon-greedy exploration nor a step cost by family.
bool IsOnPolicy(LearnerKind kind)
{
    switch (kind) {
    case LearnerKind::Sarsa:
    case LearnerKind::ExpectedSarsa:
    case LearnerKind::NStepSarsa:
    case LearnerKind::NStepExpectedSarsa:
    case LearnerKind::SarsaLambda:
    case LearnerKind::MonteCarlo:
    case LearnerKind::Reinforce:
    case LearnerKind::ActorCritic: return true;
    default: return false;
    }
}

// Tests run in a fixed order and the first failure is returned, so settings with several faults
// name only one. Ranges of doubles are written as "not inside" rather than "below or above"
// because every comparison with NaN is false: this way a NaN is refused instead of slipping
// through.
std::optional<ComposedText> CheckSettingsText(const LearnerSettings& s)
{
    if (!(s.alpha > 0 && s.alpha <= 1))
        return OutOfRange("The learning rate must be above 0 and at most 1, not %1.", s.alpha);
    if (!(s.gamma >= 0 && s.gamma <= 1))
        return OutOfRange("The discount must be from 0 to 1, not %1.", s.gamma);
    if (!(s.epsilon >= 0 && s.epsilon <= 1))
        return OutOfRange("The exploration epsilon must be from 0 to 1, not %1.", s.epsilon);
    if (!(s.temperature >= 1e-6 && s.temperature <= 1e6))
        return OutOfRange("The softmax temperature must be from 0.000001 to 1000000, not %1.", s.temperature);
    // The three rewards share one range but each needs its own full sentence, so that a
    // translation can work on whole sentences.
    const struct {
        const char* sentence;
        double v;
    } rewards[] = {{"The reward at the mouse must be from -1000000 to 1000000, not %1.", s.goal},
                   {"The reward per bump must be from -1000000 to 1000000, not %1.", s.bump},
                   {"The reward per step must be from -1000000 to 1000000, not %1.", s.step}};
    for (const auto& r : rewards)
        if (!(r.v >= -kMaxReward && r.v <= kMaxReward))
            return OutOfRange(r.sentence, r.v);
    if (s.episodes < 1 || s.episodes > kMaxEpisodes)
        return OutOfRange("The episodes per run must be from 1 to 10000000, not %1.", std::int64_t(s.episodes));
    if (s.planning < 0 || s.planning > kMaxPlanning)
        return OutOfRange("The planning steps must be from 0 to 10000, not %1.", std::int64_t(s.planning));
    if (s.stepLimit < 0 || s.stepLimit > kMaxStepLimit)
        return OutOfRange("The step limit per episode must be from 1 to 10000000000 (0: 10000 per cell), not %1.",
                          std::int64_t(s.stepLimit));
    if (s.cap < 1 || s.cap > kMaxEpisodes)
        return OutOfRange("The cap on episodes until learned must be from 1 to 10000000, not %1.", std::int64_t(s.cap));
    const TextArgument title = FixedText(LearnerTitle(s.kind));
    // "q:explore=untried" ends here, while "sweep:explore=untried" passes.
    if (s.explore == Exploration::Untried && !KeepsAModel(s.kind))
        return ComposedText("The exploration untried walks by a learned model of the maze, which only Dyna-Q, "
                            "Dyna-Q+ and prioritized sweeping keep, not %1.",
                            {title});
    if (s.n < 1 || s.n > kMaxSteps)
        return OutOfRange("The steps before bootstrapping must be from 1 to 1000, not %1.", std::int64_t(s.n));
    if (!(s.lambda >= 0 && s.lambda <= 1))
        return OutOfRange("The trace decay lambda must be from 0 to 1, not %1.", s.lambda);
    if (!(s.kappa >= 0 && s.kappa <= kMaxKappa))
        return OutOfRange("The exploration bonus kappa must be from 0 to 1000000, not %1.", s.kappa);
    if (!(s.ucbC >= 0 && s.ucbC <= kMaxKappa))
        return OutOfRange("The confidence bonus c must be from 0 to 1000000, not %1.", s.ucbC);
    if (!(s.initValue >= -kMaxReward && s.initValue <= kMaxReward))
        return OutOfRange("The initial weight must be from -1000000 to 1000000, not %1.", s.initValue);
    // Only ucb is refused for planners. Their defaults still carry the struct's Mixed, though they
    // do not explore, so refusing every exploration would reject the defaults themselves.
    if (s.explore == Exploration::Ucb && PlansTheMaze(s.kind))
        return ComposedText(
            "The exploration ucb chooses the actions a learner tries, and %1 plans on the known maze instead.",
            {title});
    if (s.explore == Exploration::Ucb && FollowsPreferences(s.kind))
        return ComposedText("The exploration ucb chooses the actions a learner tries, and %1 tries them by its own "
                            "softmax policy instead.",
                            {title});
    if (!(s.alphaW > 0 && s.alphaW <= 1))
        return OutOfRange("The state values' rate alpha_w must be above 0 and at most 1, not %1.", s.alphaW);
    if (s.start == EpisodeStart::Exploring && s.kind != LearnerKind::MonteCarlo)
        return ComposedText("Exploring starts are Monte Carlo's way to try every pair, not %1's.", {title});
    // No key of the learner text sets untilLearned, so this refusal concerns settings that a
    // caller filled in directly.
    if (s.untilLearned && PredictsValues(s.kind))
        return ComposedText(
            "Until learned judges the control a learner learns, and %1 evaluates a fixed policy instead.", {title});
    return std::nullopt;
}

std::optional<std::string> CheckSettings(const LearnerSettings& s)
{
    if (const std::optional<ComposedText> wrong = CheckSettingsText(s))
        return wrong->English();
    return std::nullopt;
}

// Cuts the text at the first colon, loads the named learner's defaults, applies the keys from left
// to right and checks the whole at the end. 'settings' is filled only after everything has passed,
// so a failed parse never hands out half-applied values. "sarsa:alpha=0.5" gives SARSA's defaults
// with only the rate changed.
ParsedLearner ParseLearnerSpec(const std::string& spec)
{
    ParsedLearner out;
    const auto fail = [&out](ComposedText why) {
        // The English text must be taken before the next line moves 'why' away.
        out.error = why.English();
        out.errorText = std::move(why);
    };
    const std::size_t colon = spec.find(':');
    // Without a colon the position is npos, and substr then takes the whole text as the name.
    const std::string name = spec.substr(0, colon);
    LearnerSettings s;
    bool known = false;
    for (const NamedKind& k : kKinds)
        if (name == k.name) {
            // Replaces the entire struct, so it has to happen before any key is applied.
            s = DefaultSettings(k.kind);
            known = true;
        }
    if (!known) {
        fail(ComposedText("unknown learner '%1': use q, sarsa, expected-sarsa, double-q, dyna-q, dyna-q-plus, sweep, "
                          "plan, nstep-sarsa, "
                          "nstep-expected-sarsa, tree-backup, sarsa-lambda, q-lambda, monte-carlo, policy-iteration, "
                          "reinforce or actor-critic",
                          {Verbatim(name)}));
        return out;
    }
    std::set<std::string> seen;
    if (colon != std::string::npos) {
        const std::string rest = spec.substr(colon + 1);
        std::size_t begin = 0;
        // Takes one item per turn up to the next comma. An empty item is not skipped: "q:" and the
        // trailing comma in "q:n=2," both reach the KEY=VALUE refusal.
        while (true) {
            const std::size_t comma = rest.find(',', begin);
            const std::string item = rest.substr(begin, comma == std::string::npos ? std::string::npos : comma - begin);
            // Splits at the first equals sign, so a second one stays in the value. An empty value,
            // as in "alpha=", passes this test and is refused by whichever reader handles the key.
            const std::size_t eq = item.find('=');
            if (eq == std::string::npos || eq == 0) {
                fail(ComposedText("'%1' is not KEY=VALUE", {Verbatim(item)}));
                return out;
            }
            const std::string key = item.substr(0, eq), value = item.substr(eq + 1);
            if (!seen.insert(key).second) {
                fail(ComposedText("the key '%1' is given twice", {Verbatim(key)}));
                return out;
            }
            // Writes the field only when the text is a number. Its range is not judged here:
            // "alpha=5" is stored and then refused by the check at the end.
            const auto real = [&](double& field) {
                const std::optional<double> v = ReadSettingNumber(value);
                if (!v)
                    fail(
                        ComposedText("the value of '%1' must be a number, not '%2'", {Verbatim(key), Verbatim(value)}));
                else
                    field = *v;
            };
            const auto whole = [&](auto& field) {
                const std::optional<std::int64_t> v = ReadWhole(value);
                using Field = std::remove_reference_t<decltype(field)>;
                // The bound must be tested before the conversion below. For a 32-bit field
                // 4294967297 could wrap to 1 and then pass the range check unnoticed. A 64-bit
                // field skips the bound, so "limit=3000000000" is accepted while
                // "episodes=3000000000" is refused here.
                if (!v || *v < 0 || (sizeof(Field) < 8 && *v > 2'000'000'000))
                    fail(ComposedText("the value of '%1' must be a whole number, not '%2'",
                                      {Verbatim(key), Verbatim(value)}));
                else
                    field = Field(*v);
            };
            if (key == "alpha")
                real(s.alpha);
            else if (key == "gamma")
                real(s.gamma);
            else if (key == "epsilon")
                real(s.epsilon);
            else if (key == "temperature")
                real(s.temperature);
            else if (key == "goal")
                real(s.goal);
            else if (key == "bump")
                real(s.bump);
            else if (key == "step")
                real(s.step);
            else if (key == "episodes")
                whole(s.episodes);
            else if (key == "planning")
                whole(s.planning);
            else if (key == "limit")
                whole(s.stepLimit);
            else if (key == "cap")
                whole(s.cap);
            else if (key == "n")
                whole(s.n);
            else if (key == "lambda")
                real(s.lambda);
            else if (key == "kappa")
                real(s.kappa);
            else if (key == "c")
                real(s.ucbC);
            else if (key == "alpha_w")
                real(s.alphaW);
            else if (key == "baseline") {
                if (value == "on")
                    s.baseline = true;
                else if (value == "off")
                    s.baseline = false;
                else
                    fail(ComposedText("baseline must be on or off, not '%1'", {Verbatim(value)}));
            } else if (key == "trace") {
                if (value == "accumulating")
                    s.trace = TraceKind::Accumulating;
                else if (value == "replacing")
                    s.trace = TraceKind::Replacing;
                else if (value == "dutch")
                    s.trace = TraceKind::Dutch;
                else
                    fail(ComposedText("trace must be accumulating, replacing or dutch, not '%1'", {Verbatim(value)}));
            } else if (key == "visit") {
                if (value == "first")
                    s.visit = VisitKind::First;
                else if (value == "every")
                    s.visit = VisitKind::Every;
                else
                    fail(ComposedText("visit must be first or every, not '%1'", {Verbatim(value)}));
            } else if (key == "policy") {
                if (value == "random")
                    s.policy = PredictionPolicy::Random;
                else if (value == "table")
                    s.policy = PredictionPolicy::Table;
                else
                    fail(ComposedText("policy must be random or table, not '%1'", {Verbatim(value)}));
            } else if (key == "start") {
                if (value == "cat")
                    s.start = EpisodeStart::Cat;
                else if (value == "exploring")
                    s.start = EpisodeStart::Exploring;
                else
                    fail(ComposedText("start must be cat or exploring, not '%1'", {Verbatim(value)}));
            } else if (key == "explore") {
                if (value == "mixed")
                    s.explore = Exploration::Mixed;
                else if (value == "epsilon")
                    s.explore = Exploration::Epsilon;
                else if (value == "softmax")
                    s.explore = Exploration::Softmax;
                else if (value == "untried")
                    s.explore = Exploration::Untried;
                else if (value == "ucb")
                    s.explore = Exploration::Ucb;
                else
                    fail(ComposedText("explore must be mixed, epsilon, softmax, untried or ucb, not '%1'",
                                      {Verbatim(value)}));
            } else if (key == "init") {
                // The words are tried before the number, and "zero" and "0" differ: the first
                // selects TableStart::Zero, the second TableStart::Value with a weight of 0.
                if (value == "table")
                    s.init = TableStart::Table;
                else if (value == "zero")
                    s.init = TableStart::Zero;
                else if (const std::optional<double> v = ReadSettingNumber(value)) {
                    s.init = TableStart::Value;
                    s.initValue = *v;
                } else
                    fail(ComposedText("init must be table, zero or a number, not '%1'", {Verbatim(value)}));
            } else {
                fail(ComposedText(
                    "unknown key '%1': use alpha, gamma, epsilon, temperature, explore, planning, goal, bump, step, "
                    "episodes, limit, cap, init, n, lambda, trace, visit, start, kappa, c, alpha_w, baseline "
                    "or policy",
                    {Verbatim(key)}));
            }
            // Each refusal above goes through 'fail', so a filled error text serves as the signal
            // to stop. Returning before the next item keeps the first mistake in the text as the
            // one reported.
            if (!out.error.empty())
                return out;
            if (comma == std::string::npos)
                break;
            // At most the length of 'rest', even after a trailing comma, so the next substr stays
            // within bounds and yields an empty item.
            begin = comma + 1;
        }
    }
    // Here the checker's order decides, not the text's: "q:gamma=2,alpha=2" complains about the
    // learning rate, because that is tested first.
    if (const std::optional<ComposedText> wrong = CheckSettingsText(s)) {
        out.error = wrong->English();
        out.errorText = *wrong;
        return out;
    }
    out.settings = s;
    return out;
}

// Compares with the defaults of the same learner, not with those of the struct. SARSA at epsilon
// 0.1 is written "sarsa:epsilon=0.1" although 0.1 is the struct's value, since SARSA's own default
// is 0.05. Untouched defaults give the bare name.
std::string FormatLearnerSpec(const LearnerSettings& s)
{
    const LearnerSettings d = DefaultSettings(s.kind);
    std::vector<std::string> keys;
    const auto real = [&](const char* key, double v, double dv) {
        // Exact comparison suits this, because Text writes a number that reads back as the same
        // double, so even the smallest difference from the default survives.
        if (v != dv)
            keys.push_back(std::string(key) + "=" + Text(v));
    };
    real("alpha", s.alpha, d.alpha);
    real("gamma", s.gamma, d.gamma);
    if (s.explore != d.explore)
        keys.push_back(std::string("explore=") + ExplorationName(s.explore));
    real("epsilon", s.epsilon, d.epsilon);
    real("temperature", s.temperature, d.temperature);
    real("goal", s.goal, d.goal);
    real("bump", s.bump, d.bump);
    real("step", s.step, d.step);
    if (s.episodes != d.episodes)
        keys.push_back("episodes=" + std::to_string(s.episodes));
    if (s.planning != d.planning)
        keys.push_back("planning=" + std::to_string(s.planning));
    // Some keys differ from their field names, as here and with c for ucbC; the word has to be the
    // one the parser knows.
    if (s.stepLimit != d.stepLimit)
        keys.push_back("limit=" + std::to_string(s.stepLimit));
    if (s.cap != d.cap)
        keys.push_back("cap=" + std::to_string(s.cap));
    // Written whenever a number was chosen, without comparing defaults, since no learner's
    // defaults start from a number. A weight of 0 becomes "init=0", which reads back as a number
    // and not as "zero".
    if (s.init == TableStart::Value)
        keys.push_back("init=" + Text(s.initValue));
    else if (s.init != d.init)
        keys.push_back(s.init == TableStart::Zero ? "init=zero" : "init=table");
    if (s.n != d.n)
        keys.push_back("n=" + std::to_string(s.n));
    real("lambda", s.lambda, d.lambda);
    if (s.trace != d.trace)
        keys.push_back(std::string("trace=") + TraceName(s.trace));
    if (s.visit != d.visit)
        keys.push_back(std::string("visit=") + VisitName(s.visit));
    if (s.start != d.start)
        keys.push_back(std::string("start=") + EpisodeStartName(s.start));
    real("kappa", s.kappa, d.kappa);
    real("c", s.ucbC, d.ucbC);
    real("alpha_w", s.alphaW, d.alphaW);
    if (s.baseline != d.baseline)
        keys.push_back(std::string("baseline=") + (s.baseline ? "on" : "off"));
    if (s.policy != d.policy)
        keys.push_back(s.policy == PredictionPolicy::Table ? "policy=table" : "policy=random");
    std::string out = LearnerName(s.kind);
    // The first key follows a colon and later ones a comma; with no keys the name stands alone,
    // without a colon that the parser would refuse.
    for (std::size_t i = 0; i < keys.size(); ++i)
        out += (i == 0 ? ":" : ",") + keys[i];
    return out;
}
