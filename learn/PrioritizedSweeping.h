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

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "learn/LearnContext.h"
#include "learn/LearnedModel.h"
#include "learn/UntriedFirst.h"
#include "learn/ModelValues.h"
#include "learn/PairQueue.h"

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
        : c_(c), model_(c.cells), untried_(c.cells), queue_(std::size_t(c.cells + 1) * ActionCount),
          values_(c.cells)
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
    void Learn(std::int32_t s, std::uint8_t a, double r, std::int32_t n, Random&)
    {
        // The real step is learned at once, so the learner learns with no
        // planning too; what it changed flows back through the queue.
        model_.See(s, a, r, n);
        reachedMouse_ = reachedMouse_ || n == c_.goal;
        const std::int32_t pair = s * ActionCount + a;
        const double best = BestWeight(c_.table[s]);
        c_.Move(s, a, c_.table[s][a], Target(pair));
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
        } else if (reachedMouse_ && c_.planning > 0) {
            const std::int64_t bound = DrainUpdatesPerPair * std::int64_t(model_.Pairs().size());
            for (std::int64_t k = 0; k < bound && !queue_.Empty(); ++k)
                PlanOne();
        }
        reachedMouse_ = false;
    }

private:
    // The target of a pair on the model. A pair that stays where it is
    // (Stop, a bump) feeds its own target: its value w = r + gamma *
    // max(w, m), m the best of the row's other weights, is solved at once
    // (r + gamma * m when that is at most m, else r / (1 - gamma)), so a
    // high weight on such a pair does not take hundreds of updates to fall.
    double Target(std::int32_t pair) const
    {
        const std::int32_t n = model_.NextOf(pair);
        const double r = model_.RewardOf(pair);
        if (c_.Ends(n))
            return r;
        const std::int32_t s = pair / ActionCount;
        if (n != s)
            return r + c_.gamma * BestWeight(c_.table[n]);
        const int a = pair % ActionCount;
        const double* w = c_.table[s];
        double m = -HUGE_VAL;
        for (int i = 0; i < ActionCount; ++i)
            if (i != a && w[i] > m)
                m = w[i];
        if (r <= (1 - c_.gamma) * m)
            return r + c_.gamma * m;
        if (c_.gamma < 1)
            return r / (1 - c_.gamma);
        return r + c_.gamma * std::max(w[a], m); // grows without end: the overflow says so
    }

    // One planning update: the first pair of the queue takes its target.
    void PlanOne()
    {
        const std::int32_t top = queue_.Pop();
        const std::int32_t s = top / ActionCount;
        const double best = BestWeight(c_.table[s]);
        c_.MoveBy(s, std::uint8_t(top % ActionCount), c_.table[s][top % ActionCount], 1.0, Target(top));
        QueueInto(s, best);
    }

    // After a weight of row s changed (its best was 'best' before): the
    // pairs into s whose targets that changes. Those from other cells read
    // only the row's best; those that stay in s read the other weights too.
    void QueueInto(std::int32_t s, double best)
    {
        const bool bestMoved = BestWeight(c_.table[s]) != best;
        for (std::int32_t p = model_.FirstInto(s); p >= 0; p = model_.NextInto(p))
            if (bestMoved || p / ActionCount == s)
                QueueIfWorthIt(p);
    }

    void QueueIfWorthIt(std::int32_t pair)
    {
        const double target = Target(pair);
        const double w = c_.table[pair / ActionCount][pair % ActionCount];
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
};
