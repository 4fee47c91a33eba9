// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

#include "AsciiMaze.h"
#include "model/Errors.h"
#include "model/StateNumbering.h"
#include "model/World.h"

namespace {

// Checks the numbering of a board's cells as states, row by row from 1, and the search that finds
// the robots in the grid. StateOf gives (y - 1) * XSize + x, and StateX and StateY undo it from
// the same width. The cases at a row's end matter most: on a board 35 wide, (35, 2) is state 70,
// where a plain remainder would give column 0.
struct StateCase {
    int xsize, x, y, state;
};

void PrintTo(const StateCase& c, std::ostream* os)
{
    *os << "XSize " << c.xsize << ", (" << c.x << ", " << c.y << ") is state " << c.state;
}

class StateNumberingTest : public testing::TestWithParam<StateCase> {};

TEST_P(StateNumberingTest, StateOfAndItsInverseAgree)
{
    const auto c = GetParam();
    auto maze = std::make_unique<Terrain>();
    maze->XSize = c.xsize;
    maze->YSize = 100;
    EXPECT_EQ(StateOf(*maze, c.x, c.y), c.state);
    EXPECT_EQ(StateX(*maze, c.state), c.x);
    EXPECT_EQ(StateY(*maze, c.state), c.y);
}

INSTANTIATE_TEST_SUITE_P(Sizes, StateNumberingTest,
                         testing::Values(StateCase{35, 1, 1, 1}, StateCase{35, 5, 1, 5}, StateCase{35, 2, 2, 37},
                                         StateCase{35, 35, 27, 945}, StateCase{35, 35, 2, 70}, StateCase{35, 1, 3, 71},
                                         StateCase{1, 1, 1, 1}, StateCase{1, 1, 7, 7}, StateCase{70, 70, 50, 3500},
                                         StateCase{100, 100, 35, 3500}));

TEST(StateNumbering, EveryCellOfABoardRoundTrips)
{
    auto maze = std::make_unique<Terrain>();
    for (int xs : {1, 2, 7, 35, 70, 100}) {
        maze->XSize = xs;
        // 35 rows on the widest board reach state 35 * 100 = 3500.
        for (int y = 1; y <= 35; ++y)
            for (int x = 1; x <= xs; ++x) {
                const int s = StateOf(*maze, x, y);
                ASSERT_EQ(StateX(*maze, s), x) << xs;
                ASSERT_EQ(StateY(*maze, s), y) << xs;
            }
    }
}

TEST(StateNumbering, InverseWithoutAMazeIsADivisionByZero)
{
    auto maze = std::make_unique<Terrain>();
    EXPECT_THROW(StateX(*maze, 1), EDivByZero);
    EXPECT_THROW(StateY(*maze, 1), EDivByZero);
    // Catches the base type to read the message; that StateX throws at all is checked just above.
    try {
        StateX(*maze, 5);
    } catch (const MazoraError& e) {
        EXPECT_STREQ(e.what(), "Division by zero");
    }
}

TEST(StateNumbering, OnlyCellsOfTheBoardHaveRows)
{
    auto maze = std::make_unique<Terrain>();
    maze->XSize = 4;
    maze->YSize = 3;
    // The states of a 4 by 3 board run from 1 to 12, so 0 and 13 are the nearest misses.
    EXPECT_FALSE(IsBoardState(*maze, 0));
    EXPECT_TRUE(IsBoardState(*maze, 1));
    EXPECT_TRUE(IsBoardState(*maze, 12));
    EXPECT_FALSE(IsBoardState(*maze, 13));
    EXPECT_FALSE(IsBoardState(*maze, StateOf(*maze, 1, 0))); // above the first row: -3
}

TEST(LocateRobots, LastMatchInColumnOrderWins)
{
    auto w = std::make_unique<World>();
    LoadAscii(*w, {"......", "...M..", "......", "......", "..M...", "......", "..M..."});
    // Mice at (4, 2), (3, 5), (3, 7): the largest column wins.
    EXPECT_EQ(w->Robots.MouseX, 4);
    EXPECT_EQ(w->Robots.MouseY, 2);

    // With column 4 empty, both mice stand in column 3 and the larger row wins, so rows are
    // scanned within each column.
    LoadAscii(*w, {"......", "......", "......", "......", "..M...", "......", "..M..."});
    EXPECT_EQ(w->Robots.MouseX, 3);
    EXPECT_EQ(w->Robots.MouseY, 7);
}

TEST(LocateRobots, AMissingCodeKeepsTheOldPosition)
{
    auto w = std::make_unique<World>();
    LoadAscii(*w, {"M..", "..."});
    EXPECT_EQ(w->Robots.CatX, 0);
    EXPECT_EQ(w->Robots.CatY, 0);
    // No cell of this 3 by 2 maze is at (9, 8), so finding these values afterwards shows that the
    // search left the cat's position alone.
    w->Robots.CatX = 9;
    w->Robots.CatY = 8;
    LocateRobots(*w);
    EXPECT_EQ(w->Robots.CatX, 9);
    EXPECT_EQ(w->Robots.CatY, 8);
    EXPECT_EQ(w->Robots.MouseX, 1);
    EXPECT_EQ(w->Robots.MouseY, 1);
}

} // namespace
