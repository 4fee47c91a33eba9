// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Policy iteration on the known maze: the policy's values are evaluated by
// sweeps, then the policy is improved (each cell takes the action of best
// value under them), until an improvement changes no cell's action. It ends
// where Plan's value iteration ends, by another road a class can watch: one
// sweep a step of the run, the cat walking the policy as it is.
//
// The table shows the policy and its values. At an improvement each row of
// a cell that can reach the mouse takes the action values the improvement
// compared, so the arrows change there and only there; between two
// improvements the policy's own action shows the value the evaluation has
// reached, and the other actions the values the last improvement compared,
// held just below it, so that the arrow stays the policy's. Once the policy
// is stable every row holds its exact action values, as Plan's do. An
// episode that ends before then (the cat walked the policy to the mouse, or
// the step limit) finishes the planning at once.

#include <cstdint>
#include <vector>

#include "learn/LearnContext.h"

class PolicyIteration {
public:
    // Bounds that end a planning which cannot settle (a discount of 1 with
    // a policy that never reaches the mouse): sweeps of one evaluation, and
    // improvements.
    static constexpr int MaxSweepsPerEvaluation = 20000;
    static constexpr int MaxImprovements = 100000;

    explicit PolicyIteration(const LearnContext& c);

    template <class Random>
    std::uint8_t Act(std::int32_t s, Random&)
    {
        return Greedy(c_.table[s]);
    }

    // One sweep: of the evaluation, or the improvement once the evaluation
    // has settled. Throws EOverflow when a value is not finite.
    template <class Random>
    void Learn(std::int32_t, std::uint8_t, double, std::int32_t, Random&)
    {
        if (!stable_) {
            Sweep();
            if (c_.log) [[unlikely]]
                NoteSweep();
        }
    }

    // Plans to the end.
    void EndEpisode();

    bool Stable() const { return stable_; }
    int Sweeps() const { return sweeps_; }             // evaluation sweeps so far
    int Improvements() const { return improvements_; } // improvement sweeps so far, the last included
    // The largest change of the last evaluation sweep (relative to the value).
    double LastChange() const { return lastChange_; }

private:
    // The greedy action of a row over WeighedColumns: the five's rule, or the
    // world's king's moves.
    std::uint8_t Greedy(const double* row) const
    {
        return IsKingsWorld(c_.moves) ? GreedyAction(row, c_.moves) : GreedyAction(row);
    }
    void Sweep();
    // What the last sweep did, into the step's log.
    [[gnu::cold]] void NoteSweep() const;
    void Evaluate();
    void Improve();
    // The value of action a in state s under value_.
    double ActionValue(std::int32_t s, int a) const;
    // The rows of the table for the policy as it is (see above).
    void ShowEvaluation(std::int32_t s);

    LearnContext c_;
    std::vector<std::int32_t> states_; // the states planned, nearest the mouse first
    std::vector<std::uint8_t> policy_; // per state
    std::vector<double> value_;        // per state
    std::vector<double> compared_;     // per pair: the values the last improvement compared
    bool stable_ = false;
    bool evaluated_ = false; // the evaluation of the policy has settled
    int sweeps_ = 0, sweepsOfThisEvaluation_ = 0, improvements_ = 0;
    double lastChange_ = 0;
    bool lastImproved_ = false; // the last sweep was an improvement
    int lastChanged_ = 0;       // the states whose action the last improvement changed
};
