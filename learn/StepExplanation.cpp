#include "learn/StepExplanation.h"

#include <cstdio>

#include "model/ActionRules.h"
#include "model/StateNumbering.h"

std::string PanelNumber(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", value);
    return text;
}

const char* ChoiceWord(bool greedy) { return greedy ? "greedy" : "explored"; }

std::string TargetFormula(LearnerKind kind, bool atGoal)
{
    if (atGoal)
        return "r";
    switch (kind) {
    case LearnerKind::Sarsa: return "r + \xce\xb3\xc2\xb7Q(s', a')";
    case LearnerKind::ExpectedSarsa: return "r + \xce\xb3\xc2\xb7\xce\xa3 \xcf\x80(a'|s')\xc2\xb7Q(s', a')";
    case LearnerKind::DoubleQ: return "r + \xce\xb3\xc2\xb7Q\xe2\x82\x82(s', argmax Q\xe2\x82\x81(s', \xc2\xb7))";
    case LearnerKind::QLearning:
    case LearnerKind::DynaQ:
    case LearnerKind::Sweep:
    case LearnerKind::Plan: break;
    }
    return "r + \xce\xb3\xc2\xb7max Q(s', \xc2\xb7)";
}

namespace {

std::string StateText(const TMazeRecord& maze, std::int32_t s)
{
    std::string text = std::to_string(s);
    if (IsBoardState(maze, s))
        text += " (" + std::to_string(StateX(maze, s)) + ", " + std::to_string(StateY(maze, s)) + ")";
    return text;
}

} // namespace

std::string ExplainStep(const StepReport& step, const TMazeRecord& maze, const LearnerSettings& settings)
{
    if (!step.any)
        return "No step yet.";
    std::string text = "Episode " + std::to_string(step.episode) + ", step " + std::to_string(step.stepInEpisode) +
                       (step.endedEpisode ? " (the episode's last)" : "") + "\n";
    text += "s = " + StateText(maze, step.s) + "\n";
    text += "a = " + std::string(ActionName(step.a)) + ", " + ChoiceWord(step.greedy) + "\n";
    text += "r = " + PanelNumber(step.reward) + "\n";
    text += "s' = " + StateText(maze, step.next) + (step.atGoal ? ", the mouse" : "") + "\n";
    if (!step.updated)
        return text + "No update: " + LearnerTitle(settings.kind) + " learns nothing from its steps.";
    const std::string q = settings.kind == LearnerKind::DoubleQ ? "Q\xe2\x82\x81" : "Q";
    text += "old " + q + "(s, a) = " + PanelNumber(step.oldQ) + "\n";
    text += "target = " + TargetFormula(settings.kind, step.atGoal) + " = " + PanelNumber(step.target) + "\n";
    text += "new " + q + "(s, a) = old + \xce\xb1\xc2\xb7(target \xe2\x88\x92 old)\n    = " + PanelNumber(step.oldQ) +
            " + " + PanelNumber(settings.alpha) + "\xc2\xb7(" + PanelNumber(step.target) + " \xe2\x88\x92 " +
            PanelNumber(step.oldQ) + ") = " + PanelNumber(step.newQ);
    if (settings.kind == LearnerKind::DoubleQ)
        text += "\n(the table holds the mean of the two tables)";
    if (step.planningPutOff)
        text += "\nplanning: put off while the cat tries new moves\n(reaching the mouse works the values out at once)";
    else if (settings.kind == LearnerKind::DynaQ || settings.kind == LearnerKind::Sweep)
        text += "\nplanning updates: " + std::to_string(step.planningUpdates);
    return text;
}
