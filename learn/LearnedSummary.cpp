#include "learn/LearnedSummary.h"

std::string LearnedSummary(std::optional<int> greedy, int shortest, LearnerKind kind, const SummaryContext& context)
{
    const std::string shortestText = "(shortest " + std::to_string(shortest) + ")";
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
    if (*greedy > shortest && IsOnPolicy(kind))
        text += std::string(": ") + LearnerTitle(kind) +
                " learns the way it walks while it explores, and may settle on a longer, safer way";
    return text;
}
