#pragma once
// Prioritized sweeping: the learned model of Dyna-Q, but the planning
// updates come from a queue ordered by how much each would change its weight.
// After every update (the real one and each planned one) the pairs seen to
// lead into the updated state are queued by their own change.

#include <cmath>
#include <queue>
#include <utility>
#include <vector>

#include "learn/LearnContext.h"
#include "learn/LearnedModel.h"

class PrioritizedSweeping {
public:
    // Changes smaller than this are not worth a planning update.
    static constexpr double Threshold = 1e-9;

    explicit PrioritizedSweeping(const LearnContext& c)
        : c_(c), model_(c.cells), queued_(std::size_t(c.cells + 1) * ActionCount, 0.0)
    {
    }

    template <class Random>
    std::uint8_t Act(std::int32_t s, Random& random)
    {
        return c_.explorer.Choose(c_.table[s], random);
    }

    template <class Random>
    void Learn(std::int32_t s, std::uint8_t a, double r, std::int32_t n, Random&)
    {
        // The real step is learned at once, so the learner learns with no
        // planning too; what it changed flows back through the queue.
        model_.See(s, a, r, n);
        c_.Move(s, a, c_.table[s][a], Target(s * ActionCount + a));
        QueuePredecessors(s);
        for (int k = 0; k < c_.planning && !queue_.empty(); ++k) {
            const auto [priority, top] = queue_.top();
            queue_.pop();
            if (priority != queued_[std::size_t(top)]) {
                --k; // a stale entry: the pair was queued again higher
                continue;
            }
            queued_[std::size_t(top)] = 0;
            const std::int32_t ts = top / ActionCount;
            c_.Move(ts, std::uint8_t(top % ActionCount), c_.table[ts][top % ActionCount], Target(top));
            QueuePredecessors(ts);
        }
    }

    void EndEpisode() {}

private:
    double Target(std::int32_t pair) const
    {
        const std::int32_t n = model_.NextOf(pair);
        const double r = model_.RewardOf(pair);
        return n == c_.goal ? r : r + c_.gamma * BestWeight(c_.table[n]);
    }

    void QueuePredecessors(std::int32_t s)
    {
        for (const std::int32_t before : model_.PredecessorsOf(s))
            Queue(before, std::fabs(Target(before) - c_.table[before / ActionCount][before % ActionCount]));
    }

    void Queue(std::int32_t pair, double priority)
    {
        if (!(priority > Threshold) || priority <= queued_[std::size_t(pair)])
            return;
        queued_[std::size_t(pair)] = priority;
        queue_.emplace(priority, pair);
    }

    LearnContext c_;
    LearnedModel model_;
    std::vector<double> queued_; // the priority a pair is queued with; 0: not queued
    std::priority_queue<std::pair<double, std::int32_t>> queue_;
};
