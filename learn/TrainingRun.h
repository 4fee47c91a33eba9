// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One training run, whoever drives it: "Q-Learn" in the window (in slices on
// its event loop), live training (a step, an episode or a slice at a time,
// its steps recorded), each run of a comparison (on a worker thread) and the
// tools (to the end). It is made from the world and the settings, begun
// (Begin), then advanced by RunFor until Done.
//
// The cat's table is trained in the world itself (World::CatTable), and
// every slice ends between two steps: whoever reads the table between two
// slices (the chase, the value map) sees each step so far and never half of
// one. Cancel, and an update that overflows, end the run; what it learned
// until then stays in the table. How the run is sliced changes nothing of
// it: the same draws, the same table, the same episodes.

#include <chrono>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "learn/LearnerSettings.h"
#include "model/Clock.h"
#include "model/ComposedText.h"
#include "model/RandomSource.h"

class Trainer;
class UserInterface;
struct World;

// How much one slice may run.
struct RunBudget {
    static constexpr std::int64_t NoLimit = std::numeric_limits<std::int64_t>::max();

    // At most this many steps.
    std::int64_t steps = NoLimit;
    // With a clock: the slice ends once this much time has passed since it
    // began, read after every 'chunk' steps (so at least one chunk runs).
    const Clock* clock = nullptr;
    std::chrono::nanoseconds time{0};
    std::int64_t chunk = NoLimit;
    // The slice ends at the end of the episode going on.
    bool toEpisodeEnd = false;

    static RunBudget Steps(std::int64_t steps);
    static RunBudget Time(const Clock& clock, std::chrono::nanoseconds time, std::int64_t chunk);
};

struct RunProgress {
    int episodesDone = 0;
    // The episodes the run is meant to have (until learned: the cap).
    int episodes = 0;
    // The steps run so far.
    std::int64_t steps = 0;
};

class TrainingRun {
public:
    // 'recordSteps': every step is recorded (Trainer::Recorder), for live
    // training's explanations and trail.
    TrainingRun(World& world, RandomSource& random, const LearnerSettings& settings, bool recordSteps = false);
    ~TrainingRun();

    TrainingRun(const TrainingRun&) = delete;
    TrainingRun& operator=(const TrainingRun&) = delete;

    // Starts the run (see Trainer::Begin): the refusal when there is nothing
    // to train on, and nothing changed; with no maze throws EDivByZero.
    std::optional<std::string> Begin(std::string_view command = "Q-Learn");

    // One slice: steps until the budget is spent or the run is done; returns
    // how many ran. Nothing runs once the run is done. An update that
    // overflows throws EOverflow and leaves the run Failed.
    std::int64_t RunFor(const RunBudget& budget);
    // The rest of the run, in one slice.
    std::int64_t RunToEnd() { return RunFor(RunBudget{}); }
    // Ends the run; its next slice runs nothing.
    void Cancel();
    // Between two slices: the run goes on with the live maze as it is now
    // (see Trainer::FollowMaze); false, changing nothing, when it cannot.
    bool FollowMaze();

    bool Began() const { return began_; }
    // Finished, cancelled or failed; a run not begun is not done.
    bool Done() const;
    // All its episodes ran (or until learned it learned, settled or was capped).
    bool Finished() const;
    bool Cancelled() const;
    bool Failed() const { return failed_; }
    RunProgress Progress() const;

    // The status line of a run that is done: how many episodes ran of a
    // cancelled run, or else what the cat learned (LearnedSummary).
    std::string Summary() const;
    // The count of the episodes cut at the step limit, when there were any.
    std::optional<std::string> LimitMessage() const;
    // Both as their patterns and numbers, for the window's language.
    ComposedText SummaryText() const;
    std::optional<ComposedText> LimitText() const;

    const LearnerSettings& Settings() const;
    // The driver, for what a run's reader needs beyond the above: episode
    // steps and rewards, until learned, the recorded steps.
    Trainer& trainer() { return *trainer_; }
    const Trainer& trainer() const { return *trainer_; }

private:
    World& world_;
    std::unique_ptr<Trainer> trainer_;
    bool began_ = false;
    bool failed_ = false;
    std::int64_t steps_ = 0;
};

// A whole run at once: Begin, every step, then the refusal or the limit
// message, if any, through ui.ShowMessage.
void RunTraining(World& world, RandomSource& random, UserInterface& ui);
void RunTraining(World& world, RandomSource& random, UserInterface& ui, const LearnerSettings& settings);
