// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Compares learners on one maze: K seeded runs of each (seeds 1..K, each run
// from the maze's cat and mouse and its own copy of the tables), and for
// every episode the mean steps with the 95 % interval of that mean. Runs go
// on several threads; every run owns its world and its random source, so
// the results are the same whatever the number of threads.

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "learn/LearnerSettings.h"
#include "model/ComposedText.h"

struct World;

struct EpisodeMean {
    double mean = 0, low = 0, high = 0;
    int runs = 0; // runs that had this episode (until learned, Plan: fewer)
};

struct LearnerCurve {
    LearnerSettings settings;
    std::vector<EpisodeMean> episodes; // steps
    std::vector<EpisodeMean> rewards;  // the sum of the rewards of each episode
};

struct Comparison {
    std::vector<LearnerCurve> curves;
    int shortest = 0; // the fewest steps from the cat's cell to the mouse's
};

// The 95 % interval of a mean of n values with sample deviation sd: mean
// plus and minus Student's t for n - 1 degrees of freedom times sd / sqrt(n).
// With one value the interval is the value itself.
EpisodeMean MeanWithInterval(const std::vector<double>& values);

// A comparison keeps every episode of every run until it takes the means,
// and then each learner's means (about as much as four runs): at most this
// many episodes in all, 16 bytes each; with the vectors' spare room and the
// runs' worlds the tool peaks at about 2 GB there.
inline constexpr std::int64_t kMaxComparedEpisodes = 100'000'000;

// The refusal of a comparison that would keep more episodes than
// kMaxComparedEpisodes (a run counted at its episodes, or at its cap until
// learned); empty when it fits.
std::optional<std::string> ComparisonTooLarge(const std::vector<LearnerSettings>& learners, int seeds);
// The same as its pattern and numbers, for the window's language.
std::optional<ComposedText> ComparisonTooLargeText(const std::vector<LearnerSettings>& learners, int seeds);

// Runs every learner 'seeds' times on 'world' (left unchanged) with
// 'threads' threads (0: as many as the machine has). Returns the refusal of
// the trainer when the maze cannot be trained on (or a setting is out of
// range, or the comparison is too large to keep), naming 'command' as the
// one that asked. 'done' counts finished runs for a progress display; a set
// 'cancel' stops the work within a few milliseconds, also in the middle of a
// run (the result is then empty). 'runDone', when given, is called on the
// worker thread that finished a run, after 'done' counts it: a window
// follows the work by it instead of looking at 'done' again and again.
struct ComparisonResult {
    std::optional<Comparison> comparison;
    std::string error;
};
ComparisonResult CompareLearners(const World& world, const std::vector<LearnerSettings>& learners, int seeds,
                                 int threads, std::atomic<int>* done = nullptr,
                                 const std::atomic<bool>* cancel = nullptr, std::string_view command = "Q-Learn",
                                 const std::function<void()>& runDone = {});

// The curves as the mean of the last 'window' episodes up to each one (fewer
// at the start), as the textbook draws its figures; 1 leaves them as they are.
Comparison SmoothedComparison(const Comparison& comparison, int window);
