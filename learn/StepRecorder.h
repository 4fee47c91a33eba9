// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The record a watched run keeps of its steps: the last step's report and
// the cells of the episode going on, each with the step it was last entered
// at, which the board shows as a fading trail. Nobody reads a step's report
// before the run driver returns, so the driver reports in full only the last
// step of each stretch of steps it takes (BeforeLearning, AfterLearning: the
// last step of every call, and every step that ends an episode) and has the
// steps between enter the trail through a TrailCursor, inline in the step
// loop: a load and two stores a step.

#include <cstdint>
#include <vector>

#include "learn/StepReport.h"
#include "learn/UpdateLog.h"

// The steps between two reported ones entering the trail, in values the
// step loop keeps in registers: the recorder's per-state steps, the cells
// new to the trail in the order first entered, and the steps so far in the
// episode.
struct TrailCursor {
    std::int64_t* enteredAt = nullptr;
    std::int32_t* added = nullptr;
    int addedCount = 0;
    std::int64_t steps = 0;

    [[gnu::always_inline]] void Enter(std::int32_t s)
    {
        ++steps;
        std::int64_t& at = enteredAt[s];
        // Without a branch: early in an episode a cell is new to the trail
        // too often for the processor to guess.
        added[addedCount] = s;
        addedCount += at < 0;
        at = steps;
    }
};

class StepRecorder {
public:
    static constexpr bool Records = true;

    // A board of 'cells' states; the first episode starts at 'start'.
    // 'moves': the world's actions (4: without Stop), the ones a greedy step
    // is measured against.
    StepRecorder(int cells, std::int32_t start, int moves = ActionCount);

    // The log the learners note their updates in.
    UpdateLog& Log() { return log_; }

    // Before the learner learns from the step (s, a): 'row' is row s of the
    // cat's table as the action was chosen from it.
    void BeforeLearning(std::int32_t s, std::uint8_t a, const double* row);
    // After it: the reward and the next state; 'atGoal' when next is the
    // mouse's cell.
    void AfterLearning(double reward, std::int32_t next, bool atGoal);
    // Steps taken without a report, before the next reported one (or an
    // overflow): they enter the trail through the cursor Unreported gives,
    // which Passed then takes back. Nothing else is called in between.
    TrailCursor Unreported();
    void Passed(const TrailCursor& cursor);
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
    int moves_ = ActionCount;
    std::vector<std::int32_t> trail_;
    // A cursor's new cells: room for every state and the one write past
    // the last that the cursor makes without a branch.
    std::vector<std::int32_t> added_;
};
