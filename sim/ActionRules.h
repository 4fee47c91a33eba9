#pragma once
// The two rules that pick an action from a table row (entries 0..4; entry 5
// is never read). The smart cat of the chase and the trainer share them.

#include <cstdint>
#include <optional>

// The lowest of the actions 0..3 holding the row's largest weight, provided
// it is strictly greater than the Stop weight; otherwise Stop (4).
std::uint8_t GreedyAction(const double* row);

// Chooses action i with probability row[i]/sum for weights that are not
// negative: the first action whose cumulative sum reaches sum*u. When the row
// sums to less than zero, none may match: the result is then empty and the
// caller decides.
std::optional<std::uint8_t> WeightedAction(const double* row, double u);
