// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/PolicyValues.h"

#include <algorithm>
#include <cmath>

#include "model/WorldRules.h"

namespace {

// The states reachable from the start by any move where the episode goes on.
std::vector<std::int32_t> ReachableStates(const WorldRules& world)
{
    const std::size_t states = std::size_t(world.CellCount()) + 1;
    std::vector<char> seen(states, 0);
    std::vector<std::int32_t> order;
    const std::int32_t start = world.Start();
    // With no valid start, or a start where the episode is already over, there is nothing to value
    // and the list stays empty.
    if (start < 1 || start > world.CellCount() || world.Ends(start))
        return order;
    seen[std::size_t(start)] = 1;
    order.push_back(start);
    WorldRules::Weighted outcomes[WorldRules::MaxOutcomes];
    // The list grows while it is walked, serving as the search's queue; the marks in seen let each
    // state in once.
    for (std::size_t i = 0; i < order.size(); ++i)
        for (int a = 0; a < world.Moves(); ++a) {
            const int count = world.Outcomes(order[i], a, outcomes);
            for (int k = 0; k < count; ++k) {
                const StepOutcome& o = outcomes[k].outcome;
                if (o.ends || outcomes[k].chance <= 0 || seen[std::size_t(o.next)])
                    continue;
                seen[std::size_t(o.next)] = 1;
                order.push_back(o.next);
            }
        }
    // Sorted by state number, so the result does not depend on the order of the search.
    std::sort(order.begin(), order.end());
    return order;
}

} // namespace

PolicyValues RandomPolicyValues(const WorldRules& world, double gamma)
{
    PolicyValues out;
    out.states = ReachableStates(world);
    out.values.assign(out.states.size(), 0.0);
    // Without states there would be no edges, and the work bound below divides by their number.
    if (out.states.empty()) {
        out.settled = true;
        return out;
    }
    // Each state's outcomes once, with the policy's chance folded in; the
    // next state as an index into 'states' (-1: the episode ends there).
    struct Edge {
        std::int32_t next;
        double chance, reward;
    };
    std::vector<std::int32_t> index(std::size_t(world.CellCount()) + 1, -1);
    for (std::size_t i = 0; i < out.states.size(); ++i)
        index[std::size_t(out.states[i])] = std::int32_t(i);
    // The edges of state i run from first[i] up to, but not including, first[i + 1]; hence the
    // leading 0 and one more end after each state.
    std::vector<std::size_t> first{0};
    std::vector<Edge> edges;
    WorldRules::Weighted outcomes[WorldRules::MaxOutcomes];
    // Every move is equally likely. With 4 moves, an outcome of chance 0.5 gets an edge of chance
    // 0.125.
    const double policy = 1.0 / double(world.Moves());
    for (const std::int32_t s : out.states) {
        for (int a = 0; a < world.Moves(); ++a) {
            const int count = world.Outcomes(s, a, outcomes);
            for (int k = 0; k < count; ++k) {
                const StepOutcome& o = outcomes[k].outcome;
                // An outcome of chance 0 may lead to a state the search skipped, whose index is
                // also -1; its edge weighs nothing, so that does no harm.
                edges.push_back({o.ends ? -1 : index[std::size_t(o.next)], policy * outcomes[k].chance, o.reward});
            }
        }
        first.push_back(edges.size());
    }
    // A bound on the work as well as on the sweeps: a large world of slow
    // mixing then ends unsettled within about a second.
    const std::size_t sweeps =
        std::min<std::size_t>(kMaxPolicyValueSweeps, std::max<std::size_t>(1, kMaxPolicyValueWork / edges.size()));
    for (std::size_t sweep = 0; sweep < sweeps; ++sweep) {
        double change = 0;
        for (std::size_t i = 0; i < out.states.size(); ++i) {
            double v = 0;
            for (std::size_t e = first[i]; e < first[i + 1]; ++e) {
                const Edge& edge = edges[e];
                // Values are replaced in place, so later states in the same sweep already build on
                // the new ones.
                v += edge.chance * (edge.reward + (edge.next < 0 ? 0.0 : gamma * out.values[std::size_t(edge.next)]));
            }
            change = std::max(change, std::abs(v - out.values[i]));
            out.values[i] = v;
        }
        // Values that grow without bound, as a gamma above 1 can make them, stop the sweeps here
        // without being marked settled.
        if (!std::isfinite(change))
            break;
        // The largest change is absolute, not relative to the size of the values.
        if (change <= kPolicyValueTolerance) {
            out.settled = true;
            break;
        }
    }
    return out;
}

// Compares column 0 of each state's row with its exact value, every reachable state weighing the
// same. Errors of 3 and 4 over two states give sqrt(25 / 2), about 3.54.
double RmsError(const PolicyValues& exact, const double (*table)[TableColumnCount])
{
    if (exact.states.empty())
        return 0;
    double squares = 0;
    for (std::size_t i = 0; i < exact.states.size(); ++i) {
        const double d = table[exact.states[i]][0] - exact.values[i];
        squares += d * d;
    }
    return std::sqrt(squares / double(exact.states.size()));
}
