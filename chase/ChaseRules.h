// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The robots' choices in a chase tick, and the timer interval a speed gives.

#include <cstdint>

#include "model/RandomSource.h"

struct World;

// The check boxes the tick reads, as they stand at the tick.
struct ChaseOptions {
    bool SmartMouse = true; // "Smart mouse": the mouse stands still (a game world's plays its game table)
    bool SmartCat = false;  // "Smart cat": the cat follows CatTable (a game world's its game table)
    bool GreedCat = false;  // "Greed cat": greedy, else weighted choice
};

// The speeds Start accepts, as the speed field's label names them.
inline constexpr std::int32_t MinSpeed = 1;
inline constexpr std::int32_t MaxSpeed = 10000;

// 10000 / speed rounded half to even, as the timer takes it (unsigned 32 bits,
// so a negative speed gives 0 or an interval of more than 49 days).
// Throws EZeroDivide for a speed of 0.
std::uint32_t IntervalForSpeed(std::int32_t speed);

// Whether the robots' positions are the same.
bool Caught(const World& world);

// A blocked robot always draws a new direction, without a real first; any
// other keeps its direction unless the real drawn is above 0.8. Never Stop.
void RandomWalk(std::uint8_t& direction, std::uint8_t lastResult, RandomSource& random);

// The smart cat's action from its row of CatTable: GreedyAction for "Greed
// cat", else WeightedAction with one real drawn. A row whose weights sum
// below zero can match none of the weighted comparisons: it then goes the
// greedy way. Off the board (through an opened border) the cat has no row of
// its own, though the numbering may name another cell's (column 0 reads as
// the row above's last cell), so it walks at random until it is back.
std::uint8_t SmartCatAction(World& world, const ChaseOptions& options, RandomSource& random);
