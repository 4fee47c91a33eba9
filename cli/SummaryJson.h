// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tools' summaries as one JSON object on one line (--json), for a script
// to read instead of the sentences: the same facts, named.

#include <optional>
#include <string>
#include <vector>

#include "cli/TrainingSummary.h"
#include "learn/LearnerComparison.h"
#include "learn/LearnerSettings.h"

// mazora-train's run: {"tool":"mazora-train","learner":"q","learner_title":
// "Q-learning","learner_spec":"q:...","episodes":..,"runs":..,"steps":..,
// "seed":..,"greedy_length":..|null,"shortest_length":..|null,
// "learned":true|false,"why_not":null|"...","until_learned":..,
// "learned_after_episodes":..|null,"summary":"The cat reaches ..."}
// 'sentence' is the learned sentence the prose ends with ("" for none).
std::string TrainingJson(const TrainingSummary& summary, const LearnerSettings& learner, int runs,
                         const std::string& sentence);

// mazora-compare's comparison: {"tool":"mazora-compare","metric":"steps",
// "seeds":K,"shortest_length":..,"runs":[{"learner":SPEC,"runs":K,
// "episodes":N,"last_mean":..,"last_low":..,"last_high":..,"mean":..}, ...]}
// over the metric compared.
std::string ComparisonJson(const Comparison& comparison, const std::vector<std::string>& specs, int seeds, bool reward);

// mazora-render's picture: {"tool":"mazora-render","kind":"png"|"svg",
// "width":..,"height":..,"cell_size":..,"frames":N|null} (frames with --frames).
std::string PictureJson(bool svg, int width, int height, int cellSize, std::optional<int> frames);

// mazora-convert's maze: {"tool":"mazora-convert","from":"maz","to":"mzr",
// "columns":XSize,"rows":YSize}.
std::string ConversionJson(const std::string& from, const std::string& to, int columns, int rows);
