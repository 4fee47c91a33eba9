// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Dyna-Q: Q-learning on every real step, which also goes into a learned
// model of the maze; after it, 'planning' more Q-learning updates, each on a
// pair drawn at random from the pairs tried so far, as the model remembers
// them. Nothing is read from the maze itself that the cat has not tried.
//
// Dyna-Q+ (kappa above 0): a planning update adds the bonus
// kappa * sqrt(tau) to the remembered reward, tau the real steps since the
// pair was last tried, so that pairs left alone for long look worth trying
// again: in a world that changes, the cat goes back to see.

#include <cmath>
#include <vector>

#include "learn/LearnContext.h"
#include "learn/LearnedModel.h"
#include "learn/UntriedFirst.h"

class DynaQ {
public:
    explicit DynaQ(const LearnContext& c, double kappa = 0)
        : c_(c), model_(c.cells), untried_(c.cells), kappa_(kappa),
          lastTried_(kappa > 0 ? std::size_t(c.cells + 1) * MaxActions : 0, 0)
    {
    }

    template <class Random>
    std::uint8_t Act(std::int32_t s, Random& random)
    {
        if (c_.explorer.kind == Exploration::Untried)
            return untried_.Choose(s, model_, c_, random);
        return c_.explorer.Choose(c_.table[s], random);
    }

    template <class Random>
    void Learn(std::int32_t s, std::uint8_t a, double r, std::int32_t n, Random& random)
    {
        Update(s, a, r, n);
        model_.See(s, a, r, n);
        const std::vector<std::int32_t>& pairs = model_.Pairs();
        if (kappa_ > 0) {
            ++now_;
            lastTried_[std::size_t(s) * MaxActions + a] = now_;
            for (int k = 0; k < c_.planning; ++k) {
                const std::int32_t pair = pairs[std::size_t(random.Random(std::int32_t(pairs.size())))];
                const double bonus = kappa_ * std::sqrt(double(now_ - lastTried_[std::size_t(pair)]));
                Update(pair / MaxActions, std::uint8_t(pair % MaxActions), model_.RewardOf(pair) + bonus,
                       model_.NextOf(pair));
            }
            return;
        }
        for (int k = 0; k < c_.planning; ++k) {
            const std::int32_t pair = pairs[std::size_t(random.Random(std::int32_t(pairs.size())))];
            Update(pair / MaxActions, std::uint8_t(pair % MaxActions), model_.RewardOf(pair), model_.NextOf(pair));
        }
    }

    void EndEpisode() {}

private:
    void Update(std::int32_t s, std::uint8_t a, double r, std::int32_t n)
    {
        double target = r;
        if (!c_.Ends(n))
            target = r + c_.gamma * BestWeight(c_.table[n], c_.moves);
        c_.Move(s, a, c_.table[s][a], target);
    }

    LearnContext c_;
    LearnedModel model_;
    UntriedFirst untried_;
    double kappa_;
    std::uint64_t now_ = 0;                // real steps taken (Dyna-Q+)
    std::vector<std::uint64_t> lastTried_; // the real step each pair was last tried at (Dyna-Q+)
};
