// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/WorldReach.h"

#include "model/MazeRecord.h"

// Both searches here spread breadth-first from the start, with a vector as queue that is read by
// index because it grows during the loop. A state is marked when it is queued, so it enters once.
// The first search counts steps over moves as meant; the second follows the outcomes of chance
// too, and its goal flag alone answers GoalReachable.
std::optional<int> FewestLessonSteps(const WorldRules& world)
{
    std::vector<int> steps(std::size_t(world.CellCount() + 1), -1);
    std::vector<std::int32_t> queue{world.Start()};
    steps[std::size_t(world.Start())] = 0;
    for (std::size_t i = 0; i < queue.size(); ++i) {
        const std::int32_t s = queue[i];
        for (int a = 0; a < world.Stop(); ++a) {
            const StepOutcome o = world.Resolve(s, a);
            // Tested before o.ends, which would skip the goal. States leave the queue in order of
            // their steps, so the first hit is the fewest: from a state at 4 it returns 5.
            if (o.next == world.Goal())
                return steps[std::size_t(s)] + 1;
            if (o.ends || steps[std::size_t(o.next)] >= 0)
                continue;
            steps[std::size_t(o.next)] = steps[std::size_t(s)] + 1;
            queue.push_back(o.next);
        }
    }
    return std::nullopt;
}

std::vector<std::int32_t> StatesReachable(const WorldRules& world, bool& goalReached)
{
    goalReached = false;
    std::vector<char> reached(std::size_t(world.CellCount() + 1), 0);
    std::vector<std::int32_t> queue{world.Start()};
    reached[std::size_t(world.Start())] = 1;
    for (std::size_t i = 0; i < queue.size(); ++i)
        for (int a = 0; a < world.Moves(); ++a) {
            WorldRules::Weighted outcomes[WorldRules::MaxOutcomes];
            const int count = world.Outcomes(queue[i], a, outcomes);
            for (int k = 0; k < count; ++k) {
                const StepOutcome& o = outcomes[k].outcome;
                // An outcome without chance must not make its state count as reachable.
                if (outcomes[k].chance <= 0)
                    continue;
                // The walk goes on after the goal, since the caller gets the full list of states.
                goalReached = goalReached || o.next == world.Goal();
                if (!o.ends && !reached[std::size_t(o.next)]) {
                    reached[std::size_t(o.next)] = 1;
                    queue.push_back(o.next);
                }
            }
        }
    // Nothing is removed from the queue, so it holds the states in the order found.
    return queue;
}

bool GoalReachable(const WorldRules& world)
{
    bool goalReached = false;
    StatesReachable(world, goalReached);
    return goalReached;
}
