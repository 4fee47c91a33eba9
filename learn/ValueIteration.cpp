// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/ValueIteration.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

// The values of the lesson world: each action's value is the expectation
// over its outcomes (slip to either side, the wind), so the policy greedy on
// them is the exact optimum. Every state the cat can stand on is swept
// until no value moves by more than a hair; the walls keep their rows. With
// a discount below 1 a sweep is a contraction by the discount, so once the
// largest change of a sweep is d, no value is further than d * gamma /
// (1 - gamma) from the exact one: the sweeps also go on until that bound,
// taken relative to the values as the changes are, is below kErrorBound, or
// the changes are down to the last digits a double holds (a smaller bound
// could not be met).
int PlanLessonWorld(const LearnContext& c, int maxSweeps)
{
    const WorldRules& world = *c.world;
    std::vector<std::int32_t> states;
    for (std::int32_t s = 1; s <= c.cells; ++s)
        if (world.KindOf(s) != cellWall && !world.Ends(s))
            states.push_back(s);
    std::vector<double> q(std::size_t(c.cells + 1) * MaxActions, 0.0);
    std::vector<double> value(std::size_t(c.cells + 1), 0.0);
    constexpr double kTolerance = 1e-12;
    constexpr double kErrorBound = 1e-10;
    int sweeps = 1;
    for (; sweeps <= maxSweeps; ++sweeps) {
        double moved = 0;
        for (const std::int32_t s : states) {
            double best = 0;
            for (int a = 0; a < c.moves; ++a) {
                WorldRules::Weighted outcomes[WorldRules::MaxOutcomes];
                const int count = world.Outcomes(s, a, outcomes);
                double v = 0;
                for (int k = 0; k < count; ++k) {
                    const StepOutcome& o = outcomes[k].outcome;
                    v += outcomes[k].chance * (o.ends ? o.reward : o.reward + c.gamma * value[std::size_t(o.next)]);
                }
                if (!std::isfinite(v))
                    throw EOverflow();
                q[std::size_t(s) * MaxActions + a] = v;
                if (a == 0 || v > best)
                    best = v;
            }
            moved = std::max(moved, std::fabs(best - value[std::size_t(s)]) / (1.0 + std::fabs(best)));
            value[std::size_t(s)] = best;
        }
        constexpr double kLastDigits = 1e-15;
        const bool bounded = c.gamma >= 1 || moved <= kLastDigits || moved * c.gamma <= kErrorBound * (1 - c.gamma);
        if (moved <= kTolerance && bounded)
            break;
    }
    for (const std::int32_t s : states)
        for (int a = 0; a < c.moves; ++a)
            c.table[s][a] = q[std::size_t(s) * MaxActions + a];
    return sweeps;
}

// The states from which the mouse can be reached, in the order of a
// breadth-first search from the mouse over the reversed moves, and each
// one's distance (-1: none).
struct NearestFirst {
    std::vector<std::int32_t> order;
    std::vector<std::int32_t> distance;
};

// The search over the plain world's grid: a move either stays or goes to the
// neighbour it names, so the states moving into n are among its four
// neighbours, each asked whether its move toward n arrives there.
NearestFirst NearestFirstOnTheGrid(const LearnContext& c, int columns)
{
    NearestFirst out;
    const std::size_t states = std::size_t(c.cells) + 1;
    out.distance.assign(states, -1);
    out.order.reserve(states);
    out.order.push_back(c.goal);
    out.distance[std::size_t(c.goal)] = 0;
    const int rows = c.cells / columns;
    for (std::size_t i = 0; i < out.order.size(); ++i) {
        const std::int32_t n = out.order[i];
        const int x = (n - 1) % columns + 1, y = (n - 1) / columns + 1;
        const std::int32_t from[4] = {y > 1 ? n - columns : 0, x < columns ? n + 1 : 0, y < rows ? n + columns : 0,
                                      x > 1 ? n - 1 : 0}; // moving Down, Left, Up, Right into n
        const std::int32_t next = out.distance[std::size_t(n)] + 1;
        for (int a = 0; a < 4; ++a) {
            const std::int32_t s = from[a];
            if (s != 0 && out.distance[std::size_t(s)] < 0 && c.Next(s, a) == n) {
                out.distance[std::size_t(s)] = next;
                out.order.push_back(s);
            }
        }
    }
    return out;
}

// The same search from the moves alone, for a context without its world.
NearestFirst NearestFirstByTheMoves(const LearnContext& c)
{
    // The moves into each state, as one flat list grouped by the state
    // moved into: firstInto[n] .. firstInto[n + 1] - 1 hold the cells
    // moving into n.
    const std::size_t states = std::size_t(c.cells) + 1;
    std::vector<std::int32_t> firstInto(states + 1, 0);
    for (std::int32_t s = 1; s <= c.cells; ++s)
        for (int a = 0; a < 4; ++a)
            if (const std::int32_t n = c.Next(s, a); n != s)
                ++firstInto[std::size_t(n) + 1];
    for (std::size_t n = 1; n <= states; ++n)
        firstInto[n] += firstInto[n - 1];
    const std::size_t moves = std::size_t(firstInto[states]);
    std::vector<std::int32_t> into(moves);
    std::vector<std::int32_t> filled(firstInto.begin(), firstInto.end() - 1);
    for (std::int32_t s = 1; s <= c.cells; ++s)
        for (int a = 0; a < 4; ++a)
            if (const std::int32_t n = c.Next(s, a); n != s)
                into[std::size_t(filled[std::size_t(n)]++)] = s;
    NearestFirst out;
    out.distance.assign(states, -1);
    out.order.reserve(states);
    out.order.push_back(c.goal);
    out.distance[std::size_t(c.goal)] = 0;
    for (std::size_t i = 0; i < out.order.size(); ++i) {
        const std::size_t n = std::size_t(out.order[i]);
        for (std::int32_t k = firstInto[n]; k < firstInto[n + 1]; ++k)
            if (const std::int32_t s = into[std::size_t(k)]; out.distance[std::size_t(s)] < 0) {
                out.distance[std::size_t(s)] = out.distance[n] + 1;
                out.order.push_back(s);
            }
    }
    return out;
}

// Whether the plain world's values are those of the shortest ways to the
// mouse: a step pays no more than nothing, a bump no more than a step, the
// mouse no less than nothing and the discount is within 0..1. A cell's value
// then falls with its distance (each step's value is the same rounded
// function of the next cell's, which keeps order), so the best action of a
// cell is a move to a cell nearer the mouse, and standing still, bumping or
// moving away is worth no more: the values follow in one pass in the
// search's order, each from a cell the search reached before.
bool IsShortestWayProblem(const LearnContext& c)
{
    return c.stepReward <= 0 && c.bumpReward <= c.stepReward && c.goalReward >= 0 && c.gamma >= 0 && c.gamma <= 1;
}

// Plan's values where the rewards make the best way a shortest one, on the
// plain world's grid: each cell's value that of its distance, each row
// written into the table once, straight from them. The rows are those the
// search and one sweep over all its cells write (the sweep changes no value
// there, so neither the order nor a buffer of the rows matters), and each
// row of a wall is written as well, from the values its moves reach. Returns
// false, for the sweeps to take over, when a value would change (none does:
// a step's value is the same rounded function of the next cell's as the
// distance's value of the one before) or might not be finite (the sweeps
// then throw EOverflow before writing any row).
//
// The search is NearestFirstOnTheGrid's, but it looks on only from the
// cells a move can enter: a wall is never entered (a move into it bumps),
// so the moves into a wall it would look for are none. The walls a cell can
// be left for (a cat set on a wall can move off it) are found all the same,
// and listed apart. Each cell takes its value as the search reaches it.
bool PlanShortestWays(const LearnContext& c)
{
    const WorldRules& world = *c.world;
    const int columns = world.Columns();
    const std::size_t states = std::size_t(c.cells) + 1;
    std::vector<std::int32_t> distance(states, -1);
    std::vector<double> value(states, 0.0);
    std::vector<std::int32_t> order, walls; // the open cells nearest first; the walls
    order.reserve(states);
    walls.reserve(states);
    // The value of each distance: the mouse's reward one step away, and each
    // step further the step's reward plus the discounted value of one step
    // nearer.
    std::vector<double> atDistance(1, 0.0);
    atDistance.reserve(states + 1);
    double largest = 0;
    order.push_back(c.goal);
    distance[std::size_t(c.goal)] = 0;
    // No cell's column or row is needed: a neighbour across the board's
    // edge (the last cell of the row before, the first of the next) moves
    // off the board in the direction that would lead into n, which leaves
    // it where it is; only the states past the first and last row are out.
    const std::int32_t from[4] = {-columns, 1, columns, -1}; // moving Down, Left, Up, Right into n
    const auto cells = std::uint32_t(c.cells);
    for (std::size_t i = 0; i < order.size(); ++i) {
        const std::int32_t n = order[i];
        const std::int32_t next = distance[std::size_t(n)] + 1;
        if (std::size_t(next) == atDistance.size()) {
            atDistance.push_back(next == 1 ? c.goalReward : c.stepReward + c.gamma * atDistance.back());
            largest = std::max(largest, std::fabs(atDistance.back()));
        }
        const double v = atDistance[std::size_t(next)];
        for (int a = 0; a < 4; ++a) {
            const std::int32_t s = n + from[a];
            if (std::uint32_t(s - 1) < cells && distance[std::size_t(s)] < 0 && c.Next(s, a) == n) {
                distance[std::size_t(s)] = next;
                value[std::size_t(s)] = v;
                (world.KindOf(s) == cellWall ? walls : order).push_back(s);
            }
        }
    }
    // The mouse's own row, from all of them.
    double best = 0;
    for (int a = 0; a < ActionCount; ++a) {
        const std::int32_t n = c.Next(c.goal, a);
        const double r = c.Reward(c.goal, a, n);
        const double v = n == c.goal ? r : r + c.gamma * value[std::size_t(n)];
        if (a == 0 || v > best)
            best = v;
    }
    value[std::size_t(c.goal)] = best;
    // Every action's value is a reward plus at most one of these values (the
    // discount is at most 1), so the sum of the largest of each bounds them.
    const double rewardsLargest = std::max({std::fabs(c.stepReward), std::fabs(c.bumpReward), std::fabs(c.goalReward)});
    if (!std::isfinite(rewardsLargest + std::max(largest, std::fabs(best))))
        return false;
    const double rewards[3] = {c.stepReward, c.bumpReward, c.goalReward};
    bool changed = false;
    const auto write = [&](std::int32_t s) {
        double* const row = c.table[s];
        for (int a = 0; a < ActionCount; ++a) {
            const std::int32_t n = c.Next(s, a);
            const bool atGoal = n == c.goal;
            const double r = rewards[atGoal ? 2 : int((n == s) & (a != actStop))];
            row[a] = atGoal ? r : r + c.gamma * value[std::size_t(n)];
        }
        double rowBest = row[0];
        for (int a = 1; a < ActionCount; ++a)
            rowBest = row[a] > rowBest ? row[a] : rowBest;
        changed |= rowBest != value[std::size_t(s)];
    };
    for (const std::int32_t s : order)
        write(s);
    for (const std::int32_t s : walls)
        write(s);
    return !changed;
}

} // namespace

ValueIteration::ValueIteration(const LearnContext& c, Way way) : c_(c)
{
    if (c.world && !c.world->Plain()) {
        sweeps_ = PlanLessonWorld(c, MaxSweeps);
        return;
    }
    if (way == Way::Search && c.world && IsShortestWayProblem(c) && PlanShortestWays(c)) {
        sweeps_ = 1;
        return;
    }
    // The mouse's own row: the cat is there only at the start of no run, so
    // its values are those of any other cell. Every value starts at 0; the
    // actions' values are written by every sweep before they are read, for
    // the states of the search alone.
    const std::unique_ptr<double[]> q(new double[std::size_t(c.cells + 1) * ActionCount]);
    std::vector<double> value(std::size_t(c.cells + 1), 0.0);
    // The states that can reach the mouse, nearest first: a sweep in this
    // order finds most values in one pass. The others have no way to the
    // mouse and keep their rows.
    const NearestFirst search = c.world ? NearestFirstOnTheGrid(c, c.world->Columns()) : NearestFirstByTheMoves(c);
    const std::vector<std::int32_t>& order = search.order;
    if (way != Way::SweepsAlone && IsShortestWayProblem(c)) {
        // Each cell's value is that of its distance: the mouse's reward one
        // step away, and each step further the step's reward plus the
        // discounted value of one step nearer.
        std::vector<double> atDistance(1, 0.0);
        for (std::size_t i = 1; i < order.size(); ++i) {
            const std::int32_t s = order[i];
            const std::size_t d = std::size_t(search.distance[std::size_t(s)]);
            while (atDistance.size() <= d)
                atDistance.push_back(atDistance.size() == 1 ? c.goalReward
                                                            : c.stepReward + c.gamma * atDistance.back());
            value[std::size_t(s)] = atDistance[d];
        }
        // The mouse's own row, from all of them.
        double best = 0;
        for (int a = 0; a < ActionCount; ++a) {
            const std::int32_t n = c.Next(c.goal, a);
            const double r = c.Reward(c.goal, a, n);
            const double v = n == c.goal ? r : r + c.gamma * value[std::size_t(n)];
            if (a == 0 || v > best)
                best = v;
        }
        value[std::size_t(c.goal)] = best;
        // The sweeps below check them: the first finds no value to change
        // and ends the planning, with the table's rows written from them.
    }
    // Each action's value as Reward and the next cell's value give it, with
    // the reward picked from a list and the best kept without a branch:
    // whether a move bumps is as hard to guess here as in a step.
    const double rewards[3] = {c.stepReward, c.bumpReward, c.goalReward};
    for (sweeps_ = 1; sweeps_ <= MaxSweeps; ++sweeps_) {
        bool changed = false;
        for (const std::int32_t s : order) {
            double* const row = &q[std::size_t(s) * ActionCount];
            bool finite = true;
            for (int a = 0; a < ActionCount; ++a) {
                const std::int32_t n = c.Next(s, a);
                const bool atGoal = n == c.goal;
                const double r = rewards[atGoal ? 2 : int((n == s) & (a != actStop))];
                const double v = atGoal ? r : r + c.gamma * value[std::size_t(n)];
                finite &= std::isfinite(v);
                row[a] = v;
            }
            if (!finite)
                throw EOverflow();
            double best = row[0];
            for (int a = 1; a < ActionCount; ++a)
                best = row[a] > best ? row[a] : best;
            changed |= best != value[std::size_t(s)];
            value[std::size_t(s)] = best;
        }
        if (!changed)
            break;
    }
    for (const std::int32_t s : order)
        for (int a = 0; a < ActionCount; ++a)
            c.table[s][a] = q[std::size_t(s) * ActionCount + a];
}
