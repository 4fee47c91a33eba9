// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the live training panel drives and the board shows a step at a time:
// a live Q-Learn run (LiveTraining) or a recorded run played back
// (RecordingPlayback). Each is driven in slices between two steps and draws
// the board as it is at that moment.

#include <cstdint>
#include <string>
#include <vector>

#include "drawing/Canvas.h"
#include "learn/StepReport.h"
#include "learn/TrainingRun.h"
#include "model/ComposedText.h"

class Trainer;

class LiveRun {
public:
    virtual ~LiveRun() = default;

    // Whether a run has begun and not been stopped.
    virtual bool Active() const = 0;
    // Whether it has done all its steps (or learned, or overflowed).
    virtual bool Finished() const = 0;
    virtual void Stop() = 0;

    // One slice of the run; returns the steps done.
    virtual std::int64_t RunFor(const RunBudget& budget) = 0;
    // One step; up to maxSteps; up to maxSteps ending at the episode's end.
    std::int64_t Step() { return Run(1); }
    std::int64_t Run(std::int64_t maxSteps) { return RunFor(RunBudget::Steps(maxSteps)); }
    std::int64_t RunToEpisodeEnd(std::int64_t maxSteps);

    // Has the run take the live maze when it differs from what it runs on;
    // returns whether it did.
    virtual bool FollowEdits() = 0;
    // Whether the live maze is no longer one the run can go on in: it should end.
    virtual bool MazeReplaced() const = 0;

    virtual const StepReport& LastStep() const = 0;
    virtual int EpisodesDone() const = 0;
    // The steps of each finished episode.
    virtual const std::vector<std::int64_t>& EpisodeSteps() const = 0;
    // The run's trainer: its copy of the maze and its shortest way, the
    // learning curve's board; nullptr when there is none.
    virtual const Trainer* trainer() const = 0;

    // Draws the board as the run sees it now; with 'explain', the last
    // step's s and s'.
    virtual void Draw(Canvas& canvas, bool valueMap, bool explain) const = 0;
    // The status line, and the Update panel's text of the last step, its
    // numbers with 'separator' before their decimals.
    virtual std::string StatusText() const = 0;
    virtual std::string Explanation(char separator) const = 0;
    // The status line and the Update panel's text as their patterns and
    // numbers, for the window to show in the user's language; their English
    // is StatusText and Explanation.
    virtual ComposedText StatusMessage() const { return ComposedText::Whole(StatusText()); }
    virtual ComposedText ExplanationMessage(char separator) const
    {
        return ComposedText::Whole(Explanation(separator));
    }
};
