#include "commands/Chase.h"

#include <cmath>

#include "chase/MoveRobot.h"
#include "commands/BoardCommands.h"
#include "drawing/MovePainting.h"
#include "model/Conversions.h"
#include "model/StateNumbering.h"
#include "model/World.h"

namespace {

std::uint8_t MoveCat(World& world, Canvas& canvas, std::uint8_t action)
{
    return StepRobot(world, canvas, static_cast<std::uint8_t>(world.CatX), static_cast<std::uint8_t>(world.CatY),
                     action);
}

} // namespace

std::uint8_t StepRobot(World& world, Canvas& canvas, std::uint8_t x, std::uint8_t y, std::uint8_t action)
{
    const MoveReport move = MoveRobot(world, x, y, action);
    PaintMove(world, canvas, move);
    return move.Result;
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
        world.MouseMoveResult = StepRobot(world, canvas, static_cast<std::uint8_t>(world.MouseX),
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
