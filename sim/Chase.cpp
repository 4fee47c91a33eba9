#include "sim/Chase.h"

#include <cmath>

#include "model/CheckedMath.h"
#include "model/Conversions.h"
#include "model/Errors.h"
#include "model/StateNumbering.h"
#include "model/World.h"
#include "sim/ActionRules.h"
#include "sim/MoveRobot.h"
#include "view/BoardDrawing.h"

namespace {

bool Caught(const World& world) { return world.MouseX == world.CatX && world.MouseY == world.CatY; }

// Whether the robot with 'code' stands where its position says. When its cell
// was cleared (or painted over) during the chase, the robot is looked for on
// the board, where it may have been placed again; found nowhere, it does not
// move, so its old position never moves another code.
bool OnItsCell(World& world, std::int32_t& x, std::int32_t& y, std::uint8_t code)
{
    if (x >= 0 && x <= MaxGridIndex && y >= 0 && y <= MaxGridIndex && world.Maze.Cells[x][y] == code)
        return true;
    const std::optional<CellPosition> found = FindCode(world.Maze, code);
    if (!found)
        return false;
    x = found->x;
    y = found->y;
    return true;
}

// Whether a step of the mouse by 'action' lands on the cat standing on its cell.
bool MouseStepsOntoTheCat(const World& world, std::uint8_t action)
{
    std::int64_t x = world.MouseX, y = world.MouseY;
    switch (action) {
    case actDown: ++y; break;
    case actLeft: --x; break;
    case actUp: --y; break;
    case actRight: ++x; break;
    default: return false;
    }
    return x == world.CatX && y == world.CatY && world.CatX >= 0 && world.CatX <= MaxGridIndex &&
           world.CatY >= 0 && world.CatY <= MaxGridIndex && world.Maze.Cells[world.CatX][world.CatY] == cellCat;
}

// A capture: the red mark on the cat's cell, Stop, the message, a redraw.
void Capture(World& world, UserInterface& ui, ChaseTimer& timer, Canvas& canvas, std::uint8_t& catResult)
{
    catResult = MoveRobot(world, canvas, static_cast<std::uint8_t>(world.CatX), static_cast<std::uint8_t>(world.CatY),
                          actCaught);
    Stop1Click(world, timer, canvas);
    ui.ShowMessage("Mouse is Dead");
    ReDrawImg1Click(world, canvas);
}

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

void Go1Click(World& world, const std::string& speedText, ChaseTimer& timer, Canvas& canvas)
{
    if (!world.MazeReady || world.Maze.XSize < 1 || world.Maze.YSize < 1)
        throw ERefused("Select New in menu File");
    LocateRobots(world);
    const bool mouse = FindCode(world.Maze, cellMouse).has_value();
    const bool cat = FindCode(world.Maze, cellCat).has_value();
    if (!mouse && !cat)
        throw ERefused("Place the mouse (Build/Robot1) and the cat (Build/Robot2) on the maze");
    if (!mouse)
        throw ERefused("Place the mouse on the maze with Build/Robot1");
    if (!cat)
        throw ERefused("Place the cat on the maze with Build/Robot2");
    const std::int32_t speed = StrToInt(speedText);
    const std::uint32_t interval = IntervalForSpeed(speed);
    if (speed < MinSpeed || speed > MaxSpeed)
        throw ERefused("Movement speed must be between 1 and 10000");
    timer.SetInterval(interval);
    timer.SetEnabled(true);
    ReDrawImg1Click(world, canvas);
}

void Stop1Click(World& world, ChaseTimer& timer, Canvas& canvas)
{
    ReDrawImg1Click(world, canvas);
    timer.SetEnabled(false);
}

void Timer1Timer(World& world, const ChaseOptions& options, UserInterface& ui, RandomSource& random,
                 ChaseTimer& timer, Canvas& canvas)
{
    random.Randomize();

    // In 64 bits: positions are small, but nothing here may overflow.
    const std::int64_t dx = std::int64_t(world.MouseX) - world.CatX;
    const std::int64_t dy = std::int64_t(world.MouseY) - world.CatY;
    const double d = std::sqrt(double(dx * dx + dy * dy));
    ui.SetStatusText("Distance=" + FloatToStr(d, ui.DecimalSeparator()));

    // A capture stops the chase but not this tick: the steps below still run.
    if (Caught(world))
        Capture(world, ui, timer, canvas, world.CatMoveResult);

    if (!options.SmartMouse && OnItsCell(world, world.MouseX, world.MouseY, cellMouse)) {
        RandomWalk(world.MouseDir, world.MouseMoveResult, random);
        // The mouse walking into the cat is caught as surely as the cat
        // walking onto it, and neither code overwrites the other.
        if (MouseStepsOntoTheCat(world, world.MouseDir)) {
            world.MouseMoveResult = moveCaught;
            std::uint8_t markResult = moveDone;
            Capture(world, ui, timer, canvas, markResult);
            return;
        }
        world.MouseMoveResult = MoveRobot(world, canvas, static_cast<std::uint8_t>(world.MouseX),
                                          static_cast<std::uint8_t>(world.MouseY), world.MouseDir);
    }

    // Found after the mouse's own step: no message, no further redraw.
    if (Caught(world)) {
        world.CatMoveResult = MoveCat(world, canvas, actCaught);
        Stop1Click(world, timer, canvas);
    }

    if (!OnItsCell(world, world.CatX, world.CatY, cellCat))
        return;
    std::uint8_t action;
    if (!options.SmartCat) {
        RandomWalk(world.CatDir, world.CatMoveResult, random);
        action = world.CatDir;
    } else {
        action = SmartCatAction(world, options, random);
    }
    world.CatMoveResult = MoveCat(world, canvas, action);
}
