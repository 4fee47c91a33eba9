// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/PolicyIteration.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// An evaluation has settled when no value moves by more than this, relative
// to its size.
constexpr double kTolerance = 1e-12;

// The plain world's states that can reach the mouse, the mouse's first and
// then by their distance to it, over the moves into each state: a sweep in
// this order carries a value as far as the policy leads in one pass.
std::vector<std::int32_t> StatesNearestFirst(const LearnContext& c)
{
    const std::size_t states = std::size_t(c.cells) + 1;
    // The moves into each state are stored in one flat array, grouped by the state they lead to.
    // Counts go one place further on, so that the running sum turns them into starts: 2 moves into
    // state 1 and 3 into state 2 give starts 0 and 2, and an end of 5. Moves that stay put are
    // left out, as they bring no new state.
    std::vector<std::int32_t> firstInto(states + 1, 0);
    for (std::int32_t s = 1; s <= c.cells; ++s)
        for (int a = 0; a < 4; ++a)
            if (const std::int32_t n = c.Next(s, a); n != s)
                ++firstInto[std::size_t(n) + 1];
    for (std::size_t n = 1; n <= states; ++n)
        firstInto[n] += firstInto[n - 1];
    std::vector<std::int32_t> into(static_cast<std::size_t>(firstInto[states]));
    // A write position per state, copied so that the starts stay intact for the search below.
    std::vector<std::int32_t> filled(firstInto.begin(), firstInto.end() - 1);
    // This must visit the same moves under the same condition as the counting loop, or a group
    // would run into its neighbour.
    for (std::int32_t s = 1; s <= c.cells; ++s)
        for (int a = 0; a < 4; ++a)
            if (const std::int32_t n = c.Next(s, a); n != s)
                into[std::size_t(filled[std::size_t(n)]++)] = s;
    // The list is both the result and the queue of a breadth-first search backwards from the
    // mouse. A state that cannot reach the mouse is never added, so it is never planned and its
    // row is left alone.
    std::vector<std::int32_t> order{c.goal};
    std::vector<char> reached(states, 0);
    reached[std::size_t(c.goal)] = 1;
    for (std::size_t i = 0; i < order.size(); ++i) {
        const std::size_t n = std::size_t(order[i]);
        for (std::int32_t k = firstInto[n]; k < firstInto[n + 1]; ++k)
            if (const std::int32_t s = into[std::size_t(k)]; !reached[std::size_t(s)]) {
                reached[std::size_t(s)] = 1;
                order.push_back(s);
            }
    }
    return order;
}

} // namespace

PolicyIteration::PolicyIteration(const LearnContext& c) : c_(c)
{
    // Other worlds are planned in cell order. Their walls and ending states are left out and keep
    // the value 0.
    if (c.world && !c.world->Plain()) {
        for (std::int32_t s = 1; s <= c.cells; ++s)
            if (c.world->KindOf(s) != cellWall && !c.world->Ends(s))
                states_.push_back(s);
    } else {
        states_ = StatesNearestFirst(c);
    }
    policy_.assign(std::size_t(c.cells) + 1, actStop);
    value_.assign(std::size_t(c.cells) + 1, 0.0);
    compared_.assign((std::size_t(c.cells) + 1) * MaxActions, 0.0);
    // The first policy is the table's: its greedy actions, compared by its
    // own weights.
    for (const std::int32_t s : states_) {
        policy_[std::size_t(s)] = Greedy(c.table[s]);
        std::copy(c.table[s], c.table[s] + WeighedColumns(c.moves), compared_.begin() + std::ptrdiff_t(s) * MaxActions);
    }
}

// Reads value_ as it stands, so during an evaluation sweep it already sees the new values of
// states handled earlier in that sweep.
double PolicyIteration::ActionValue(std::int32_t s, int a) const
{
    double v = 0;
    if (c_.world && !c_.world->Plain()) {
        WorldRules::Weighted outcomes[WorldRules::MaxOutcomes];
        const int count = c_.world->Outcomes(s, a, outcomes);
        for (int k = 0; k < count; ++k) {
            const StepOutcome& o = outcomes[k].outcome;
            // An ending outcome counts its reward alone. With gamma 0.9, a chance of 0.8 to reach
            // a state worth 10 for no reward and 0.2 to end at -5 give 0.8 * 9 - 0.2 * 5 = 6.2.
            v += outcomes[k].chance * (o.ends ? o.reward : o.reward + c_.gamma * value_[std::size_t(o.next)]);
        }
    } else {
        const std::int32_t n = c_.Next(s, a);
        const double r = c_.Reward(s, a, n);
        // The mouse's own entry in value_ must not be added: the mouse is among the planned
        // states, so that entry need not be 0.
        v = n == c_.goal ? r : r + c_.gamma * value_[std::size_t(n)];
    }
    // Thrown before the caller stores the value, so value_ never holds one that is not finite.
    if (!std::isfinite(v))
        throw EOverflow();
    return v;
}

void PolicyIteration::ShowEvaluation(std::int32_t s)
{
    double* row = c_.table[s];
    const std::uint8_t p = policy_[std::size_t(s)];
    const double v = value_[std::size_t(s)];
    // The nearest double below v makes the policy's action strictly the largest. With v = 5,
    // another action compared at 7 is shown just under 5, and one at 3 stays 3.
    const double below = std::nextafter(v, -std::numeric_limits<double>::infinity());
    for (int a = 0; a < WeighedColumns(c_.moves); ++a)
        row[a] = a == p ? v : std::min(compared_[std::size_t(s) * MaxActions + std::size_t(a)], below);
}

void PolicyIteration::Sweep()
{
    // Noted before the sweep runs, because either kind can change evaluated_.
    lastImproved_ = evaluated_;
    if (!evaluated_)
        Evaluate();
    else
        Improve();
}

void PolicyIteration::NoteSweep() const
{
    PlanningSweep& sweep = c_.log->sweep;
    sweep.any = true;
    sweep.improvement = lastImproved_;
    // An improvement ends its evaluation: the evaluation it followed is
    // the improvement's own number.
    sweep.evaluation = lastImproved_ ? improvements_ : improvements_ + 1;
    // The counters have already moved on: the first improvement is logged as number 1 of
    // evaluation 1, and the sweep after it as number 1 of evaluation 2.
    sweep.number = lastImproved_ ? improvements_ : sweepsOfThisEvaluation_;
    sweep.moved = lastChange_;
    sweep.changed = lastChanged_;
    sweep.stable = stable_;
}

void PolicyIteration::Evaluate()
{
    double moved = 0;
    for (const std::int32_t s : states_) {
        const double v = ActionValue(s, policy_[std::size_t(s)]);
        // The 1 in the divisor keeps the test meaningful near 0, where a purely relative change
        // could stay large or divide by zero.
        moved = std::max(moved, std::fabs(v - value_[std::size_t(s)]) / (1.0 + std::fabs(v)));
        // Written in place, so states later in the order use it within the same sweep.
        value_[std::size_t(s)] = v;
        ShowEvaluation(s);
    }
    ++sweeps_;
    ++sweepsOfThisEvaluation_;
    lastChange_ = moved;
    if (moved <= kTolerance || sweepsOfThisEvaluation_ >= MaxSweepsPerEvaluation)
        evaluated_ = true;
}

// Changes the policy but not value_, so every state is compared under the same values whatever the
// order.
void PolicyIteration::Improve()
{
    bool changed = false;
    lastChanged_ = 0;
    for (const std::int32_t s : states_) {
        double* row = c_.table[s];
        for (int a = 0; a < WeighedColumns(c_.moves); ++a)
            row[a] = compared_[std::size_t(s) * MaxActions + std::size_t(a)] = ActionValue(s, a);
        const std::uint8_t best = Greedy(row);
        if (best != policy_[std::size_t(s)]) {
            policy_[std::size_t(s)] = best;
            changed = true;
            ++lastChanged_;
        }
    }
    ++improvements_;
    evaluated_ = false;
    sweepsOfThisEvaluation_ = 0;
    // No evaluation follows a stable improvement, so the rows keep the action values just written.
    if (!changed || improvements_ >= MaxImprovements)
        stable_ = true;
}

void PolicyIteration::EndEpisode()
{
    // Ends because both the sweeps of an evaluation and the improvements are bounded; once stable,
    // it does nothing.
    while (!stable_)
        Sweep();
}
