// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Plan": value iteration on the known maze. At the start of the run it
// writes into the cat's table the exact values of the best policy for the
// run's rewards and discount; the run's one episode is then the greedy cat's
// walk. It is the yardstick the learners are measured against. In a world
// without chance whose rewards make the best way a shortest one, the values
// come from the search from the mouse over the reversed moves, in one pass,
// and one sweep checks them.

#include "learn/LearnContext.h"

class ValueIteration {
public:
    // Sweeps that still change a value after this many end the planning
    // (possible only with a discount of 1 and a reward for steps above 0).
    static constexpr int MaxSweeps = 20000;

    // How the plain world's values are found: by the search from the mouse
    // where the rewards make it a shortest-way problem, each row written
    // once from them (with the sweeps to take over should a value change);
    // by the search and the sweeps over all its cells in their order, which
    // then only check them (the check of the rows' bytes in the tests); or
    // by the sweeps alone from values of 0 (the check of the values in the
    // tests). The first two write the same bytes, all three the same values.
    enum class Way { Search, SearchThenSweeps, SweepsAlone };

    // Plans at once; throws EOverflow when a value is not finite.
    explicit ValueIteration(const LearnContext& c, Way way = Way::Search);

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

    // The sweeps made, the last of which changed no value (1: the search's
    // values were exact).
    int Sweeps() const { return sweeps_; }

private:
    LearnContext c_;
    int sweeps_ = 0;
};
