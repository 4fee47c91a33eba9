#pragma once
// Dyna-Q: Q-learning on every real step, which also goes into a learned
// model of the maze; after it, 'planning' more Q-learning updates, each on a
// pair drawn at random from the pairs tried so far, as the model remembers
// them. Nothing is read from the maze itself that the cat has not tried.

#include "learn/LearnContext.h"
#include "learn/LearnedModel.h"
#include "learn/UntriedFirst.h"

class DynaQ {
public:
    explicit DynaQ(const LearnContext& c) : c_(c), model_(c.cells), untried_(c.cells) {}

    template <class Random>
    std::uint8_t Act(std::int32_t s, Random& random)
    {
        if (c_.explorer.kind == Exploration::Untried)
            return untried_.Choose(s, model_, c_, random);
        return c_.explorer.Choose(c_.table[s], random);
    }

    template <class Random>
    void Learn(std::int32_t s, std::uint8_t a, double r, std::int32_t n, Random& random)
    {
        Update(s, a, r, n);
        model_.See(s, a, r, n);
        const std::vector<std::int32_t>& pairs = model_.Pairs();
        for (int k = 0; k < c_.planning; ++k) {
            const std::int32_t pair = pairs[std::size_t(random.Random(std::int32_t(pairs.size())))];
            Update(pair / ActionCount, std::uint8_t(pair % ActionCount), model_.RewardOf(pair), model_.NextOf(pair));
        }
    }

    void EndEpisode() {}

private:
    void Update(std::int32_t s, std::uint8_t a, double r, std::int32_t n)
    {
        double target = r;
        if (!c_.Ends(n))
            target = r + c_.gamma * BestWeight(c_.table[n]);
        c_.Move(s, a, c_.table[s][a], target);
    }

    LearnContext c_;
    LearnedModel model_;
    UntriedFirst untried_;
};
