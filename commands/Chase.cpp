#include "commands/Chase.h"

#include <cmath>

#include "model/CheckedMath.h"
#include "model/Conversions.h"
#include "model/StateNumbering.h"
#include "model/World.h"
#include "model/ActionRules.h"
#include "chase/MoveRobot.h"
#include "commands/BoardCommands.h"

namespace {

bool Caught(const World& world) { return world.MouseX == world.CatX && world.MouseY == world.CatY; }

// A blocked robot always draws a new direction, without a real first; any
// other keeps its direction unless the real drawn is above 0.8. Never Stop.
void RandomWalk(std::uint8_t& direction, std::uint8_t lastResult, RandomSource& random)
{
    if (lastResult == moveBlocked) {
        direction = static_cast<std::uint8_t>(random.Random(4));
        return;
    }
    if (random.Random() > 0.8)
        direction = static_cast<std::uint8_t>(random.Random(4));
}

std::uint8_t MoveCat(World& world, Canvas& canvas, std::uint8_t action)
{
    return MoveRobot(world, canvas, static_cast<std::uint8_t>(world.CatX), static_cast<std::uint8_t>(world.CatY),
                     action);
}

// The smart cat's action from its row of CatTable. A row whose weights sum
// below zero can match none of the weighted comparisons: it then goes the
// greedy way. Off the board (through an opened border) the cat has no row of
// its own, though the numbering may name another cell's (column 0 reads as
// the row above's last cell), so it walks at random until it is back.
std::uint8_t SmartCatAction(World& world, const ChaseOptions& options, RandomSource& random)
{
    const bool onBoard = world.CatX >= 1 && world.CatX <= world.Maze.XSize && world.CatY >= 1 &&
                         world.CatY <= world.Maze.YSize;
    const std::int32_t s =
        StateOf(world.Maze, static_cast<std::uint8_t>(world.CatX), static_cast<std::uint8_t>(world.CatY));
    if (!onBoard || !IsBoardState(world.Maze, s)) {
        RandomWalk(world.CatDir, world.CatMoveResult, random);
        return world.CatDir;
    }
    const double* row = world.CatTable[s];
    if (options.GreedCat)
        return GreedyAction(row);
    return WeightedAction(row, random.Random()).value_or(GreedyAction(row));
}

} // namespace

std::uint32_t IntervalForSpeed(std::int32_t speed)
{
    const double interval = RoundHalfEven(checked::Div(10000.0, double(speed)));
    // |interval| <= 10000: exact in 64 bits, then taken modulo 2^32.
    return static_cast<std::uint32_t>(static_cast<std::int64_t>(interval));
}

void StartChase(World& world, const std::string& speedText, ChaseTimer& timer, Canvas& canvas)
{
    LocateRobots(world);
    const std::uint32_t interval = IntervalForSpeed(StrToInt(speedText));
    timer.SetInterval(interval);
    timer.SetEnabled(true);
    DrawBoard(world, canvas);
}

void StopChase(World& world, ChaseTimer& timer, Canvas& canvas)
{
    DrawBoard(world, canvas);
    timer.SetEnabled(false);
}

void ChaseTick(World& world, const ChaseOptions& options, UserInterface& ui, RandomSource& random,
                 ChaseTimer& timer, Canvas& canvas)
{
    random.Randomize();

    // In 64 bits: positions are small, but nothing here may overflow.
    const std::int64_t dx = std::int64_t(world.MouseX) - world.CatX;
    const std::int64_t dy = std::int64_t(world.MouseY) - world.CatY;
    const double d = std::sqrt(double(dx * dx + dy * dy));
    ui.SetStatusText("Distance=" + FloatToStr(d, ui.DecimalSeparator()));

    // A capture stops the chase but not this tick: the steps below still run.
    if (Caught(world)) {
        world.CatMoveResult = MoveCat(world, canvas, actCaught);
        StopChase(world, timer, canvas);
        ui.ShowMessage("Mouse is Dead");
        DrawBoard(world, canvas);
    }

    if (!options.SmartMouse) {
        RandomWalk(world.MouseDir, world.MouseMoveResult, random);
        world.MouseMoveResult = MoveRobot(world, canvas, static_cast<std::uint8_t>(world.MouseX),
                                          static_cast<std::uint8_t>(world.MouseY), world.MouseDir);
    }

    // Found after the mouse's own step: no message, no further redraw.
    if (Caught(world)) {
        world.CatMoveResult = MoveCat(world, canvas, actCaught);
        StopChase(world, timer, canvas);
    }

    std::uint8_t action;
    if (!options.SmartCat) {
        RandomWalk(world.CatDir, world.CatMoveResult, random);
        action = world.CatDir;
    } else {
        action = SmartCatAction(world, options, random);
    }
    world.CatMoveResult = MoveCat(world, canvas, action);
}
