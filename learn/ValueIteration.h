#pragma once
// "Plan": value iteration on the known maze. At the start of the run it
// writes into the cat's table the exact values of the best policy for the
// run's rewards and discount; the run's one episode is then the greedy cat's
// walk. It is the yardstick the learners are measured against.

#include "learn/LearnContext.h"

class ValueIteration {
public:
    // Sweeps that still change a value after this many end the planning
    // (possible only with a discount of 1 and a reward for steps above 0).
    static constexpr int MaxSweeps = 20000;

    // Plans at once; throws EOverflow when a value is not finite.
    explicit ValueIteration(const LearnContext& c);

    template <class Random>
    std::uint8_t Act(std::int32_t s, Random&)
    {
        return GreedyAction(c_.table[s], c_.moves);
    }

    template <class Random>
    void Learn(std::int32_t, std::uint8_t, double, std::int32_t, Random&)
    {
    }

    void EndEpisode() {}

    int Sweeps() const { return sweeps_; }

private:
    LearnContext c_;
    int sweeps_ = 0;
};
