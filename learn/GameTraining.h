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

struct GameLearning {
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
