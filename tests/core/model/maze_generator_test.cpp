// SPDX-License-Identifier: GPL-3.0-or-later
// The random maze: border, reachability, loops, robots, and nothing beyond the board.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "AsciiMaze.h"
#include "FileBytes.h"
#include "RobotCells.h"
#include "ScriptedRandom.h"
#include "model/Errors.h"
#include "model/MazeFile.h"
#include "model/MazeGenerator.h"
#include "model/Paths.h"
#include "model/RecordCells.h"
#include "model/World.h"

namespace {

struct PlacedRobot {
    int x, y;
    std::uint8_t code;
};

struct GeneratorCase {
    int xs, ys;
    std::uint64_t seed;
    std::vector<PlacedRobot> robots;
};

void PrintTo(const GeneratorCase& c, std::ostream* os)
{
    *os << c.xs << " x " << c.ys << ", seed " << c.seed << ", " << c.robots.size() << " robots";
}

std::string Name(const GeneratorCase& c)
{
    return std::to_string(c.xs) + "x" + std::to_string(c.ys) + "_seed" + std::to_string(c.seed);
}

bool IsBorder(const TMazeRecord& m, int x, int y) { return x == 1 || y == 1 || x == m.XSize || y == m.YSize; }

// Fills the whole grid, board and beyond, with a pattern the generator must
// leave alone outside the board and overwrite inside it.
std::unique_ptr<World> BoardFor(const GeneratorCase& c)
{
    auto w = std::make_unique<World>();
    w->Maze.XSize = c.xs;
    w->Maze.YSize = c.ys;
    w->Maze.CellSize = 7;
    for (int x = 0; x < GridSize; ++x)
        for (int y = 0; y < GridSize; ++y)
            PutCode(*w, x, y, std::uint8_t((x * 7 + y * 3) % 6));
    for (int x = 1; x <= c.xs; ++x)
        for (int y = 1; y <= c.ys; ++y)
            if (CodeAt(*w, x, y) == cellMouse || CodeAt(*w, x, y) == cellCat)
                PutCode(*w, x, y, cellEmpty);
    for (const PlacedRobot& r : c.robots)
        PutCode(*w, r.x, r.y, r.code);
    return w;
}

// A robot in a corner of the border can only be joined through a border
// cell beside it; every other border cell stays wall.
bool BesideBorderRobot(const GeneratorCase& c, int x, int y)
{
    for (const PlacedRobot& r : c.robots) {
        const bool corner = (r.x == 1 || r.x == c.xs) && (r.y == 1 || r.y == c.ys);
        if (corner && std::abs(r.x - x) + std::abs(r.y - y) == 1)
            return true;
    }
    return false;
}

class MazeGeneratorTest : public testing::TestWithParam<GeneratorCase> {};

// The generated board: a closed border, codes 0 and 1 only around the robots,
// and one connected walk through all empty cells and robots.
TEST_P(MazeGeneratorTest, EveryEmptyCellAndRobotIsReachableFromEveryOther)
{
    const GeneratorCase& c = GetParam();
    auto w = BoardFor(c);
    auto before = MazeRecordOf(*w);
    Xoshiro256 random(c.seed);
    GenerateMaze(*w, random);
    const auto after = MazeRecordOf(*w);
    const TMazeRecord& m = *after;

    EXPECT_EQ(m.XSize, c.xs);
    EXPECT_EQ(m.YSize, c.ys);
    EXPECT_EQ(m.CellSize, 7);
    int openX = 0, openY = 0, open = 0;
    for (int x = 0; x < GridSize; ++x)
        for (int y = 0; y < GridSize; ++y) {
            const bool onBoard = x >= 1 && y >= 1 && x <= c.xs && y <= c.ys;
            if (!onBoard) {
                ASSERT_EQ(m.Cells[x][y], before->Cells[x][y]) << "off the board at " << x << "," << y;
                continue;
            }
            const std::uint8_t code = m.Cells[x][y];
            const bool robot = code == cellMouse || code == cellCat;
            if (robot) {
                ASSERT_EQ(code, before->Cells[x][y]) << "robot at " << x << "," << y;
            } else {
                ASSERT_TRUE(code == cellEmpty || code == cellWall) << int(code) << " at " << x << "," << y;
            }
            if (IsBorder(m, x, y) && !robot && !BesideBorderRobot(c, x, y)) {
                ASSERT_EQ(code, cellWall) << "border at " << x << "," << y;
            }
            if (code != cellWall) {
                ++open;
                openX = x;
                openY = y;
            }
        }
    for (const PlacedRobot& r : c.robots)
        EXPECT_EQ(m.Cells[r.x][r.y], r.code);
    if (c.xs < 3 || c.ys < 3)
        return; // no inside: nothing but robots and walls, checked above

    ASSERT_GT(open, 0);
    const DistanceMap map(TerrainOf(m), openX, openY);
    for (int x = 1; x <= c.xs; ++x)
        for (int y = 1; y <= c.ys; ++y)
            if (m.Cells[x][y] != cellWall) {
                ASSERT_TRUE(map.At(x, y).has_value()) << "unreached " << x << "," << y << " in " << Name(c);
            }

    // A tree over the open cells has open-1 adjacencies; loops add more.
    int adjacencies = 0;
    for (int x = 1; x <= c.xs; ++x)
        for (int y = 1; y <= c.ys; ++y) {
            if (m.Cells[x][y] == cellWall)
                continue;
            adjacencies += x < c.xs && m.Cells[x + 1][y] != cellWall;
            adjacencies += y < c.ys && m.Cells[x][y + 1] != cellWall;
        }
    if (c.xs >= 20 && c.ys >= 20) {
        EXPECT_GT(adjacencies, open - 1 + 5) << "too few loops in " << Name(c);
    }
    // No wide-open rooms: a perfect maze with a few walls out never has a 2 x 2 block.
    for (int x = 1; x < c.xs; ++x)
        for (int y = 1; y < c.ys; ++y) {
            const bool block = m.Cells[x][y] == cellEmpty && m.Cells[x + 1][y] == cellEmpty &&
                               m.Cells[x][y + 1] == cellEmpty && m.Cells[x + 1][y + 1] == cellEmpty;
            EXPECT_FALSE(block) << "open 2x2 block at " << x << "," << y << " in " << Name(c);
        }
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, MazeGeneratorTest,
    testing::Values(GeneratorCase{35, 27, 1, {{2, 2, cellCat}, {34, 26, cellMouse}}},
                    GeneratorCase{35, 27, 2, {{3, 3, cellCat}, {17, 13, cellMouse}}}, // robots on wall positions
                    GeneratorCase{
                        70, 50, 3, {{69, 49, cellCat}, {5, 5, cellMouse}}}, // even sizes, robot in the spare corner
                    GeneratorCase{70, 50, 4, {}}, GeneratorCase{100, 35, 5, {{50, 20, cellCat}, {99, 34, cellMouse}}},
                    GeneratorCase{100, 35, 6, {}},
                    GeneratorCase{100, 100, 7, {{100, 100, cellMouse}}},             // a robot in the border's corner
                    GeneratorCase{36, 28, 8, {{1, 9, cellCat}, {36, 1, cellMouse}}}, // robots on the border
                    GeneratorCase{4, 4, 9, {{3, 3, cellCat}}}, GeneratorCase{3, 5, 10, {}},
                    GeneratorCase{3, 3, 11, {{2, 2, cellCat}}}, GeneratorCase{5, 3, 12, {{1, 1, cellMouse}}},
                    GeneratorCase{2, 2, 13, {{1, 1, cellMouse}, {2, 2, cellCat}}}, GeneratorCase{1, 1, 14, {}},
                    GeneratorCase{1, 1, 15, {{1, 1, cellCat}}}, GeneratorCase{1, 100, 16, {{1, 50, cellMouse}}},
                    GeneratorCase{100, 2, 17, {}}),
    [](const testing::TestParamInfo<GeneratorCase>& info) { return Name(info.param); });

// A robot on the border joins the maze through the fewest cells: beside a
// corridor nothing is opened, in a corner one border cell is.
TEST(MazeGenerator, RobotsOnTheBorderAreJoinedThroughTheFewestCells)
{
    auto w = std::make_unique<World>();
    LoadAscii(*w, {"#########", "C.......#", "#.......#", "#.......#", "#.......M"});
    Xoshiro256 random(3);
    GenerateMaze(*w, random);
    const auto rows = AsciiOf(*w);
    EXPECT_EQ(rows[0], "#########");
    EXPECT_EQ(rows[1].substr(0, 2), "C."); // (2, 2) is a corridor cell
    EXPECT_EQ(rows[2][0], '#');
    EXPECT_EQ(rows[3][0], '#');
    const bool besideLeft = rows[4][7] == '.', besideUp = rows[3][8] == '.';
    EXPECT_NE(besideLeft, besideUp) << "exactly one border cell beside the mouse is opened";
    EXPECT_EQ(rows[4].substr(0, 7), "#######");
    EXPECT_EQ(rows[1][8], '#');
    EXPECT_EQ(rows[2][8], '#');
    const DistanceMap map(w->Maze, 1, 2);
    EXPECT_TRUE(map.At(9, 5).has_value());
}

// The same seed gives the same maze; another seed another one.
TEST(MazeGenerator, TheMazeDependsOnlyOnTheRandomNumbers)
{
    auto a = std::make_unique<World>();
    auto b = std::make_unique<World>();
    auto c = std::make_unique<World>();
    for (World* w : {a.get(), b.get(), c.get()}) {
        w->Maze.XSize = 35;
        w->Maze.YSize = 27;
    }
    Xoshiro256 r1(42), r2(42), r3(43);
    GenerateMaze(*a, r1);
    GenerateMaze(*b, r2);
    GenerateMaze(*c, r3);
    EXPECT_EQ(AsciiOf(*a), AsciiOf(*b));
    EXPECT_NE(AsciiOf(*a), AsciiOf(*c));
}

// No loop share: a perfect maze, exactly one way between any two cells.
TEST(MazeGenerator, WithoutLoopsTheMazeIsATree)
{
    auto w = std::make_unique<World>();
    w->Maze.XSize = 21;
    w->Maze.YSize = 15;
    Xoshiro256 random(5);
    GenerateMaze(*w, random, 0);
    int open = 0, adjacencies = 0;
    for (int x = 1; x <= 21; ++x)
        for (int y = 1; y <= 15; ++y) {
            if (CodeAt(*w, x, y) == cellWall)
                continue;
            ++open;
            adjacencies += x < 21 && CodeAt(*w, x + 1, y) != cellWall;
            adjacencies += y < 15 && CodeAt(*w, x, y + 1) != cellWall;
        }
    EXPECT_EQ(open, 10 * 7 + 10 * 7 - 1); // 70 corridor cells and the 69 openings joining them
    EXPECT_EQ(adjacencies, open - 1);
}

// A board with no cells is refused and the record stays as it was.
TEST(MazeGenerator, ABoardWithoutCellsIsRefusedUntouched)
{
    for (const auto& size : std::vector<std::pair<int, int>>{{0, 0}, {0, 5}, {5, 0}, {-3, 4}, {101, 5}, {5, 101}}) {
        auto maze = std::make_unique<TMazeRecord>();
        maze->XSize = size.first;
        maze->YSize = size.second;
        std::memset(maze->Cells, 4, sizeof maze->Cells);
        auto before = std::make_unique<TMazeRecord>(*maze);
        ScriptedRandom random; // strict: any draw would throw a logic error
        EXPECT_THROW(GenerateMazeRecord(*maze, random), ERefused) << size.first << "x" << size.second;
        EXPECT_TRUE(SameBytes(*maze, *before));
        EXPECT_TRUE(random.draws.empty());
    }
}

} // namespace
