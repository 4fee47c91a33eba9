#include "learn/ValueIteration.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The values of the lesson world: each action's value is the expectation
// over its outcomes (slip to either side, the wind), so the policy greedy on
// them is the exact optimum. Every state the cat can stand on is swept
// until no value moves by more than a hair; the walls keep their rows.
int PlanLessonWorld(const LearnContext& c, int maxSweeps)
{
    const WorldRules& world = *c.world;
    std::vector<std::int32_t> states;
    for (std::int32_t s = 1; s <= c.cells; ++s)
        if (world.KindOf(s) != cellWall && !world.Ends(s))
            states.push_back(s);
    std::vector<double> q(std::size_t(c.cells + 1) * ActionCount, 0.0);
    std::vector<double> value(std::size_t(c.cells + 1), 0.0);
    constexpr double kTolerance = 1e-12;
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
                q[std::size_t(s) * ActionCount + a] = v;
                if (a == 0 || v > best)
                    best = v;
            }
            moved = std::max(moved, std::fabs(best - value[std::size_t(s)]) / (1.0 + std::fabs(best)));
            value[std::size_t(s)] = best;
        }
        if (moved <= kTolerance)
            break;
    }
    for (const std::int32_t s : states)
        for (int a = 0; a < c.moves; ++a)
            c.table[s][a] = q[std::size_t(s) * ActionCount + a];
    return sweeps;
}

} // namespace

ValueIteration::ValueIteration(const LearnContext& c) : c_(c)
{
    if (c.world && !c.world->Plain()) {
        sweeps_ = PlanLessonWorld(c, MaxSweeps);
        return;
    }
    // The states that can reach the mouse, nearest first: a sweep in this
    // order finds most values in one pass. The others have no way to the
    // mouse and keep their rows.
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
    std::vector<std::int32_t> order;
    order.reserve(states);
    std::vector<char> reached(states, 0);
    order.push_back(c.goal);
    reached[std::size_t(c.goal)] = 1;
    for (std::size_t i = 0; i < order.size(); ++i) {
        const std::size_t n = std::size_t(order[i]);
        for (std::int32_t k = firstInto[n]; k < firstInto[n + 1]; ++k)
            if (const std::int32_t s = into[std::size_t(k)]; !reached[std::size_t(s)]) {
                reached[std::size_t(s)] = 1;
                order.push_back(s);
            }
    }

    // The mouse's own row: the cat is there only at the start of no run, so
    // its values are those of any other cell. Every value starts at 0.
    std::vector<double> q(std::size_t(c.cells + 1) * ActionCount, 0.0);
    std::vector<double> value(std::size_t(c.cells + 1), 0.0);
    for (sweeps_ = 1; sweeps_ <= MaxSweeps; ++sweeps_) {
        bool changed = false;
        for (const std::int32_t s : order) {
            double best = 0;
            for (int a = 0; a < ActionCount; ++a) {
                const std::int32_t n = c.Next(s, a);
                const double r = c.Reward(s, a, n);
                const double v = n == c.goal ? r : r + c.gamma * value[std::size_t(n)];
                if (!std::isfinite(v))
                    throw EOverflow();
                q[std::size_t(s) * ActionCount + a] = v;
                if (a == 0 || v > best)
                    best = v;
            }
            if (best != value[std::size_t(s)]) {
                value[std::size_t(s)] = best;
                changed = true;
            }
        }
        if (!changed)
            break;
    }
    for (const std::int32_t s : order)
        for (int a = 0; a < ActionCount; ++a)
            c.table[s][a] = q[std::size_t(s) * ActionCount + a];
}
