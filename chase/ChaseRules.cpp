// SPDX-License-Identifier: GPL-3.0-or-later
#include "chase/ChaseRules.h"

#include "model/ActionRules.h"
#include "model/CheckedMath.h"
#include "model/Conversions.h"
#include "model/StateNumbering.h"
#include "model/World.h"

// Holds the choices made in a chase tick: the interval, the capture test and the directions drawn
// for the robots. SmartCatAction reads the cat's table row on the board and falls back on
// RandomWalk elsewhere, which keeps its direction in the world between calls.
std::uint32_t IntervalForSpeed(std::int32_t speed)
{
    // A half goes to the even neighbour: speed 4000 gives 2.5 and so 2.
    const double interval = RoundHalfEven(checked::Div(10000.0, double(speed)));
    // |interval| <= 10000: exact in 64 bits, then taken modulo 2^32.
    return static_cast<std::uint32_t>(static_cast<std::int64_t>(interval));
}

bool Caught(const World& world)
{
    return world.Robots.MouseX == world.Robots.CatX && world.Robots.MouseY == world.Robots.CatY;
}

void RandomWalk(std::uint8_t& direction, std::uint8_t lastResult, RandomSource& random)
{
    if (lastResult == moveBlocked) {
        direction = static_cast<std::uint8_t>(random.Random(4));
        return;
    }
    if (random.Random() > 0.8)
        direction = static_cast<std::uint8_t>(random.Random(4));
}

std::uint8_t SmartCatAction(World& world, const ChaseOptions& options, RandomSource& random)
{
    // Tests the full positions, because the numbering below gets only their low 8 bits: column 257
    // would pass for column 1.
    const bool onBoard = world.Robots.CatX >= 1 && world.Robots.CatX <= world.Maze.XSize && world.Robots.CatY >= 1 &&
                         world.Robots.CatY <= world.Maze.YSize;
    const std::int32_t s =
        StateOf(world.Maze, static_cast<std::uint8_t>(world.Robots.CatX), static_cast<std::uint8_t>(world.Robots.CatY));
    if (!onBoard || !IsBoardState(world.Maze, s)) {
        RandomWalk(world.Chase.CatDir, world.Chase.CatMoveResult, random);
        return world.Chase.CatDir;
    }
    const double* row = CatRow(world, s);
    const int moves = MovesOf(world.Lesson);
    if (options.GreedCat)
        return GreedyAction(row, moves);
    // The greedy action is worked out in either case, but used only when the weighted choice
    // returns none.
    return WeightedAction(row, random.Random(), moves).value_or(GreedyAction(row, moves));
}
