// SPDX-License-Identifier: GPL-3.0-or-later
#include "WorldAccess.h"

#include <cmath>

#include "learn/LearnerSettings.h"
#include "learn/LessonFile.h"
#include "model/Errors.h"
#include "model/Grid.h"
#include "model/RecordCells.h"
#include "model/StateNumbering.h"
#include "model/World.h"

// Carries values across the border between the core's World, whose cells, states and columns count
// from 1, and callers that count from 0, so the ones added and subtracted here belong together and
// must change together. Most functions only read, and the cells and the wind are handed out as
// copies. The table views instead point into the world itself, so whatever is written through them
// changes it at once. Arguments that do not fit are refused with ERefused before they are used as
// an index.
std::unique_ptr<World> NewWorld() { return std::make_unique<World>(); }

std::unique_ptr<World> CopyOfWorld(const World& world) { return std::make_unique<World>(world); }

// The flag alone is not enough: a world marked ready whose maze has a side of 0 still counts as
// having none.
bool HasMaze(const World& world) { return world.MazeReady && world.Maze.XSize > 0 && world.Maze.YSize > 0; }

int WorldWidth(const World& world) { return world.Maze.XSize; }

int WorldHeight(const World& world) { return world.Maze.YSize; }

int WorldStates(const World& world) { return TableRowsInUse(world); }

int WorldCellSize(const World& world) { return world.Maze.CellSize; }

// The larger of board and grid, plus one pixel: 10 columns of 20 pixels against a BoardWidth of
// 150 give max(150, 200) + 1 = 201.
int PictureWidth(const World& world) { return std::max(world.BoardWidth, world.Maze.XSize * world.Maze.CellSize) + 1; }

int PictureHeight(const World& world)
{
    return std::max(world.BoardHeight, world.Maze.YSize * world.Maze.CellSize) + 1;
}

CellCodes CellsOf(const World& world)
{
    CellCodes cells;
    cells.width = ClampSide(world.Maze.XSize);
    cells.height = ClampSide(world.Maze.YSize);
    cells.codes.reserve(std::size_t(cells.width) * std::size_t(cells.height));
    // Rows form the outer loop because the array is read row by row: with a width of 4, the cell x
    // = 3, y = 2 lands at index 1 * 4 + 2 = 6.
    for (int y = 1; y <= cells.height; ++y)
        for (int x = 1; x <= cells.width; ++x)
            cells.codes.push_back(RecordCode(world, x, y));
    return cells;
}

TableView CatTableOf(World& world)
{
    // Row 0 is skipped because states count from 1. The pointer is borrowed, so the world must
    // outlive the view.
    return TableView{&world.Tables.CatTable.W[1][0], WorldStates(world), TableColumnCount};
}

TableView MouseTableOf(World& world)
{
    return TableView{&world.Tables.MouseTable.W[1][0], WorldStates(world), TableColumnCount};
}

namespace {

std::optional<CellPlace> CellHolding(const World& world, Robot robot)
{
    // A robot that is not found stays an empty result rather than a made-up place such as (-1,
    // -1).
    const std::optional<CellPosition> found = FindRobot(world, robot);
    if (!found)
        return std::nullopt;
    return CellPlace{found->x - 1, found->y - 1};
}

} // namespace

std::optional<CellPlace> CatCell(const World& world) { return CellHolding(world, Robot::Cat); }

std::optional<CellPlace> MouseCell(const World& world) { return CellHolding(world, Robot::Mouse); }

std::vector<int> WindOf(const World& world)
{
    std::vector<int> wind;
    // Column x is read at index x, and entry 0 of the wind is passed over, so the result's element
    // 0 belongs to the leftmost column.
    for (int x = 1; x <= world.Maze.XSize; ++x)
        wind.push_back(world.Lesson.wind[std::size_t(x)]);
    return wind;
}

double SlipOf(const World& world) { return world.Lesson.slip; }

double CliffRewardOf(const World& world) { return world.Lesson.cliffReward; }

double HoleRewardOf(const World& world) { return world.Lesson.holeReward; }

const std::string& LearnerTextOf(const World& world) { return world.LearnerSpec; }
bool IsGameWorld(const World& world) { return world.Lesson.game; }
const std::string& GameLearnerTextOf(const World& world) { return world.GameLearnerSpec; }

void SetLearnerText(World& world, const std::string& spec)
{
    if (spec.empty()) {
        world.LearnerSpec.clear();
        return;
    }
    // Parsed only to test it: the world keeps the text itself, and a refusal leaves the former
    // text in place.
    const ParsedLearner parsed = ParseLearnerSpec(spec);
    if (!parsed.settings)
        throw ERefused("the learner '" + spec + "' does not read: " + parsed.error);
    world.LearnerSpec = spec;
}

int StateOfCell(const World& world, int x, int y)
{
    // Must come before the casts below: an x of 256 would become std::uint8_t(257) = 1 and pass
    // for the first column.
    if (x < 0 || y < 0 || x >= world.Maze.XSize || y >= world.Maze.YSize)
        throw ERefused("(" + std::to_string(x) + ", " + std::to_string(y) + ") is not a cell of the " +
                       std::to_string(world.Maze.XSize) + " x " + std::to_string(world.Maze.YSize) + " board");
    return StateOf(world.Maze, std::uint8_t(x + 1), std::uint8_t(y + 1)) - 1;
}

CellPlace CellOfState(const World& world, int state)
{
    if (state < 0 || state >= WorldStates(world))
        throw ERefused("state " + std::to_string(state) + " is not one of the board's 0.." +
                       std::to_string(WorldStates(world) - 1));
    return CellPlace{StateX(world.Maze, state + 1) - 1, StateY(world.Maze, state + 1) - 1};
}

void CheckTablesFinite(const World& world)
{
    const int rows = WorldStates(world);
    // The cat's table is searched first, state by state, and the state is reported as s - 1 to
    // match the numbers callers use.
    for (const auto& [owner, table] :
         {std::pair{"cat's", &world.Tables.CatTable}, {"mouse's", &world.Tables.MouseTable}})
        for (int s = 1; s <= rows; ++s)
            for (int a = 0; a < ActionCount; ++a)
                if (!std::isfinite((*table)[s][a]))
                    throw ERefused(std::string("the ") + owner +
                                   " table holds a weight that is not a finite number (state " + std::to_string(s - 1) +
                                   ", action " + std::to_string(a) + ")");
}

std::string LessonTextOf(const World& world, bool withTables) { return EncodeLesson(world, withTables); }

std::unique_ptr<World> WorldOfLessonText(const std::string& text)
{
    // Decoded before a world is made and taken into a fresh one, so a text that fails leaves no
    // half-filled world behind.
    const Lesson lesson = DecodeLesson(text);
    auto world = NewWorld();
    TakeLesson(*world, lesson);
    return world;
}
