// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/NewMaze.h"

#include <optional>
#include <string>

#include "commands/BoardCommands.h"
#include "learn/GameBoard.h"
#include "learn/TableReset.h"
#include "model/Conversions.h"
#include "model/EditSession.h"
#include "model/Grid.h"
#include "model/World.h"

namespace {

struct NewAnswers {
    std::int32_t width = 0, height = 0, cellSize = 0;
};

// nullopt on Cancel; an answer that is not an integer throws EConvertError.
// InputText keeps the latest answer, a bad one included.
std::optional<std::int32_t> AskInteger(EditSession& session, UserInterface& ui, const char* title, const char* prompt,
                                       const char* defaultText)
{
    const auto answer = ui.InputBox(title, prompt, defaultText);
    if (!answer)
        return std::nullopt;
    session.InputText = *answer;
    return StrToInt(*answer);
}

std::string TooManyCellsText(std::int32_t width, std::int32_t height)
{
    return "A maze holds at most " + std::to_string(MaxStates) + " cells; " + std::to_string(width) + " x " +
           std::to_string(height) + " has " + std::to_string(width * height) + ". Enter a smaller height.";
}

std::string CellSizeRangeText()
{
    return "The cell size is a whole number from " + std::to_string(MinCellSize) + " to " +
           std::to_string(MaxCellSize) + ". Enter it again.";
}

// All three answers, each refused until it is one the maze can hold.
std::optional<NewAnswers> AskNewMaze(EditSession& session, UserInterface& ui, Canvas& canvas)
{
    NewAnswers a;
    for (;;) {
        canvas.Erase();
        ui.SetStatusText("Creating an Mazora");
        const auto width = AskInteger(session, ui, "Enter value <= 70 ", "X grid size", "35");
        if (!width)
            return std::nullopt;
        if (*width >= 1 && *width <= MaxNewSide) {
            a.width = *width;
            break;
        }
    }
    for (;;) {
        const auto height = AskInteger(session, ui, "Enter value <= 70", "Y grid size", "27");
        if (!height)
            return std::nullopt;
        std::optional<std::int32_t> cellSize;
        for (;;) {
            cellSize = AskInteger(session, ui, "Enter value > 7", "Cell size", "20");
            if (!cellSize)
                return std::nullopt;
            if (*cellSize >= MinCellSize && *cellSize <= MaxCellSize)
                break;
            // The box's title asks for more than 7; this says what is taken.
            ui.ShowMessage(CellSizeRangeText());
        }

        if (*height < 1 || *height > MaxNewSide)
            continue;
        if (a.width * *height > MaxStates) {
            // Every cell needs its own table row.
            ui.ShowMessage(TooManyCellsText(a.width, *height));
            continue;
        }
        a.height = *height;
        a.cellSize = *cellSize;
        return a;
    }
}

void EmptyGrid(World& world)
{
    for (int x = 1; x <= MaxGridIndex; ++x)
        for (int y = 1; y <= MaxGridIndex; ++y) {
            world.Maze.Cells[x][y] = cellEmpty;
            world.RobotCells.On[std::size_t(x)][std::size_t(y)] = Robot::None;
        }
}

} // namespace

void NewMaze(World& world, EditSession& session, UserInterface& ui, RandomSource& random, Canvas& canvas)
{
    const std::string statusBefore = ui.StatusText();
    std::optional<NewAnswers> answers;
    try {
        answers = AskNewMaze(session, ui, canvas);
    } catch (...) {
        // The boxes wiped the board; the maze it showed is still there.
        DrawBoard(world, canvas);
        throw;
    }
    if (!answers) {
        // "Creating an Mazora" would stay beside the maze that was kept.
        DrawBoard(world, canvas);
        ui.SetStatusText(statusBefore);
        return;
    }

    // A game world keeps its game: a board it cannot hold is refused whole.
    if (world.Lesson.game &&
        std::int64_t(answers->width - 2) * std::int64_t(answers->height - 2) > std::int64_t(MaxGameCells)) {
        DrawBoard(world, canvas);
        ui.SetStatusText(statusBefore);
        ui.ShowMessage(GameBoundText());
        return;
    }

    Terrain& maze = world.Maze;
    EmptyGrid(world);
    maze.XSize = answers->width;
    maze.YSize = answers->height;
    maze.CellSize = static_cast<std::uint8_t>(answers->cellSize);
    for (int y = 1; y <= maze.YSize; ++y)
        maze.Cells[1][y] = cellWall;
    for (int x = 1; x <= maze.XSize; ++x)
        maze.Cells[x][1] = cellWall;
    for (int y = 1; y <= maze.YSize; ++y)
        maze.Cells[maze.XSize][y] = cellWall;
    for (int x = 1; x <= maze.XSize; ++x)
        maze.Cells[x][maze.YSize] = cellWall;

    world.BoardWidth = maze.CellSize * maze.XSize;
    world.BoardHeight = maze.CellSize * maze.YSize;
    // A running chase goes on painting the previous board while the boxes are
    // open; the new board, which may be smaller, goes onto a clean one.
    canvas.Erase();
    DrawBoard(world, canvas);
    world.MazeReady = true;
    world.Game = GameTablesPart{};
    SeedTables(world, random, ResetChoice::Both);
}

void ClearMaze(World& world, UserInterface& ui, Canvas& canvas)
{
    if (ui.Confirm("Are you sure what to erase mazora?")) {
        ui.Inform("Mazora is clear");
        // Everything goes, the border walls and both robots included.
        EmptyGrid(world);
    }
    DrawBoard(world, canvas);
}
