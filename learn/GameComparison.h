// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Comparing pairs of game learners by captures: K seeded runs of each pair
// (seeds 1..K, each from empty tables), on several threads; for every
// episode the share of the runs whose episode ended in a capture, and the
// mean of the cat's moves over those captures with its 95 % interval.

#include <atomic>
#include <optional>
#include <string>
#include <vector>

#include "learn/GameBoard.h"
#include "learn/GameTraining.h"

struct CaptureEpisode {
    double captureRate = 0;          // [0, 1]
    std::optional<double> meanSteps; // none: no run caught the mouse in this episode
    double low = 0, high = 0;
};

struct CaptureCurve {
    GameLearning settings;
    std::vector<CaptureEpisode> episodes;
};

// 'jobs' threads (0: all cores); 'done' counts the runs finished.
std::vector<CaptureCurve> CompareCaptures(const GameBoard& board, const std::vector<GameLearning>& pairs, int seeds,
                                          int jobs, std::atomic<int>* done = nullptr);

// "learner,episode,capture_rate,mean_steps,low,high", then a line per pair
// and episode; the learner column is the pair's name (quoted), mean_steps,
// low and high empty where no run caught the mouse.
std::string CaptureCsv(const std::vector<CaptureCurve>& curves, const std::vector<std::string>& names);

// The name of a mouse in a pair: "random", "plan", or the cat's learner
// text for a learning mouse.
const char* GameMouseName(GameMouse mouse);
