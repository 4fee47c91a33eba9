// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The n-step methods: the update of a pair waits until n more steps are
// known, then moves it toward their discounted rewards plus, n steps on, a
// bootstrapped value:
//   n-step SARSA:          the weight of the action the cat will take there
//                          (drawn now, then taken, as SARSA does);
//   n-step Expected SARSA: the row there averaged by the exploration's chances;
//   tree backup:           no draw: each later step's reward counts only as far
//                          as the greedy policy would have taken its action,
//                          and the rest of each row is valued greedily.
// At the mouse (or a hole) the steps still waiting are updated with what is
// left of the episode's rewards; an episode cut short by the step limit
// bootstraps them from the last row reached.

#include <vector>

#include "learn/ActionDrawnAhead.h"
#include "learn/LearnContext.h"
#include "model/ActionRules.h"

enum class NStepTarget { Sarsa, ExpectedSarsa, TreeBackup };

class NStepLearner {
public:
    NStepLearner(const LearnContext& c, NStepTarget target, int n)
        : c_(c), target_(target), n_(std::max(n, 1)), steps_(std::size_t(std::max(n, 1)))
    {
    }

    template <class Random>
    std::uint8_t Act(std::int32_t s, Random& random)
    {
        return next_.TakeOrChoose(c_.explorer, c_.table[s], random);
    }

    template <class Random>
    void Learn(std::int32_t s, std::uint8_t a, double r, std::int32_t n, Random& random)
    {
        steps_[std::size_t((first_ + count_) % n_)] = Step{s, a, r};
        ++count_;
        last_ = n;
        if (c_.Ends(n)) {
            while (count_ > 0)
                UpdateOldest(false);
            return;
        }
        if (target_ == NStepTarget::Sarsa) {
            next_.Draw(c_.explorer, c_.table[n], random);
            if (c_.log) [[unlikely]]
                c_.log->targetAction = next_.action;
        }
        if (count_ == n_)
            UpdateOldest(true);
    }

    // Cut short by the step limit: what still waits bootstraps from the last
    // row reached.
    void EndEpisode()
    {
        while (count_ > 0)
            UpdateOldest(true);
        next_.Forget();
    }

private:
    struct Step {
        std::int32_t s;
        std::uint8_t a;
        double r;
    };

    const Step& At(int i) const { return steps_[std::size_t((first_ + i) % n_)]; }

    // The value of the row the window ends in, as the target reads it.
    double BootValue() const
    {
        const double* w = c_.table[last_];
        switch (target_) {
        case NStepTarget::Sarsa: return w[next_.action];
        case NStepTarget::ExpectedSarsa: {
            double p[MaxActions] = {};
            c_.explorer.Chances(w, p);
            double expected = 0;
            for (int i = 0; i < c_.moves; ++i)
                expected += p[i] * w[i];
            return expected;
        }
        case NStepTarget::TreeBackup: return BestWeight(w, c_.moves);
        }
        return 0;
    }

    void UpdateOldest(bool bootstrap)
    {
        double g = bootstrap ? BootValue() : 0.0;
        if (target_ == NStepTarget::TreeBackup) {
            // From the newest step back: a step's action taken greedily
            // carries what follows; otherwise the row's greedy weight stands
            // in for it.
            for (int i = count_ - 1; i >= 0; --i) {
                const Step& step = At(i);
                if (i + 1 < count_) {
                    const Step& after = At(i + 1);
                    const double* w = c_.table[after.s];
                    if (after.a != GreedyAction(w, c_.moves))
                        g = BestWeight(w, c_.moves);
                }
                g = step.r + c_.gamma * g;
            }
        } else {
            for (int i = count_ - 1; i >= 0; --i)
                g = At(i).r + c_.gamma * g;
        }
        const Step& oldest = At(0);
        if (c_.log && c_.log->count == 0) [[unlikely]]
            NoteReturn(bootstrap);
        c_.Move(oldest.s, oldest.a, c_.table[oldest.s][oldest.a], g);
        first_ = (first_ + 1) % n_;
        --count_;
    }

    // The rewards and the bootstrapped value of the update about to be made,
    // for the step's log.
    [[gnu::cold]] void NoteReturn(bool bootstrap) const
    {
        NStepReturn& noted = c_.log->nstep;
        noted.rewards = count_;
        for (int i = 0; i < count_ && i < NStepReturn::RewardsShown; ++i)
            noted.reward[i] = At(i).r;
        noted.bootstrapped = bootstrap;
        noted.bootValue = bootstrap ? BootValue() : 0.0;
    }

    LearnContext c_;
    NStepTarget target_;
    int n_;
    std::vector<Step> steps_;
    int first_ = 0, count_ = 0;
    std::int32_t last_ = 0;
    ActionDrawnAhead next_;
};
