// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The episodes of one run as they end: the steps and the sum of the rewards
// of each, in order (what the learning curve and the comparison of learners
// read), and how many were cut at the step limit instead of ending at the
// mouse or a hole.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/ComposedText.h"

class EpisodeLog {
public:
    // Forgets every episode; room is made for 'expected' of them (up to a
    // bound, so that a large cap does not take memory it may never use).
    void Clear(int expected);

    // An episode that ended (at the goal or a hole) or, 'ended' false, was
    // cut at the step limit.
    void Count(bool ended, std::int64_t steps, double reward);

    int Done() const { return done_; }
    int Cut() const { return cut_; }
    const std::vector<std::int64_t>& Steps() const { return steps_; }
    const std::vector<double>& Rewards() const { return rewards_; }

    // The message counting the episodes cut at the step limit, when there
    // were any.
    std::optional<std::string> LimitMessage(std::int64_t stepLimit) const;
    std::optional<ComposedText> LimitText(std::int64_t stepLimit) const;

private:
    int done_ = 0;
    int cut_ = 0;
    std::vector<std::int64_t> steps_;
    std::vector<double> rewards_;
};
