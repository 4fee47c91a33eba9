// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The learner text of the chase game: NAME[:KEY=VALUE,...], where NAME is
// "q" (independent Q-learning), "sarsa" (independent SARSA) or "minimax-q"
// (the minimax backup of alternating moves), and the keys are alpha, gamma,
// epsilon, goal (the cat's reward for a capture), step (the cat's reward for
// any other move; the mouse is paid the negatives), episodes and limit (the
// cat's moves after which an episode is a draw). A key not given keeps
// GameLearning's default.

#include <optional>
#include <string>

#include "learn/GameTraining.h"

struct ParsedGameLearner {
    std::optional<GameLearning> settings; // empty: 'error' says why
    std::string error;
};

ParsedGameLearner ParseGameLearner(const std::string& text);
// The name of a backup in a learner text: "q", "sarsa", "minimax-q".
const char* GameLearnerName(GameBackup backup);
