// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Untried exploration of the learners that keep a model: optimism in the
// face of uncertainty, with every pair the cat has not tried yet counted as
// better than anything it knows. On a cell with untried actions the cat
// tries one of them, the one of largest weight (equals by a draw); on a cell
// whose actions are all tried it walks the model's shortest way to the
// nearest cell that still has an untried action; once no such cell can be
// reached it explores by the mixed rule. So the walk that first finds the
// mouse takes about as many steps as the maze has actions, where a random
// walk takes about their square.
//
// Only the model is read, never the maze: every step of the way is one the
// cat has taken. The way found is kept and followed while the cat stands
// where it leads (a slip or the wind may put it elsewhere: then it is found
// again), so a way is searched once, not at every step. The buffers are
// sized at the start of the run; a step allocates nothing.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "learn/Exploration.h"
#include "learn/LearnContext.h"
#include "learn/LearnedModel.h"

class UntriedFirst {
public:
    explicit UntriedFirst(int cells) : reachedAt_(std::size_t(cells + 1), 0), cameBy_(std::size_t(cells + 1), -1)
    {
        frontier_.reserve(std::size_t(cells) + 1);
        way_.reserve(std::size_t(cells) + 1);
    }

    template <class Random>
    std::uint8_t Choose(std::int32_t s, const LearnedModel& model, const LearnContext& c, Random& random)
    {
        if (const std::optional<std::uint8_t> a = TowardUntried(s, model, c, random))
            return *a;
        return c.moves == ActionCount ? MixedAction(c.table[s], random) : MixedMove(c.table[s], random, c.moves);
    }

    // The untried action of s, or the next step of the way to one; none
    // when no cell with an untried action can be reached, where Choose
    // takes the mixed rule. Reads the weights of untried pairs only.
    template <class Random>
    std::optional<std::uint8_t> TowardUntried(std::int32_t s, const LearnedModel& model, const LearnContext& c,
                                              Random& random)
    {
        if (HasUntried(s, model, c.moves))
            return UntriedOf(s, model, c.table[s], c.moves, random);
        // What is left of the way from here still leads where it led.
        if (wayAt_ < way_.size() && way_[wayAt_] / MaxActions == s)
            return std::uint8_t(way_[wayAt_++] % MaxActions);
        // A search that found nothing holds until a new pair is tried; a
        // tried pair seen to lead elsewhere (a slip, an edited wall) may open
        // a way too, but is looked at again only after as many steps as the
        // board has cells, so that a slippery floor does not search at
        // every step.
        ++stepsSinceSearch_;
        const bool sameModel = model.Pairs().size() == exhaustedPairs_ &&
                               (model.Sights() == exhaustedSights_ || stepsSinceSearch_ < reachedAt_.size());
        const bool knownExhausted = sameModel && reachedAt_[std::size_t(s)] == exhaustedStamp_;
        if (!knownExhausted && FindWay(s, model, c)) {
            wayAt_ = 1;
            return std::uint8_t(way_[0] % MaxActions);
        }
        way_.clear();
        wayAt_ = 0;
        return std::nullopt;
    }

private:
    // Of the world's first 'moves' actions (Stop is none in a world without it).
    static bool HasUntried(std::int32_t s, const LearnedModel& model, int moves)
    {
        const unsigned wanted = (1u << moves) - 1;
        return (model.TriedOf(s) & wanted) != wanted;
    }

    // Of the untried actions of s, the one of largest weight; equals by a
    // draw (one draw, only when there are equals), so no direction is
    // preferred by its number.
    template <class Random>
    static std::uint8_t UntriedOf(std::int32_t s, const LearnedModel& model, const double* w, int moves, Random& random)
    {
        const unsigned tried = model.TriedOf(s);
        int ties = 0;
        double best = 0;
        for (int a = 0; a < moves; ++a) {
            if (tried & (1u << a))
                continue;
            if (ties == 0 || w[a] > best) {
                best = w[a];
                ties = 1;
            } else if (w[a] == best) {
                ++ties;
            }
        }
        int pick = ties == 1 ? 0 : int(random.Random(ties));
        for (int a = 0; a < moves; ++a)
            if (!(tried & (1u << a)) && w[a] == best && pick-- == 0)
                return std::uint8_t(a);
        return StopOf(moves);
    }

    // A breadth-first search over the pairs the cat has tried, from s to the
    // nearest cell with an untried action; the way goes into way_ (pairs, in
    // order). Steps that end the episode (the mouse, a hole) are no way on.
    // Returns false when no such cell can be reached; Choose then searches
    // from no cell that search reached (every cell it can reach was reached
    // then) until the model changes.
    bool FindWay(std::int32_t s, const LearnedModel& model, const LearnContext& c)
    {
        ++stamp_;
        frontier_.clear();
        frontier_.push_back(s);
        reachedAt_[std::size_t(s)] = stamp_;
        cameBy_[std::size_t(s)] = -1;
        for (std::size_t i = 0; i < frontier_.size(); ++i) {
            const std::int32_t from = frontier_[i];
            if (from != s && HasUntried(from, model, c.moves)) {
                way_.clear();
                for (std::int32_t at = from; cameBy_[std::size_t(at)] >= 0; at = cameBy_[std::size_t(at)] / MaxActions)
                    way_.push_back(cameBy_[std::size_t(at)]);
                std::reverse(way_.begin(), way_.end());
                return true;
            }
            const unsigned tried = model.TriedOf(from);
            for (int a = 0; a < MaxActions; ++a) {
                const std::int32_t pair = from * MaxActions + a;
                if (!(tried & (1u << a)))
                    continue;
                const std::int32_t n = model.NextOf(pair);
                if (n == from || c.Ends(n) || reachedAt_[std::size_t(n)] == stamp_)
                    continue;
                reachedAt_[std::size_t(n)] = stamp_;
                cameBy_[std::size_t(n)] = pair;
                frontier_.push_back(n);
            }
        }
        exhaustedPairs_ = model.Pairs().size();
        exhaustedSights_ = model.Sights();
        exhaustedStamp_ = stamp_;
        stepsSinceSearch_ = 0;
        return false;
    }

    std::vector<std::uint64_t> reachedAt_; // per state: the search that reached it
    std::vector<std::int32_t> cameBy_;     // per state: the pair it was reached by
    std::vector<std::int32_t> frontier_;
    std::vector<std::int32_t> way_; // the pairs of the way being walked
    std::size_t wayAt_ = 0;         // the next pair of way_ to take
    std::uint64_t stamp_ = 0;
    // The model's pairs and sights, and the stamp, of the last search that
    // found no untried action; the steps since.
    std::size_t exhaustedPairs_ = ~std::size_t(0);
    std::uint64_t exhaustedSights_ = ~std::uint64_t(0);
    std::size_t stepsSinceSearch_ = 0;
    std::uint64_t exhaustedStamp_ = ~std::uint64_t(0);
};
