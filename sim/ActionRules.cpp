/*
 * Turns one table row into an action, by its largest weight or by a weighted draw.
 */
#include "sim/ActionRules.h"

#include "model/MazeRecord.h"

std::uint8_t GreedyAction(const double* row)
{
    std::uint8_t best = actStop;
    for (std::uint8_t i = 0; i < ActionCount; ++i)
        if (row[i] > row[best])
            best = i;
    return best;
}

std::optional<std::uint8_t> WeightedAction(const double* row, double u)
{
    // Summed in this order, as doubles.
    const double r = (row[0] + row[1] + row[2] + row[3] + row[4]) * u;
    double cumulative = 0;
    for (std::uint8_t i = 0; i < ActionCount; ++i) {
        cumulative += row[i];
        // With five weights of 0.2 and u = 0.5, r is 0.5 and the sums 0.2, 0.4, 0.6 give action 2.
        if (r <= cumulative)
            return i;
    }
    return std::nullopt;
}
