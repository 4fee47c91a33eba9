// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Prioritized sweeping: the learned model of Dyna-Q, but the planning
// updates come from a queue ordered by how much each would change its weight.
// After every update (the real one and each planned one) the pairs seen to
// lead into the updated state are queued by their own change.
//
// The maze does not change during a run, so the model's remembered step is
// the step itself: a planning update sets the weight to its target on the
// model (a full backup, as value iteration makes it), where a learning rate
// would only make every change take many updates to flow back. The real step
// moves its weight by the learning rate as Q-learning does, and what is left
// of its change is queued with the rest. When an episode has reached the
// mouse the planning goes to its end: in a world without chance the limit
// of the full backups is computed at once (learn/ModelValues.h), otherwise
// the queue is run until it is empty (within a bound): all of it is planning
// on what the cat has seen.
//
// Planning nothing reads is not done. In a world without chance, while the
// untried exploration still finds a pair to try, the cat's walk reads only
// the model and the weights of untried pairs, which no update touches; and
// an episode that reaches the mouse has every tried pair's weight replaced
// by the solved values, which read the same two things. So the queue and
// its planning are put off until something reads the tried weights: the
// walk falling back to the mixed rule, an episode cut by the step limit, or
// a model the solution does not apply to. Then the queue is built from the
// whole model and the planning owed (the planning steps of every step put
// off) is done at once, within the drain's bound, and from there on the
// learner plans at every step. The tables left are the ones planning at
// every step leaves wherever the solution replaces it; the time is that of
// the walk.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "learn/LearnContext.h"
#include "learn/LearnedModel.h"
#include "learn/ModelValues.h"
#include "learn/PairQueue.h"
#include "learn/UntriedFirst.h"

class PrioritizedSweeping {
public:
    // A change smaller than this part of the weight's size is not worth a
    // planning update. Relative, so the tiny values far from the mouse on a
    // long corridor (0.99^1600 is about 1e-7) still order their cells.
    static constexpr double Threshold = 1e-9;
    // After an episode that reached the mouse the queue runs to its end, but
    // never for more than this many updates per pair the model holds.
    static constexpr std::int64_t DrainUpdatesPerPair = 64;

    explicit PrioritizedSweeping(const LearnContext& c)
        : c_(c), model_(c.cells), untried_(c.cells), queue_(std::size_t(c.cells + 1) * MaxActions), values_(c.cells),
          puttingOff_(c.explorer.kind == Exploration::Untried && c.planning > 0 &&
                      (c.world == nullptr || c.world->Plain()))
    {
    }

    template <class Random>
    std::uint8_t Act(std::int32_t s, Random& random)
    {
        if (c_.explorer.kind != Exploration::Untried)
            return c_.explorer.Choose(c_.table[s], random);
        if (const std::optional<std::uint8_t> a = untried_.TowardUntried(s, model_, c_, random))
            return *a;
        TakeUpPlanning(); // the mixed rule reads the tried weights
        return c_.moves == ActionCount ? MixedAction(c_.table[s], random) : MixedMove(c_.table[s], random, c_.moves);
    }

    template <class Random>
    void Learn(std::int32_t s, std::uint8_t a, double r, std::int32_t n, Random&)
    {
        // The real step is learned at once, so the learner learns with no
        // planning too; what it changed flows back through the queue.
        model_.See(s, a, r, n);
        reachedMouse_ = reachedMouse_ || n == c_.goal;
        const std::int32_t pair = s * MaxActions + a;
        const double best = BestWeight(c_.table[s], c_.moves);
        c_.Move(s, a, c_.table[s][a], Target(pair));
        if (puttingOff_) {
            owed_ += c_.planning;
            if (c_.log) [[unlikely]]
                c_.log->planningPutOff = true;
            return;
        }
        QueueIfWorthIt(pair);
        QueueInto(s, best);
        for (int k = 0; k < c_.planning && !queue_.Empty(); ++k)
            PlanOne();
    }

    // Plans to the end after an episode that reached the mouse. Without
    // planning steps there is no planning here either.
    void EndEpisode()
    {
        const bool plain = c_.world == nullptr || c_.world->Plain();
        if (reachedMouse_ && c_.planning > 0 && plain && values_.Solve(model_, c_)) {
            queue_.Clear();
            owed_ = 0;
        } else {
            TakeUpPlanning();
            if (reachedMouse_ && c_.planning > 0)
                Drain(DrainUpdatesPerPair * std::int64_t(model_.Pairs().size()));
        }
        reachedMouse_ = false;
    }

private:
    // The target of a pair on the model. A pair that stays where it is
    // (Stop, a bump) feeds its own target: its value w = r + gamma *
    // max(w, m), m the best of the row's other weights, is solved at once
    // (r + gamma * m when that is at most m, else r / (1 - gamma)), so a
    // high weight on such a pair does not take hundreds of updates to fall.
    [[gnu::always_inline]] double Target(std::int32_t pair) const
    {
        const std::int32_t n = model_.NextOf(pair);
        const double r = model_.RewardOf(pair);
        if (c_.Ends(n))
            return r;
        const std::int32_t s = pair / MaxActions;
        if (n != s)
            return r + c_.gamma * BestWeight(c_.table[n], c_.moves);
        const int a = pair % MaxActions;
        const double* w = c_.table[s];
        double m = -HUGE_VAL;
        for (int i = 0; i < c_.moves; ++i)
            if (i != a && w[i] > m)
                m = w[i];
        if (r <= (1 - c_.gamma) * m)
            return r + c_.gamma * m;
        if (c_.gamma < 1)
            return r / (1 - c_.gamma);
        return r + c_.gamma * std::max(w[a], m); // grows without end: the overflow says so
    }

    // Ends the putting off (see the top of the file): the queue as planning
    // at every step would hold it, and the planning owed.
    void TakeUpPlanning()
    {
        if (!puttingOff_)
            return;
        puttingOff_ = false;
        for (const std::int32_t pair : model_.Pairs())
            QueueIfWorthIt(pair);
        Drain(std::min(owed_, DrainUpdatesPerPair * std::int64_t(model_.Pairs().size())));
        owed_ = 0;
    }

    void Drain(std::int64_t updates)
    {
        for (std::int64_t k = 0; k < updates && !queue_.Empty(); ++k)
            PlanOne();
    }

    // One planning update: the first pair of the queue takes its target.
    void PlanOne()
    {
        const std::int32_t top = queue_.Pop();
        const std::int32_t s = top / MaxActions;
        const double best = BestWeight(c_.table[s], c_.moves);
        c_.MoveBy(s, std::uint8_t(top % MaxActions), c_.table[s][top % MaxActions], 1.0, Target(top));
        QueueInto(s, best);
    }

    // After a weight of row s changed (its best was 'best' before): the
    // pairs into s whose targets that changes. Those from other cells read
    // only the row's best; those that stay in s read the other weights too.
    void QueueInto(std::int32_t s, double best)
    {
        const bool bestMoved = BestWeight(c_.table[s], c_.moves) != best;
        for (std::int32_t p = model_.FirstInto(s); p >= 0; p = model_.NextInto(p))
            if (bestMoved || p / MaxActions == s)
                QueueIfWorthIt(p);
    }

    void QueueIfWorthIt(std::int32_t pair)
    {
        const double target = Target(pair);
        const double w = c_.table[pair / MaxActions][pair % MaxActions];
        const double change = std::fabs(target - w);
        if (change > Threshold * std::max(std::fabs(target), std::fabs(w)))
            queue_.Raise(pair, change);
    }

    LearnContext c_;
    LearnedModel model_;
    UntriedFirst untried_;
    PairQueue queue_;
    ModelValues values_;
    bool reachedMouse_ = false;
    bool puttingOff_;
    std::int64_t owed_ = 0; // planning updates put off
};
