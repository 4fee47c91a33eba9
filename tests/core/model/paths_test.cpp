// SPDX-License-Identifier: GPL-3.0-or-later
// Walking distances on ASCII boards and the greedy cat's walk over its table.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "AsciiMaze.h"
#include "CaseNames.h"
#include "model/Paths.h"
#include "model/StateNumbering.h"
#include "model/World.h"

namespace {

struct PathCase {
    const char* name;
    std::vector<std::string> picture;
    int fromX, fromY, toX, toY;
    std::optional<int> steps;
};

void PrintTo(const PathCase& c, std::ostream* os) { *os << c.name; }

class ShortestPathTest : public testing::TestWithParam<PathCase> {};

// Walls block, the target is always enterable, nothing leaves the board.
TEST_P(ShortestPathTest, CountsTheFewestStepsAroundWalls)
{
    const PathCase& c = GetParam();
    auto w = std::make_unique<World>();
    LoadAscii(*w, c.picture);
    EXPECT_EQ(ShortestPathLength(w->Maze, c.fromX, c.fromY, c.toX, c.toY), c.steps);
}

INSTANTIATE_TEST_SUITE_P(
    Boards, ShortestPathTest,
    testing::Values(PathCase{"OpenRoom", {"#####", "#C..#", "#...#", "#..M#", "#####"}, 2, 2, 4, 4, 4},
                    PathCase{"AroundAWall", {"#######", "#C#..M#", "#.#.#.#", "#...#.#", "#######"}, 2, 2, 6, 2, 8},
                    PathCase{"WalledOff", {"######", "#C#.M#", "#.#..#", "######"}, 2, 2, 5, 2, std::nullopt},
                    // The mouse's cell walled in is still entered from its neighbour.
                    PathCase{"TargetHoldsAWall", {"#####", "#C.##", "#####"}, 2, 2, 4, 2, 2},
                    PathCase{"WalledTargetWithNoWayIn", {"######", "#C.###", "######"}, 2, 2, 5, 2, std::nullopt},
                    PathCase{"StartIsGoal", {"###", "#C#", "###"}, 2, 2, 2, 2, 0},
                    PathCase{"StartOnAWallStillWalks", {"....", "#..."}, 1, 2, 4, 2, 3},
                    // Without a border the walk still stays on the board's cells.
                    PathCase{"NoBorderEdgeToEdge", {"C..", "...", "..M"}, 1, 1, 3, 3, 4},
                    PathCase{"OneCellBoard", {"C"}, 1, 1, 1, 1, 0},
                    PathCase{"TargetOffTheBoard", {"C.."}, 1, 1, 4, 1, std::nullopt},
                    PathCase{"StartOffTheBoard", {"C.."}, 0, 1, 2, 1, std::nullopt},
                    PathCase{"FarOffTheGrid", {"C.."}, 1, 1, 101, 1, std::nullopt}),
    NameOfCase{});

// A distance map reaches exactly the cells a robot can walk to.
TEST(DistanceMap, LeavesWallsAndPocketsUnreached)
{
    auto w = std::make_unique<World>();
    LoadAscii(*w, {"#######", "#C..#.#", "#.#.###", "#######"});
    const DistanceMap map(w->Maze, 2, 2);
    EXPECT_EQ(map.At(2, 2), 0);
    EXPECT_EQ(map.At(4, 3), 3);
    EXPECT_EQ(map.At(2, 3), 1);
    EXPECT_EQ(map.At(3, 3), std::nullopt); // wall
    EXPECT_EQ(map.At(6, 2), std::nullopt); // pocket
    EXPECT_EQ(map.At(0, 0), std::nullopt); // off the board
    EXPECT_EQ(map.At(8, 2), std::nullopt);
}

// Sizes beyond the grid are held to it, so no cell beyond Cells[100][100] is read.
TEST(DistanceMap, SizesBeyondTheGridStayInsideIt)
{
    auto maze = std::make_unique<Terrain>();
    maze->XSize = 5000;
    maze->YSize = 101;
    const DistanceMap map(*maze, 100, 100);
    EXPECT_EQ(map.At(1, 1), 198);
    EXPECT_EQ(map.At(101, 100), std::nullopt);
    EXPECT_EQ(ShortestPathLength(*maze, 1, 1, 100, 100), 198);
}

// The greedy cat: each cell's table row names one action; the walk follows it.
class GreedyPathTest : public testing::Test {
protected:
    std::unique_ptr<World> w = std::make_unique<World>();

    // Makes `action` the greedy choice of cell (x, y).
    void Choose(int x, int y, int action)
    {
        double* row = w->Tables.CatTable[StateOf(w->Maze, std::uint8_t(x), std::uint8_t(y))];
        for (int a = 0; a < 5; ++a)
            row[a] = a == action ? 0.6 : 0.1;
    }
};

TEST_F(GreedyPathTest, FollowsTheTableToTheMouse)
{
    LoadAscii(*w, {"#####", "#C..#", "#..M#", "#####"});
    Choose(2, 2, actRight);
    Choose(3, 2, actDown);
    Choose(3, 3, actRight);
    EXPECT_EQ(GreedyPathLength(*w), 3);
    EXPECT_EQ(ShortestPathLength(w->Maze, w->Robots.CatX, w->Robots.CatY, w->Robots.MouseX, w->Robots.MouseY), 3);
}

TEST_F(GreedyPathTest, AWalledMouseCellIsStillReached)
{
    LoadAscii(*w, {"#####", "#C.##", "#####"});
    Choose(2, 2, actRight);
    Choose(3, 2, actRight);
    EXPECT_EQ(GreedyPathLength(*w, 2, 2, 4, 2), 2);
}

// A wall between the cat and the mouse: the step into it is a bump (the cat
// stays and never arrives), not a way through, though through the wall the
// mouse would be two steps away; the way round is four.
TEST_F(GreedyPathTest, AWallInTheWayIsBumpedNotCrossed)
{
    LoadAscii(*w, {"#####", "#C#M#", "#...#", "#####"});
    Choose(3, 2, actRight); // the wall cell's row, which only a walk through it would read
    Choose(2, 2, actRight);
    EXPECT_EQ(GreedyPathLength(*w), std::nullopt);

    Choose(2, 2, actDown);
    Choose(2, 3, actRight);
    Choose(3, 3, actRight);
    Choose(4, 3, actUp);
    EXPECT_EQ(GreedyPathLength(*w), 4);
    EXPECT_EQ(ShortestPathLength(w->Maze, w->Robots.CatX, w->Robots.CatY, w->Robots.MouseX, w->Robots.MouseY), 4);
}

struct LoopCase {
    const char* name;
    int firstAction, secondAction;
};

void PrintTo(const LoopCase& c, std::ostream* os) { *os << c.name; }

class GreedyLoopTest : public GreedyPathTest, public testing::WithParamInterface<LoopCase> {};

// A walk that can never arrive ends with no length instead of running on.
TEST_P(GreedyLoopTest, AWalkThatNeverArrivesHasNoLength)
{
    LoadAscii(*w, {"######", "#C..M#", "######"});
    Choose(2, 2, GetParam().firstAction);
    Choose(3, 2, GetParam().secondAction);
    Choose(4, 2, actRight);
    EXPECT_EQ(GreedyPathLength(*w), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Walks, GreedyLoopTest,
                         testing::Values(LoopCase{"Stop", actStop, actRight},
                                         LoopCase{"BumpIntoAWall", actUp, actRight},
                                         LoopCase{"BackAndForth", actRight, actLeft}),
                         NameOfCase{});

// Off the board the cat stays where it is, as in training: it never wanders
// into cells that are not on the board.
TEST_F(GreedyPathTest, AStepOffTheBoardKeepsTheCatInPlace)
{
    LoadAscii(*w, {"C.M"});
    Choose(1, 1, actLeft);
    EXPECT_EQ(GreedyPathLength(*w), std::nullopt);
    Choose(1, 1, actRight);
    Choose(2, 1, actRight);
    EXPECT_EQ(GreedyPathLength(*w), 2);
}

TEST_F(GreedyPathTest, WithoutRobotsOrRowsThereIsNoWalk)
{
    LoadAscii(*w, {"...", "..."}); // no robots: positions stay 0
    EXPECT_EQ(GreedyPathLength(*w), std::nullopt);
    // 100 x 36 = 3600 cells: the last row's cells have no table row.
    std::vector<std::string> big(36, std::string(100, '.'));
    LoadAscii(*w, big);
    EXPECT_EQ(GreedyPathLength(*w, 1, 36, 100, 36), std::nullopt);
    EXPECT_EQ(GreedyPathLength(*w, 5, 5, 5, 5), 0);
}

} // namespace
