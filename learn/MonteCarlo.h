// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// On-policy Monte Carlo control: the episode is walked to its end by the
// exploration (epsilon-greedy by default: every action keeps a chance), then
// each pair it took gets the return that followed it, G, averaged with the
// returns it got before (Q = Q + (G - Q) / N, N the pair's count of returns
// in this run); first visit: only the first time a pair was taken in the
// episode counts, every visit: each time. An episode cut short by the step
// limit counts with the rewards it had. With exploring starts the run
// driver begins each episode at a random cell and the episode's first
// action here is one of the world's moves at random; the policy follows.

#include <vector>

#include "learn/LearnContext.h"

class MonteCarlo {
public:
    MonteCarlo(const LearnContext& c, VisitKind visit, EpisodeStart start = EpisodeStart::Cat)
        : c_(c), visit_(visit), exploring_(start == EpisodeStart::Exploring), randomFirst_(exploring_),
          returns_(std::size_t(c.cells + 1) * MaxActions, 0), first_(returns_.size(), kNone)
    {
    }

    template <class Random>
    std::uint8_t Act(std::int32_t s, Random& random)
    {
        if (randomFirst_) {
            randomFirst_ = false;
            return std::uint8_t(random.Random(c_.moves));
        }
        return c_.explorer.Choose(c_.table[s], random);
    }

    template <class Random>
    void Learn(std::int32_t s, std::uint8_t a, double r, std::int32_t n, Random&)
    {
        const std::int32_t pair = s * MaxActions + a;
        if (first_[std::size_t(pair)] == kNone)
            first_[std::size_t(pair)] = std::int64_t(episode_.size());
        episode_.push_back(Step{pair, r});
        if (c_.Ends(n))
            EndEpisode();
    }

    void EndEpisode()
    {
        double g = 0;
        for (std::size_t i = episode_.size(); i-- > 0;) {
            const Step& step = episode_[i];
            g = step.r + c_.gamma * g;
            if (visit_ == VisitKind::First && first_[std::size_t(step.pair)] != std::int64_t(i))
                continue;
            const std::int32_t s = step.pair / MaxActions;
            const auto a = std::uint8_t(step.pair % MaxActions);
            const std::uint64_t count = ++returns_[std::size_t(step.pair)];
            c_.MoveBy(s, a, c_.table[s][a], 1.0 / double(count), g);
        }
        for (const Step& step : episode_)
            first_[std::size_t(step.pair)] = kNone;
        episode_.clear();
        randomFirst_ = exploring_;
    }

private:
    static constexpr std::int64_t kNone = -1;
    struct Step {
        std::int32_t pair;
        double r;
    };

    LearnContext c_;
    VisitKind visit_;
    bool exploring_;
    bool randomFirst_;                   // the episode's next action is its first, drawn at random
    std::vector<std::uint64_t> returns_; // returns counted per pair
    std::vector<std::int64_t> first_;    // where the pair was first taken in this episode
    std::vector<Step> episode_;
};
