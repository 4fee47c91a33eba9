// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A fair comparison of learners: every learner trains under one set of
// shared settings (episodes and "until learned", the rewards, the
// exploration, the step limit, the learning rate, the discount and the start
// of the table), taken from one learner (the chosen one on the Learner page,
// or a lesson's), and keeps only the keys of its own method: the planning
// updates of Dyna-Q and prioritized sweeping, Dyna-Q+'s kappa, the n of the
// n-step methods, the traces' lambda, Monte Carlo's visits. A textbook figure compares its
// learners at one learning rate and discount, and a table started
// otherwise would be a head start.

#include <string>
#include <vector>

#include "learn/LearnerSettings.h"

// 'own' with the shared settings of 'shared'. The exploration untried walks
// by a learned model: a learner that keeps none keeps its own exploration.
LearnerSettings UnderSharedSettings(LearnerSettings own, const LearnerSettings& shared);

// The shared settings of 'shared' as a reader sees them, e.g.
// "2000 episodes, alpha 0.1, gamma 0.99, rewards goal 1, bump -0.5, step 0,
// exploration mixed, step limit 10000 per cell".
std::string SharedSettingsText(const LearnerSettings& shared);

// The learner's own keys as a reader sees them, e.g. "planning 10" or
// "lambda 0.9, trace accumulating"; empty for a learner that has none.
std::string OwnSettingsText(const LearnerSettings& settings);

// The learner text with every key written, also those at their defaults
// (FormatLearnerSpec writes only the changed ones): what a CSV keeps, so
// that it says how each curve was made whatever the defaults become.
std::string FullLearnerSpec(const LearnerSettings& settings);

// The names of the curves in a legend: each learner's title ("SARSA"); two
// curves of one learner are told apart by their learner texts 'specs'
// instead.
std::vector<std::string> ShortLearnerNames(const std::vector<LearnerSettings>& learners,
                                           const std::vector<std::string>& specs);
