// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/LearnedSummary.h"

namespace {

// The first case that fits returns. Past the three tests for an empty greedy the cat is known to
// arrive, so *greedy can be read from there on. At most one reason for the way it takes is then
// appended to the plain sentence.
ComposedText Sentence(std::optional<int> greedy, int shortest, LearnerKind kind, const SummaryContext& context)
{
    // Tested before greedy is looked at, so a walk length passed along with such a learner never
    // reaches the text.
    if (PredictsValues(kind))
        return ComposedText("The cat's table holds the values of the random policy, each in every column of its row; "
                            "its greedy walk is not what was learned");
    if (!greedy && context.slippery && context.learned)
        return ComposedText(
            "The cat has learned each cell's best choice; on a slippery floor its way may not arrive (shortest %1)",
            {Number(shortest)});
    // Has to stand before the general case below, which would tell the reader that the cat does
    // not reach the mouse yet, although on a slippery floor even the best choices may not bring it
    // there.
    if (!greedy && context.slippery)
        return ComposedText("On a slippery floor no way is sure (shortest %1): %2 to learn each cell's best choice",
                            {Number(shortest), FixedText(context.untilLearnedHint)});
    if (!greedy)
        return ComposedText("The cat does not reach the mouse yet (shortest %1): train again or %2",
                            {Number(shortest), FixedText(context.untilLearnedHint)});
    // Only exactly 1 takes the singular; 0 reads "0 steps".
    ComposedText text(*greedy == 1 ? "The cat reaches the mouse in %1 step (shortest %2)"
                                   : "The cat reaches the mouse in %1 steps (shortest %2)",
                      {Number(*greedy), Number(shortest)});
    const TextArgument learner = FixedText(LearnerTitle(kind));
    // This branch returns, so a settled on-policy learner does not get the general reason below as
    // well. With greedy 20, shortest 16, 90 settled episodes and a window of 100 the text goes on
    // ", its way after 90 of the last 100 episodes".
    if (context.settledEpisodes > 0) {
        // What the judge saw, and what gives the learner a chance to settle
        // elsewhere; short enough for the status bar of a window 1200
        // pixels wide. A softmax policy has no epsilon to lower: it explores
        // as sure as it is.
        const std::vector<TextArgument> settled{Number(context.settledEpisodes), Number(context.window), learner};
        const bool softmax = FollowsPreferences(kind);
        if (*greedy > shortest)
            text += ComposedText(softmax ? ", its way after %1 of the last %2 episodes: %3 has settled on a longer, "
                                           "safer way; for the shortest, train Q-learning"
                                         : ", its way after %1 of the last %2 episodes: %3 has settled on a longer, "
                                           "safer way; for the shortest, lower epsilon or train Q-learning",
                                 settled);
        else
            text += ComposedText(softmax ? ", its way after %1 of the last %2 episodes: %3 has settled without "
                                           "learning every cell's best choice; for those, lower the learning rate"
                                         : ", its way after %1 of the last %2 episodes: %3 has settled without "
                                           "learning every cell's best choice; for those, lower epsilon or the "
                                           "learning rate",
                                 settled);
        return text;
    }
    // A cat already on the shortest way needs no excuse, and an off-policy learner on a longer one
    // gets the bare sentence.
    if (*greedy > shortest && IsOnPolicy(kind))
        text += ComposedText(": %1 learns the way it walks while it explores, and may settle on a longer, safer way",
                             {learner});
    return text;
}

// Each combination is a whole pattern rather than glued word endings, so that it can be translated
// as one piece. One sweep with 0 improvements reads "1 sweep and 0 improvements".
const char* PlanningPattern(int sweeps, int improvements)
{
    if (sweeps == 1)
        return improvements == 1 ? "; policy iteration took %1 sweep and %2 improvement"
                                 : "; policy iteration took %1 sweep and %2 improvements";
    return improvements == 1 ? "; policy iteration took %1 sweeps and %2 improvement"
                             : "; policy iteration took %1 sweeps and %2 improvements";
}

} // namespace

ComposedText LearnedSummaryText(std::optional<int> greedy, int shortest, LearnerKind kind,
                                const SummaryContext& context)
{
    ComposedText text = Sentence(greedy, shortest, kind, context);
    // 0 sweeps is a count and is told; only a negative number means there was no planning. The
    // pattern starts with a semicolon, so it can follow whichever sentence came back.
    if (context.sweeps >= 0)
        text += ComposedText(PlanningPattern(context.sweeps, context.improvements),
                             {Number(context.sweeps), Number(context.improvements)});
    return text;
}

std::string LearnedSummary(std::optional<int> greedy, int shortest, LearnerKind kind, const SummaryContext& context)
{
    return LearnedSummaryText(greedy, shortest, kind, context).English();
}
