// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Policy gradient with a tabular softmax policy. The table holds the
// preferences h(s, a); the cat tries a with the chance
// pi(a|s) = exp h(s, a) / sum_b exp h(s, b), and the greedy walk follows the
// largest preference. Each update moves the whole row of s along the
// gradient of ln pi(a|s): h(s, b) += step * (1[b = a] - pi(b|s)).
//   REINFORCE:    at the episode's end, for each step t, the return G_t,
//                 less the learned value v(s_t) with the baseline;
//                 step = alpha * gamma^t * (G_t - v(s_t)), and
//                 v(s_t) += alpha_w * (G_t - v(s_t)).
//   actor-critic: one step: delta = r + gamma * v(s') - v(s) (v of the end
//                 is 0), v(s) += alpha_w * delta, step = alpha * I * delta,
//                 I = gamma^t within the episode.
// The values v are the learner's own, kept beside the table.

#include <cmath>
#include <vector>

#include "learn/LearnContext.h"

// The softmax of a row of preferences, safe for large ones.
// Over the first 'columns' (WeighedColumns of the world's moves).
inline void PreferenceChances(const double* h, double* p, int columns = ActionCount)
{
    double best = h[0];
    for (int a = 1; a < columns; ++a)
        best = h[a] > best ? h[a] : best;
    double sum = 0;
    for (int a = 0; a < columns; ++a)
        sum += (p[a] = std::exp(h[a] - best));
    for (int a = 0; a < columns; ++a)
        p[a] /= sum;
}

class PolicyGradientBase {
public:
    explicit PolicyGradientBase(const LearnContext& c, double alphaW)
        : c_(c), alphaW_(alphaW), value_(std::size_t(c.cells) + 1, 0.0)
    {
    }

    template <class Random>
    std::uint8_t Act(std::int32_t s, Random& random)
    {
        double p[MaxActions];
        const int columns = WeighedColumns(c_.moves);
        PreferenceChances(c_.table[s], p, columns);
        const double u = random.Random();
        double sum = 0;
        for (std::uint8_t a = 0; a + 1 < columns; ++a)
            if (u < (sum += p[a]))
                return a;
        return std::uint8_t(columns - 1);
    }

    double Value(std::int32_t s) const { return value_[std::size_t(s)]; }
    const std::vector<double>& Values() const { return value_; }

protected:
    // Moves row s along the gradient of ln pi(a|s), 'step' times.
    void Push(std::int32_t s, std::uint8_t a, double step)
    {
        double* h = c_.table[s];
        double p[MaxActions];
        const int columns = WeighedColumns(c_.moves);
        PreferenceChances(h, p, columns);
        // The taken action first: it is the step's own update.
        c_.MoveBy(s, a, h[a], c_.alpha, h[a] + step * (1 - p[a]));
        for (std::uint8_t b = 0; b < columns; ++b)
            if (b != a)
                c_.MoveBy(s, b, h[b], c_.alpha, h[b] - step * p[b]);
    }
    void MoveValue(std::int32_t s, double delta)
    {
        double& v = value_[std::size_t(s)];
        const double moved = v + alphaW_ * delta;
        if (!std::isfinite(moved))
            throw EOverflow();
        v = moved;
    }

    LearnContext c_;
    double alphaW_;
    std::vector<double> value_;
};

class Reinforce : public PolicyGradientBase {
public:
    Reinforce(const LearnContext& c, bool baseline, double alphaW) : PolicyGradientBase(c, alphaW), baseline_(baseline)
    {
    }
    bool Baseline() const { return baseline_; }

    template <class Random>
    void Learn(std::int32_t s, std::uint8_t a, double r, std::int32_t n, Random&)
    {
        episode_.push_back(Step{s, a, r});
        if (c_.Ends(n))
            EndEpisode();
    }

    // The episode's updates, from its first step on; the returns are
    // summed from its end first.
    void EndEpisode()
    {
        returns_.resize(episode_.size());
        double g = 0;
        for (std::size_t i = episode_.size(); i-- > 0;)
            returns_[i] = g = episode_[i].r + c_.gamma * g;
        double discount = 1;
        for (std::size_t i = 0; i < episode_.size(); ++i) {
            const Step& step = episode_[i];
            double delta = returns_[i];
            if (baseline_) {
                delta -= Value(step.s);
                MoveValue(step.s, delta);
            }
            Push(step.s, step.a, discount * delta);
            discount *= c_.gamma;
        }
        episode_.clear();
    }

private:
    struct Step {
        std::int32_t s;
        std::uint8_t a;
        double r;
    };
    bool baseline_;
    std::vector<Step> episode_;
    std::vector<double> returns_;
};

class ActorCritic : public PolicyGradientBase {
public:
    ActorCritic(const LearnContext& c, double alphaW) : PolicyGradientBase(c, alphaW) {}

    template <class Random>
    void Learn(std::int32_t s, std::uint8_t a, double r, std::int32_t n, Random&)
    {
        const double delta = r + (c_.Ends(n) ? 0.0 : c_.gamma * Value(n)) - Value(s);
        MoveValue(s, delta);
        Push(s, a, discount_ * delta);
        discount_ *= c_.gamma;
    }

    void EndEpisode() { discount_ = 1; }

private:
    double discount_ = 1; // I, gamma^t within the episode
};
