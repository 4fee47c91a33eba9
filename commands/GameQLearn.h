// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Q-Learn and live training of a game world: the self-play run takes the
// game's learner of the lesson (World::GameLearnerSpec) when it names one,
// else the learner the user chose (SARSA as SARSA, every other learner as
// Q-learning, each robot by itself) with its rates, rewards, episodes and
// step limit; and Plan's verdict for the robots' drawn places, which the
// window shows beside what the run learned.

#include <optional>

#include "learn/GameTraining.h"
#include "learn/LearnerSettings.h"

struct World;

GameLearning GameLearningOf(const LearnerSettings& learner);
// The settings of the one-cat learner that names 'game' (SARSA's for SARSA,
// Q-learning's for the others), epsilon-greedy, with its rates, rewards,
// episodes and step limit: what a game run records as the settings it used.
LearnerSettings LearnerSettingsOf(const GameLearning& game);
// The lesson's game learner, or GameLearningOf(chosen) without one (or with
// one that does not parse).
GameLearning GameLearningFor(const World& world, const LearnerSettings& chosen);

// What Plan says of the drawn start: the cat's moves until the capture under
// the best play of both (a tick's count, the mouse moving first), or none
// when the mouse can escape for ever.
struct PlanVerdict {
    std::optional<int> catMoves;
};
// None when the world is no game or its robots make no game.
std::optional<PlanVerdict> PlanVerdictOf(const World& world);
