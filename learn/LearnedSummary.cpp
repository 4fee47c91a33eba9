#include "learn/LearnedSummary.h"

std::string LearnedSummary(std::optional<int> greedy, int shortest, LearnerKind kind, const SummaryContext& context)
{
    const std::string shortestText = "(shortest " + std::to_string(shortest) + ")";
    if (!greedy && context.slippery && context.learned)
        return "The cat has learned the best choice on every cell it can reach; walked without slipping, its way "
               "does not reach the mouse " +
               shortestText + ", since on a slippery floor it steers clear of danger";
    if (!greedy && context.slippery)
        return "Walked without slipping, the cat's way does not reach the mouse " + shortestText +
               ": on a slippery floor no way is sure; " + context.untilLearnedHint +
               " to train until its choice on every cell is the best one";
    if (!greedy)
        return "The cat does not reach the mouse yet " + shortestText + ": train again or " +
               context.untilLearnedHint;
    std::string text = "The cat reaches the mouse in " + std::to_string(*greedy) + (*greedy == 1 ? " step " : " steps ") +
                       shortestText;
    if (*greedy > shortest && IsOnPolicy(kind))
        text += std::string(": ") + LearnerTitle(kind) +
                " learns the way it walks while it explores, and may settle on a longer, safer way";
    return text;
}
