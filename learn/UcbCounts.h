// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The upper-confidence exploration (explore=ucb): the cat tries the action
// of largest Q(s, a) + c * sqrt(ln t / N(s, a)), where N counts the times
// the run chose a in s and t all the run's choices; an action not chosen
// yet in s goes first (the largest weight of those, equals by a draw). The
// counts are the run's, kept here and shared by every copy of the run's
// explorer; a choice counts once it is made.

#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "model/LessonWorld.h"
#include "model/MazeRecord.h"
#include "model/WideTable.h"

class UcbCounts {
public:
    // Counts for the rows 0..cells of 'table', the rows the learners choose from.
    UcbCounts(TableRows table, int cells, double c)
        : table_(table), cells_(cells), c_(c), counts_((std::size_t(cells) + 1) * MaxActions, 0)
    {
    }

    // Among the first 'moves' actions (4 in a world without Stop).
    template <class Random>
    std::uint8_t Choose(const double* w, Random& random, int moves = ActionCount)
    {
        const std::int32_t s = RowOf(w);
        double score[MaxActions];
        Scores(s, w, score, moves);
        double best = score[0];
        for (int a = 1; a < moves; ++a)
            best = score[a] > best ? score[a] : best;
        int ties = 0;
        for (int a = 0; a < moves; ++a)
            ties += score[a] == best;
        int pick = ties == 1 ? 0 : int(random.Random(ties));
        std::uint8_t chosen = actStop;
        for (int a = 0; a < moves; ++a)
            if (score[a] == best && pick-- == 0) {
                chosen = std::uint8_t(a);
                break;
            }
        if (s >= 0)
            ++counts_[std::size_t(s) * MaxActions + chosen];
        ++total_;
        return chosen;
    }

    // The chance of each action under Choose as the counts are now: the
    // best score's actions share it evenly.
    void Chances(const double* w, double* p, int moves = ActionCount) const
    {
        double score[MaxActions];
        Scores(RowOf(w), w, score, moves);
        double best = score[0];
        for (int a = 1; a < moves; ++a)
            best = score[a] > best ? score[a] : best;
        int ties = 0;
        for (int a = 0; a < moves; ++a)
            ties += score[a] == best;
        for (int a = 0; a < RowColumns(moves); ++a)
            p[a] = a < moves && score[a] == best ? 1.0 / ties : 0.0;
    }

    std::uint64_t Total() const { return total_; }
    std::uint32_t Count(std::int32_t s, int a) const { return counts_[std::size_t(s) * MaxActions + std::size_t(a)]; }

private:
    // The state whose row w is; -1 for a row not of the table (then every
    // action counts as tried once).
    std::int32_t RowOf(const double* w) const
    {
        const std::less_equal<const double*> atMost;
        if (!atMost(table_[0], w) || !atMost(w, table_[cells_]))
            return -1;
        const std::ptrdiff_t offset = w - table_[0];
        if (offset % table_.stride != 0)
            return -1;
        return std::int32_t(offset / table_.stride);
    }

    // The weight plus the bonus; an untried action above every tried one,
    // by its weight among the untried. Over the record's five actions, or
    // the world's king's moves.
    void Scores(std::int32_t s, const double* w, double* score, int moves) const
    {
        const int columns = WeighedColumns(moves);
        const double logT = std::log(double(total_ + 1));
        bool untried = false;
        for (int a = 0; a < columns; ++a)
            untried = untried || (s >= 0 && counts_[std::size_t(s) * MaxActions + std::size_t(a)] == 0);
        for (int a = 0; a < columns; ++a) {
            const std::uint32_t n = s >= 0 ? counts_[std::size_t(s) * MaxActions + std::size_t(a)] : 1;
            if (untried)
                score[a] = n == 0 ? w[a] : -HUGE_VAL;
            else
                score[a] = w[a] + c_ * std::sqrt(logT / double(n));
        }
    }

    TableRows table_;
    int cells_;
    double c_;
    std::vector<std::uint32_t> counts_;
    std::uint64_t total_ = 0;
};
