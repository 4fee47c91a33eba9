// SPDX-License-Identifier: GPL-3.0-or-later
#include "BenchMazes.h"

#include <stdexcept>

#include "commands/NewMaze.h"
#include "model/EditSession.h"
#include "model/RandomSource.h"
#include "model/RecordCells.h"

QuietUi::QuietUi(std::vector<std::string> answers) : answers_(answers.begin(), answers.end()) {}

std::optional<std::string> QuietUi::InputBox(const std::string&, const std::string&, const std::string&)
{
    if (answers_.empty())
        return std::nullopt;
    std::string a = answers_.front();
    answers_.pop_front();
    return a;
}

BoardImage::BoardImage(int width, int height)
    : pixels(std::size_t(width) * std::size_t(height), 0xFFFFFFFFu),
      canvas(pixels.data(), width, height, width, clWhite)
{
}

namespace {

// File/New with the given answers: border walls, CellSize, board size, the
// working copy and both tables seeded as "Both".
std::unique_ptr<World> NewMaze(int width, int height)
{
    auto world = std::make_unique<World>();
    world->Maze.CellSize = 20;
    QuietUi ui({std::to_string(width), std::to_string(height), "20"});
    Xoshiro256 random(kTableSeed);
    BoardImage image(width * 20 + 1, height * 20 + 1);
    EditSession session;
    NewMaze(*world, session, ui, random, image.canvas);
    if (world->Maze.XSize != width || world->Maze.YSize != height)
        throw std::runtime_error("File/New did not build the benchmark maze");
    return world;
}

} // namespace

std::unique_ptr<World> BlankMaze(int width, int height) { return NewMaze(width, height); }

void Put(World& world, int x, int y, std::uint8_t code) { PutRecordCode(world, x, y, code); }

void Put(World& world, int x, int y, Robot robot) { PutRecordCode(world, x, y, CodeOfRobot(robot)); }

void WallRow(World& world, int y, int x1, int x2)
{
    for (int x = x1; x <= x2; ++x)
        world.Maze.Cells[x][y] = cellWall;
}

void WallColumn(World& world, int x, int y1, int y2)
{
    for (int y = y1; y <= y2; ++y)
        world.Maze.Cells[x][y] = cellWall;
}

std::unique_ptr<World> DefaultMaze()
{
    auto world = NewMaze(35, 27);
    WallRow(*world, 8, 2, 22);
    WallColumn(*world, 28, 2, 18);
    WallRow(*world, 18, 10, 28);
    WallColumn(*world, 14, 19, 24);
    WallRow(*world, 22, 20, 34);
    Put(*world, 3, 3, Robot::Cat);
    Put(*world, 33, 25, Robot::Mouse);
    return world;
}

std::unique_ptr<World> SerpentineMaze()
{
    // Inside the border, the odd columns 3, 5, ..., 69 are walls with one gap
    // each, at the bottom and the top in turn; the corridor runs down column
    // 2, up column 4, and so on to column 68: 34 runs of 48 cells.
    auto world = NewMaze(70, 50);
    for (int x = 3; x <= 69; x += 2) {
        const bool gapBelow = (x / 2) % 2 == 1;
        if (x == 69)
            WallColumn(*world, x, 2, 49); // the last run ends at the border
        else if (gapBelow)
            WallColumn(*world, x, 2, 48);
        else
            WallColumn(*world, x, 3, 49);
    }
    Put(*world, 2, 2, Robot::Cat);
    Put(*world, 68, 2, Robot::Mouse);
    return world;
}

std::unique_ptr<World> SplitMaze()
{
    auto world = NewMaze(70, 50);
    WallColumn(*world, 35, 2, 49);
    WallRow(*world, 15, 4, 25);
    WallRow(*world, 35, 45, 66);
    WallColumn(*world, 12, 25, 45);
    WallColumn(*world, 55, 5, 25);
    Put(*world, 10, 10, Robot::Cat);
    Put(*world, 60, 40, Robot::Mouse);
    return world;
}
