// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Studies of learners beyond the steps and rewards of each episode, each K
// seeded runs (seeds 1..K) per learner, on several threads, every run over
// its own copy of the world, so that the result is the same whatever the
// number of threads:
//  - the cumulative reward against the training steps of runs of a fixed
//    length (the textbook's figures of the blocking and shortcut mazes; a
//    board change of the world happens at its step during the run);
//  - the root-mean-square error of the state values a prediction learner
//    (td, mc-prediction) has learned after each episode, against the exact
//    values of the policy it evaluates;
//  - a parameter study: the mean reward or steps per episode of each
//    learner at each value of one of its keys.
// Each point is a mean over the runs with its 95 % interval
// (MeanWithInterval), as the comparison's curves are.

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "learn/LearnerComparison.h"
#include "learn/LearnerSettings.h"

struct World;

// One point of a study's curve: x the step, the episode or the value.
struct StudyPoint {
    double x = 0;
    EpisodeMean mean;
};

struct StudyCurve {
    LearnerSettings settings;
    std::vector<StudyPoint> points;
};

struct StudyResult {
    std::vector<StudyCurve> curves; // one per learner (a sweep: per learner and value)
    std::string error;              // when the study could not run: why
};

// The most training steps of one run of the cumulative-reward study.
inline constexpr std::int64_t kMaxStudySteps = 10'000'000;

// A study keeps one value per point of each run until it takes the means:
// at most this many runs, and this many values in all.
inline constexpr std::int64_t kMaxStudyRuns = 1'000'000;
inline constexpr std::int64_t kMaxStudyValues = 100'000'000;

// The refusal of a study of 'runs' runs of at most 'pointsPerRun' points
// each that would pass those bounds; empty when it fits.
std::optional<std::string> StudyTooLarge(std::int64_t runs, std::int64_t pointsPerRun);

// Steps between two points of the cumulative-reward curve when none are
// asked for: at most about a thousand points, whatever the run's length.
std::int64_t DefaultPointSpacing(std::int64_t steps);
// The points of a run of 'steps' steps with one every 'every' and one at the last.
std::int64_t CumulativePoints(std::int64_t steps, std::int64_t every);

// Runs each learner 'seeds' times for 'steps' training steps (whatever its
// episodes; until learned does not apply) and gives, every 'every' steps
// (and at the last), the mean over the runs of the sum of every reward
// received since the run's start, the episode going on included. 'done'
// counts the finished runs; a set 'cancel' ends the work (the result is then
// an error).
StudyResult CompareCumulativeReward(const World& world, const std::vector<LearnerSettings>& learners, int seeds,
                                    std::int64_t steps, std::int64_t every, int threads,
                                    std::atomic<int>* done = nullptr, const std::atomic<bool>* cancel = nullptr);

// Runs each prediction learner 'seeds' times for its episodes and gives,
// after each episode, the mean over the runs of the RMS error of its values
// over the evaluated states (ExactPolicyValues); x is the episode, 1 first.
// A learner that learns control is refused.
StudyResult CompareRmsError(const World& world, const std::vector<LearnerSettings>& learners, int seeds, int threads,
                            std::atomic<int>* done = nullptr, const std::atomic<bool>* cancel = nullptr);

// What one run of a parameter study is measured by: the mean over its
// episodes of their steps, of their sums of rewards, or (a prediction
// learner) of the RMS error of its values after each.
enum class SweepMeasure { Steps, Reward, Rms };

// Which of a run's episodes a parameter study measures: all of them, the
// first N (the interim performance) or the last N (the asymptotic); a run
// of fewer episodes is measured over all it has.
struct SweepEpisodes {
    enum class Part { All, First, Last } part = Part::All;
    std::int64_t count = 0;
};

// The episodes [from, to) of a run of 'episodes' that 'window' measures.
std::pair<std::size_t, std::size_t> MeasuredEpisodes(const SweepEpisodes& window, std::size_t episodes);

// Runs every settings of 'grid' (per learner, one settings per value of the
// study's key) 'seeds' times and gives per learner a curve with one point
// per value: x the value's position in the study (0 first), the mean over
// the runs of each run's measure over the episodes of 'window'.
StudyResult CompareSweep(const World& world, const std::vector<std::vector<LearnerSettings>>& grid, int seeds,
                         SweepMeasure measure, int threads, std::atomic<int>* done = nullptr,
                         const std::atomic<bool>* cancel = nullptr, SweepEpisodes window = {});
