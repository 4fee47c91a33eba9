// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Double Q-learning: two tables; a draw picks the one to update, whose best
// action in the next row is valued by the other table. The cat's table
// holds the mean of the two, which is what the cat explores by and what is
// shown and stored.

#include <vector>

#include "learn/LearnContext.h"

class DoubleQLearning {
public:
    // Both tables start as the cat's table, so their mean is that table.
    explicit DoubleQLearning(const LearnContext& c) : c_(c), a_(std::size_t(c.cells + 1) * MaxActions), b_(a_.size())
    {
        for (int s = 0; s <= c.cells; ++s)
            for (int i = 0; i < RowColumns(c.moves); ++i)
                a_[std::size_t(s) * MaxActions + i] = b_[std::size_t(s) * MaxActions + i] = c.table[s][i];
    }

    template <class Random>
    std::uint8_t Act(std::int32_t s, Random& random)
    {
        return c_.explorer.Choose(c_.table[s], random);
    }

    template <class Random>
    void Learn(std::int32_t s, std::uint8_t a, double r, std::int32_t n, Random& random)
    {
        const bool first = random.Random() < 0.5;
        double* const mine = (first ? a_ : b_).data();
        const double* const other = (first ? b_ : a_).data();
        double target = r;
        if (!c_.Ends(n)) {
            const double* row = mine + std::size_t(n) * MaxActions;
            int best = 0;
            for (int i = 1; i < c_.moves; ++i)
                if (row[i] > row[best])
                    best = i;
            target = r + c_.gamma * other[std::size_t(n) * MaxActions + best];
        }
        double& w = mine[std::size_t(s) * MaxActions + a];
        c_.Move(s, a, w, target);
        const double mean = 0.5 * a_[std::size_t(s) * MaxActions + a] + 0.5 * b_[std::size_t(s) * MaxActions + a];
        c_.table[s][a] = mean;
    }

    void EndEpisode() {}

private:
    LearnContext c_;
    std::vector<double> a_, b_;
};
