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
};

struct UpdateLog {
    int count = 0; // the updates noted since Clear
    // Whether updates are noted: only between the recorder's BeforeLearning
    // and AfterLearning of a step it reports.
    bool noting = false;
    WeightUpdate first;
    // The learner put this step's planning off (prioritized sweeping while
    // the cat still has pairs to try).
    bool planningPutOff = false;
    // The next action a' whose weight the step's target used (SARSA's,
    // chosen now and taken next); -1 when the target used none.
    int targetAction = -1;

    void Clear()
    {
        count = 0;
        planningPutOff = false;
        targetAction = -1;
    }
    void Note(const WeightUpdate& update)
    {
        if (count++ == 0)
            first = update;
    }
};
