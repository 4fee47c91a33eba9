#pragma once
// The board the cat trains on, taken once from the working copy at the start
// of a run: for every cell and action the state the action leads to. Later
// changes to the maze (chase ticks, edits, even a new maze) cannot reach a
// run that is going, and no state outside the board's rows is ever named.

#include <cstdint>
#include <vector>

#include "model/MazeRecord.h"

class TrainingBoard {
public:
    TrainingBoard() = default;

    // 'maze' must have 1..100 columns and rows and at most 3500 cells; the
    // goal (the mouse's cell) must lie on the board. Only cellWall blocks; the
    // goal's cell can always be entered, even when the copy holds a wall there.
    TrainingBoard(const TMazeRecord& maze, int goalX, int goalY);

    // Takes the moves again from 'maze', which must have this board's
    // columns and rows, with the goal at (goalX, goalY); the moves stay in
    // the same place in memory, so whoever reads NextStates() sees the new
    // ones.
    void Retake(const TMazeRecord& maze, int goalX, int goalY);

    int CellCount() const { return cells_; }
    std::int32_t Goal() const { return goal_; }

    // Where action a leads from state s (1..CellCount): the neighbour's state;
    // s itself for Stop, for a wall and for a step off the board.
    std::int32_t Next(std::int32_t s, int a) const { return next_[std::size_t(s) * ActionCount + a]; }
    const std::int32_t* NextStates() const { return next_.data(); }

private:
    int cells_ = 0;
    std::int32_t goal_ = 0;
    std::vector<std::int32_t> next_; // (cells_ + 1) rows of ActionCount; row 0 unused
};
