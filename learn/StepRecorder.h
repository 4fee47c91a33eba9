// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The record a watched run keeps of its steps: the last step's report and
// the cells of the episode going on, each with the step it was last entered
// at, which the board shows as a fading trail. Its calls sit in the run
// driver's step loop, so each is a few stores.

#include <cstdint>
#include <vector>

#include "learn/StepReport.h"
#include "learn/UpdateLog.h"

class StepRecorder {
public:
    static constexpr bool Records = true;

    // A board of 'cells' states; the first episode starts at 'start'.
    StepRecorder(int cells, std::int32_t start);

    // The log the learners note their updates in.
    UpdateLog& Log() { return log_; }

    // Before the learner learns from the step (s, a): 'row' is row s of the
    // cat's table as the action was chosen from it.
    void BeforeLearning(std::int32_t s, std::uint8_t a, const double* row);
    // After it: the reward and the next state; 'atGoal' when next is the
    // mouse's cell.
    void AfterLearning(double reward, std::int32_t next, bool atGoal);
    // The episode ended with the last step; the next starts at 'start'.
    void EpisodeEnded(std::int32_t start);
    // The episode going on is dropped (the maze changed under it); the
    // next starts at 'start', under the same number.
    void EpisodeRestarted(std::int32_t start);

    const StepReport& Last() const { return last_; }
    // The episode going on, from 1, and its steps so far.
    int Episode() const { return episode_; }
    std::int64_t StepsInEpisode() const { return steps_; }
    // The states entered in this episode (its start first), once each.
    const std::vector<std::int32_t>& TrailStates() const { return trail_; }
    // The step at which state s was last entered in this episode (0: the
    // start); -1 when it was not.
    std::int64_t EnteredAt(std::int32_t s) const;

private:
    void Enter(std::int32_t s);
    void ClearTrail(std::int32_t start);

    UpdateLog log_;
    StepReport last_;
    int episode_ = 1;
    std::int64_t steps_ = 0;
    std::vector<std::int64_t> enteredAt_; // per state; -1: not in this episode
    std::vector<std::int32_t> trail_;
};
