// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/StepRecorder.h"

#include "learn/LearnContext.h"

// Records the last reported step and the trail of the current episode. BeforeLearning opens the
// log, the learner notes its updates in it, and AfterLearning closes it, copies it into the report
// and enters the next state. Steps without a report go through Unreported and Passed instead.
// Between calls, trail_ lists exactly the states whose enteredAt_ is not -1.
StepRecorder::StepRecorder(int cells, std::int32_t start, int moves)
    : enteredAt_(std::size_t(cells) + 1, -1), moves_(moves), added_(std::size_t(cells) + 2)
{
    trail_.reserve(std::size_t(cells) + 1);
    ClearTrail(start);
}

void StepRecorder::BeforeLearning(std::int32_t s, std::uint8_t a, const double* row)
{
    log_.Clear();
    log_.noting = true;
    last_.any = true;
    last_.s = s;
    last_.a = a;
    last_.moves = moves_;
    last_.greedy = row[a] >= BestWeight(row, moves_);
}

void StepRecorder::AfterLearning(double reward, std::int32_t next, bool atGoal)
{
    log_.noting = false;
    ++steps_;
    last_.reward = reward;
    last_.next = next;
    last_.atGoal = atGoal;
    last_.updated = log_.count > 0;
    // The first noted update is the step's own: 6 in the log mean 5 further ones.
    last_.planningUpdates = log_.count > 0 ? log_.count - 1 : 0;
    last_.planningPutOff = log_.planningPutOff;
    if (last_.updated) {
        last_.updatedS = log_.first.s;
        last_.updatedA = log_.first.a;
        last_.oldQ = log_.first.old;
        last_.target = log_.first.target;
        last_.newQ = log_.first.updated;
    }
    // A learner that draws its next action ahead names it even when its
    // update waits (n-step SARSA's first steps).
    last_.targetAction = log_.targetAction;
    last_.listedCount = log_.count < UpdateLog::ListedCount ? log_.count : UpdateLog::ListedCount;
    for (int i = 0; i < last_.listedCount; ++i)
        last_.listed[i] = log_.listed[i];
    last_.nstep = log_.nstep;
    last_.sweep = log_.sweep;
    last_.episode = episode_;
    last_.stepInEpisode = steps_;
    last_.endedEpisode = false;
    Enter(next);
}

TrailCursor StepRecorder::Unreported() { return TrailCursor{enteredAt_.data(), added_.data(), 0, steps_}; }

void StepRecorder::Passed(const TrailCursor& cursor)
{
    // The cursor has already written the entry steps into enteredAt_. Without its new cells in
    // trail_, ClearTrail would not reset them.
    trail_.insert(trail_.end(), added_.begin(), added_.begin() + cursor.addedCount);
    steps_ = cursor.steps;
}

void StepRecorder::EpisodeEnded(std::int32_t start)
{
    // The report already holds its episode number, so the increment below does not change it.
    last_.endedEpisode = true;
    ++episode_;
    ClearTrail(start);
}

void StepRecorder::EpisodeRestarted(std::int32_t start) { ClearTrail(start); }

std::int64_t StepRecorder::EnteredAt(std::int32_t s) const
{
    if (s < 0 || std::size_t(s) >= enteredAt_.size())
        return -1;
    return enteredAt_[std::size_t(s)];
}

void StepRecorder::Enter(std::int32_t s)
{
    std::int64_t& at = enteredAt_[std::size_t(s)];
    if (at < 0)
        trail_.push_back(s);
    at = steps_;
}

void StepRecorder::ClearTrail(std::int32_t start)
{
    // Only the cells on the trail are reset, not the whole board. The step count must be 0 before
    // Enter, which stamps the start with it.
    for (const std::int32_t s : trail_)
        enteredAt_[std::size_t(s)] = -1;
    trail_.clear();
    steps_ = 0;
    Enter(start);
}
