// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/TrainingBoard.h"

namespace {

const LessonWorld& PlainWorld()
{
    static const LessonWorld plain{};
    return plain;
}

} // namespace

// The goal's cell is passed for the start as well, because this constructor is given no cell for
// the cat.
TrainingBoard::TrainingBoard(const Terrain& maze, int goalX, int goalY)
    : WorldRules(maze, PlainWorld(), goalX, goalY, goalX, goalY, StepRewards{})
{
}

void TrainingBoard::Retake(const Terrain& maze, int goalX, int goalY)
{
    WorldRules::Retake(maze, PlainWorld(), goalX, goalY, goalX, goalY);
}
