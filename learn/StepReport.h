// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What happened in one training step, for the window to explain: the state,
// the action and whether it was the greedy one, the reward, the next state,
// and the learner's update of the weight it tried.

#include <cstdint>

#include "learn/UpdateLog.h"
#include "model/MazeRecord.h"

struct StepReport {
    bool any = false; // false until a step has run
    std::int32_t s = 0;
    std::uint8_t a = actStop;
    // Whether a had the largest weight of row s when it was chosen (ties
    // count as greedy); otherwise the exploration chose it.
    bool greedy = false;
    double reward = 0;
    std::int32_t next = 0;

    // The step's own update (the learner's first): its weight, table and
    // target are the learner's. Unset for a learner that does not learn from
    // its steps (Plan).
    bool updated = false;
    std::int32_t updatedS = 0;
    std::uint8_t updatedA = actStop;
    double oldQ = 0, target = 0, newQ = 0;
    // The next action a' the target used (SARSA); -1 for none.
    int targetAction = -1;
    // The learner's further updates in this step (planning), counted apart.
    int planningUpdates = 0;
    bool planningPutOff = false; // the learner put this step's planning off
    // The step's first updates, in order (Monte Carlo's returns at the
    // episode's end), listedCount of them.
    WeightUpdate listed[UpdateLog::ListedCount];
    int listedCount = 0;
    NStepReturn nstep;   // the n-step target of the step's own update
    PlanningSweep sweep; // policy iteration's sweep of the step
    // Whether next was the mouse's cell: the target is then the reward alone.
    bool atGoal = false;

    int episode = 0;                // the step's episode, from 1
    std::int64_t stepInEpisode = 0; // its number in that episode, from 1
    bool endedEpisode = false;      // the episode ended with it (the mouse or the step limit)
    int moves = 5;                  // the world's moves, which name its actions (8, 9: king's moves)
};
