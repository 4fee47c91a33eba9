// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a learner picks the action it tries from a table row while it trains.
// Three ways: the mixed rule (half greedy, half weighted by the row, the
// cat's own rules), epsilon-greedy and softmax. Inline, so that the step
// loops of the learners keep them in their own code.

#include <cmath>
#include <cstdint>
#include <optional>

#include "learn/LearnerSettings.h"
#include "learn/SequenceDraws.h"
#include "learn/UcbCounts.h"
#include "model/ActionRules.h"
#include "model/LessonWorld.h"
#include "model/MazeRecord.h"
#include "model/WideTable.h"

// Whether the row's five weights can be read as chances: none below zero and
// a sum above zero.
inline bool IsDistribution(const double* w)
{
    return w[0] >= 0 && w[1] >= 0 && w[2] >= 0 && w[3] >= 0 && w[4] >= 0 && (w[0] + w[1] + w[2] + w[3] + w[4]) > 0;
}

// The mixed rule: a draw below 0.5 takes GreedyAction of the row; otherwise a
// second draw picks by WeightedAction when the row is a distribution, and one
// of the four moves evenly when it is not (a zero row, a weight below zero):
// the weighted rule would give always Down or nothing at all there, and a
// table of such rows would never learn.
template <class Random>
[[gnu::always_inline]] inline std::uint8_t MixedAction(const double* w, Random& random)
{
    if (random.Random() < 0.5)
        return GreedyAction(w);
    if (IsDistribution(w)) {
        // Always matches on a distribution: the cumulative sum ends at the
        // row's sum, which sum * u (u < 1) cannot pass.
        if (const std::optional<std::uint8_t> weighted = WeightedAction(w, random.Random()))
            return *weighted;
        return actStop;
    }
    return std::uint8_t(random.Random(4));
}

// The mixed rule on the program's generator, with the same draws and the
// same action, but without a branch: the coin of the first draw goes the
// other way half the time, and the weighted pick and the even one depend on
// the row, so a processor that guesses them throws away its work on about
// every second step. Both draws the rule may need are made, and the state
// goes back to after the first when the greedy action is taken (it needs
// no second draw); the weighted pick counts the cumulative sums below the
// mark, which on a distribution (no weight below zero, so the sums never
// fall) is the first one that reaches it; no match at all gives Stop, as
// the counting does. Some 10 % off a step on a long corridor, 15 % on the
// default maze (bench/TrainerBench.cpp).
[[gnu::always_inline]] inline std::uint8_t MixedAction(const double* w, SequenceDraws& draws)
{
    XoshiroState& state = draws.State();
    const double coin = UnitReal(state.Next());
    const XoshiroState afterCoin = state;
    const std::uint64_t second = state.Next();
    // GreedyAction: the same comparisons, in the same order.
    std::uint8_t greedy = actStop;
    double best = w[actStop];
    for (std::uint8_t i = 0; i < actStop; ++i) {
        const bool above = w[i] > best;
        greedy = above ? i : greedy;
        best = above ? w[i] : best;
    }
    const double sum = w[0] + w[1] + w[2] + w[3] + w[4];
    const bool distribution = (w[0] >= 0) & (w[1] >= 0) & (w[2] >= 0) & (w[3] >= 0) & (w[4] >= 0) & (sum > 0);
    const double mark = sum * UnitReal(second);
    double cumulative = w[0];
    int weighted = mark > cumulative;
    weighted += mark > (cumulative += w[1]);
    weighted += mark > (cumulative += w[2]);
    weighted += mark > (cumulative += w[3]);
    const int other = distribution ? weighted : int(IntegerBelow(second, 4));
    const bool takesGreedy = coin < 0.5;
    for (int i = 0; i < 4; ++i)
        state.s[i] = takesGreedy ? afterCoin.s[i] : state.s[i];
    return std::uint8_t(takesGreedy ? int(greedy) : other);
}

// The action of largest weight among the first 'moves' (all five unless the
// world has no Stop), ties broken by a draw, so no direction is preferred by
// its number (only one draw when there is a tie).
template <class Random>
inline std::uint8_t GreedyAnyTie(const double* w, Random& random, int moves = ActionCount)
{
    double best = w[0];
    for (int i = 1; i < moves; ++i)
        if (w[i] > best)
            best = w[i];
    int ties = 0;
    for (int i = 0; i < moves; ++i)
        ties += w[i] == best;
    int pick = ties == 1 ? 0 : int(random.Random(ties));
    for (int i = 0; i < moves; ++i)
        if (w[i] == best && pick-- == 0)
            return std::uint8_t(i);
    return std::uint8_t(moves - 1);
}

// Whether the first 'moves' weights can be read as chances.
inline bool IsDistribution(const double* w, int moves)
{
    double sum = 0;
    bool none = true;
    for (int i = 0; i < moves; ++i) {
        sum += w[i];
        none = none && w[i] >= 0;
    }
    return none && sum > 0;
}

// The mixed rule of a world of other moves than the record's five: the same
// halves over the world's 'moves' actions (their greedy one, or one weighted
// by their weights when those are a distribution, else one of its moves
// other than Stop evenly). Four moves: the four alone.
template <class Random>
inline std::uint8_t MixedMove(const double* w, Random& random, int moves = FourMoves)
{
    if (random.Random() < 0.5)
        return GreedyAction(w, moves);
    if (IsDistribution(w, moves)) {
        double sum = 0;
        for (int i = 0; i < moves; ++i)
            sum += w[i];
        const double r = sum * random.Random();
        double cumulative = 0;
        for (std::uint8_t i = 0; i + 1 < moves; ++i)
            if (r <= (cumulative += w[i]))
                return i;
        return std::uint8_t(moves - 1);
    }
    return std::uint8_t(random.Random(StopOf(moves)));
}

// The exploration a run uses, with its parameter. Untried needs the
// learner's model (learn/UntriedFirst.h); here, without one, it is the
// mixed rule, the rule it ends in once every pair is tried.
struct Explorer {
    Exploration kind = Exploration::Mixed;
    double epsilon = 0.1;
    double temperature = 0.1;
    // The actions to pick among: the first 'moves' (4 in a world without Stop).
    int moves = ActionCount;
    // Ucb: the run's counts (none: greedy, ties by a draw).
    UcbCounts* ucb = nullptr;

    // The mixed rule inlines into the learner's step and the others are a
    // call of their own: the common case costs no call. Called out of line,
    // the mixed rule alone took about 30 % of a Q-learning step's time.
    template <class Random>
    [[gnu::always_inline]] std::uint8_t Choose(const double* w, Random& random) const
    {
        if ((kind == Exploration::Mixed || kind == Exploration::Untried) && moves == ActionCount) [[likely]]
            return MixedAction(w, random);
        return ChooseOther(w, random);
    }

    // The chance of each action under Choose.
    void Chances(const double* w, double* p) const;

private:
    template <class Random>
    [[gnu::noinline]] std::uint8_t ChooseOther(const double* w, Random& random) const
    {
        switch (kind) {
        case Exploration::Mixed:
        case Exploration::Untried: return moves == ActionCount ? MixedAction(w, random) : MixedMove(w, random, moves);
        case Exploration::Epsilon:
            if (random.Random() < epsilon)
                return std::uint8_t(random.Random(moves));
            return GreedyAnyTie(w, random, moves);
        case Exploration::Ucb: return ucb ? ucb->Choose(w, random, moves) : GreedyAnyTie(w, random, moves);
        case Exploration::Softmax: {
            double p[MaxActions];
            Softmax(w, p);
            const double u = random.Random();
            double c = 0;
            for (std::uint8_t i = 0; i + 1 < moves; ++i)
                if (u < (c += p[i]))
                    return i;
            return std::uint8_t(moves - 1);
        }
        }
        return actStop;
    }

    void Softmax(const double* w, double* p) const;
};

inline void Explorer::Chances(const double* w, double* p) const
{
    // p holds RowColumns(moves) chances: five, or nine with king's moves.
    for (int i = 0; i < RowColumns(moves); ++i)
        p[i] = 0;
    switch (kind) {
    case Exploration::Mixed:
    case Exploration::Untried: {
        p[GreedyAction(w, moves)] += 0.5;
        if (moves == ActionCount && IsDistribution(w)) {
            const double sum = w[0] + w[1] + w[2] + w[3] + w[4];
            for (int i = 0; i < ActionCount; ++i)
                p[i] += 0.5 * w[i] / sum;
        } else if (moves != ActionCount && IsDistribution(w, moves)) {
            double sum = 0;
            for (int i = 0; i < moves; ++i)
                sum += w[i];
            for (int i = 0; i < moves; ++i)
                p[i] += 0.5 * w[i] / sum;
        } else {
            const int directions = StopOf(moves);
            for (int i = 0; i < directions; ++i)
                p[i] += 0.5 / directions;
        }
        return;
    }
    case Exploration::Epsilon: {
        double best = w[0];
        for (int i = 1; i < moves; ++i)
            best = w[i] > best ? w[i] : best;
        int ties = 0;
        for (int i = 0; i < moves; ++i)
            ties += w[i] == best;
        for (int i = 0; i < moves; ++i)
            p[i] = epsilon / moves + (w[i] == best ? (1 - epsilon) / ties : 0.0);
        return;
    }
    case Exploration::Softmax: Softmax(w, p); return;
    case Exploration::Ucb:
        if (ucb) {
            ucb->Chances(w, p, moves);
            return;
        }
        for (int i = 0; i < RowColumns(moves); ++i)
            p[i] = 0;
        p[GreedyAction(w, moves)] = 1;
        return;
    }
}

// Over the first 'moves' actions; the others get 0.
inline void Explorer::Softmax(const double* w, double* p) const
{
    double best = w[0];
    for (int i = 1; i < moves; ++i)
        best = w[i] > best ? w[i] : best;
    double sum = 0;
    for (int i = 0; i < moves; ++i)
        sum += (p[i] = std::exp((w[i] - best) / temperature));
    for (int i = 0; i < moves; ++i)
        p[i] /= sum;
    for (int i = moves; i < RowColumns(moves); ++i)
        p[i] = 0;
}
