// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Live training: a Q-Learn run (TrainingRun) with its steps recorded, driven
// a step, an episode or a slice at a time by whoever shows it, and drawn on
// the board as it is at that moment. Between any two calls the user may edit
// the maze; each call first has the run take the maze as it is now.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "commands/LiveRun.h"
#include "drawing/Canvas.h"
#include "drawing/LiveBoard.h"
#include "learn/LearnerSettings.h"
#include "learn/StepReport.h"
#include "learn/TrainingRun.h"
#include "model/RandomSource.h"
#include "model/UserInterface.h"

class Trainer;
struct World;

// The speed slider: positions 0..LiveFastest. Up to LiveFastest - 1 the
// steps per second rise tenfold every 12 positions, from 1 to 100,000; the
// last position is as fast as it can. Positions out of range are clamped.
inline constexpr int LiveFastest = 61;
// The steps per second of a position; none for as fast as it can.
std::optional<double> LiveStepsPerSecond(int position);
// "1 step/s", "320 steps/s", "as fast as it can".
std::string LiveSpeedText(int position);

class LiveTraining : public LiveRun {
public:
    // A trail cell fades over this many steps after the cat entered it; older
    // cells of the episode keep the faintest mark.
    static constexpr int TrailFadeSteps = 60;

    LiveTraining(World& world, RandomSource& random);
    ~LiveTraining() override;

    // Begins a run with 'settings'; a refusal is shown through ui and
    // false returned. A run going is ended first.
    bool Start(UserInterface& ui, const LearnerSettings& settings);
    // The same, answering the refusal instead of showing it.
    std::optional<std::string> Begin(const LearnerSettings& settings);
    void Stop() override;
    // Whether a run has begun and not been stopped.
    bool Active() const override { return run_ != nullptr; }
    // Whether the run has done all its episodes (or learned, or overflowed).
    bool Finished() const override;

    // One slice of the run (see TrainingRun::RunFor); Step, Run and
    // RunToEpisodeEnd go through it. A weight that overflows throws
    // EOverflow, and the run is over.
    std::int64_t RunFor(const RunBudget& budget) override;

    // Has the run take the live maze when it differs from what the run
    // trains on; returns whether it did.
    bool FollowEdits() override;
    // Whether the live maze is no longer of the run's size (another maze
    // was put in its place): the run cannot follow it and should end.
    bool MazeReplaced() const override;

    const Trainer* trainer() const override;
    const LearnerSettings& Settings() const { return settings_; }
    const StepReport& LastStep() const override;
    int Episode() const;
    std::int64_t StepsInEpisode() const;
    int EpisodesDone() const override;
    const std::vector<std::int64_t>& EpisodeSteps() const override;

    // View/Show traces: the board shows each cell's largest trace of a
    // trace learner (SARSA(lambda), Q(lambda)); no other learner has any.
    void ShowTraces(bool on) { traces_ = on; }
    bool TracesShown() const { return traces_; }

    // What the board shows now; with 'explain', the last step's s and s'.
    LiveMarks Marks(bool explain) const;
    // Draws the board as the run sees it now: after the first frame, only
    // the cells whose picture changed since the last (LiveBoardPainter).
    void Draw(Canvas& canvas, bool valueMap, bool explain) const override;

    // The status line: episode, steps so far, the last step's choice.
    std::string StatusText() const override;
    ComposedText StatusMessage() const override;
    // The Update panel's text of the last step.
    std::string Explanation(char separator = '.') const override;
    ComposedText ExplanationMessage(char separator = '.') const override;

private:
    World& world_;
    RandomSource& random_;
    LearnerSettings settings_;
    std::unique_ptr<TrainingRun> run_;
    // Each frame repaints only what changed since the last.
    mutable LiveBoardPainter painter_;
    int columns_ = 0, rows_ = 0; // the run's maze
    bool traces_ = false;
};
