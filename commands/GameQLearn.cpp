// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/GameQLearn.h"

#include <string>

#include "commands/GameTrainingRun.h"
#include "learn/GameLearnerText.h"
#include "learn/GameSolution.h"
#include "model/World.h"

// Translates between the one-cat learner's settings and the game's, picks which settings a world
// trains with, and judges the drawn start by solving the game. The two conversions do not
// round-trip the learner kind: every kind but Sarsa becomes Independent, and that comes back as
// QLearning.
GameLearning GameLearningOf(const LearnerSettings& learner)
{
    GameLearning game;
    game.backup = learner.kind == LearnerKind::Sarsa ? GameBackup::Sarsa : GameBackup::Independent;
    game.episodes = learner.episodes;
    game.alpha = learner.alpha;
    game.gamma = learner.gamma;
    game.epsilon = learner.epsilon;
    game.goal = learner.goal;
    game.step = learner.step;
    // A limit of 0 or less is not copied, so the default of GameLearning stays in force.
    if (learner.stepLimit > 0)
        game.stepLimit = learner.stepLimit;
    return game;
}

LearnerSettings LearnerSettingsOf(const GameLearning& game)
{
    // Starting from the kind's defaults gives a value to the settings that a game has no
    // counterpart for.
    LearnerSettings learner =
        DefaultSettings(game.backup == GameBackup::Sarsa ? LearnerKind::Sarsa : LearnerKind::QLearning);
    learner.explore = Exploration::Epsilon;
    learner.episodes = game.episodes;
    learner.alpha = game.alpha;
    learner.gamma = game.gamma;
    learner.epsilon = game.epsilon;
    learner.goal = game.goal;
    learner.step = game.step;
    learner.stepLimit = game.stepLimit;
    return learner;
}

GameLearning GameLearningFor(const World& world, const LearnerSettings& chosen)
{
    // A spec that parses is taken whole and nothing of 'chosen' is mixed in; one that fails falls
    // through without a message.
    if (!world.GameLearnerSpec.empty())
        if (const ParsedGameLearner parsed = ParseGameLearner(world.GameLearnerSpec); parsed.settings)
            return *parsed.settings;
    return GameLearningOf(chosen);
}

std::optional<PlanVerdict> PlanVerdictOf(const World& world)
{
    std::string error;
    const std::optional<GameBoard> board = GameBoardOf(world, error);
    if (!board)
        return std::nullopt;
    const GameSolution solution(*board);
    return PlanVerdict{solution.CatMovesToCapture(board->CatStart(), board->MouseStart())};
}
