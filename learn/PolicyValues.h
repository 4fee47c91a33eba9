// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The exact state values of the equiprobable random policy (each of the
// world's moves with the same chance) under the world's step function: the
// values a prediction learner (td, mc-prediction) estimates, and against
// which its root-mean-square error is measured. Gauss-Seidel sweeps of
//   V(s) = sum over a of 1/moves * sum over outcomes of p * (r + gamma * V(s'))
// (V of a state where the episode ends is 0), until no value moves by more
// than 1e-12; on the random walk of five states that gives 1/6 .. 5/6.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/MazeRecord.h"

class WorldRules;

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

// The root-mean-square difference between the values the table's rows hold
// (column 0 of each state's row) and 'exact' over its states; 0 without states.
double RmsError(const PolicyValues& exact, const double (*table)[TableColumnCount]);
