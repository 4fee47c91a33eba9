// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/Chase.h"

#include <cmath>
#include <optional>

#include "chase/MoveRobot.h"
#include "chase/SendCatBack.h"
#include "commands/BoardCommands.h"
#include "commands/GameChase.h"
#include "drawing/MovePainting.h"
#include "model/Conversions.h"
#include "model/Errors.h"
#include "model/Grid.h"
#include "model/LessonWorld.h"
#include "model/StateNumbering.h"
#include "model/World.h"
#include "model/WorldRules.h"

namespace {

// In a lesson world the board's edge stops the cat as it stops it in
// training; without that the wind of a world drawn without border walls
// carries the cat off the board, where no training or chase finds it. The
// plain world keeps its open borders.
bool EdgeStopsTheCat(const World& world, std::uint8_t action)
{
    if (action > actRight || !OnBoard(world.Maze, world.Robots.CatX, world.Robots.CatY))
        return false;
    const GridStep step = ActionStep(action);
    return !OnBoard(world.Maze, world.Robots.CatX + step.dx, world.Robots.CatY + step.dy) &&
           !IsPlainWorld(world.Maze, world.Lesson);
}

std::uint8_t MoveCat(World& world, Canvas& canvas, std::uint8_t action)
{
    if (EdgeStopsTheCat(world, action))
        return moveBlocked;
    return StepRobot(world, canvas, static_cast<std::uint8_t>(world.Robots.CatX),
                     static_cast<std::uint8_t>(world.Robots.CatY), action);
}

// The cat's move by action a of a world of 'moves' moves: the record's
// actions as they are; of king's moves a diagonal its own way (the board's
// edge stops it, a world of king's moves being a lesson world) and Stop as
// the record's Stop.
std::uint8_t MoveCatByAction(World& world, Canvas& canvas, std::uint8_t a, int moves)
{
    if (!IsKingsWorld(moves) || a < kingDownLeft)
        return MoveCat(world, canvas, a);
    if (a >= kingStop)
        return MoveCat(world, canvas, actStop);
    const GridStep step = KingSteps[a];
    const int x = world.Robots.CatX, y = world.Robots.CatY;
    if (OnBoard(world.Maze, x, y) && !OnBoard(world.Maze, x + step.dx, y + step.dy))
        return moveBlocked;
    const MoveReport move = MoveRobotDiagonally(world, std::uint8_t(x), std::uint8_t(y), step);
    PaintMove(world, canvas, move);
    return move.Result;
}

// Whether the robot with 'code' stands where its position says. When its cell
// was cleared (or painted over) during the chase, the robot is looked for on
// the board, where it may have been placed again; found nowhere, it does not
// move, so its old position never moves another code.
bool OnItsCell(World& world, std::int32_t& x, std::int32_t& y, Robot robot)
{
    if (world.RobotCells.At(x, y) == robot)
        return true;
    const std::optional<CellPosition> found = FindRobot(world, robot);
    if (!found)
        return false;
    x = found->x;
    y = found->y;
    return true;
}

// Whether a step of the mouse by 'action' lands on the cat standing on its cell.
bool MouseStepsOntoTheCat(const World& world, std::uint8_t action)
{
    if (action > actRight)
        return false;
    const GridStep step = ActionStep(action);
    const std::int64_t x = std::int64_t(world.Robots.MouseX) + step.dx, y = std::int64_t(world.Robots.MouseY) + step.dy;
    return x == world.Robots.CatX && y == world.Robots.CatY &&
           world.RobotCells.At(world.Robots.CatX, world.Robots.CatY) == Robot::Cat;
}

// A capture: the red mark on the cat's cell, Stop, the message, a redraw.
void Capture(World& world, UserInterface& ui, ChaseTimer& timer, Canvas& canvas, std::uint8_t& catResult)
{
    catResult = MoveCat(world, canvas, actCaught);
    StopChase(world, timer, canvas);
    ui.ShowMessage("Mouse is Dead");
    DrawBoard(world, canvas);
}

// After a move (a bump too) the wind of the column moved from pushes the cat
// up a cell at a time, across any lesson cell, until a wall, the edge or the
// mouse stops it.
void PushByTheWind(World& world, Canvas& canvas, int wind)
{
    for (int k = wind; k > 0; --k) {
        const std::uint8_t pushed = MoveCat(world, canvas, actUp);
        if (pushed == moveCaught)
            world.Chase.CatMoveResult = pushed;
        if (pushed != moveDone)
            break;
    }
}

// The cell the cat ends its move on decides, as in training: a cliff sends
// it back to its start cell and the chase goes on; in a hole it falls, which
// is shown and ends the chase, and it goes back to its start cell so that
// the maze keeps its cat and its hole. A reward cell keeps it standing there.
void MeetTheCell(World& world, UserInterface& ui, ChaseTimer& timer, Canvas& canvas, int fromX, int fromY)
{
    const int catX = world.Robots.CatX, catY = world.Robots.CatY;
    const std::uint8_t kind = world.RobotCells.At(catX, catY) == Robot::Cat ? world.Maze.Cells[catX][catY] : cellEmpty;
    if (kind == cellCliff) {
        const MoveReport back = SendCatBack(world, CatFall::Cliff, fromX, fromY);
        PaintMove(world, canvas, back);
        if (back.Result == moveCaught)
            world.Chase.CatMoveResult = moveCaught;
    } else if (kind == cellHole) {
        const int x = world.Robots.CatX, y = world.Robots.CatY;
        StopChase(world, timer, canvas);
        PaintCatInHole(world, canvas, x, y);
        ui.ShowMessage(CatFellText);
        SendCatBack(world, CatFall::Hole, fromX, fromY);
        DrawBoard(world, canvas);
    }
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
    if (!world.MazeReady || world.Maze.XSize < 1 || world.Maze.YSize < 1)
        throw ERefused("Select New in menu File");
    LocateRobots(world);
    const bool mouse = FindRobot(world, Robot::Mouse).has_value();
    const bool cat = FindRobot(world, Robot::Cat).has_value();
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
    world.Robots.CatStartX = world.Robots.CatX;
    world.Robots.CatStartY = world.Robots.CatY;
    timer.SetInterval(interval);
    timer.SetEnabled(true);
    DrawBoard(world, canvas);
}

void StopChase(World& world, ChaseTimer& timer, Canvas& canvas)
{
    DrawBoard(world, canvas);
    timer.SetEnabled(false);
}

void ChaseTick(World& world, const ChaseOptions& options, UserInterface& ui, RandomSource& random, ChaseTimer& timer,
               Canvas& canvas)
{
    random.Randomize();

    // In 64 bits: positions are small, but nothing here may overflow.
    const std::int64_t dx = std::int64_t(world.Robots.MouseX) - world.Robots.CatX;
    const std::int64_t dy = std::int64_t(world.Robots.MouseY) - world.Robots.CatY;
    const double d = std::sqrt(double(dx * dx + dy * dy));
    ui.SetComposedStatus(ComposedText("Distance=%1", {Verbatim(FloatToStr(d, ui.DecimalSeparator()))}));

    // A capture stops the chase but not this tick: the steps below still run.
    if (Caught(world))
        Capture(world, ui, timer, canvas, world.Chase.CatMoveResult);

    // A smart mouse stands still, except in a game world with its tables,
    // where it plays its own.
    std::optional<std::uint8_t> mouseAction;
    if (!options.SmartMouse) {
        if (OnItsCell(world, world.Robots.MouseX, world.Robots.MouseY, Robot::Mouse)) {
            RandomWalk(world.Chase.MouseDir, world.Chase.MouseMoveResult, random);
            mouseAction = world.Chase.MouseDir;
        }
    } else if (world.Lesson.game && OnItsCell(world, world.Robots.MouseX, world.Robots.MouseY, Robot::Mouse)) {
        mouseAction = GameMouseAction(world);
    }
    if (mouseAction) {
        // The mouse walking into the cat is caught as surely as the cat
        // walking onto it, and neither code overwrites the other.
        if (MouseStepsOntoTheCat(world, *mouseAction)) {
            world.Chase.MouseMoveResult = moveCaught;
            std::uint8_t markResult = moveDone;
            Capture(world, ui, timer, canvas, markResult);
            return;
        }
        world.Chase.MouseMoveResult = StepRobot(world, canvas, static_cast<std::uint8_t>(world.Robots.MouseX),
                                                static_cast<std::uint8_t>(world.Robots.MouseY), *mouseAction);
    }

    // Found after the mouse's own step: no message, no further redraw.
    if (Caught(world)) {
        world.Chase.CatMoveResult = MoveCat(world, canvas, actCaught);
        StopChase(world, timer, canvas);
    }

    if (!OnItsCell(world, world.Robots.CatX, world.Robots.CatY, Robot::Cat))
        return;
    std::uint8_t action;
    if (!options.SmartCat) {
        RandomWalk(world.Chase.CatDir, world.Chase.CatMoveResult, random);
        action = world.Chase.CatDir;
    } else if (const std::optional<std::uint8_t> played = world.Lesson.game ? GameCatAction(world) : std::nullopt) {
        action = *played;
    } else {
        action = SmartCatAction(world, options, random);
    }
    // The lesson world's floor reaches the cat as in training: it may turn a
    // move to a side. The plain world draws nothing.
    const LessonWorld& lesson = world.Lesson;
    const int moves = MovesOf(lesson);
    action = std::uint8_t(SlipDirection(action, lesson.slip, DrawStep(action, lesson.slip, random, moves), moves));
    const int fromX = world.Robots.CatX, fromY = world.Robots.CatY;
    world.Chase.CatMoveResult = MoveCatByAction(world, canvas, action, moves);
    if (IsMoveAction(action, moves) && world.Chase.CatMoveResult != moveCaught && InGrid(fromX, 1)) {
        // A stochastic wind's gust is drawn, as in training, after the move's own draws.
        const int wind = lesson.wind[std::size_t(fromX)];
        PushByTheWind(world, canvas, wind + (lesson.windNoise && wind > 0 ? GustOf(random.Random()) : 0));
    }
    if (world.Chase.CatMoveResult != moveCaught)
        MeetTheCell(world, ui, timer, canvas, fromX, fromY);
}
