// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/LearnedSummary.h"

namespace {

std::string Sentence(std::optional<int> greedy, int shortest, LearnerKind kind, const SummaryContext& context)
{
    const std::string shortestText = "(shortest " + std::to_string(shortest) + ")";
    if (PredictsValues(kind))
        return "The cat's table holds the values of the random policy, each in every column of its row; its greedy "
               "walk is not what was learned";
    if (!greedy && context.slippery && context.learned)
        return "The cat has learned each cell's best choice; on a slippery floor its way may not arrive " +
               shortestText;
    if (!greedy && context.slippery)
        return "On a slippery floor no way is sure " + shortestText + ": " + context.untilLearnedHint +
               " to learn each cell's best choice";
    if (!greedy)
        return "The cat does not reach the mouse yet " + shortestText + ": train again or " + context.untilLearnedHint;
    std::string text = "The cat reaches the mouse in " + std::to_string(*greedy) +
                       (*greedy == 1 ? " step " : " steps ") + shortestText;
    if (context.settledEpisodes > 0) {
        // What the judge saw, and what gives the learner a chance to settle elsewhere.
        text += ", its way after " + std::to_string(context.settledEpisodes) + " of the last " +
                std::to_string(context.window) + " episodes: " + LearnerTitle(kind);
        // Short enough for the status bar of a window 1200 pixels wide.
        // A softmax policy has no epsilon to lower: it explores as sure as it is.
        const bool softmax = FollowsPreferences(kind);
        if (*greedy > shortest)
            return text + " has settled on a longer, safer way; for the shortest, " +
                   (softmax ? "train Q-learning" : "lower epsilon or train Q-learning");
        return text + " has settled without learning every cell's best choice; for those, " +
               (softmax ? "lower the learning rate" : "lower epsilon or the learning rate");
    }
    if (*greedy > shortest && IsOnPolicy(kind))
        text += std::string(": ") + LearnerTitle(kind) +
                " learns the way it walks while it explores, and may settle on a longer, safer way";
    return text;
}

} // namespace

std::string LearnedSummary(std::optional<int> greedy, int shortest, LearnerKind kind, const SummaryContext& context)
{
    std::string text = Sentence(greedy, shortest, kind, context);
    if (context.sweeps >= 0)
        text += "; policy iteration took " + std::to_string(context.sweeps) +
                (context.sweeps == 1 ? " sweep" : " sweeps") + " and " + std::to_string(context.improvements) +
                (context.improvements == 1 ? " improvement" : " improvements");
    return text;
}
