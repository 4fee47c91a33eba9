#pragma once
// The maze as a model-based learner has seen it: for every state and action
// tried, where it led and what it paid (the maze does not change during a
// run, so the last sight is the whole truth), the pairs tried in the order
// first seen, and for every state the pairs seen to lead into it.

#include <cstdint>
#include <vector>

#include "model/MazeRecord.h"

class LearnedModel {
public:
    explicit LearnedModel(int cells)
        : next_(std::size_t(cells + 1) * ActionCount, -1), reward_(next_.size(), 0.0), predecessors_(cells + 1)
    {
    }

    // Records one real step.
    void See(std::int32_t s, std::uint8_t a, double r, std::int32_t n)
    {
        const std::size_t pair = std::size_t(s) * ActionCount + a;
        if (next_[pair] < 0) {
            pairs_.push_back(std::int32_t(pair));
            predecessors_[std::size_t(n)].push_back(std::int32_t(pair));
        }
        next_[pair] = n;
        reward_[pair] = r;
    }

    // A pair is s * ActionCount + a.
    const std::vector<std::int32_t>& Pairs() const { return pairs_; }
    const std::vector<std::int32_t>& PredecessorsOf(std::int32_t n) const { return predecessors_[std::size_t(n)]; }
    std::int32_t NextOf(std::int32_t pair) const { return next_[std::size_t(pair)]; }
    double RewardOf(std::int32_t pair) const { return reward_[std::size_t(pair)]; }

private:
    std::vector<std::int32_t> next_; // -1: not tried yet
    std::vector<double> reward_;
    std::vector<std::int32_t> pairs_;
    std::vector<std::vector<std::int32_t>> predecessors_;
};
