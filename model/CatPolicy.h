// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the cat's table holds: action values, or, after a policy learner
// (REINFORCE, actor-critic) trained it, the preferences of a softmax
// policy, with the state values its critic learned beside them. The value
// map draws the one or the other; a run, a reset of the cat's table and a
// maze read in set it.

#include <cstdint>
#include <vector>

struct CatPolicy {
    bool preferences = false;
    // Per state, 0 .. the board's cells; empty: no critic (REINFORCE
    // without its baseline, or no run yet).
    std::vector<double> values;

    void Forget()
    {
        preferences = false;
        values.clear();
    }
    // The critic's value of state s; none when it has none.
    const double* ValueOf(std::int32_t s) const
    {
        return s >= 0 && std::size_t(s) < values.size() ? &values[std::size_t(s)] : nullptr;
    }
};
