// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/SharedSettings.h"

#include <cstdio>
#include <cstdlib>

namespace {

// Merges the settings of compared learners and writes them out as text. UnderSharedSettings gives
// a learner the settings of the comparison, and the other functions turn a settings struct into
// wording for a reader, a complete key list or legend names. Numbers go through Text, so a value
// reads alike in each of them. Nothing is kept between calls, and the caller's settings stay as
// they are.
std::string Text(double v) { return ShortestNumberText(v); }

std::string ExplorationText(const LearnerSettings& s)
{
    // Mixed leaves the switch for the return below it, so a value outside the listed cases also
    // reads "mixed".
    switch (s.explore) {
    case Exploration::Epsilon: return "epsilon-greedy " + Text(s.epsilon);
    case Exploration::Softmax: return "softmax " + Text(s.temperature);
    case Exploration::Untried: return "untried first";
    case Exploration::Ucb: return "upper confidence " + Text(s.ucbC);
    case Exploration::Mixed: break;
    }
    return "mixed";
}

} // namespace

LearnerSettings UnderSharedSettings(LearnerSettings own, const LearnerSettings& shared)
{
    // 'own' is a copy, so the caller's learner does not change. Fields not assigned below, such as
    // kind, planning, n and lambda, stay the learner's own.
    own.alpha = shared.alpha;
    own.gamma = shared.gamma;
    own.init = shared.init;
    own.episodes = shared.episodes;
    own.untilLearned = shared.untilLearned;
    own.cap = shared.cap;
    own.goal = shared.goal;
    own.bump = shared.bump;
    own.step = shared.step;
    own.stepLimit = shared.stepLimit;
    // When this is skipped, epsilon and temperature stay the learner's own too, so that the
    // exploration it keeps still runs with its own numbers.
    if (shared.explore != Exploration::Untried || KeepsAModel(own.kind)) {
        own.explore = shared.explore;
        own.epsilon = shared.epsilon;
        own.temperature = shared.temperature;
    }
    return own;
}

std::string SharedSettingsText(const LearnerSettings& s)
{
    // Only the number that counts is shown: the cap when training until learned, the fixed episode
    // count otherwise.
    std::string out = s.untilLearned ? "until learned (at most " + std::to_string(s.cap) + " episodes)"
                                     : std::to_string(s.episodes) + " episodes";
    out += ", alpha " + Text(s.alpha) + ", gamma " + Text(s.gamma);
    if (s.init == TableStart::Zero)
        out += ", table from zero";
    out += ", rewards goal " + Text(s.goal) + ", bump " + Text(s.bump) + ", step " + Text(s.step);
    out += ", exploration " + ExplorationText(s);
    // A limit of 0 is not written as zero steps but as a limit per cell.
    out +=
        s.stepLimit == 0 ? std::string(", step limit 10000 per cell") : ", step limit " + std::to_string(s.stepLimit);
    return out;
}

std::string OwnSettingsText(const LearnerSettings& s)
{
    std::vector<std::string> keys;
    // The tests are independent, so one learner can collect several keys, in this order.
    if (KeepsAModel(s.kind))
        keys.push_back("planning " + std::to_string(s.planning));
    if (s.kind == LearnerKind::DynaQPlus)
        keys.push_back("kappa " + Text(s.kappa));
    if (UsesSteps(s.kind))
        keys.push_back("n " + std::to_string(s.n));
    if (UsesTraces(s.kind))
        keys.push_back("lambda " + Text(s.lambda));
    if (s.kind == LearnerKind::SarsaLambda)
        keys.push_back(std::string("trace ") + TraceName(s.trace));
    if (s.kind == LearnerKind::MonteCarlo)
        keys.push_back(std::string("visit ") + VisitName(s.visit));
    // Epsilon is an own key only for a value predictor that follows the table policy.
    if (PredictsValues(s.kind) && s.policy == PredictionPolicy::Table)
        keys.push_back("policy table, epsilon " + Text(s.epsilon));
    std::string out;
    // The separator goes before each key but the first, so no keys give an empty string.
    for (std::size_t i = 0; i < keys.size(); ++i)
        out += (i == 0 ? "" : ", ") + keys[i];
    return out;
}

std::string FullLearnerSpec(const LearnerSettings& s)
{
    std::string out = std::string(LearnerName(s.kind)) + ":alpha=" + Text(s.alpha) + ",gamma=" + Text(s.gamma) +
                      ",explore=" + ExplorationName(s.explore) + ",epsilon=" + Text(s.epsilon) +
                      ",temperature=" + Text(s.temperature) + ",goal=" + Text(s.goal) + ",bump=" + Text(s.bump) +
                      ",step=" + Text(s.step) + ",episodes=" + std::to_string(s.episodes) +
                      ",planning=" + std::to_string(s.planning) + ",limit=" + std::to_string(s.stepLimit) +
                      ",cap=" + std::to_string(s.cap) + ",init=" +
                      (s.init == TableStart::Value  ? Text(s.initValue)
                       : s.init == TableStart::Zero ? std::string("zero")
                                                    : std::string("table")) +
                      ",n=" + std::to_string(s.n) + ",lambda=" + Text(s.lambda) + ",trace=" + TraceName(s.trace) +
                      ",visit=" + VisitName(s.visit) + ",kappa=" + Text(s.kappa);
    // Written only where it is not the default, so that the settings of
    // every other learner read as they always have.
    if (s.policy == PredictionPolicy::Table)
        out += ",policy=table";
    return out;
}

std::vector<std::string> ShortLearnerNames(const std::vector<LearnerSettings>& learners,
                                           const std::vector<std::string>& specs)
{
    std::vector<std::string> names;
    // For two SARSA learners and one Q-learning, the first two are named by specs[0] and specs[1]
    // and the third by its title. 'specs' runs parallel to 'learners'; where it is too short, the
    // title is used even for a kind that occurs twice.
    for (std::size_t i = 0; i < learners.size(); ++i) {
        bool twice = false;
        for (std::size_t j = 0; j < learners.size(); ++j)
            twice = twice || (j != i && learners[j].kind == learners[i].kind);
        names.push_back(twice && i < specs.size() ? specs[i] : std::string(LearnerTitle(learners[i].kind)));
    }
    return names;
}
