// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Expected SARSA: the target uses the next row's weights averaged by the
// chances the exploration gives each action there.

#include "learn/LearnContext.h"

class ExpectedSarsa {
public:
    explicit ExpectedSarsa(const LearnContext& c) : c_(c) {}

    template <class Random>
    std::uint8_t Act(std::int32_t s, Random& random)
    {
        return c_.explorer.Choose(c_.table[s], random);
    }

    template <class Random>
    void Learn(std::int32_t s, std::uint8_t a, double r, std::int32_t n, Random&)
    {
        double target = r;
        if (!c_.Ends(n)) {
            const double* w = c_.table[n];
            double p[MaxActions] = {};
            c_.explorer.Chances(w, p);
            double expected = 0;
            for (int i = 0; i < c_.moves; ++i)
                expected += p[i] * w[i];
            target = r + c_.gamma * expected;
        }
        c_.Move(s, a, c_.table[s][a], target);
    }

    void EndEpisode() {}

private:
    LearnContext c_;
};
