// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the cat can get to in a lesson world, walked through the world's
// step function: what the refusal of a run, until learned's optimal actions
// and its shortest way read.

#include <cstdint>
#include <optional>
#include <vector>

#include "model/WorldRules.h"

// The fewest steps from the start to the goal, each move as meant (no
// slip): with the wind the way the walls alone give may not be walkable.
// Cliffs and holes are no way on. Empty when no way reaches the goal.
std::optional<int> FewestLessonSteps(const WorldRules& world);

// The states some actions and outcomes (the slip's included) lead to from
// the start, the start first; a cliff sends the cat back to the start, and a
// step that ends the episode (the mouse, a hole) leads on to nothing.
// 'goalReached' says whether a step reached the goal.
std::vector<std::int32_t> StatesReachable(const WorldRules& world, bool& goalReached);

// Whether some actions and outcomes lead from the start to the goal.
bool GoalReachable(const WorldRules& world);
