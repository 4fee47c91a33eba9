#pragma once
// SARSA: on-policy; the target uses the weight of the action the cat will
// really take next, chosen now by the same exploration and then taken.

#include "learn/LearnContext.h"

class Sarsa {
public:
    explicit Sarsa(const LearnContext& c) : c_(c) {}

    template <class Random>
    std::uint8_t Act(std::int32_t s, Random& random)
    {
        if (hasNext_) {
            hasNext_ = false;
            return next_;
        }
        return c_.explorer.Choose(c_.table[s], random);
    }

    template <class Random>
    void Learn(std::int32_t s, std::uint8_t a, double r, std::int32_t n, Random& random)
    {
        double target = r;
        if (!c_.Ends(n)) {
            next_ = c_.explorer.Choose(c_.table[n], random);
            hasNext_ = true;
            target = r + c_.gamma * c_.table[n][next_];
            if (c_.log) [[unlikely]]
                c_.log->targetAction = next_;
        }
        c_.Move(s, a, c_.table[s][a], target);
    }

    void EndEpisode() { hasNext_ = false; }

private:
    LearnContext c_;
    std::uint8_t next_ = actStop;
    bool hasNext_ = false;
};
