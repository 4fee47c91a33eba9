// SPDX-License-Identifier: GPL-3.0-or-later
// The table grid: FormatTableValue, "Show" and "Update".
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "AsciiMaze.h"
#include "learn/TableGrid.h"
#include "model/Errors.h"
#include "model/World.h"

namespace {

struct FormatCase {
    double value;
    const char* text;
};

void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.value << " as \"" << c.text << "\""; }

class FormatTableValueTest : public testing::TestWithParam<FormatCase> {};

// Fixed point, four decimals, no grouping, ',' whatever the locale.
TEST_P(FormatTableValueTest, WritesFourDecimalsWithAComma)
{
    EXPECT_EQ(FormatTableValue(4, GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Values, FormatTableValueTest,
                         testing::Values(FormatCase{0.012345, "0,0123"}, FormatCase{2, "2,0000"},
                                         FormatCase{-0.25, "-0,2500"}, FormatCase{0.01, "0,0100"},
                                         FormatCase{-0.5, "-0,5000"}, FormatCase{1, "1,0000"},
                                         FormatCase{1234567.25, "1234567,2500"}, FormatCase{0.00006, "0,0001"},
                                         FormatCase{-0.0, "0,0000"}, FormatCase{1e20, "100000000000000000000,0000"}));

// A 2 x 2 maze (four rows) with every weight of both tables set apart.
class TableGridTest : public testing::Test {
protected:
    void SetUp() override
    {
        LoadAscii(*world, {"C.", ".M"});
        for (int k = 0; k < TableRowCount; ++k)
            for (int j = 0; j < TableColumnCount; ++j) {
                world->Tables.CatTable[k][j] = 10 * k + j + 0.5;
                world->Tables.MouseTable[k][j] = -(10 * k + j + 0.5);
            }
    }

    // Grid rows 1..4 all holding 'text'.
    void FillGrid(const std::string& text)
    {
        grid.SetRowCount(5);
        for (int k = 1; k <= 4; ++k)
            for (int c = 1; c <= 5; ++c)
                grid.SetCell(c, k, text);
    }

    std::unique_ptr<World> world = std::make_unique<World>();
    TableGrid grid;
};

TEST_F(TableGridTest, ShowWritesHeaderRowNumbersAndTheChosenTable)
{
    LoadAscii(*world, {"....", "....", "...."}); // 4 x 3: twelve rows
    world->Tables.CatTable[12][4] = 0.012345;
    FillTableGrid(*world, grid, ShownTable::Cat);
    EXPECT_EQ(grid.RowCount(), 13);
    const char* const header[] = {"Down", "Left", "Up", "Right", "Stop"};
    for (int c = 1; c <= 5; ++c)
        EXPECT_EQ(grid.Cell(c, 0), header[c - 1]);
    for (int k = 1; k <= 12; ++k)
        EXPECT_EQ(grid.Cell(0, k), std::to_string(k));
    EXPECT_EQ(grid.Cell(1, 1), "10,5000");
    EXPECT_EQ(grid.Cell(4, 3), "33,5000");
    EXPECT_EQ(grid.Cell(5, 12), "0,0123");

    FillTableGrid(*world, grid, ShownTable::Mouse);
    EXPECT_EQ(grid.Cell(1, 1), "-10,5000");
}

// With no cells the grid keeps two rows, and row 1 keeps what it held.
TEST_F(TableGridTest, ShowWithoutAMazeKeepsTwoRowsAndTheStaleRowOne)
{
    FillTableGrid(*world, grid, ShownTable::Cat);
    *world = World{};
    grid.SetCell(3, 1, "edited");
    FillTableGrid(*world, grid, ShownTable::Cat);
    EXPECT_EQ(grid.RowCount(), 2);
    EXPECT_EQ(grid.Cell(1, 0), "Down");
    EXPECT_EQ(grid.Cell(0, 1), "1");
    EXPECT_EQ(grid.Cell(1, 1), "10,5000");
    EXPECT_EQ(grid.Cell(3, 1), "edited");
}

// "Show" then "Update" stores the weights back rounded to four decimals;
// row 0, entry 5 and the rows above N stay as they were.
TEST_F(TableGridTest, UpdateAfterShowStoresTheShownWeightsBack)
{
    world->Tables.CatTable[2][1] = 0.123456;
    const auto before = std::make_unique<World>(*world);
    FillTableGrid(*world, grid, ShownTable::Cat);
    ReadTableGrid(*world, grid, [] { return ShownTable::Cat; });
    EXPECT_EQ(world->Tables.CatTable[2][1], 0.1235);
    EXPECT_EQ(world->Tables.CatTable[4][4], 44.5);
    for (int j = 0; j < TableColumnCount; ++j) {
        EXPECT_EQ(world->Tables.CatTable[0][j], before->Tables.CatTable[0][j]);
        EXPECT_EQ(world->Tables.CatTable[5][j], before->Tables.CatTable[5][j]);
    }
    EXPECT_EQ(world->Tables.CatTable[3][5], before->Tables.CatTable[3][5]);
}

// The radio button is read at each store, not when the grid was filled.
TEST_F(TableGridTest, UpdateAfterSwitchingToMouseWritesTheCatsWeightsIntoTheMouseTable)
{
    FillTableGrid(*world, grid, ShownTable::Cat);
    ReadTableGrid(*world, grid, [] { return ShownTable::Mouse; });
    EXPECT_EQ(world->Tables.MouseTable[1][0], 10.5);
    EXPECT_EQ(world->Tables.MouseTable[4][4], 44.5);

    int stores = 0;
    FillGrid("7");
    ReadTableGrid(*world, grid, [&] { return stores++ == 0 ? ShownTable::Cat : ShownTable::Mouse; });
    EXPECT_EQ(world->Tables.CatTable[1][0], 7);
    EXPECT_EQ(world->Tables.CatTable[1][1], 11.5);
    EXPECT_EQ(world->Tables.MouseTable[1][1], 7);
}

struct TextCase {
    const char* text;
    double value;
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << "\"" << c.text << "\" as " << c.value; }

class UpdateAcceptsTest : public TableGridTest, public testing::WithParamInterface<TextCase> {};

// Both separators are read, as are blanks, a sign and an exponent.
TEST_P(UpdateAcceptsTest, StoresTheNumber)
{
    FillGrid(GetParam().text);
    ReadTableGrid(*world, grid, [] { return ShownTable::Cat; });
    EXPECT_EQ(world->Tables.CatTable[1][0], GetParam().value);
    EXPECT_EQ(world->Tables.CatTable[4][4], GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Texts, UpdateAcceptsTest,
                         testing::Values(TextCase{"0,5", 0.5}, TextCase{"0.5", 0.5}, TextCase{" 1e-3 ", 1e-3},
                                         TextCase{"-0,2500", -0.25}, TextCase{"+2", 2.0}));

class UpdateRefusesTest : public TableGridTest, public testing::WithParamInterface<const char*> {};

// The first text that is not a finite number stops "Update" with its
// message; the cells before it are stored, it and all after it are not.
TEST_P(UpdateRefusesTest, StopsAtTheBadTextKeepingTheStoresBeforeIt)
{
    const std::string bad = GetParam();
    FillGrid("1");
    grid.SetCell(3, 2, bad); // row 2, the third column: the eighth store
    try {
        ReadTableGrid(*world, grid, [] { return ShownTable::Cat; });
        ADD_FAILURE() << "accepted '" << bad << "'";
    } catch (const EConvertError& e) {
        EXPECT_EQ(std::string(e.what()), "'" + bad + "' is not a valid floating point value");
    }
    EXPECT_EQ(world->Tables.CatTable[1][4], 1);
    EXPECT_EQ(world->Tables.CatTable[2][1], 1);
    EXPECT_EQ(world->Tables.CatTable[2][2], 22.5);
    EXPECT_EQ(world->Tables.CatTable[2][3], 23.5);
    EXPECT_EQ(world->Tables.CatTable[4][0], 40.5);
}

INSTANTIATE_TEST_SUITE_P(Texts, UpdateRefusesTest,
                         testing::Values("abc", "", "1,2,3", "nan", "inf", "1e400", "0,5x", "1 000"));

// Before any "Show" the grid holds no texts: "Update" fails at its first cell.
TEST_F(TableGridTest, UpdateBeforeAnyShowChangesNothing)
{
    const auto before = std::make_unique<World>(*world);
    EXPECT_THROW(ReadTableGrid(*world, grid, [] { return ShownTable::Cat; }), EConvertError);
    EXPECT_EQ(world->Tables.CatTable[1][0], before->Tables.CatTable[1][0]);
}

// A maze grown since the last "Show": the rows the grid lacks read as empty.
TEST_F(TableGridTest, UpdateFailsAtTheFirstRowTheGridDoesNotHave)
{
    FillTableGrid(*world, grid, ShownTable::Cat);
    LoadAscii(*world, {"C..", "..M"}); // six rows now, the grid has four
    for (int j = 0; j < 5; ++j)
        world->Tables.CatTable[4][j] = 0;
    try {
        ReadTableGrid(*world, grid, [] { return ShownTable::Cat; });
        ADD_FAILURE();
    } catch (const EConvertError& e) {
        EXPECT_STREQ(e.what(), "'' is not a valid floating point value");
    }
    EXPECT_EQ(world->Tables.CatTable[4][4], 44.5);
    EXPECT_EQ(world->Tables.CatTable[5][0], 50.5);
}

// A board bigger than the tables shows and updates rows 1..3500 only.
TEST_F(TableGridTest, ShowAndUpdateStopAtTheTablesLastRow)
{
    world->Maze.XSize = 70;
    world->Maze.YSize = 70;
    FillTableGrid(*world, grid, ShownTable::Cat);
    EXPECT_EQ(grid.RowCount(), 3501);
    EXPECT_EQ(grid.Cell(0, 3500), "3500");
    ReadTableGrid(*world, grid, [] { return ShownTable::Cat; });
    EXPECT_EQ(world->Tables.CatTable[3500][4], 35004.5);
}

TEST(TableGrid, KeepsTextsOfRowsThatStayAndReadsOutsideAsEmpty)
{
    TableGrid grid;
    EXPECT_EQ(grid.RowCount(), 50);
    grid.SetCell(2, 3, "x");
    grid.SetCell(6, 3, "ignored");
    grid.SetCell(1, 50, "ignored");
    grid.SetRowCount(4);
    grid.SetRowCount(10);
    EXPECT_EQ(grid.Cell(2, 3), "x");
    EXPECT_EQ(grid.Cell(6, 3), "");
    EXPECT_EQ(grid.Cell(1, 50), "");
    EXPECT_EQ(grid.Cell(-1, 0), "");
}

} // namespace
