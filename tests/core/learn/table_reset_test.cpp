// SPDX-License-Identifier: GPL-3.0-or-later
// "OK" of "Reset Q table", and the seeding New shares with it.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

#include "AsciiMaze.h"
#include "ScriptedRandom.h"
#include "learn/TableReset.h"
#include "model/World.h"

namespace {

double RowSum(const double* row) { return row[0] + row[1] + row[2] + row[3] + row[4]; }

bool AllAt(const double* row, double value)
{
    for (int j = 0; j < ActionCount; ++j)
        if (row[j] != value)
            return false;
    return true;
}

struct ResetCase {
    ResetChoice choice;
    bool catSeeded, mouseSeeded;
};

void PrintTo(const ResetCase& c, std::ostream* os)
{
    *os << (c.choice == ResetChoice::Cat ? "Cat" : c.choice == ResetChoice::Mouse ? "Mouse" : "Both");
}

class ResetTablesTest : public testing::TestWithParam<ResetCase> {
protected:
    void SetUp() override
    {
        LoadAscii(*world, {"C...", "....", "...M"}); // twelve rows
        for (int k = 0; k < TableRowCount; ++k)
            for (int j = 0; j < TableColumnCount; ++j)
                world->Tables.CatTable[k][j] = world->Tables.MouseTable[k][j] = 7.0;
    }

    std::unique_ptr<World> world = std::make_unique<World>();
    Xoshiro256 random{5};
};

// A seeded row sums to at least 1 in steps of 0.01; the table not chosen, row
// 0, entry 5 and the rows above N are untouched.
TEST_P(ResetTablesTest, SeedsTheChosenTablesAndNothingOutsideRowsOneToN)
{
    const ResetCase c = GetParam();
    SeedTables(*world, random, c.choice);
    for (int k = 1; k <= 12; ++k) {
        for (const auto& [table, seeded] :
             {std::pair{&world->Tables.CatTable, c.catSeeded}, std::pair{&world->Tables.MouseTable, c.mouseSeeded}}) {
            const double* row = (*table)[k];
            if (seeded) {
                EXPECT_GE(RowSum(row), 1.0) << k;
                EXPECT_LT(RowSum(row), 1.005) << k;
                for (int j = 0; j < ActionCount; ++j)
                    EXPECT_GE(row[j], 0.01) << k;
            } else {
                EXPECT_TRUE(AllAt(row, 7.0)) << k;
            }
            EXPECT_EQ(row[5], 7.0);
        }
    }
    for (int k : {0, 13, 3500}) {
        EXPECT_TRUE(AllAt(world->Tables.CatTable[k], 7.0)) << k;
        EXPECT_TRUE(AllAt(world->Tables.MouseTable[k], 7.0)) << k;
    }
}

INSTANTIATE_TEST_SUITE_P(Choices, ResetTablesTest,
                         testing::Values(ResetCase{ResetChoice::Cat, true, false},
                                         ResetCase{ResetChoice::Mouse, false, true},
                                         ResetCase{ResetChoice::Both, true, true}));

// "Both" draws twice a pass, the cat's column first, until the cat's row is
// full: 95 passes, whatever the mouse's row holds.
TEST(SeedTables, BothDrawsTheCatsColumnFirstAndTheCatsRowGoverns)
{
    auto world = std::make_unique<World>();
    LoadAscii(*world, {"C"});
    ScriptedRandom random;
    for (int pass = 0; pass < 95; ++pass) {
        random.integers.push_back(0);
        random.integers.push_back(3);
    }
    SeedTables(*world, random, ResetChoice::Both);
    EXPECT_EQ(random.draws.size(), 190u);
    EXPECT_EQ(random.draws.front(), "i5");
    EXPECT_NEAR(world->Tables.CatTable[1][0], 0.96, 1e-9);
    EXPECT_NEAR(world->Tables.MouseTable[1][3], 0.96, 1e-9);
    EXPECT_EQ(world->Tables.CatTable[1][3], 0.01);
    EXPECT_EQ(world->Tables.MouseTable[1][0], 0.01);
}

// With no cells (or a board beyond the tables) no row outside 1..3500 is touched.
TEST(SeedTables, NoMazeChangesNothingAndABigBoardStopsAtRow3500)
{
    auto world = std::make_unique<World>();
    ScriptedRandom random;
    world->Tables.CatTable[1][0] = 7.0;
    SeedTables(*world, random, ResetChoice::Both);
    EXPECT_EQ(world->Tables.CatTable[1][0], 7.0);
    EXPECT_TRUE(random.draws.empty());

    world->Maze.XSize = 70;
    world->Maze.YSize = 70;
    Xoshiro256 xoshiro{1};
    SeedTables(*world, xoshiro, ResetChoice::Cat);
    EXPECT_GE(RowSum(world->Tables.CatTable[3500]), 1.0);
}

} // namespace
