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
// King's moves: the four, then the four diagonals (Down-left, Up-left,
// Up-right, Down-right: actions 4..7), and with nine moves Stop (8) after
// them. Their table is the cat's of nine columns (model/WideTable.h).
inline constexpr int EightMoves = 8;
inline constexpr int NineMoves = 9;
inline constexpr int KingColumns = 9;
inline constexpr std::uint8_t kingDownLeft = 4;
inline constexpr std::uint8_t kingUpLeft = 5;
inline constexpr std::uint8_t kingUpRight = 6;
inline constexpr std::uint8_t kingDownRight = 7;
inline constexpr std::uint8_t kingStop = 8;

// Whether a world of 'moves' moves has king's moves (and the wide table).
inline constexpr bool IsKingsWorld(int moves) { return moves == EightMoves || moves == NineMoves; }
// The Stop action of a world of 'moves' moves: the column after its
// directions (4, or 8 with king's moves); never chosen where it has none.
inline constexpr std::uint8_t StopOf(int moves) { return IsKingsWorld(moves) ? kingStop : actStop; }
// The columns of a row the learners copy or set whole: the record's five, or
// with king's moves all nine.
inline constexpr int RowColumns(int moves) { return IsKingsWorld(moves) ? KingColumns : ActionCount; }
// The actions of a row that policy iteration and the policy-gradient
// learners weigh against each other: the record's five (a world of four
// moves included), or the world's king's moves.
inline constexpr int WeighedColumns(int moves) { return IsKingsWorld(moves) ? moves : ActionCount; }

// Whether action a of a world of 'moves' moves goes somewhere (not Stop, nor
// any code beyond the world's columns).
inline constexpr bool IsMoveAction(int a, int moves) { return a >= 0 && a < StopOf(moves); }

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

// The actions of the world's cat: FourMoves, ActionCount (with Stop),
// EightMoves or NineMoves; anything else counts as five.
inline int MovesOf(const LessonWorld& lesson)
{
    return lesson.moves == FourMoves || lesson.moves == EightMoves || lesson.moves == NineMoves ? lesson.moves
                                                                                                : FiveMoves;
}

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
// The same for a run on 'maze': the reward values of the board's cells and
// its border only, so that the check costs what the board holds.
std::string CheckLessonWorld(const LessonWorld& lesson, const Terrain& maze);
