// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Prediction: the state values of a fixed policy, the equiprobable random
// one (each of the world's moves with the same chance), instead of the
// control of the other learners. The value V(s) is held in every move
// column of the state's row, so that the value map and the table show it as
// it is (every action ties; the greedy walk is not what is learned).
//
// TD(0): after each step V(s) += alpha * (r + gamma * V(s') - V(s)), V of a
// state where the episode ends being 0; n-step TD (key n) the same toward
// the return of the next n steps. Constant-alpha Monte Carlo: at the
// end of the episode V(s) += alpha * (G - V(s)) for each visit (every
// visit), or the first of each state (first visit), G the return that
// followed it. Neither explores: the policy is what they evaluate.

#include <vector>

#include "learn/LearnContext.h"
#include "learn/LearnerSettings.h"

namespace prediction {

// Any of the world's moves, evenly.
template <class Random>
[[gnu::always_inline]] inline std::uint8_t RandomMove(const LearnContext& c, Random& random)
{
    return std::uint8_t(random.Random(std::int32_t(c.moves)));
}

// Puts v into every move column of row s (the first one has been moved).
inline void ShowValue(const LearnContext& c, std::int32_t s)
{
    for (int a = 1; a < ActionCount; ++a)
        c.table[s][a] = c.table[s][0];
}

} // namespace prediction

// n-step TD: V(s_t) moves toward r_{t+1} + gamma r_{t+2} + ... + gamma^(n-1)
// r_{t+n} + gamma^n V(s_{t+n}) once n more rewards are known; at the end of
// the episode the states still waiting take what is left of its rewards
// (and, cut short at the step limit, the value of the state reached). n 1 is
// TD(0).
class TdPrediction {
public:
    TdPrediction(const LearnContext& c, int n) : c_(c), n_(n) {}

    template <class Random>
    [[gnu::always_inline]] std::uint8_t Act(std::int32_t, Random& random)
    {
        return prediction::RandomMove(c_, random);
    }

    template <class Random>
    [[gnu::always_inline]] void Learn(std::int32_t s, std::uint8_t a, double r, std::int32_t n, Random&)
    {
        const bool ends = c_.Ends(n);
        if (n_ == 1) {
            c_.Move(s, a, c_.table[s][0], ends ? r : r + c_.gamma * c_.table[n][0]);
            prediction::ShowValue(c_, s);
            return;
        }
        waiting_.push_back(Step{s, a, r});
        last_ = n;
        if (ends) {
            Flush(false);
            return;
        }
        if (int(waiting_.size()) == n_)
            UpdateFirst(Return(0, true));
    }

    // An episode cut at the step limit: the states waiting bootstrap from
    // where the cat stands.
    void EndEpisode() { Flush(true); }

private:
    struct Step {
        std::int32_t s;
        std::uint8_t a;
        double r;
    };

    // The return from waiting_[from] to the end of what waits, with the
    // value of the state reached after it when 'bootstrap'.
    double Return(std::size_t from, bool bootstrap) const
    {
        double g = bootstrap ? c_.table[last_][0] : 0.0;
        for (std::size_t i = waiting_.size(); i-- > from;)
            g = waiting_[i].r + c_.gamma * g;
        return g;
    }

    void UpdateFirst(double g)
    {
        const Step step = waiting_.front();
        waiting_.erase(waiting_.begin());
        c_.Move(step.s, step.a, c_.table[step.s][0], g);
        prediction::ShowValue(c_, step.s);
    }

    void Flush(bool bootstrap)
    {
        while (!waiting_.empty())
            UpdateFirst(Return(0, bootstrap));
    }

    LearnContext c_;
    int n_;
    std::vector<Step> waiting_; // the last steps whose states wait for their n rewards
    std::int32_t last_ = 0;     // the state after the last step
};

class MonteCarloPrediction {
public:
    MonteCarloPrediction(const LearnContext& c, VisitKind visit)
        : c_(c), visit_(visit), first_(std::size_t(c.cells) + 1, kNone)
    {
    }

    template <class Random>
    std::uint8_t Act(std::int32_t, Random& random)
    {
        return prediction::RandomMove(c_, random);
    }

    template <class Random>
    void Learn(std::int32_t s, std::uint8_t a, double r, std::int32_t n, Random&)
    {
        if (first_[std::size_t(s)] == kNone)
            first_[std::size_t(s)] = std::int64_t(episode_.size());
        episode_.push_back(Step{s, a, r});
        if (c_.Ends(n))
            EndEpisode();
    }

    // Also at an episode cut at the step limit: it counts with the rewards
    // it had.
    void EndEpisode()
    {
        double g = 0;
        for (std::size_t i = episode_.size(); i-- > 0;) {
            const Step& step = episode_[i];
            g = step.r + c_.gamma * g;
            if (visit_ == VisitKind::First && first_[std::size_t(step.s)] != std::int64_t(i))
                continue;
            c_.Move(step.s, step.a, c_.table[step.s][0], g);
            prediction::ShowValue(c_, step.s);
        }
        for (const Step& step : episode_)
            first_[std::size_t(step.s)] = kNone;
        episode_.clear();
    }

private:
    static constexpr std::int64_t kNone = -1;
    struct Step {
        std::int32_t s;
        std::uint8_t a;
        double r;
    };

    LearnContext c_;
    VisitKind visit_;
    std::vector<std::int64_t> first_; // where the state was first visited in this episode
    std::vector<Step> episode_;
};
