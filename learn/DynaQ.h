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
// again: in a world that changes, the cat goes back to see. Its planning
// draws a state the cat has acted in and then any of the world's actions:
// one never tried there is taken to lead back to the same state with reward
// 0 (tau counting from the run's start). Planning with the tried pairs alone
// would give every bonus to the places the cat has been, so that it would
// never look where a wall opened.

#include <cmath>
#include <vector>

#include "learn/LearnContext.h"
#include "learn/LearnedModel.h"
#include "learn/UntriedFirst.h"

class DynaQ {
public:
    explicit DynaQ(const LearnContext& c, double kappa = 0)
        : c_(c), model_(c.cells), untried_(c.cells), kappa_(kappa),
          lastTried_(kappa > 0 ? std::size_t(c.cells + 1) * ActionCount : 0, 0)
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
        if (kappa_ > 0) {
            if (model_.TriedOf(s) == 0)
                seenStates_.push_back(s);
            model_.See(s, a, r, n);
            ++now_;
            lastTried_[std::size_t(s) * ActionCount + a] = now_;
            for (int k = 0; k < c_.planning; ++k) {
                const std::int32_t ps = seenStates_[std::size_t(random.Random(std::int32_t(seenStates_.size())))];
                const auto pa = std::uint8_t(random.Random(c_.moves));
                const std::int32_t pair = ps * ActionCount + pa;
                const double bonus = kappa_ * std::sqrt(double(now_ - lastTried_[std::size_t(pair)]));
                if (model_.Tried(pair))
                    Update(ps, pa, model_.RewardOf(pair) + bonus, model_.NextOf(pair));
                else
                    Update(ps, pa, bonus, ps);
            }
            return;
        }
        model_.See(s, a, r, n);
        const std::vector<std::int32_t>& pairs = model_.Pairs();
        for (int k = 0; k < c_.planning; ++k) {
            const std::int32_t pair = pairs[std::size_t(random.Random(std::int32_t(pairs.size())))];
            Update(pair / ActionCount, std::uint8_t(pair % ActionCount), model_.RewardOf(pair), model_.NextOf(pair));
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
    std::vector<std::int32_t> seenStates_; // the states acted in, in the order first met (Dyna-Q+)
};
