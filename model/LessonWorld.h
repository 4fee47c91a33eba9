// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lesson world around the board: the cell kinds beyond wall, mouse and
// cat, each reward cell's value, the wind of each column, the slip of the
// floor and the rewards of cliffs and holes. A maze without any of them is
// the plain world, whose training is the record's alone. The .mzr record
// has no room for these: a lesson file (.mzl) holds them.

#include <array>
#include <cstdint>
#include <string>

#include "model/Terrain.h"

// Cell codes of the lesson world, beyond the record's 0..3.
inline constexpr std::uint8_t cellCliff = 4;  // back to the start, with the cliff reward
inline constexpr std::uint8_t cellHole = 5;   // ends the episode, with the hole reward
inline constexpr std::uint8_t cellReward = 6; // passable, pays its own value
inline constexpr std::uint8_t LastCellCode = cellReward;

inline constexpr int MaxWind = 2;

// The moves a world may offer: the four directions (Down, Left, Up, Right),
// or those and Stop, the record's own five.
inline constexpr int FourMoves = 4;
inline constexpr int FiveMoves = 5;

// Whether 'code' is one of the lesson world's kinds: cliff, hole, reward cell.
inline constexpr bool IsLessonKind(std::uint8_t code) { return code >= cellCliff && code <= LastCellCode; }

// A board that replaces the run's own after so many training steps: walls
// and lesson cells, the mouse (the goal) and the cat (the start) where it
// has them. Cells[x][y], as the record holds them.
inline constexpr int MaxBoardChanges = 4;
struct BoardChange {
    std::int64_t afterSteps = 0;
    std::array<std::array<std::uint8_t, GridSize>, GridSize> cells{};

    friend bool operator==(const BoardChange&, const BoardChange&) = default;
};

struct LessonWorld {
    // wind[x]: cells the cat is pushed up after a move from column x, 0..2.
    std::array<std::uint8_t, GridSize> wind{};
    // With this chance a move goes to one of the two directions at right
    // angles instead, each equally likely; [0, 1].
    double slip = 0.0;
    // Stochastic wind: after a move from a column with wind its push is one
    // cell less, the same or one more, each a third.
    bool windNoise = false;
    // The actions the cat has, the first 'moves' of the table's columns: 4
    // leaves Stop out of every choice and every value, its column unused.
    int moves = FiveMoves;
    double cliffReward = -100.0;
    double holeReward = 0.0;
    // rewardValue[x][y]: what entering the reward cell (x, y) pays.
    std::array<std::array<double, GridSize>, GridSize> rewardValue{};
    // The value a reward cell placed next gets unless the user types another.
    double lastRewardValue = 1.0;
    // The boards a run changes to, by their steps, the first changeCount.
    int changeCount = 0;
    std::array<BoardChange, MaxBoardChanges> changes{};
    // The chase as a game of two learners (learn/GameBoard.h): the cat and
    // the mouse each learn a table over the joint states, which the world
    // holds in World::Game. Episodes of the game start from the drawn places,
    // or with 'randomStarts' from two random distinct free cells.
    bool game = false;
    bool randomStarts = false;

    friend bool operator==(const LessonWorld&, const LessonWorld&) = default;
};

// The actions of the world's cat: FourMoves or ActionCount (with Stop).
inline int MovesOf(const LessonWorld& lesson) { return lesson.moves == FourMoves ? FourMoves : FiveMoves; }

// Whether any cell of the board's terrain holds a lesson kind (or a code
// beyond them).
bool HasLessonCells(const Terrain& maze);
// Whether the world is the plain one: no lesson cells (under a cat
// neither), no wind, no slip, all five moves, no changes of the board.
bool IsPlainWorld(const Terrain& maze, const LessonWorld& lesson);
// The sentence that says what a .mzr file of this maze would lose; empty
// for a plain world.
std::string LessonLoss(const Terrain& maze, const LessonWorld& lesson);
// Empty when the settings are in their ranges, otherwise the sentence.
std::string CheckLessonWorld(const LessonWorld& lesson);
