#pragma once
// How a learner picks the action it tries from a table row while it trains.
// Three ways: the mixed rule (half greedy, half weighted by the row, the
// cat's own rules), epsilon-greedy and softmax. Inline, so that the step
// loops of the learners keep them in their own code.

#include <cmath>
#include <cstdint>
#include <optional>

#include "model/MazeRecord.h"
#include "sim/ActionRules.h"

// Whether the row's five weights can be read as chances: none below zero and
// a sum above zero.
inline bool IsDistribution(const double* w)
{
    return w[0] >= 0 && w[1] >= 0 && w[2] >= 0 && w[3] >= 0 && w[4] >= 0 &&
           (w[0] + w[1] + w[2] + w[3] + w[4]) > 0;
}

// The mixed rule: a draw below 0.5 takes GreedyAction of the row; otherwise a
// second draw picks by WeightedAction when the row is a distribution, and one
// of the four moves evenly when it is not (a zero row, a weight below zero):
// the weighted rule would give always Down or nothing at all there, and a
// table of such rows would never learn.
template <class Random>
inline std::uint8_t MixedAction(const double* w, Random& random)
{
    if (random.Random() < 0.5)
        return GreedyAction(w);
    if (IsDistribution(w)) {
        // Always matches on a distribution: the cumulative sum ends at the
        // row's sum, which sum * u (u < 1) cannot pass.
        if (const std::optional<std::uint8_t> weighted = WeightedAction(w, random.Random()))
            return *weighted;
        return actStop;
    }
    return std::uint8_t(random.Random(4));
}
