// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One-step Q-learning, the default learner: the target is the reward plus
// the discounted best weight of the next row (the reward alone at the mouse).

#include "learn/LearnContext.h"

class QLearning {
public:
    explicit QLearning(const LearnContext& c) : c_(c) {}

    // Both inline into the run driver's step loop, which is this learner's
    // whole run.
    template <class Random>
    [[gnu::always_inline]] std::uint8_t Act(std::int32_t s, Random& random)
    {
        return c_.explorer.Choose(c_.table[s], random);
    }

    template <class Random>
    [[gnu::always_inline]] void Learn(std::int32_t s, std::uint8_t a, double r, std::int32_t n, Random&)
    {
        double target = r;
        if (!c_.Ends(n))
            target = r + c_.gamma * BestWeight(c_.table[n]);
        c_.Move(s, a, c_.table[s][a], target);
    }

    void EndEpisode() {}

private:
    LearnContext c_;
};
