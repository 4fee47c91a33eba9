// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The learners with eligibility traces. Each step's error moves every pair
// the episode has passed through, each by its trace, which decays by
// gamma * lambda a step: the credit of the mouse spreads back along the
// whole trail at once instead of a cell an episode.
//   SARSA(lambda): the error of SARSA; accumulating traces (each visit adds
//                  1), replacing (a visit sets 1) or dutch (true online
//                  SARSA(lambda), exact for a table).
//   Q(lambda):     Watkins's: the error of Q-learning, and the traces are cut
//                  whenever the next action is not a greedy one (a tie with
//                  the best counts as greedy), since what follows an
//                  exploratory move says nothing of the greedy policy.
// The traces live in a table of the board's size with a list of the pairs
// that hold one, so a step costs the trail, not the board; a trace that has
// decayed below 1e-12 of a visit is dropped from the list.

#include <vector>

#include "learn/ActionDrawnAhead.h"
#include "learn/LearnContext.h"
#include "model/ActionRules.h"

class Traces {
public:
    explicit Traces(int cells) : trace_(std::size_t(cells + 1) * MaxActions, 0.0) {}

    double& At(std::int32_t pair) { return trace_[std::size_t(pair)]; }
    double Of(std::int32_t pair) const { return trace_[std::size_t(pair)]; }
    // 'pair' gets a trace: listed once.
    void Touch(std::int32_t pair)
    {
        if (trace_[std::size_t(pair)] == 0.0)
            held_.push_back(pair);
    }
    const std::vector<std::int32_t>& Held() const { return held_; }
    // Every trace times 'factor'; those that fall below the floor go.
    void Decay(double factor)
    {
        std::size_t kept = 0;
        for (const std::int32_t pair : held_) {
            double& z = trace_[std::size_t(pair)];
            z *= factor;
            if (std::abs(z) < kFloor)
                z = 0.0;
            else
                held_[kept++] = pair;
        }
        held_.resize(kept);
    }
    void Clear()
    {
        for (const std::int32_t pair : held_)
            trace_[std::size_t(pair)] = 0.0;
        held_.clear();
    }

private:
    static constexpr double kFloor = 1e-12;
    std::vector<double> trace_;
    std::vector<std::int32_t> held_;
};

class SarsaLambda {
public:
    SarsaLambda(const LearnContext& c, double lambda, TraceKind kind)
        : c_(c), lambda_(lambda), kind_(kind), traces_(c.cells)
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
        const bool ends = c_.Ends(n);
        if (!ends) {
            next_.Draw(c_.explorer, c_.table[n], random);
            if (c_.log) [[unlikely]]
                c_.log->targetAction = next_.action;
        }
        const std::int32_t pair = s * MaxActions + a;
        const double q = c_.table[s][a];
        const double qNext = ends ? 0.0 : c_.table[n][next_.action];
        const double delta = r + c_.gamma * qNext - q;
        const double decay = c_.gamma * lambda_;
        if (kind_ == TraceKind::Dutch) {
            // z = gamma lambda z + (1 - alpha gamma lambda z(s, a)) x;
            // w += alpha (delta + q - qOld) z - alpha (q - qOld) x.
            const double before = traces_.At(pair);
            traces_.Decay(decay);
            traces_.Touch(pair);
            traces_.At(pair) += 1.0 - c_.alpha * decay * before;
            MoveAll(delta + q - qOld_);
            c_.MoveBy(s, a, c_.table[s][a], c_.alpha, c_.table[s][a] - (q - qOld_));
            qOld_ = qNext;
        } else {
            traces_.Touch(pair);
            if (kind_ == TraceKind::Replacing)
                traces_.At(pair) = 1.0;
            else
                traces_.At(pair) += 1.0;
            MoveAll(delta);
            traces_.Decay(decay);
        }
        if (ends)
            EndEpisode();
    }

    void EndEpisode()
    {
        traces_.Clear();
        next_.Forget();
        qOld_ = 0;
    }

    const Traces& HeldTraces() const { return traces_; }

private:
    // Every pair with a trace moves by alpha * trace * error.
    void MoveAll(double error)
    {
        for (const std::int32_t p : traces_.Held()) {
            double& w = c_.table[p / MaxActions][p % MaxActions];
            c_.MoveBy(p / MaxActions, std::uint8_t(p % MaxActions), w, c_.alpha * traces_.At(p), w + error);
        }
    }

    LearnContext c_;
    double lambda_;
    TraceKind kind_;
    Traces traces_;
    double qOld_ = 0;
    ActionDrawnAhead next_;
};

class QLambda {
public:
    QLambda(const LearnContext& c, double lambda) : c_(c), lambda_(lambda), traces_(c.cells) {}

    template <class Random>
    std::uint8_t Act(std::int32_t s, Random& random)
    {
        return next_.TakeOrChoose(c_.explorer, c_.table[s], random);
    }

    template <class Random>
    void Learn(std::int32_t s, std::uint8_t a, double r, std::int32_t n, Random& random)
    {
        const bool ends = c_.Ends(n);
        bool greedyNext = false;
        double best = 0;
        if (!ends) {
            const std::uint8_t next = next_.Draw(c_.explorer, c_.table[n], random);
            if (c_.log) [[unlikely]]
                c_.log->targetAction = next;
            best = BestWeight(c_.table[n], c_.moves);
            greedyNext = c_.table[n][next] == best;
        }
        const std::int32_t pair = s * MaxActions + a;
        const double delta = r + c_.gamma * best - c_.table[s][a];
        traces_.Touch(pair);
        traces_.At(pair) += 1.0;
        for (const std::int32_t p : traces_.Held()) {
            double& w = c_.table[p / MaxActions][p % MaxActions];
            c_.MoveBy(p / MaxActions, std::uint8_t(p % MaxActions), w, c_.alpha * traces_.At(p), w + delta);
        }
        if (ends || !greedyNext)
            traces_.Clear();
        else
            traces_.Decay(c_.gamma * lambda_);
        if (ends)
            next_.Forget();
    }

    void EndEpisode()
    {
        traces_.Clear();
        next_.Forget();
    }

    const Traces& HeldTraces() const { return traces_; }

private:
    LearnContext c_;
    double lambda_;
    Traces traces_;
    ActionDrawnAhead next_;
};

// Each state's largest trace now (of the absolute values, over its
// actions), for the states that hold one; what the board's traces overlay
// draws.
struct StateTrace {
    std::int32_t state = 0;
    double trace = 0;
};
std::vector<StateTrace> LargestTraces(const Traces& traces);
