// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The weight updates of one training step, as a learner makes them: the
// first is the step's own (the real experience), the rest are planning
// updates (Dyna-Q, prioritized sweeping), counted apart. Kept only while a
// run records its steps, and noted only for the steps whose report is kept
// (the last of each stretch the run driver takes); a batch run has none.

#include <cstdint>

#include "model/MazeRecord.h"

struct WeightUpdate {
    std::int32_t s = 0;
    std::uint8_t a = actStop;
    double old = 0;     // the weight before the update
    double target = 0;  // what the learner moved it toward
    double updated = 0; // old + alpha * (target - old)
    double rate = 0;    // the alpha of the update (Monte Carlo's 1/N)
};

// An n-step target as the learner summed it: its rewards, the first
// RewardsShown of them kept, and the value it bootstrapped from n steps on.
struct NStepReturn {
    static constexpr int RewardsShown = 8;
    int rewards = 0; // summed; 0: no n-step target this step
    double reward[RewardsShown] = {};
    bool bootstrapped = false; // false: the episode ended within the n steps
    double bootValue = 0;
};

// One sweep of policy iteration: of an evaluation (the how-manieth of it,
// and how far it moved the values) or an improvement (how many states
// changed their action).
struct PlanningSweep {
    bool any = false;
    bool improvement = false;
    int evaluation = 0; // which evaluation, from 1
    int number = 0;     // the sweep of that evaluation, or the improvement's number, from 1
    double moved = 0;   // evaluation: the largest change (relative to the value)
    int changed = 0;    // improvement: the states whose action changed
    bool stable = false;
};

struct UpdateLog {
    // The updates the panel lists: Monte Carlo's returns at an episode's end.
    static constexpr int ListedCount = 6;

    int count = 0; // the updates noted since Clear
    // Whether updates are noted: only between the recorder's BeforeLearning
    // and AfterLearning of a step it reports.
    bool noting = false;
    WeightUpdate first;
    WeightUpdate listed[ListedCount]; // the first ListedCount updates
    // The learner put this step's planning off (prioritized sweeping while
    // the cat still has pairs to try).
    bool planningPutOff = false;
    // The next action a' whose weight the step's target used (SARSA's,
    // chosen now and taken next); -1 when the target used none.
    int targetAction = -1;
    NStepReturn nstep; // the n-step learners' first update of the step
    PlanningSweep sweep;

    void Clear()
    {
        count = 0;
        planningPutOff = false;
        targetAction = -1;
        nstep.rewards = 0;
        sweep.any = false;
    }
    void Note(const WeightUpdate& update)
    {
        if (count < ListedCount)
            listed[count] = update;
        if (count++ == 0)
            first = update;
    }
};
