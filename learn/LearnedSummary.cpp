#include "learn/LearnedSummary.h"

std::string LearnedSummary(std::optional<int> greedy, int shortest, LearnerKind kind)
{
    const std::string shortestText = "(shortest " + std::to_string(shortest) + ")";
    if (!greedy)
        return "The cat does not reach the mouse yet " + shortestText + ": train again or tick Until learned";
    std::string text = "The cat reaches the mouse in " + std::to_string(*greedy) + (*greedy == 1 ? " step " : " steps ") +
                       shortestText;
    if (*greedy > shortest && IsOnPolicy(kind))
        text += std::string(": ") + LearnerTitle(kind) +
                " learns the way it walks while it explores, and may settle on a longer, safer way";
    return text;
}
