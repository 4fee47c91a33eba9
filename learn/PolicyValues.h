// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The exact state values of the equiprobable random policy (each of the
// world's moves with the same chance), or of the cat's table's own
// (EvaluatedPolicy), under the world's step function: the
// values a prediction learner (td, mc-prediction) estimates, and against
// which its root-mean-square error is measured. Gauss-Seidel sweeps of
//   V(s) = sum over a of 1/moves * sum over outcomes of p * (r + gamma * V(s'))
// (V of a state where the episode ends is 0), until no value moves by more
// than 1e-12; on the random walk of five states that gives 1/6 .. 5/6.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/MazeRecord.h"
#include "model/WideTable.h"

class WorldRules;

// The policy a prediction learner evaluates: with 'greedy' empty the
// equiprobable random one; otherwise, at state s, the action greedy[s] but
// for a chance of 'epsilon' of any of the world's moves, evenly.
struct EvaluatedPolicy {
    std::vector<std::uint8_t> greedy; // per state, 0 unused
    double epsilon = 0;

    bool Random() const { return greedy.empty(); }
    // The policy's chance of action a at state s, of 'moves' actions.
    double Chance(std::int32_t s, int a, int moves) const
    {
        const double even = 1.0 / double(moves);
        if (Random())
            return even;
        return epsilon * even + (greedy[std::size_t(s)] == a ? 1.0 - epsilon : 0.0);
    }
};

struct PolicyValues {
    // The states evaluated: those the cat can reach from the start under
    // the policy where the episode does not end, in state order.
    std::vector<std::int32_t> states;
    std::vector<double> values; // per entry of 'states'
    // Whether the sweeps settled; a discount of 1 on a world the policy
    // leaves only slowly may need more than MaxSweeps.
    bool settled = false;
};

inline constexpr int kMaxPolicyValueSweeps = 1'000'000;
// Outcomes weighed in all, at most: the sweeps end there, unsettled.
inline constexpr std::size_t kMaxPolicyValueWork = 1'000'000'000;
inline constexpr double kPolicyValueTolerance = 1e-12;

PolicyValues RandomPolicyValues(const WorldRules& world, double gamma);
// The same for any evaluated policy; the states are those it can reach.
PolicyValues ExactPolicyValues(const WorldRules& world, double gamma, const EvaluatedPolicy& policy);

// The root-mean-square difference between the values the table's rows hold
// (column 0 of each state's row) and 'exact' over its states; 0 without states.
double RmsError(const PolicyValues& exact, TableRows table);
