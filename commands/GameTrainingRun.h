// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Training the chase game of a game world ("game": true): both robots learn
// their tables (World::Game) by self-play, in slices as the other runs.
//
// API, for the window and the tools:
//   GameTrainingRun run(world, random, settings); // settings: ParseGameLearner
//   if (auto refusal = run.Begin()) show *refusal; // nothing changed then
//   while (!run.Done()) run.RunFor(budget);        // or run.Turn() for live training
//   run.Episodes(), run.Summary()
// Begin makes both tables (every weight 0) unless the world holds tables for
// its board, then trains them in place: between two slices the world's
// tables show every turn so far. A window wraps the run in one undo step,
// as Q-Learn's. The episodes start as the lesson says (drawn or random).

#include <cstdint>
#include <optional>
#include <string>

#include "learn/GameBoard.h"
#include "learn/GameSolution.h"
#include "learn/GameTraining.h"
#include "learn/TrainingRun.h"
#include "model/RandomSource.h"

struct World;

class GameTrainingRun {
public:
    GameTrainingRun(World& world, RandomSource& random, const GameLearning& settings);
    GameTrainingRun(const GameTrainingRun&) = delete;
    GameTrainingRun& operator=(const GameTrainingRun&) = delete;

    // The sentence that says why the world cannot be trained as a game (not
    // a game world, a robot missing, beyond MaxGameCells free cells), and
    // nothing changed; otherwise none and the run is ready.
    std::optional<std::string> Begin();
    // Turns until the budget is spent (its steps count turns) or the run is
    // done; how many ran. A run whose world's tables no longer fit its board
    // (an Undo to another board during the run) ends, Cancelled.
    std::int64_t RunFor(const RunBudget& budget);
    std::int64_t RunToEnd() { return RunFor(RunBudget{}); }
    // One turn, for live training; none when the run is done.
    std::optional<GameTurn> Turn();
    void Cancel() { cancelled_ = true; }

    bool Began() const { return board_.has_value(); }
    bool Done() const;
    bool Cancelled() const { return cancelled_; }
    RunProgress Progress() const;
    const GameEpisodes& Episodes() const { return episodes_; }
    const GameLearning& Settings() const { return settings_; }
    // The board of the game (after Begin).
    const GameBoard& Board() const { return *board_; }
    // Where the robots stand in the episode going on (free cells, -1 before
    // the first turn).
    std::int32_t Cat() const { return play_ ? play_->Cat() : -1; }
    std::int32_t Mouse() const { return play_ ? play_->Mouse() : -1; }

    // "N episodes: the cat caught the mouse in C (R%), after M moves on
    // average." (the mean over the captures), or of a cancelled run how
    // many episodes ran.
    std::string Summary() const;

private:
    World& world_;
    RandomSource& random_;
    GameLearning settings_;
    std::optional<GameBoard> board_;
    std::optional<GameSelfPlay> play_;
    GameEpisodes episodes_;
    std::int64_t turns_ = 0;
    bool cancelled_ = false;
};

// The game of the world's board and robots: its board, or none with the
// sentence in 'error' (not a game world, or MakeGameBoard's refusal).
std::optional<GameBoard> GameBoardOf(const World& world, std::string& error);

// Trains the world's game to the end with 'settings'; the refusal, if any.
std::optional<std::string> TrainGame(World& world, RandomSource& random, const GameLearning& settings);
