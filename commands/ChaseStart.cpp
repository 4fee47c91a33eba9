#include "commands/ChaseStart.h"

#include <optional>
#include <string>

#include "commands/BoardCommands.h"
#include "model/Errors.h"
#include "model/Grid.h"
#include "model/StateNumbering.h"
#include "model/World.h"

namespace {

std::string CellName(std::int32_t x, std::int32_t y)
{
    return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

// Where the robot with 'code' stands: its position when its cell holds it,
// else the cell the board holds it on; none when it is gone.
std::optional<CellPosition> StandingAt(const World& world, std::int32_t x, std::int32_t y, std::uint8_t code)
{
    if (OnBoard(world.Maze, x, y) && world.Maze.Cells[x][y] == code)
        return CellPosition{x, y};
    return FindCode(world.Maze, code);
}

// Whether the start cell (x, y) may take a robot back: it holds 'free', or
// a robot that leaves 'free' behind when it goes.
bool MayTake(const World& world, std::int32_t x, std::int32_t y, std::uint8_t free)
{
    const std::uint8_t code = world.Maze.Cells[x][y];
    if (code == cellMouse)
        return free == cellEmpty;
    if (code == cellCat)
        return KindBeneathCat(world.Maze, world.Lesson, x, y) == free;
    return code == free;
}

} // namespace

ChaseStart TakeChaseStart(const World& world)
{
    ChaseStart start;
    start.MouseX = world.Robots.MouseX;
    start.MouseY = world.Robots.MouseY;
    start.CatX = world.Robots.CatX;
    start.CatY = world.Robots.CatY;
    if (OnBoard(world.Maze, start.CatX, start.CatY))
        start.beneathCat = KindBeneathCat(world.Maze, world.Lesson, start.CatX, start.CatY);
    return start;
}

void PutRobotsBack(World& world, const ChaseStart& start, Canvas& canvas)
{
    TMazeRecord& maze = world.Maze;
    if (!OnBoard(maze, start.MouseX, start.MouseY) || !OnBoard(maze, start.CatX, start.CatY))
        throw ERefused("The robots' places at Start are off this board");
    if (!MayTake(world, start.MouseX, start.MouseY, cellEmpty))
        throw ERefused("The mouse's start cell " + CellName(start.MouseX, start.MouseY) +
                       " is taken: clear it, or place the mouse with Build/Robot1");
    if (!MayTake(world, start.CatX, start.CatY, start.beneathCat))
        throw ERefused("The cat's start cell " + CellName(start.CatX, start.CatY) +
                       " is taken: clear it, or place the cat with Build/Robot2");

    if (const auto cat = StandingAt(world, world.Robots.CatX, world.Robots.CatY, cellCat))
        maze.Cells[cat->x][cat->y] = TakeKindBeneathCat(maze, world.Lesson, cat->x, cat->y);
    if (const auto mouse = StandingAt(world, world.Robots.MouseX, world.Robots.MouseY, cellMouse))
        maze.Cells[mouse->x][mouse->y] = cellEmpty;
    // A start cell may still hold a robot the board had twice.
    for (const auto& [x, y] : {std::pair{start.MouseX, start.MouseY}, std::pair{start.CatX, start.CatY}}) {
        std::uint8_t& cell = maze.Cells[x][y];
        if (cell == cellCat)
            cell = TakeKindBeneathCat(maze, world.Lesson, x, y);
        else if (cell == cellMouse)
            cell = cellEmpty;
    }

    maze.Cells[start.MouseX][start.MouseY] = cellMouse;
    maze.Cells[start.CatX][start.CatY] = cellCat;
    world.Lesson.beneathCat = start.beneathCat == cellEmpty ? CellBeneathCat{}
                                                            : CellBeneathCat{start.beneathCat, std::uint8_t(start.CatX),
                                                                             std::uint8_t(start.CatY)};
    world.Robots.MouseX = start.MouseX;
    world.Robots.MouseY = start.MouseY;
    world.Robots.CatX = start.CatX;
    world.Robots.CatY = start.CatY;
    world.Robots.CatStartX = start.CatX;
    world.Robots.CatStartY = start.CatY;
    DrawBoard(world, canvas);
}
