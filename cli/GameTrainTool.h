// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// mazora-train on a game world ("game": true in the lesson): both robots'
// tables trained by self-play, Plan's verdict for the drawn places, the
// capture rate and the mean moves to a capture, and the trained lesson
// written back with its game tables.

#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cli/StandardStreams.h"
#include "learn/GameTraining.h"

class FileFormat;
struct World;

struct GameTrainRequest {
    QString mazePath; // as messages show it
    QString learner;  // the game's learner text as given; empty: the lesson's (World::GameLearnerSpec), or "q"
    std::optional<int> episodes;
    int runs = 1;
    std::uint64_t seed = 0;
    bool json = false;
    QString outputPath;
    std::string outputFile;
    const FileFormat* toFormat = nullptr;
    QString curvePath; // the cat's moves of each episode of the last run
    std::string curveFile;
    std::vector<NamedOutput> outputs;
};

// Trains, writes, reports; the tool's exit code.
int TrainGameWorld(World& world, const GameTrainRequest& request);

// The game's summary line, e.g. "Game, Q-learning by self-play (q): 5000
// episodes, 61234 turns; the cat caught the mouse in 4990 (99.8%), after 11.2
// moves on average; seed 42".
struct GameTrainingFacts {
    std::string learnerText, learnerTitle;
    int episodes = 0, captures = 0;
    std::int64_t turns = 0, capturedMoves = 0;
    std::uint64_t seed = 0;
    std::string verdict;                     // Plan's, for the drawn places
    std::optional<int> planCatMoves;         // Plan's moves to the capture; none: the mouse escapes
    std::optional<std::int64_t> learnedGame; // the learned cat's moves against the learned mouse; none: no capture
    std::optional<std::int64_t> againstPlansMouse;
    std::optional<std::int64_t> plansCatAgainstLearned;
    std::int64_t moveLimit = 0; // the greedy games' limit
    // The greedy games from many starts (PlayFromManyStarts): the learned
    // cat against Plan's mouse and against the learned mouse, Plan's cat
    // and the learned cat against the learned mouse.
    StartsPlayed catVsPlansMouse, catVsLearnedMouse, plansCatVsMouse;
};
std::string GameSummaryLine(const GameTrainingFacts& facts);
// The greedy games' sentence: who catches whom, and in how many moves.
std::string GreedyGamesSentence(const GameTrainingFacts& facts);
// The sentence of the games from many starts.
std::string ManyStartsSentence(const GameTrainingFacts& facts);
// {"tool":"mazora-train","game":true,"learner":..,"learner_title":..,
// "episodes":..,"turns":..,"seed":..,"captures":..,"capture_rate":..,
// "mean_steps":..|null,"plan_verdict":..,"plan_cat_moves":..|null,
// "learned_cat_vs_learned_mouse":..|null,"learned_cat_vs_plan_mouse":..|null,
// "plan_cat_vs_learned_mouse":..|null,"move_limit":..,"starts":{"cat":..,
// "mouse":..,"learned_cat_catches_plan_mouse":..,
// "learned_cat_catches_learned_mouse":..,"learned_mouse_escapes_learned_cat":..,
// "learned_mouse_escapes_plan_cat":..}}
std::string GameTrainingJson(const GameTrainingFacts& facts);
