// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/LessonWorld.h"

#include <algorithm>
#include <cmath>

#include "model/Grid.h"

// Tells whether a maze and its lesson settings go beyond what a .mzr record holds, and whether the
// settings are usable. Two scans of the board, for lesson cells and for wind, feed IsPlainWorld,
// which joins them with the slip, the moves and the board changes. LessonLoss counts the cells by
// kind and builds one sentence from them. Both CheckLessonWorld overloads go through one checker
// and differ only in how much of the reward grid it reads. Nothing here changes its arguments, and
// an empty string means there is nothing to report.
bool HasLessonCells(const Terrain& maze)
{
    // Board cells count from 1, so the border at index 0 is not looked at. The second bound keeps
    // a record with a side beyond the grid from being read past Cells.
    for (int x = 1; x <= maze.XSize && x <= MaxGridIndex; ++x)
        for (int y = 1; y <= maze.YSize && y <= MaxGridIndex; ++y)
            if (IsLessonKind(maze.Cells[x][y]) || maze.Cells[x][y] > LastCellCode)
                return true;
    return false;
}

namespace {

// Only the board's own columns count: wind set for a column beyond XSize moves no cat and leaves
// the world plain.
bool HasWind(const Terrain& maze, const LessonWorld& lesson)
{
    for (int x = 1; x <= maze.XSize && x <= MaxGridIndex; ++x)
        if (lesson.wind[std::size_t(x)] != 0)
            return true;
    return false;
}

} // namespace

bool IsPlainWorld(const Terrain& maze, const LessonWorld& lesson)
{
    // windNoise is not asked about, as it only varies the push of columns that have wind. The slip
    // is compared exactly, so even a tiny chance makes the world a lesson.
    return lesson.slip == 0.0 && lesson.moves == FiveMoves && lesson.changeCount == 0 && !HasWind(maze, lesson) &&
           !HasLessonCells(maze);
}

std::string LessonLoss(const Terrain& maze, const LessonWorld& lesson)
{
    int cliffs = 0, holes = 0, rewards = 0;
    for (int x = 1; x <= maze.XSize && x <= MaxGridIndex; ++x)
        for (int y = 1; y <= maze.YSize && y <= MaxGridIndex; ++y) {
            cliffs += maze.Cells[x][y] == cellCliff;
            holes += maze.Cells[x][y] == cellHole;
            rewards += maze.Cells[x][y] == cellReward;
        }
    std::string lost;
    // Puts a comma before each part but the first: two cliffs and one hole give "2 cliff cells, 1
    // hole".
    const auto add = [&](const std::string& part) {
        if (!lost.empty())
            lost += ", ";
        lost += part;
    };
    if (cliffs)
        add(std::to_string(cliffs) + (cliffs == 1 ? " cliff cell" : " cliff cells"));
    if (holes)
        add(std::to_string(holes) + (holes == 1 ? " hole" : " holes"));
    if (rewards)
        add(std::to_string(rewards) + (rewards == 1 ? " reward cell" : " reward cells"));
    if (HasWind(maze, lesson))
        add(lesson.windNoise ? "the stochastic wind" : "the wind");
    if (lesson.slip != 0.0)
        add("the slippery floor");
    if (lesson.changeCount > 0)
        add(lesson.changeCount == 1 ? std::string("the board's change during a run")
                                    : "the board's " + std::to_string(lesson.changeCount) + " changes during a run");
    // Five moves add nothing here, because they are the record's own.
    if (lesson.moves == FourMoves)
        add("the cat's 4 moves (a .mzr cat also has Stop)");
    else if (IsKingsWorld(lesson.moves))
        add("the cat's " + std::to_string(lesson.moves) +
            " king's moves and its table's columns beyond the fifth (a .mzr cat has Down, Left, Up, Right and Stop)");
    if (lesson.game)
        add("the chase as a game with the robots' two tables of it");
    if (lost.empty())
        return "";
    return "A .mzr file holds walls, the mouse and the cat only: " + lost +
           " would be lost (those cells saved as empty). Save as a lesson file (.mzl) to keep them.";
}

namespace {

// The reward values are read over the grid's first 'columns' by 'rows' cells.
std::string CheckLessonWorldOver(const LessonWorld& lesson, int columns, int rows)
{
    // The values are unsigned, so only the upper limit needs a test. Every column is checked, also
    // those outside the board.
    for (std::size_t x = 0; x < lesson.wind.size(); ++x)
        if (lesson.wind[x] > MaxWind)
            return "The wind of column " + std::to_string(x) + " must be 0, 1 or 2.";
    // Must come before the loop below, which uses changeCount as the bound of its index into the
    // fixed array of changes.
    if (lesson.changeCount < 0 || lesson.changeCount > MaxBoardChanges)
        return "A world changes its board at most " + std::to_string(MaxBoardChanges) + " times.";
    // Steps must rise strictly: 100, 250, 250 is refused at k = 2. The k > 0 test keeps the first
    // change from looking at an entry before the array.
    for (int k = 0; k < lesson.changeCount; ++k)
        if (lesson.changes[std::size_t(k)].afterSteps < 1 ||
            (k > 0 && lesson.changes[std::size_t(k)].afterSteps <= lesson.changes[std::size_t(k - 1)].afterSteps))
            return "The board's changes come after 1 or more steps, each later than the one before.";
    if (lesson.moves != FourMoves && lesson.moves != FiveMoves && !IsKingsWorld(lesson.moves))
        return "A world has 4 moves (without Stop), 5, 8 (king's moves) or 9 (king's moves and Stop).";
    // Written as a negated range so that a NaN is refused too: every comparison with NaN is false,
    // and "slip < 0 || slip > 1" would let it pass.
    if (!(lesson.slip >= 0.0 && lesson.slip <= 1.0))
        return "The slip probability must be from 0 to 1.";
    if (!std::isfinite(lesson.cliffReward) || !std::isfinite(lesson.holeReward) ||
        !std::isfinite(lesson.lastRewardValue))
        return "The cliff and hole rewards must be numbers.";
    for (int x = 0; x < columns; ++x)
        for (int y = 0; y < rows; ++y)
            if (!std::isfinite(lesson.rewardValue[std::size_t(x)][std::size_t(y)]))
                return "A reward cell's value must be a number.";
    return "";
}

} // namespace

// Reads the reward value of every grid cell, so a bad number outside the board is refused as well.
std::string CheckLessonWorld(const LessonWorld& lesson) { return CheckLessonWorldOver(lesson, GridSize, GridSize); }

// A board of 10 by 8 has columns 0..11 and rows 0..9 read, the extra two being the border on
// either side. Only the reward values are narrowed this way; the other settings are checked in
// full.
std::string CheckLessonWorld(const LessonWorld& lesson, const Terrain& maze)
{
    // The board's cells and the border around them: a run reads no other.
    return CheckLessonWorldOver(lesson, std::min(ClampSide(maze.XSize) + 2, GridSize),
                                std::min(ClampSide(maze.YSize) + 2, GridSize));
}
