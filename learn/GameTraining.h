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
//
// API: GameTables is the world's part (model/GameTablesPart.h) made for a
// board; every function takes the part, so the world's own tables are
// trained in place. GameSelfPlay plays one turn at a time (for live
// training: both robots' moves and the weights each turn changed);
// TrainGameBySelfPlay runs whole episodes of it.

#include <cstdint>
#include <vector>

#include "learn/GameBoard.h"
#include "learn/GameSolution.h"
#include "model/GameTablesPart.h"
#include "model/RandomSource.h"

// Both tables of 'board', every weight 0.
struct GameTables : GameTablesPart {
    explicit GameTables(const GameBoard& board)
    {
        cells = board.Cells();
        cat.assign(WeightsFor(cells), 0.0);
        mouse = cat;
    }
};
// Whether 'tables' are made for 'board' (as many free cells, whole).
bool TablesFitBoard(const GameTablesPart& tables, const GameBoard& board);

// How a robot's step is backed up: by Q-learning with the other robot as
// part of the world (its answer as it came), or by the minimax value of
// alternating moves (the other's best answer, worked out from the board's
// moves and the other robot's own table).
// Sarsa: as Independent, but each step is backed up by the weight of the
// action the robot takes next (on-policy), not by its row's best.
enum class GameBackup { Independent, Minimax, Sarsa };

// Who the mouse of a training is: a learner as the cat (self-play), a mouse
// that moves at random, or Plan's mouse (the exact solution's best move);
// only a learning mouse changes its table.
enum class GameMouse { Learner, Random, Plan };

struct GameLearning {
    GameBackup backup = GameBackup::Independent;
    GameMouse mouse = GameMouse::Learner;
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
    std::vector<bool> caught;           // per episode: whether it ended in a capture
};

// The minimax targets of a move that caught no one: the cat now on c2 with
// the mouse on m (the mouse to answer), and the mouse now on m2 with the
// cat on c (the cat to answer). A mouse that steps onto the cat pays the cat
// the goal; a cat that steps onto the mouse costs the mouse the goal.
double MinimaxCatTarget(const GameBoard& board, const GameTablesPart& tables, std::int32_t c2, std::int32_t m,
                        const GameLearning& settings);
double MinimaxMouseTarget(const GameBoard& board, const GameTablesPart& tables, std::int32_t c, std::int32_t m2,
                          const GameLearning& settings);

// One weight a turn changed: the cat's table (or the mouse's), its joint
// state's row and the action's column, what it was and became.
struct GameUpdate {
    bool catTable = true;
    std::size_t state = 0;
    std::uint8_t action = 0;
    double before = 0, after = 0;
};

// What one turn did: who moved from which free cell to which by which
// action, the weights it changed (at most three), and whether it ended the
// episode (by a capture or at the step limit).
struct GameTurn {
    bool cat = false;
    std::int32_t from = -1, to = -1;
    std::uint8_t action = 0;
    int updateCount = 0;
    GameUpdate updates[3];
    bool episodeEnded = false, caught = false;
    std::int64_t catMoves = 0; // the episode's so far
};

// Self-play one turn at a time: an episode begins at the first turn after
// the last one ended (its starting places drawn then), the mouse moves
// first. The board and tables must outlive it; the draws, and so the
// tables, are those of TrainGameBySelfPlay for the same turns.
class GameSelfPlay {
public:
    GameSelfPlay(const GameBoard& board, GameTablesPart& tables, const GameLearning& settings, RandomSource& random);
    GameTurn Turn();
    // The robots' free cells now (before the first turn: none, -1).
    std::int32_t Cat() const { return c_; }
    std::int32_t Mouse() const { return m_; }
    bool InEpisode() const { return inEpisode_; }

private:
    void StartEpisode();
    std::uint8_t MouseMove(std::size_t jm);
    const GameBoard& board_;
    std::optional<GameSolution> solution_; // Plan's mouse's
    GameTablesPart& tables_;
    GameLearning s_;
    RandomSource& random_;
    bool inEpisode_ = false, mouseToMove_ = true;
    std::int32_t c_ = -1, m_ = -1;
    bool catPending_ = false, mousePending_ = false;
    std::size_t catState_ = 0, mouseState_ = 0;
    std::uint8_t catAction_ = 0, mouseAction_ = 0;
    std::int64_t moves_ = 0;
};

// Trains both tables by self-play from the board's drawn places.
GameEpisodes TrainGameBySelfPlay(const GameBoard& board, GameTablesPart& tables, const GameLearning& settings,
                                 RandomSource& random);

// Who moves how: by the greedy choice of a table, or as the exact solution
// says (the cat toward the quickest capture, the mouse toward the latest or
// none).
enum class GamePlayer { Table, Plan };

// The exact solution's moves: the cat's toward the quickest capture
// ('fallback' when no move leads to one), the mouse's toward the latest or
// none (the first such move of the five).
std::uint8_t PlansCatMove(const GameBoard& board, const GameSolution& solution, std::int32_t cat, std::int32_t mouse,
                          std::uint8_t fallback);
std::uint8_t PlansMouseMove(const GameBoard& board, const GameSolution& solution, std::int32_t cat, std::int32_t mouse);

// One game from the drawn places, both playing greedily by their kind; the
// cat's moves until the capture, or none when 'maxCatMoves' pass first.
std::optional<std::int64_t> PlayGame(const GameBoard& board, const GameTablesPart& tables, const GameSolution& solution,
                                     GamePlayer cat, GamePlayer mouse, std::int64_t maxCatMoves);
// The same from the free cells 'cat' and 'mouse' (distinct), the mouse to move.
std::optional<std::int64_t> PlayGameFrom(const GameBoard& board, const GameTablesPart& tables,
                                         const GameSolution& solution, GamePlayer catPlayer, GamePlayer mousePlayer,
                                         std::int32_t cat, std::int32_t mouse, std::int64_t maxCatMoves);

// Greedy games from many starts (every pair of distinct free cells, the
// mouse to move; on a board of more than 100 free cells every k-th pair, at
// most 10,000), split by who Plan says wins there: of the starts Plan gives
// the cat, how many ended in a capture; of those it gives the mouse, how
// many ended without one within 'maxCatMoves'.
struct StartsPlayed {
    int catsStarts = 0, captured = 0;
    int miceStarts = 0, escaped = 0;
    std::int64_t capturedMoves = 0; // summed over the captures from the cat's starts
};
StartsPlayed PlayFromManyStarts(const GameBoard& board, const GameTablesPart& tables, const GameSolution& solution,
                                GamePlayer cat, GamePlayer mouse, std::int64_t maxCatMoves);
