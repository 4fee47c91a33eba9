// "Without Stop" on the cat's table.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "AsciiMaze.h"
#include "learn/WithoutStop.h"
#include "model/Errors.h"
#include "model/World.h"

namespace {

using Row = std::array<double, 5>;

class WithoutStopTest : public testing::Test {
protected:
    void SetUp() override
    {
        LoadAscii(*world, {"C..", "..M"}); // six rows
        for (int k = 0; k < TableRowCount; ++k)
            for (int j = 0; j < TableColumnCount; ++j)
                world->CatTable[k][j] = 0.2;
    }

    void SetRow(int k, const Row& row)
    {
        for (int j = 0; j < 5; ++j)
            world->CatTable[k][j] = row[j];
    }

    void ExpectRow(int k, const Row& row, double tolerance = 0.00005)
    {
        for (int j = 0; j < 5; ++j)
            EXPECT_NEAR(world->CatTable[k][j], row[j], tolerance) << "row " << k << " column " << j;
    }

    std::unique_ptr<World> world = std::make_unique<World>();
};

// Each column is divided by the row's sum as it stands then: five 0.2 end
// 0.25, 0.2353, 0.2259, 0.2195, 0; a row whose four sum to 1 keeps them.
TEST_F(WithoutStopTest, DividesByTheRunningSum)
{
    SetRow(2, {0.25, 0.25, 0.25, 0.25, 0.5});
    WithoutStop(*world);
    ExpectRow(1, {0.25, 0.2353, 0.2259, 0.2195, 0});
    ExpectRow(2, {0.25, 0.25, 0.25, 0.25, 0}, 0);
    ExpectRow(6, {0.25, 0.2353, 0.2259, 0.2195, 0});
    ExpectRow(0, {0.2, 0.2, 0.2, 0.2, 0.2}, 0);
    ExpectRow(7, {0.2, 0.2, 0.2, 0.2, 0.2}, 0);
    EXPECT_EQ(world->CatTable[1][5], 0.2);
    EXPECT_EQ(world->MouseTable[1][4], 0.0);
}

struct ZeroSumCase {
    const char* name;
    Row row;
    const char* message;
    Row after; // the failing row as the error leaves it
};

class WithoutStopZeroSumTest : public WithoutStopTest, public testing::WithParamInterface<ZeroSumCase> {};

// A sum of 0 at a division: 0/0 is an invalid operation, x/0 a division by
// zero. Every Stop weight is 0 by then, the rows before are divided, and the
// failing row keeps the columns divided so far.
TEST_P(WithoutStopZeroSumTest, StopsWithTheErrorKeepingWhatWasDone)
{
    const ZeroSumCase c = GetParam();
    SetRow(3, c.row);
    try {
        WithoutStop(*world);
        ADD_FAILURE() << "no error";
    } catch (const MazoraError& e) {
        EXPECT_EQ(std::string(e.what()), c.message);
    }
    ExpectRow(2, {0.25, 0.2353, 0.2259, 0.2195, 0});
    ExpectRow(3, c.after, 0);
    ExpectRow(4, {0.2, 0.2, 0.2, 0.2, 0}, 0);
    ExpectRow(6, {0.2, 0.2, 0.2, 0.2, 0}, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, WithoutStopZeroSumTest,
    testing::Values(ZeroSumCase{"ZeroWeight", {0, 0, 0, 0, 0.7}, "Invalid floating point operation", {0, 0, 0, 0, 0}},
                    // 4 / 2 = 2, then the sum 2 - 2 is 0 under a weight of -2.
                    ZeroSumCase{"NonZeroWeight",
                                {4, -2, 0, 0, 0.3},
                                "Floating point division by zero",
                                {2, -2, 0, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WithoutStop, NoMazeChangesNothing)
{
    auto world = std::make_unique<World>();
    world->CatTable[1][4] = 0.5;
    WithoutStop(*world);
    EXPECT_EQ(world->CatTable[1][4], 0.5);
}

} // namespace
