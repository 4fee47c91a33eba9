// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The maze as a model-based learner has seen it: for every state and action
// tried, where it led and what it paid (the maze does not change during a
// run, so the last sight is the whole truth), the pairs tried in the order
// first seen, and for every state the pairs seen to lead into it.
//
// All of it lives in flat arrays sized at the start of the run, so a step
// allocates nothing but the growth of the list of tried pairs. The pairs
// that lead into a state form a list threaded through the pairs themselves:
// a pair leads into one state only, so it is on one list only.

#include <cstdint>
#include <vector>

#include "model/MazeRecord.h"
#include "model/WideTable.h"

class LearnedModel {
public:
    explicit LearnedModel(int cells)
        : next_(std::size_t(cells + 1) * MaxActions, -1), reward_(next_.size(), 0.0), nextInto_(next_.size(), -1),
          firstInto_(std::size_t(cells + 1), -1), lastInto_(firstInto_.size(), -1), triedOf_(firstInto_.size(), 0)
    {
        pairs_.reserve(next_.size());
    }

    // Records one real step.
    [[gnu::always_inline]] void See(std::int32_t s, std::uint8_t a, double r, std::int32_t n)
    {
        const std::size_t pair = std::size_t(s) * MaxActions + a;
        if (next_[pair] < 0) {
            pairs_.push_back(std::int32_t(pair));
            triedOf_[std::size_t(s)] = std::uint16_t(triedOf_[std::size_t(s)] | (1u << a));
            // Appended, so a state's list keeps the order first seen.
            std::int32_t& last = lastInto_[std::size_t(n)];
            if (last < 0)
                firstInto_[std::size_t(n)] = std::int32_t(pair);
            else
                nextInto_[std::size_t(last)] = std::int32_t(pair);
            last = std::int32_t(pair);
        }
        if (next_[pair] != n)
            ++sights_;
        next_[pair] = n;
        reward_[pair] = r;
    }

    // How many times a pair was first seen or seen to lead elsewhere: equal
    // counts mean the same successors.
    std::uint64_t Sights() const { return sights_; }

    // A pair is s * MaxActions + a.
    const std::vector<std::int32_t>& Pairs() const { return pairs_; }
    bool Tried(std::int32_t pair) const { return next_[std::size_t(pair)] >= 0; }
    std::int32_t NextOf(std::int32_t pair) const { return next_[std::size_t(pair)]; }
    double RewardOf(std::int32_t pair) const { return reward_[std::size_t(pair)]; }
    // The actions of s tried, bit a for action a; AllTried when none is left.
    std::uint16_t TriedOf(std::int32_t s) const { return triedOf_[std::size_t(s)]; }
    // All five of the record's actions (a world of other moves checks its own).
    static constexpr std::uint16_t AllTried = (1u << ActionCount) - 1;
    bool AllTriedAt(std::int32_t s) const { return triedOf_[std::size_t(s)] == AllTried; }

    // The pairs seen to lead into n, in the order first seen:
    //   for (auto p = FirstInto(n); p >= 0; p = NextInto(p))
    std::int32_t FirstInto(std::int32_t n) const { return firstInto_[std::size_t(n)]; }
    std::int32_t NextInto(std::int32_t pair) const { return nextInto_[std::size_t(pair)]; }

private:
    std::vector<std::int32_t> next_; // -1: not tried yet
    std::vector<double> reward_;
    std::vector<std::int32_t> pairs_;
    std::vector<std::int32_t> nextInto_;  // per pair: the next pair into the same state; -1: the last
    std::vector<std::int32_t> firstInto_; // per state; -1: none seen
    std::vector<std::int32_t> lastInto_;
    std::vector<std::uint16_t> triedOf_; // per state: one bit per action tried, so a walk reads two bytes a cell
    std::uint64_t sights_ = 0;
};
