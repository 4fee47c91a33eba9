// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SARSA: on-policy; the target uses the weight of the action the cat will
// really take next, chosen now by the same exploration and then taken.

#include "learn/ActionDrawnAhead.h"
#include "learn/LearnContext.h"

class Sarsa {
public:
    explicit Sarsa(const LearnContext& c) : c_(c) {}

    template <class Random>
    std::uint8_t Act(std::int32_t s, Random& random)
    {
        return next_.TakeOrChoose(c_.explorer, c_.table[s], random);
    }

    template <class Random>
    void Learn(std::int32_t s, std::uint8_t a, double r, std::int32_t n, Random& random)
    {
        double target = r;
        if (!c_.Ends(n)) {
            const std::uint8_t next = next_.Draw(c_.explorer, c_.table[n], random);
            target = r + c_.gamma * c_.table[n][next];
            if (c_.log) [[unlikely]]
                c_.log->targetAction = next;
        }
        c_.Move(s, a, c_.table[s][a], target);
    }

    void EndEpisode() { next_.Forget(); }

private:
    LearnContext c_;
    ActionDrawnAhead next_;
};
