// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The board the cat trains on, taken once from the working copy at the start
// of a run: the world's step function (model/WorldRules.h) over its states.
// Later changes to the maze (chase ticks, edits, even a new maze) cannot
// reach a run that is going, and no state outside the board's rows is ever
// named.

#include "model/WorldRules.h"

class TrainingBoard : public WorldRules {
public:
    TrainingBoard() = default;
    // The plain world of the maze's walls, with the plain rewards.
    TrainingBoard(const Terrain& maze, int goalX, int goalY);
    TrainingBoard(const Terrain& maze, const LessonWorld& lesson, int goalX, int goalY, int startX, int startY,
                  const StepRewards& rewards)
        : WorldRules(maze, lesson, goalX, goalY, startX, startY, rewards)
    {
    }

    // Takes the moves again from 'maze' (this board's columns and rows) in
    // the plain world, with the goal at (goalX, goalY); see WorldRules::Retake.
    void Retake(const Terrain& maze, int goalX, int goalY);
    using WorldRules::Retake;
};
