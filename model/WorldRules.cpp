// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/WorldRules.h"

#include "model/Grid.h"
#include "model/StateNumbering.h"

// Turns a board and its lesson settings into tables indexed by state, so that a step is a few
// lookups. The constructor fixes the number of cells and the row width (MaxActions for king's
// moves, otherwise ActionCount) and allocates cells_ + 1 entries because states count from 1;
// Retake then fills them. A later Retake overwrites the same vectors and leaves the step rewards
// as constructed. Outcomes calls Resolve for each direction and gust a step may take and pairs
// each result with its chance.
WorldRules::WorldRules(const Terrain& maze, const LessonWorld& lesson, int goalX, int goalY, int startX, int startY,
                       const StepRewards& rewards)
    : cells_(maze.XSize * maze.YSize), xsize_(maze.XSize),
      goal_(StateOf(maze, std::uint8_t(goalX), std::uint8_t(goalY))),
      start_(StateOf(maze, std::uint8_t(startX), std::uint8_t(startY))), plain_(IsPlainWorld(maze, lesson)),
      slip_(lesson.slip), nextStride_(IsKingsWorld(MovesOf(lesson)) ? MaxActions : ActionCount), rewards_(rewards),
      cliffReward_(lesson.cliffReward), holeReward_(lesson.holeReward),
      next_(std::size_t(cells_ + 1) * std::size_t(nextStride_), 0), wind_(std::size_t(cells_ + 1), 0),
      up_(std::size_t(cells_ + 1), 0), ends_(std::size_t(cells_ + 1), 0), kind_(std::size_t(cells_ + 1), 0),
      value_(std::size_t(cells_ + 1), 0.0)
{
    Retake(maze, lesson, goalX, goalY, startX, startY);
}

void WorldRules::Retake(const Terrain& maze, const LessonWorld& lesson, int goalX, int goalY, int startX, int startY)
{
    goal_ = StateOf(maze, std::uint8_t(goalX), std::uint8_t(goalY));
    start_ = StateOf(maze, std::uint8_t(startX), std::uint8_t(startY));
    plain_ = IsPlainWorld(maze, lesson);
    slip_ = lesson.slip;
    windNoise_ = lesson.windNoise;
    const bool kings = nextStride_ == MaxActions;
    // The row width is fixed at construction, so a lesson whose moves need the other width leaves
    // moves_ as it was.
    if (IsKingsWorld(MovesOf(lesson)) == kings)
        moves_ = MovesOf(lesson);
    stop_ = StopOf(moves_);
    // A cell the cat may enter or pass: on the board, and no wall unless it
    // is the goal.
    const auto open = [&](int tx, int ty) {
        // The bounds come first: the terrain may only be read for a cell on the board.
        if (tx < 1 || tx > maze.XSize || ty < 1 || ty > maze.YSize)
            return false;
        return StateOf(maze, std::uint8_t(tx), std::uint8_t(ty)) == goal_ || maze.Cells[tx][ty] != cellWall;
    };
    cliffReward_ = lesson.cliffReward;
    holeReward_ = lesson.holeReward;
    for (int y = 1; y <= maze.YSize; ++y) {
        for (int x = 1; x <= maze.XSize; ++x) {
            const std::int32_t s = StateOf(maze, std::uint8_t(x), std::uint8_t(y));
            std::int32_t* row = &next_[std::size_t(s) * std::size_t(nextStride_)];
            // Each action starts by staying put; only an open neighbour replaces that, so walls,
            // edges and Stop need no case of their own.
            for (int a = 0; a < nextStride_; ++a)
                row[a] = s;
            for (int a = 0; a < (kings ? int(KingSteps.size()) : 4); ++a) {
                const int dx = KingSteps[std::size_t(a)].dx, dy = KingSteps[std::size_t(a)].dy;
                // A diagonal passes the cells beside its way: neither may be a wall.
                if (open(x + dx, y + dy) && (dx == 0 || dy == 0 || (open(x + dx, y) && open(x, y + dy))))
                    row[a] = StateOf(maze, std::uint8_t(x + dx), std::uint8_t(y + dy));
            }
            up_[std::size_t(s)] = row[actUp];
            wind_[std::size_t(s)] = lesson.wind[std::size_t(x)];
            // The terrain, the ground beneath the robots too: a reward cell
            // the cat stands on pays again when entered. The goal is the
            // open ground the mouse stands on.
            const std::uint8_t code = maze.Cells[x][y];
            kind_[std::size_t(s)] = s == goal_ ? cellEmpty : code;
            value_[std::size_t(s)] = lesson.rewardValue[std::size_t(x)][std::size_t(y)];
            // A hole under the cat's start does not end the episode, matching Resolve.
            ends_[std::size_t(s)] = s == goal_ || (code == cellHole && s != start_);
        }
    }
}

int WorldRules::Outcomes(std::int32_t s, int a, Weighted out[MaxOutcomes]) const
{
    // With slip 0.2 the chances are 0.8, 0.1 and 0.1. Gusts split each into thirds, giving nine
    // entries that still sum to 1. Entries that lead to the same state are not merged.
    int directions[3] = {a, 0, 0};
    double chances[3] = {1.0, 0, 0};
    int count = 1;
    if (a != stop_ && slip_ > 0) {
        directions[1] = SideDirection(a, false);
        directions[2] = SideDirection(a, true);
        chances[0] = 1.0 - slip_;
        chances[1] = chances[2] = slip_ / 2;
        count = 3;
    }
    // Gusts count only in a column that has wind, as in Resolve; elsewhere they would give three
    // equal outcomes.
    const bool gusts = windNoise_ && a != stop_ && wind_[std::size_t(s)] > 0;
    int n = 0;
    for (int k = 0; k < count; ++k) {
        if (!gusts) {
            out[n++] = {Resolve(s, directions[k]), chances[k]};
            continue;
        }
        for (int gust = -1; gust <= 1; ++gust)
            out[n++] = {Resolve(s, directions[k], gust), chances[k] / 3};
    }
    return n;
}
