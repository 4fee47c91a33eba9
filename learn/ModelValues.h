// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The exact limit of full backups on a learned model of a world without
// chance, computed at once: every tried pair's weight becomes r + gamma *
// V(next) (r alone into the mouse), where V of a state is the largest of its
// row's values: the tried pairs' and, as they are, the weights of the pairs
// not tried yet. That is the fixed point prioritized sweeping's planning
// converges to, but full backups reach it only at the rate of the discount:
// a weight above its value (the seeded weights of a table far from the
// mouse) is carried round every loop of the maze, losing a factor of gamma
// per step, so on a corridor of 1665 cells it takes millions of updates.
//
// Computed as a shortest-path search does: the states in the order of their
// values, largest first, each settled once. That is exact when no step can
// lead to a larger value than the state it leads into, r + gamma * V(n) <=
// V(n), which holds for the plain rewards (nothing positive but the mouse)
// wherever the values are not below zero. When a step breaks it, or a state
// has no value (all its pairs tried, none leading anywhere valued), Solve
// changes nothing and says so: the learner then plans by its queue of
// backups alone.

#include <cmath>
#include <cstdint>
#include <vector>

#include "learn/LearnContext.h"
#include "learn/LearnedModel.h"
#include "learn/PairQueue.h"

class ModelValues {
public:
    explicit ModelValues(int cells)
        : value_(std::size_t(cells + 1), 0.0), state_(std::size_t(cells + 1), Unseen), queue_(std::size_t(cells + 1))
    {
        states_.reserve(std::size_t(cells) + 1);
    }

    // Writes the values into the table's tried pairs; false, changing
    // nothing, when they cannot be found this way.
    bool Solve(const LearnedModel& model, const LearnContext& c)
    {
        states_.clear();
        const std::vector<std::int32_t>& pairs = model.Pairs();
        for (const std::int32_t pair : pairs) {
            Meet(pair / MaxActions, model, c);
            const std::int32_t n = model.NextOf(pair);
            if (c.Ends(n))
                Offer(pair / MaxActions, model.RewardOf(pair));
            else
                Meet(n, model, c);
        }
        bool exact = true;
        while (exact && !queue_.Empty()) {
            const std::int32_t s = queue_.Pop();
            state_[std::size_t(s)] = Settled;
            const double v = value_[std::size_t(s)];
            for (std::int32_t p = model.FirstInto(s); p >= 0; p = model.NextInto(p)) {
                const double offered = model.RewardOf(p) + c.gamma * v;
                if (offered > v) {
                    exact = false;
                    break;
                }
                if (state_[std::size_t(p / MaxActions)] != Settled)
                    Offer(p / MaxActions, offered);
            }
        }
        for (const std::int32_t s : states_)
            exact = exact && state_[std::size_t(s)] == Settled;
        if (exact) {
            for (const std::int32_t pair : pairs) {
                const std::int32_t s = pair / MaxActions, n = model.NextOf(pair);
                const std::uint8_t a = std::uint8_t(pair % MaxActions);
                const double target =
                    c.Ends(n) ? model.RewardOf(pair) : model.RewardOf(pair) + c.gamma * value_[std::size_t(n)];
                c.MoveBy(s, a, c.table[s][a], 1.0, target);
            }
        }
        queue_.Clear();
        for (const std::int32_t s : states_)
            state_[std::size_t(s)] = Unseen;
        return exact;
    }

private:
    enum : std::uint8_t { Unseen, Open, Settled };

    // A state of the model, first met: its value is at least the largest
    // weight of its untried pairs.
    void Meet(std::int32_t s, const LearnedModel& model, const LearnContext& c)
    {
        if (state_[std::size_t(s)] != Unseen)
            return;
        state_[std::size_t(s)] = Open;
        states_.push_back(s);
        value_[std::size_t(s)] = -HUGE_VAL;
        const unsigned tried = model.TriedOf(s);
        if (tried == LearnedModel::AllTried)
            return;
        for (int a = 0; a < c.moves; ++a)
            if (!(tried & (1u << a)))
                Offer(s, c.table[s][a]);
    }

    void Offer(std::int32_t s, double v)
    {
        if (v > value_[std::size_t(s)]) {
            value_[std::size_t(s)] = v;
            queue_.Raise(s, v);
        }
    }

    std::vector<double> value_;
    std::vector<std::uint8_t> state_;
    std::vector<std::int32_t> states_; // the states met, to reset
    PairQueue queue_;                  // states by value, the largest first
};
