// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Prediction: the state values of a fixed policy, the equiprobable random
// one (each of the world's moves with the same chance), instead of the
// control of the other learners. The value V(s) is held in every move
// column of the state's row, so that the value map and the table show it as
// it is (every action ties; the greedy walk is not what is learned).
//
// TD(0): after each step V(s) += alpha * (r + gamma * V(s') - V(s)), V of a
// state where the episode ends being 0. Constant-alpha Monte Carlo: at the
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

class TdPrediction {
public:
    explicit TdPrediction(const LearnContext& c) : c_(c) {}

    template <class Random>
    [[gnu::always_inline]] std::uint8_t Act(std::int32_t, Random& random)
    {
        return prediction::RandomMove(c_, random);
    }

    template <class Random>
    [[gnu::always_inline]] void Learn(std::int32_t s, std::uint8_t a, double r, std::int32_t n, Random&)
    {
        const double target = c_.Ends(n) ? r : r + c_.gamma * c_.table[n][0];
        c_.Move(s, a, c_.table[s][0], target);
        prediction::ShowValue(c_, s);
    }

    void EndEpisode() {}

private:
    LearnContext c_;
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
