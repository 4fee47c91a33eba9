// SPDX-License-Identifier: GPL-3.0-or-later
// "Without Stop" on the cat's table.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <ostream>
#include <string>

#include "AsciiMaze.h"
#include "CaseNames.h"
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
                world->Tables.CatTable[k][j] = 0.2;
    }

    void SetRow(int k, const Row& row)
    {
        for (int j = 0; j < 5; ++j)
            world->Tables.CatTable[k][j] = row[j];
    }

    void ExpectRow(int k, const Row& row, double tolerance = 0.00005)
    {
        for (int j = 0; j < 5; ++j)
            EXPECT_NEAR(world->Tables.CatTable[k][j], row[j], tolerance) << "row " << k << " column " << j;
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
    EXPECT_EQ(world->Tables.CatTable[1][5], 0.2);
    EXPECT_EQ(world->Tables.MouseTable[1][4], 0.0);
}

struct ZeroSumCase {
    const char* name;
    Row row;
    const char* message;
    Row after; // the failing row as the error leaves it
};

void PrintTo(const ZeroSumCase& c, std::ostream* os) { *os << c.name; }

class WithoutStopZeroSumTest : public WithoutStopTest, public testing::WithParamInterface<ZeroSumCase> {};

// A sum of 0 at a division of a row of weights at least zero: 0/0 is an
// invalid operation. Every Stop weight is 0 by then, the rows before are divided, and the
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
                    ZeroSumCase{"AllZero", {0, 0, 0, 0, 0}, "Invalid floating point operation", {0, 0, 0, 0, 0}}),
    NameOfCase{});

struct OtherRowCase {
    const char* name;
    Row row;
    Row after;
};

void PrintTo(const OtherRowCase& c, std::ostream* os) { *os << c.name; }

class WithoutStopOtherRowTest : public WithoutStopTest, public testing::WithParamInterface<OtherRowCase> {};

// A row with a weight below zero keeps its four moves bit for bit and puts
// Stop below the lowest of them; the rows around it keep the rescale.
TEST_P(WithoutStopOtherRowTest, KeepsTheMovesAndPutsStopBelowThem)
{
    const OtherRowCase c = GetParam();
    SetRow(3, c.row);
    WithoutStop(*world);
    ExpectRow(3, c.after, 0);
    ExpectRow(2, {0.25, 0.2353, 0.2259, 0.2195, 0});
    ExpectRow(4, {0.25, 0.2353, 0.2259, 0.2195, 0});
}

INSTANTIATE_TEST_SUITE_P(
    Rows, WithoutStopOtherRowTest,
    testing::Values(
        // Divided by its running sum, this row would end {2, 2, 0, 0, 0}.
        OtherRowCase{"OneMoveBelowZero", {4, -2, 0, 0, 0.3}, {4, -2, 0, 0, -3}},
        OtherRowCase{"StoppingWasBest", {-0.5, -0.25, -0.75, -0.4, 0.9}, {-0.5, -0.25, -0.75, -0.4, -1.75}},
        OtherRowCase{"OnlyStopBelowZero", {0.1, 0.2, 0.3, 0.4, -5}, {0.1, 0.2, 0.3, 0.4, 0.1 - 1.0}},
        OtherRowCase{"AllBelowZero", {-1e-3, -2e-3, -3e-3, -4e-3, -1e-3}, {-1e-3, -2e-3, -3e-3, -4e-3, -4e-3 - 1.0}},
        OtherRowCase{"HugeWeights", {-1e300, 5, 5, 5, 1}, {-1e300, 5, 5, 5, std::nextafter(-1e300, -2e300)}},
        OtherRowCase{"LowestDouble",
                     {-1.7976931348623157e308, 0, 0, 0, 0},
                     {-1.7976931348623157e308, 0, 0, 0, -1.7976931348623157e308}}),
    NameOfCase{});

TEST(WithoutStop, NoMazeChangesNothing)
{
    auto world = std::make_unique<World>();
    world->Tables.CatTable[1][4] = 0.5;
    WithoutStop(*world);
    EXPECT_EQ(world->Tables.CatTable[1][4], 0.5);
}

} // namespace
