// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Walking distances on the board. A walk takes the four steps of the chase
// (Down, Left, Up, Right), is blocked only by walls (code 1), and never leaves
// the board's cells 1..XSize x 1..YSize (sizes above 100 count as 100).

#include <cstdint>
#include <optional>
#include <vector>

#include "model/Terrain.h"

struct World;

// Fewest steps from one cell to every other, walls left out. The start counts
// as reached even when it holds a wall (a robot stands where it stands).
class DistanceMap {
public:
    // Nothing is reached when the start lies off the board.
    DistanceMap(const Terrain& maze, int fromX, int fromY);

    // Empty for a cell off the board, a wall or a cell that cannot be reached.
    std::optional<int> At(int x, int y) const;

private:
    static constexpr int kUnreached = -1;
    std::vector<int> steps_; // [x * GridSize + y]
    int xs_ = 0, ys_ = 0;
};

// Fewest steps from (fromX, fromY) to (toX, toY); 0 when they are the same
// cell. The target may be entered even when it holds a wall, as the cat
// reaches the mouse's cell in training whatever that cell holds. Empty when
// either cell lies off the board or the target cannot be reached.
std::optional<int> ShortestPathLength(const Terrain& maze, int fromX, int fromY, int toX, int toY);

// Steps the greedy cat (GreedyAction over its CatTable row) takes from
// (fromX, fromY) to (toX, toY) in the live maze. A step into a wall or off the
// board leaves the cat where it is, as in training; the target may always be
// entered. Empty when the walk never arrives: the cat comes back to a cell it
// stood on (the choice is fixed per cell, so it would go round for ever), a
// cell has no table row, or a cell lies off the board. In a lesson world the
// walk steps through its step function (wind, cliffs, holes), each move as
// meant, without slip; a hole ends it without arriving.
std::optional<int> GreedyPathLength(const World& world, int fromX, int fromY, int toX, int toY);

// The same from the cat's position to the mouse's, as LocateRobots left them.
std::optional<int> GreedyPathLength(const World& world);
