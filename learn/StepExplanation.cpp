// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/StepExplanation.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "model/ActionRules.h"
#include "model/StateNumbering.h"

// Writes one training step out as text, from the step's report and the learner's settings.
// ExplainStepText adds line after line: the step itself, then either a sweep, a note that nothing
// was updated, Monte Carlo's returns, or the worked update with old value, target and new value.
// The first three end the text early, so the order of those tests decides what is shown. Words go
// in as patterns with arguments, while formulas and numbers are added as untranslated text.
// ExplainStep gives the same text as an English string.
std::string PanelNumber(double value, char separator)
{
    if (value == 0)
        value = 0; // no "-0"
    char text[32];
    // The format drops trailing zeros and turns to an exponent for large or tiny values: 0.10
    // gives "0.1", 1234567 gives "1.23457e+06". The longest finite result, such as
    // "-1.23457e-308", has 13 characters and fits the buffer.
    std::snprintf(text, sizeof text, "%.6g", value);
    std::string out = text;
    for (char& c : out)
        if (c == '.')
            c = separator;
    return out;
}

const char* ChoiceWord(bool greedy) { return greedy ? "greedy" : "explored"; }

std::string TargetFormula(LearnerKind kind, bool atGoal)
{
    // A policy learner's target is its push on the preference at the mouse
    // too (the end's value is 0), never the reward alone.
    if (atGoal && kind != LearnerKind::Reinforce && kind != LearnerKind::ActorCritic)
        return "r";
    // There is no default: kinds that share the plain maximum target break out to the return after
    // the switch, and so would a new kind without a case here.
    switch (kind) {
    case LearnerKind::Sarsa: return "r + \xce\xb3\xc2\xb7Q(s', a')";
    case LearnerKind::ExpectedSarsa: return "r + \xce\xb3\xc2\xb7\xce\xa3 \xcf\x80(a'|s')\xc2\xb7Q(s', a')";
    case LearnerKind::DoubleQ: return "r + \xce\xb3\xc2\xb7Q\xe2\x82\x82(s', argmax Q\xe2\x82\x81(s', \xc2\xb7))";
    case LearnerKind::NStepSarsa:
        return "r + \xce\xb3\xc2\xb7r\xe2\x82\x82 + \xe2\x80\xa6 + \xce\xb3\xe2\x81\xbf\xc2\xb7Q(s\xe2\x82\x99, "
               "a\xe2\x82\x99)";
    case LearnerKind::NStepExpectedSarsa:
        return "r + \xce\xb3\xc2\xb7r\xe2\x82\x82 + \xe2\x80\xa6 + \xce\xb3\xe2\x81\xbf\xc2\xb7\xce\xa3 "
               "\xcf\x80(a|s\xe2\x82\x99)\xc2\xb7Q(s\xe2\x82\x99, a)";
    case LearnerKind::TreeBackup: return "r + \xce\xb3\xc2\xb7(the greedy tree backup of the next n steps)";
    case LearnerKind::SarsaLambda:
        // The literal is split before "e(s, a)" because e is a hex digit: joined to the escape in
        // front of it, it would be read as part of that escape. The same holds for QLambda below.
        return "Q(s, a) + \xce\xb4\xc2\xb7"
               "e(s, a), \xce\xb4 = r + \xce\xb3\xc2\xb7Q(s', a') \xe2\x88\x92 Q(s, a)";
    case LearnerKind::QLambda:
        return "Q(s, a) + \xce\xb4\xc2\xb7"
               "e(s, a), \xce\xb4 = r + \xce\xb3\xc2\xb7max Q(s', \xc2\xb7) \xe2\x88\x92 Q(s, a)";
    case LearnerKind::MonteCarlo: return "G, the return after the pair (averaged: \xce\xb1 = 1/N)";
    case LearnerKind::Reinforce:
        return "h(s, a) + \xce\xb3\xe1\xb5\x97\xc2\xb7(G \xe2\x88\x92 v(s))\xc2\xb7(1 \xe2\x88\x92 \xcf\x80(a|s))";
    case LearnerKind::ActorCritic:
        return "h(s, a) + I\xc2\xb7\xce\xb4\xc2\xb7(1 \xe2\x88\x92 \xcf\x80(a|s)), \xce\xb4 = r + "
               "\xce\xb3\xc2\xb7v(s') \xe2\x88\x92 v(s)";
    case LearnerKind::PolicyIteration: return "r + \xce\xb3\xc2\xb7V\xcf\x80(s'), swept to \xcf\x80's values";
    case LearnerKind::TdPrediction:
        return "r + \xce\xb3\xc2\xb7V(s'), or the next n rewards and \xce\xb3\xe2\x81\xbf\xc2\xb7V(s\xe2\x82\x99)";
    case LearnerKind::MonteCarloPrediction: return "G, the return after the state";
    case LearnerKind::QLearning:
    case LearnerKind::DynaQ:
    case LearnerKind::DynaQPlus:
    case LearnerKind::Sweep:
    case LearnerKind::Plan: break;
    }
    return "r + \xce\xb3\xc2\xb7max Q(s', \xc2\xb7)";
}

namespace {

std::string StateText(const Terrain& maze, std::int32_t s)
{
    std::string text = std::to_string(s);
    // Only a state that is a cell of the board has coordinates; another one shows its bare number.
    if (IsBoardState(maze, s))
        text += " (" + std::to_string(StateX(maze, s)) + ", " + std::to_string(StateY(maze, s)) + ")";
    return text;
}

constexpr const char* kMinus = "\xe2\x88\x92";

// " + 3.06" or " − 3.06": the term after an operator, its sign folded in.
std::string Term(double value, char separator)
{
    // The sign picks the operator and the magnitude is printed after it, so no term shows two
    // signs. Zero, negative zero included, takes the plus.
    return (value < 0 ? std::string(" ") + kMinus + " " : std::string(" + ")) +
           PanelNumber(value < 0 ? -value : value, separator);
}

// Whether the learner's target is this step's reward plus gamma times one
// value of s' (a weight, the best one, or an expectation).
bool OneStepTarget(LearnerKind kind)
{
    // ExplainStepText works the value of s' back out of the target for these kinds. A kind whose
    // target is not exactly reward plus gamma times one value must stay out, or the panel would
    // show a number the learner never used.
    switch (kind) {
    case LearnerKind::QLearning:
    case LearnerKind::Sarsa:
    case LearnerKind::ExpectedSarsa:
    case LearnerKind::DoubleQ:
    case LearnerKind::DynaQ:
    case LearnerKind::DynaQPlus:
    case LearnerKind::Sweep:
    case LearnerKind::Plan: return true;
    default: return false;
    }
}

// A factor in a product: a negative one in parentheses.
std::string Factor(double value, char separator)
{
    const std::string text = PanelNumber(value, separator);
    return value < 0 ? "(" + text + ")" : text;
}

// A step that moved no weight: a learner that waits says for what.
ComposedText NoUpdateText(const LearnerSettings& settings)
{
    const TextArgument title = FixedText(LearnerTitle(settings.kind));
    // These two wait for the end of the episode whatever n is, so n is named only for the other
    // learners that come here.
    if (settings.kind == LearnerKind::MonteCarlo || settings.kind == LearnerKind::Reinforce)
        return ComposedText("No update yet: %1 updates the episode's pairs at its end.", {title});
    return ComposedText("No update yet: %1 updates a pair once %2 steps after it are known.",
                        {title, Number(settings.n)});
}

// Monte Carlo at an episode's end: each pair's return and its new average.
ComposedText ReturnsText(const StepReport& step, const Terrain& maze, const LearnerSettings& settings, char separator)
{
    const auto number = [separator](double v) { return Verbatim(PanelNumber(v, separator)); };
    const ComposedText lineBreak = ComposedText::Untranslated("\n");
    ComposedText text(settings.visit == VisitKind::Every
                          ? "The episode's returns, from its end back (every visit),\naveraged: Q = old + (G "
                            "\xe2\x88\x92 old)/N"
                          : "The episode's returns, from its end back (first visit),\naveraged: Q = old + (G "
                            "\xe2\x88\x92 old)/N");
    for (int i = 0; i < step.listedCount; ++i) {
        const WeightUpdate& u = step.listed[i];
        // The update carries its rate, 1/N, and not N itself: a rate of 0.25 gives N = 4. A rate
        // of 0 shows N = 0 instead of dividing by it, and the rounding below removes what the two
        // divisions left over.
        const double count = u.rate > 0 ? 1.0 / u.rate : 0.0;
        text += lineBreak;
        text += ComposedText("  Q(%1, %2): G = %3, N = %4, %5 \xe2\x86\x92 %6",
                             {Verbatim(StateText(maze, u.s)), FixedText(ActionName(u.a)), number(u.target),
                              number(double(std::llround(count))), number(u.old), number(u.updated)});
    }
    // planningUpdates leaves out the step's first update, so 1 is added to get the total. With 19
    // there and 6 pairs listed, 14 more are reported.
    const int more = step.planningUpdates + 1 - step.listedCount;
    if (more > 0) {
        text += lineBreak;
        text += ComposedText(more == 1 ? "  and %1 more pair" : "  and %1 more pairs", {Number(more)});
    }
    return text;
}

// The n rewards of an n-step target and the value it bootstrapped from.
ComposedText NStepText(const NStepReturn& nstep, char separator)
{
    ComposedText text(nstep.rewards == 1 ? "the %1 reward: " : "the %1 rewards: ", {Number(nstep.rewards)});
    std::string rewards;
    // At most RewardsShown rewards are read from the array, although the count in the text is the
    // full one. A longer run ends in a mark that more follow.
    const int shown = std::min(nstep.rewards, NStepReturn::RewardsShown);
    for (int i = 0; i < shown; ++i)
        rewards += (i ? ", " : "") + PanelNumber(nstep.reward[i], separator);
    if (nstep.rewards > shown)
        rewards += ", \xe2\x80\xa6";
    text += ComposedText::Untranslated(rewards + "\n");
    if (nstep.bootstrapped)
        text += ComposedText("bootstrapped value %1 steps on = %2",
                             {Number(nstep.rewards), Verbatim(PanelNumber(nstep.bootValue, separator))});
    else
        text += ComposedText("no bootstrapped value: the episode ended within them");
    text += ComposedText::Untranslated("\n");
    return text;
}

// Policy iteration's sweep of the step.
ComposedText SweepText(const PlanningSweep& sweep, char separator)
{
    // 'number' counts sweeps within an evaluation here, but counts improvements in the two texts
    // below.
    if (!sweep.improvement)
        return ComposedText(
            "evaluation %1, sweep %2: the values moved by at most %3\n(the arrows change only at an "
            "improvement)",
            {Number(sweep.evaluation), Number(sweep.number), Verbatim(PanelNumber(sweep.moved, separator))});
    if (sweep.changed == 0)
        return ComposedText("improvement %1: no state changed its action: the policy is stable",
                            {Number(sweep.number)});
    return ComposedText(sweep.changed == 1 ? "improvement %1: %2 state changed its action"
                                           : "improvement %1: %2 states changed their action",
                        {Number(sweep.number), Number(sweep.changed)});
}

} // namespace

ComposedText ExplainStepText(const StepReport& step, const Terrain& maze, const LearnerSettings& settings,
                             char separator)
{
    const auto number = [separator](double v) { return PanelNumber(v, separator); };
    // The formulas and the numbers are the same in every language.
    const auto same = [](const std::string& text) { return ComposedText::Untranslated(text); };
    if (!step.any)
        return ComposedText("No step yet.");
    ComposedText text("Episode %1, step %2", {Number(step.episode), Number(step.stepInEpisode)});
    if (step.endedEpisode)
        text += ComposedText(" (the episode's last)");
    text += same("\ns = " + StateText(maze, step.s) + "\n");
    text += ComposedText("a = %1, %2", {FixedText(ActionName(step.a, step.moves)), FixedText(ChoiceWord(step.greedy))});
    text += same("\nr = " + number(step.reward) + "\ns' = " + StateText(maze, step.next));
    if (step.atGoal)
        text += ComposedText(", the mouse");
    text += same("\n");
    // -1 means no next action. The range is checked before the cast to an unsigned byte, which
    // would turn -1 into 255.
    if (step.targetAction >= 0 && step.targetAction < RowColumns(step.moves)) {
        text += ComposedText("a' = %1, chosen for the next step",
                             {FixedText(ActionName(std::uint8_t(step.targetAction), step.moves))});
        text += same("\n");
    }
    // Tested before 'updated', so a step that swept shows its sweep whether or not a weight update
    // was noted as well.
    if (step.sweep.any) {
        text += SweepText(step.sweep, separator);
        return text;
    }
    if (!step.updated) {
        // Only learners that wait get the "not yet" wording; any other kind without an update is
        // said to learn nothing from its steps.
        if (settings.kind == LearnerKind::MonteCarlo || settings.kind == LearnerKind::Reinforce ||
            UsesSteps(settings.kind))
            text += NoUpdateText(settings);
        else
            text +=
                ComposedText("No update: %1 learns nothing from its steps.", {FixedText(LearnerTitle(settings.kind))});
        return text;
    }
    // Monte Carlo's pairs are averaged with a rate of their own, so the alpha lines further down
    // would not fit them.
    if (settings.kind == LearnerKind::MonteCarlo) {
        text += ReturnsText(step, maze, settings, separator);
        return text;
    }
    const std::string q = settings.kind == LearnerKind::DoubleQ ? "Q\xe2\x82\x81" : "Q";
    // The n-step methods update a pair n steps back, Monte Carlo every pair
    // of the episode at its end, the trace learners every pair of the trail.
    const bool ownPair = step.updatedS == step.s && step.updatedA == step.a;
    // From here on, (s, a) in the old and new lines means the pair named here, not the step's own.
    if (!ownPair) {
        text += ComposedText("updated: %1(%2, %3)", {Verbatim(q), Verbatim(StateText(maze, step.updatedS)),
                                                     FixedText(ActionName(step.updatedA, step.moves))});
        text += same("\n");
    }
    text += ComposedText("old %1(s, a) = %2", {Verbatim(q), Verbatim(number(step.oldQ))});
    text += same("\n");
    text += ComposedText("target = %1", {Verbatim(TargetFormula(settings.kind, step.atGoal))});
    std::string worked;
    // A one-step target is this step's reward and one weight of s': written
    // out with the value of gamma and the numbers.
    if (!step.atGoal && ownPair && OneStepTarget(settings.kind)) {
        worked += ", \xce\xb3 = " + number(settings.gamma);
        // The division below needs a gamma above 0. With gamma 0 the value of s' cannot be
        // recovered from the target, so the other branch leaves it open.
        if (settings.gamma > 0) {
            // The weight gamma multiplies, worked back from the target.
            const double next = (step.target - step.reward) / settings.gamma;
            // With reward -0.1, gamma 0.9 and target 1.7, the value is (1.7 + 0.1) / 0.9 = 2 and
            // the line reads "= -0.1 + 0.9·2"; the target itself follows after this block.
            worked += "\n    = " + number(step.reward) + " + " + number(settings.gamma) + "\xc2\xb7" +
                      Factor(next, separator);
        } else {
            worked += "\n    = " + number(step.reward) + " + 0\xc2\xb7(...)";
        }
    }
    // For the other learners 'worked' is empty, and the target's number comes straight after the
    // formula.
    text += same(worked + " = " + number(step.target) + "\n");
    if (step.nstep.rewards > 0)
        text += NStepText(step.nstep, separator);
    // Alpha, like gamma above, comes from the settings and not from the report. The settings
    // passed in must be those the step was learned under, or the sum shown will not give the new
    // value.
    text += ComposedText("new %1(s, a) = old + \xce\xb1\xc2\xb7(target \xe2\x88\x92 old), \xce\xb1 = %2",
                         {Verbatim(q), Verbatim(number(settings.alpha))});
    // The old value is negated and passed to Term, which writes the subtraction. Old 0.5, alpha
    // 0.1 and target 1 read "0.5 + 0.1·(1 − 0.5) = 0.55"; an old value of -3.06 gives "(1 +
    // 3.06)". The result is the report's newQ, not computed again here.
    text += same("\n    = " + number(step.oldQ) + " + " + number(settings.alpha) + "\xc2\xb7(" + number(step.target) +
                 Term(-step.oldQ, separator) + ") = " + number(step.newQ));
    if (settings.kind == LearnerKind::DoubleQ) {
        text += same("\n");
        text += ComposedText("(the table holds the mean of the two tables)");
    }
    // Comes first, so that a planning learner that put its planning off shows this note instead of
    // a count.
    if (step.planningPutOff) {
        text += same("\n");
        text += ComposedText("planning: put off while the cat tries new moves");
        text += same("\n");
        text += ComposedText("(reaching the mouse works the values out at once)");
    } else if (settings.kind == LearnerKind::DynaQ || settings.kind == LearnerKind::DynaQPlus ||
               settings.kind == LearnerKind::Sweep) {
        // The planning learners show their count even when it is 0; the others get a line only if
        // further pairs moved.
        text += same("\n");
        text += ComposedText("planning updates: %1", {Number(step.planningUpdates)});
    } else if (step.planningUpdates > 0) {
        text += same("\n");
        text += ComposedText("and %1 more pairs moved in this step", {Number(step.planningUpdates)});
    }
    return text;
}

std::string ExplainStep(const StepReport& step, const Terrain& maze, const LearnerSettings& settings, char separator)
{
    return ExplainStepText(step, maze, settings, separator).English();
}
