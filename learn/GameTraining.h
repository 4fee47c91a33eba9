// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Learning the chase game by self-play: each robot has a table over the
// joint states (the cat's for the states where it is to move, the mouse's
// for its own), and each learns by Q-learning with the other as part of the
// world (independent learners). A robot's step runs from one of its
// decisions to its next one, across the other's answer: the cat is paid
// 'goal' for a capture and 'step' for any other move, the mouse the
// negatives. Episodes start from the drawn places (or from random ones) and end at a capture, or
// at the step limit as a draw with the rewards so far.
//
// The players of a game, for the tests and the tools: a table's greedy
// choice, or the exact solution's best move (Plan's player).

#include <cstdint>
#include <vector>

#include "learn/GameBoard.h"
#include "learn/GameSolution.h"
#include "model/RandomSource.h"

struct GameTables {
    explicit GameTables(const GameBoard& board)
        : cat(std::size_t(board.JointStates()) * ActionCount, 0.0), mouse(cat.size(), 0.0)
    {
    }
    // Row of joint state j: [j * ActionCount, (j + 1) * ActionCount).
    std::vector<double> cat, mouse;
};

// How a robot's step is backed up: by Q-learning with the other robot as
// part of the world (its answer as it came), or by the minimax value of
// alternating moves (the other's best answer, worked out from the board's
// moves and the other robot's own table).
enum class GameBackup { Independent, Minimax };

struct GameLearning {
    GameBackup backup = GameBackup::Independent;
    int episodes = 5000;
    double alpha = 0.5, gamma = 0.95, epsilon = 0.1;
    double goal = 1.0, step = 0.0;
    std::int64_t stepLimit = 1000; // the cat's moves after which an episode is a draw
    // Each episode from two distinct free cells drawn at random instead of
    // the drawn places, so that the tables learn every joint state.
    bool randomStarts = false;
};

struct GameEpisodes {
    int captured = 0, drawn = 0;
    std::vector<std::int64_t> catMoves; // per episode
};

// The minimax targets of a move that caught no one: the cat now on c2 with
// the mouse on m (the mouse to answer), and the mouse now on m2 with the
// cat on c (the cat to answer). A mouse that steps onto the cat pays the cat
// the goal; a cat that steps onto the mouse costs the mouse the goal.
double MinimaxCatTarget(const GameBoard& board, const GameTables& tables, std::int32_t c2, std::int32_t m,
                        const GameLearning& settings);
double MinimaxMouseTarget(const GameBoard& board, const GameTables& tables, std::int32_t c, std::int32_t m2,
                          const GameLearning& settings);

// Trains both tables by self-play from the board's drawn places.
GameEpisodes TrainGameBySelfPlay(const GameBoard& board, GameTables& tables, const GameLearning& settings,
                                 RandomSource& random);

// Who moves how: by the greedy choice of a table, or as the exact solution
// says (the cat toward the quickest capture, the mouse toward the latest or
// none).
enum class GamePlayer { Table, Plan };

// One game from the drawn places, both playing greedily by their kind; the
// cat's moves until the capture, or none when 'maxCatMoves' pass first.
std::optional<std::int64_t> PlayGame(const GameBoard& board, const GameTables& tables, const GameSolution& solution,
                                     GamePlayer cat, GamePlayer mouse, std::int64_t maxCatMoves);
