// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/Placing.h"

#include <algorithm>
#include <string>

#include "commands/BoardCommands.h"
#include "drawing/BoardDrawing.h"
#include "model/Conversions.h"
#include "model/EditSession.h"
#include "model/Grid.h"
#include "model/RecordCells.h"
#include "model/World.h"

namespace {

void BeginPlacing(EditSession& session, UserInterface& ui, std::int32_t code, const char* what)
{
    ui.SetStatusText(std::string("Now press left mouse button over that place where should create ") + what);
    session.PlacingActive = true;
    session.PaintCode = code;
}

// The cell index a click position falls in along one axis, 0 for none.
// Index i covers the positions (i-1)*cs+1 .. i*cs, so a click on a grid line
// belongs to the cell before it; nothing at or before 0, nothing with cs 0.
// It is the last i in 1..count with |cs*i - click| < cs. The count is held to
// the grid, whatever the sizes say.
int HitIndex(std::int64_t click, int cs, std::int32_t count)
{
    const int n = ClampSide(count);
    if (cs <= 0 || click <= 0 || n == 0)
        return 0;
    const std::int64_t i = std::min<std::int64_t>((click + cs - 1) / cs, n);
    return cs * i > click - cs ? static_cast<int>(i) : 0;
}

} // namespace

std::optional<std::pair<int, int>> PlacingCell(const World& world, std::int32_t clickX, std::int32_t clickY)
{
    const Terrain& maze = world.Maze;
    const int cs = maze.CellSize;
    if (clickX >= std::int64_t(cs) * maze.XSize || clickY >= std::int64_t(cs) * maze.YSize)
        return std::nullopt;
    const int x = HitIndex(clickX, cs, maze.XSize);
    const int y = HitIndex(clickY, cs, maze.YSize);
    if (x == 0 || y == 0)
        return std::nullopt;
    return std::make_pair(x, y);
}

void StartPlacing(World& world, EditSession& session, UserInterface& ui, Canvas& canvas, PaintKind kind)
{
    switch (kind) {
    case PaintKind::Wall:
        // Walls need a board first; the robots' commands redraw and wait.
        if (!world.MazeReady) {
            ui.SetStatusText("Select New in menu File");
            return;
        }
        DrawBoard(world, canvas);
        BeginPlacing(session, ui, cellWall, "wall.");
        return;
    case PaintKind::Mouse:
        DrawBoard(world, canvas);
        if (world.MazeReady)
            BeginPlacing(session, ui, CodeOfRobot(Robot::Mouse), "Robot 1.");
        return;
    case PaintKind::Cat:
        DrawBoard(world, canvas);
        if (world.MazeReady)
            BeginPlacing(session, ui, CodeOfRobot(Robot::Cat), "Robot 2.");
        return;
    case PaintKind::Cliff:
    case PaintKind::Hole:
    case PaintKind::Reward:
        // Lesson cells, as walls, need a board first.
        if (!world.MazeReady) {
            ui.SetStatusText("Select New in menu File");
            return;
        }
        if (kind == PaintKind::Reward) {
            // One value for the cells placed until the next choice; a text
            // that is no number leaves the mode as it was.
            const std::optional<std::string> typed = ui.InputBox(
                "Reward cell",
                "Reward for entering the cell:", FloatToStr(world.Lesson.lastRewardValue, ui.DecimalSeparator()));
            if (!typed)
                return;
            world.Lesson.lastRewardValue = StrToFloat(*typed);
        }
        DrawBoard(world, canvas);
        if (kind == PaintKind::Cliff)
            BeginPlacing(session, ui, cellCliff, "cliff.");
        else if (kind == PaintKind::Hole)
            BeginPlacing(session, ui, cellHole, "hole.");
        else
            BeginPlacing(session, ui, cellReward, "reward cell.");
        return;
    }
}

const char* PlacedKindName(std::int32_t paintCode)
{
    const Robot robot = paintCode == std::uint8_t(paintCode) ? RobotOfCode(std::uint8_t(paintCode)) : Robot::None;
    if (robot != Robot::None)
        return robot == Robot::Mouse ? "Mouse" : "Cat";
    switch (paintCode) {
    case cellCliff: return "Cliff";
    case cellHole: return "Hole";
    case cellReward: return "Reward cell";
    default: return "Wall";
    }
}

void EndPlacing(World& world, EditSession& session, Canvas& canvas)
{
    DrawBoard(world, canvas);
    session.PlacingActive = false;
}

void ClickBoard(World& world, EditSession& session, UserInterface& ui, Canvas& canvas, std::int32_t clickX,
                std::int32_t clickY)
{
    session.ClickX = clickX;
    session.ClickY = clickY;
    if (!session.PlacingActive)
        return;
    // The pixel text names a wall; a robot or lesson cell keeps the text of its mode.
    if (session.PaintCode == cellWall)
        ui.SetStatusText("Wall at X= " + std::to_string(clickX) + "; Y= " + std::to_string(clickY));

    const Terrain& maze = world.Maze;
    const int cs = maze.CellSize;
    // Only right of and below the board: a click left of or above it still
    // repaints the cells.
    if (clickX >= std::int64_t(cs) * maze.XSize || clickY >= std::int64_t(cs) * maze.YSize)
        return;

    const int x = HitIndex(clickX, cs, maze.XSize);
    const int y = HitIndex(clickY, cs, maze.YSize);
    if (x != 0 && y != 0) {
        const std::uint8_t shown = RecordCode(world, x, y);
        if (shown == cellEmpty) {
            const auto code = static_cast<std::uint8_t>(session.PaintCode);
            PutRecordCode(world, x, y, code);
            if (code == cellReward)
                world.Lesson.rewardValue[std::size_t(x)][std::size_t(y)] = world.Lesson.lastRewardValue;
        } else if (shown == session.PaintCode) {
            // A cat taken off a reward cell leaves the reward cell.
            ClearShownCell(world, x, y);
        }
    }
    RepaintCells(world, canvas);
}
