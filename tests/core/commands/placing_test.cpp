// SPDX-License-Identifier: GPL-3.0-or-later
// The maze editor: the mode commands and the click that toggles a cell.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "AsciiMaze.h"
#include "CaseNames.h"
#include "EditedWorld.h"
#include "RecordingCanvas.h"
#include "RobotCells.h"
#include "ScriptedUi.h"
#include "commands/BoardCommands.h"
#include "commands/Placing.h"
#include "drawing/BoardDrawing.h"
#include "model/World.h"

namespace {

using ClickedCell = std::optional<std::pair<int, int>>;

const std::vector<std::string> kEmpty10 = {"..........", "..........", "..........", "..........", "..........",
                                           "..........", "..........", "..........", "..........", ".........."};

std::vector<std::string> PlacingRedraws(const World& w)
{
    RecordingCanvas rec;
    DrawBoard(w, rec);
    return rec.calls;
}

std::vector<std::string> RepaintCalls(const World& w)
{
    RecordingCanvas rec;
    RepaintCells(w, rec);
    return rec.calls;
}

// The one cell that differs between two pictures of the same size.
ClickedCell ChangedCell(const std::vector<std::string>& before, const std::vector<std::string>& after)
{
    ClickedCell changed;
    for (std::size_t y = 0; y < before.size(); ++y)
        for (std::size_t x = 0; x < before[y].size(); ++x)
            if (before[y][x] != after[y][x]) {
                EXPECT_FALSE(changed) << "more than one cell changed";
                changed = std::make_pair(int(x) + 1, int(y) + 1);
            }
    return changed;
}

class PlacingTest : public testing::Test {
protected:
    std::unique_ptr<EditedWorld> w = std::make_unique<EditedWorld>();
    ScriptedUi ui;
    RecordingCanvas canvas;
};

// --- Mode commands ---

enum class Command { Wall, Robot1, Robot2, End };

struct ModeCase {
    const char* name;
    Command command;
    bool mazeReady;
    std::string status; // the bar afterwards ("old" = left as it was)
    bool redraw;
    bool placingActive;
    std::int32_t paintCode;
};

void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }

class ModeCommandTest : public PlacingTest, public testing::WithParamInterface<ModeCase> {};

// Wall needs a maze and says so; Robot1 and Robot2 redraw first, maze or not;
// End redraws and leaves placing mode, keeping the status text and the code.
TEST_P(ModeCommandTest, SwitchesPlacingModeAsTheCommandSays)
{
    const ModeCase& c = GetParam();
    LoadAscii(*w, {"####", "#M.#", "####"});
    w->MazeReady = c.mazeReady;
    w->PlacingActive = c.command == Command::End;
    w->PaintCode = c.command == Command::End ? 2 : 0;
    ui.status = "old";

    switch (c.command) {
    case Command::Wall: StartPlacing(*w, *w, ui, canvas, PaintKind::Wall); break;
    case Command::Robot1: StartPlacing(*w, *w, ui, canvas, PaintKind::Mouse); break;
    case Command::Robot2: StartPlacing(*w, *w, ui, canvas, PaintKind::Cat); break;
    case Command::End: EndPlacing(*w, *w, canvas); break;
    }

    EXPECT_EQ(ui.status, c.status);
    EXPECT_EQ(canvas.calls, c.redraw ? PlacingRedraws(*w) : std::vector<std::string>{});
    EXPECT_EQ(w->PlacingActive, c.placingActive);
    EXPECT_EQ(w->PaintCode, c.paintCode);
    EXPECT_EQ(AsciiOf(*w), (std::vector<std::string>{"####", "#M.#", "####"}));
}

const std::string kPress = "Now press left mouse button over that place where should create ";

INSTANTIATE_TEST_SUITE_P(
    Commands, ModeCommandTest,
    testing::Values(ModeCase{"WallWithoutMaze", Command::Wall, false, "Select New in menu File", false, false, 0},
                    ModeCase{"WallWithMaze", Command::Wall, true, kPress + "wall.", true, true, 1},
                    ModeCase{"Robot1WithoutMaze", Command::Robot1, false, "old", true, false, 0},
                    ModeCase{"Robot1WithMaze", Command::Robot1, true, kPress + "Robot 1.", true, true, 2},
                    ModeCase{"Robot2WithoutMaze", Command::Robot2, false, "old", true, false, 0},
                    ModeCase{"Robot2WithMaze", Command::Robot2, true, kPress + "Robot 2.", true, true, 3},
                    ModeCase{"EndKeepsStatusAndCode", Command::End, true, "old", true, false, 2}),
    NameOfCase{});

// Choosing another mode while placing switches the code at once.
TEST_F(PlacingTest, AnotherModeSwitchesTheCodeAtOnce)
{
    LoadAscii(*w, kEmpty10);
    StartPlacing(*w, *w, ui, canvas, PaintKind::Wall);
    StartPlacing(*w, *w, ui, canvas, PaintKind::Cat);
    ClickBoard(*w, *w, ui, canvas, 45, 30);
    EXPECT_EQ(CodeAt(*w, 3, 2), cellCat);
}

// --- The click ---

struct PlacingClick {
    const char* name;
    std::int32_t x, y;
    ClickedCell cell; // the cell toggled, none for no change
    bool repaint;     // all cells repainted
};

void PrintTo(const PlacingClick& c, std::ostream* os) { *os << c.name; }

class ClickPositionTest : public PlacingTest, public testing::WithParamInterface<PlacingClick> {};

// On a 10 x 10 board of 20-pixel cells: a click on a grid line belongs to the
// cell left of (or above) it; right of or below the board nothing is
// repainted; at or left of (above) 0 no cell changes but all are repainted.
TEST_P(ClickPositionTest, TogglesTheCellUnderTheClick)
{
    const PlacingClick& c = GetParam();
    LoadAscii(*w, kEmpty10);
    w->PlacingActive = true;
    w->PaintCode = cellWall;

    ClickBoard(*w, *w, ui, canvas, c.x, c.y);

    EXPECT_EQ(ui.status, "Wall at X= " + std::to_string(c.x) + "; Y= " + std::to_string(c.y));
    EXPECT_EQ(w->ClickX, c.x);
    EXPECT_EQ(w->ClickY, c.y);
    EXPECT_EQ(ChangedCell(kEmpty10, AsciiOf(*w)), c.cell);
    EXPECT_EQ(canvas.calls, c.repaint ? RepaintCalls(*w) : std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Positions, ClickPositionTest,
                         testing::Values(PlacingClick{"Inside_45_30", 45, 30, std::make_pair(3, 2), true},
                                         PlacingClick{"OnGridLine_40", 40, 30, std::make_pair(2, 2), true},
                                         PlacingClick{"JustPastGridLine_41", 41, 30, std::make_pair(3, 2), true},
                                         PlacingClick{"OnGridLineBelow_45_40", 45, 40, std::make_pair(3, 2), true},
                                         PlacingClick{"FirstPixel_1_1", 1, 1, std::make_pair(1, 1), true},
                                         PlacingClick{"LastPixel_199_199", 199, 199, std::make_pair(10, 10), true},
                                         PlacingClick{"RightEdge_200", 200, 30, std::nullopt, false},
                                         PlacingClick{"BottomEdge_200", 30, 200, std::nullopt, false},
                                         PlacingClick{"LeftOfBoardButBelow", -5, 250, std::nullopt, false},
                                         PlacingClick{"ZeroX", 0, 30, std::nullopt, true},
                                         PlacingClick{"ZeroY", 30, 0, std::nullopt, true},
                                         PlacingClick{"NegativeX", -5, 30, std::nullopt, true},
                                         PlacingClick{"BothNegative", -100, -100, std::nullopt, true}),
                         NameOfCase{});

struct GridCase {
    std::uint8_t cs;
    std::int32_t xs, ys;
};

void PrintTo(const GridCase& c, std::ostream* os) { *os << "cell size " << int(c.cs) << ", " << c.xs << " x " << c.ys; }

class HitTestTest : public PlacingTest, public testing::WithParamInterface<GridCase> {};

// The cell a click reaches is the last (x, y) in column-then-row order with
// |CS*x - ClickX| < CS and |CS*y - ClickY| < CS, for every position past,
// on and around the board, odd cell sizes and 0 included.
TEST_P(HitTestTest, SameCellAsThePairwiseDistanceRule)
{
    const auto [cs, xs, ys] = GetParam();
    LoadAscii(*w, std::vector<std::string>(std::size_t(ys), std::string(std::size_t(xs), '.')), cs);
    const auto empty = AsciiOf(*w);
    w->PlacingActive = true;
    w->PaintCode = cellWall;

    auto expected = [cs = cs, xs = xs, ys = ys](int clickX, int clickY) -> ClickedCell {
        if (clickX >= cs * xs || clickY >= cs * ys)
            return std::nullopt;
        ClickedCell hit;
        for (int x = 1; x <= xs; ++x)
            for (int y = 1; y <= ys; ++y)
                if (std::abs(cs * x - clickX) < cs && std::abs(cs * y - clickY) < cs)
                    hit = std::make_pair(x, y);
        return hit;
    };
    auto check = [&](int clickX, int clickY) {
        ClickBoard(*w, *w, ui, canvas, clickX, clickY);
        ASSERT_EQ(ChangedCell(empty, AsciiOf(*w)), expected(clickX, clickY)) << clickX << "," << clickY;
        std::memset(w->Maze.Cells, cellEmpty, sizeof w->Maze.Cells);
        w->RobotCells = RobotGrid{};
    };
    const int middle = cs * 2 - 1;
    for (int p = -3; p <= cs * std::max(xs, ys) + 3; ++p) {
        check(p, middle);
        check(middle, p);
        check(p, p);
    }
}

INSTANTIATE_TEST_SUITE_P(Grids, HitTestTest,
                         testing::Values(GridCase{20, 10, 10}, GridCase{7, 4, 9}, GridCase{1, 5, 3},
                                         GridCase{0, 10, 10}, GridCase{255, 3, 2}),
                         [](const testing::TestParamInfo<GridCase>& info) {
                             return "CellSize" + std::to_string(info.param.cs) + "_" + std::to_string(info.param.xs) +
                                    "x" + std::to_string(info.param.ys);
                         });

struct ToggleCase {
    const char* name;
    std::int32_t paintCode;
    int x, y;
    std::vector<std::string> after;
};

const std::vector<std::string> kToggleBoard = {"#####", "#M.C#", "#.4.#", "#####"};
const std::vector<std::string> kToggleUnchanged = {"#####", "#M.C#", "#.?.#", "#####"};

void PrintTo(const ToggleCase& c, std::ostream* os) { *os << c.name; }

class ToggleTest : public PlacingTest, public testing::WithParamInterface<ToggleCase> {};

// An empty cell takes the current code, a cell with the current code is
// emptied, any other cell is left; placing moves no robot position.
TEST_P(ToggleTest, ToggleRule)
{
    const ToggleCase& c = GetParam();
    LoadAscii(*w, kToggleBoard);
    w->PlacingActive = true;
    w->PaintCode = c.paintCode;
    const int mouseX = w->Robots.MouseX, catX = w->Robots.CatX;

    ClickBoard(*w, *w, ui, canvas, (c.x - 1) * 20 + 10, (c.y - 1) * 20 + 10);

    EXPECT_EQ(AsciiOf(*w), c.after);
    EXPECT_EQ(w->Robots.MouseX, mouseX);
    EXPECT_EQ(w->Robots.CatX, catX);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, ToggleTest,
    testing::Values(ToggleCase{"WallOnEmpty", cellWall, 3, 2, {"#####", "#M#C#", "#.?.#", "#####"}},
                    ToggleCase{"WallOnBorderWall", cellWall, 1, 1, {".####", "#M.C#", "#.?.#", "#####"}},
                    ToggleCase{"WallOnMouse", cellWall, 2, 2, kToggleUnchanged},
                    ToggleCase{"WallOnCat", cellWall, 4, 2, kToggleUnchanged},
                    ToggleCase{"WallOnOtherCode", cellWall, 3, 3, kToggleUnchanged},
                    ToggleCase{"Robot1OnEmptyAddsASecondMouse", cellMouse, 2, 3, {"#####", "#M.C#", "#M?.#", "#####"}},
                    ToggleCase{"Robot1OnMouse", cellMouse, 2, 2, {"#####", "#..C#", "#.?.#", "#####"}},
                    ToggleCase{"Robot1OnWall", cellMouse, 1, 2, kToggleUnchanged},
                    ToggleCase{"Robot1OnCat", cellMouse, 4, 2, kToggleUnchanged},
                    ToggleCase{"Robot2OnEmpty", cellCat, 4, 3, {"#####", "#M.C#", "#.?C#", "#####"}},
                    ToggleCase{"Robot2OnCat", cellCat, 4, 2, {"#####", "#M..#", "#.?.#", "#####"}},
                    ToggleCase{"Robot2OnMouse", cellCat, 2, 2, kToggleUnchanged},
                    ToggleCase{"Robot2OnWall", cellCat, 5, 4, kToggleUnchanged}),
    NameOfCase{});

class ClickStatusTest : public PlacingTest, public testing::WithParamInterface<PaintKind> {};

// Only a wall click says where it was in pixels; a robot or lesson cell
// placed keeps the status its mode set.
TEST_P(ClickStatusTest, OnlyAWallClickSaysWallAt)
{
    LoadAscii(*w, kEmpty10);
    StartPlacing(*w, *w, ui, canvas, GetParam());
    const std::string modeText = ui.status;
    ClickBoard(*w, *w, ui, canvas, 45, 30);
    EXPECT_EQ(ui.status, GetParam() == PaintKind::Wall ? "Wall at X= 45; Y= 30" : modeText);
}

INSTANTIATE_TEST_SUITE_P(Modes, ClickStatusTest,
                         testing::Values(PaintKind::Wall, PaintKind::Mouse, PaintKind::Cat, PaintKind::Cliff,
                                         PaintKind::Hole));

// Outside placing mode a click only records where it was.
TEST_F(PlacingTest, ClickOutsidePlacingModeOnlyRecordsThePosition)
{
    LoadAscii(*w, kEmpty10);
    ui.status = "old";
    ClickBoard(*w, *w, ui, canvas, 45, 30);

    EXPECT_EQ(w->ClickX, 45);
    EXPECT_EQ(w->ClickY, 30);
    EXPECT_EQ(ui.status, "old");
    EXPECT_TRUE(ui.statusHistory.empty());
    EXPECT_TRUE(canvas.calls.empty());
    EXPECT_EQ(AsciiOf(*w), kEmpty10);
}

// Bounds and hit test follow the current cell size, not the board size of
// the last New or Open.
TEST_F(PlacingTest, ClicksFollowTheCurrentCellSize)
{
    LoadAscii(*w, kEmpty10); // BoardWidth 200
    w->Maze.CellSize = 30;
    w->PlacingActive = true;
    w->PaintCode = cellWall;
    ClickBoard(*w, *w, ui, canvas, 250, 30);
    EXPECT_EQ(CodeAt(*w, 9, 1), cellWall);
}

// Sizes beyond the grid (never made by New or Open) still never reach a cell
// outside it.
TEST_F(PlacingTest, OversizedBoardNeverReachesPastTheGrid)
{
    LoadAscii(*w, kEmpty10);
    w->Maze.XSize = 150;
    w->Maze.YSize = 150;
    w->PlacingActive = true;
    w->PaintCode = cellWall;

    ClickBoard(*w, *w, ui, canvas, 2500, 2500); // column and row 125
    for (int x = 0; x <= MaxGridIndex; ++x)
        for (int y = 0; y <= MaxGridIndex; ++y)
            ASSERT_EQ(CodeAt(*w, x, y), cellEmpty);

    ClickBoard(*w, *w, ui, canvas, 1995, 30); // the last column of the grid
    EXPECT_EQ(CodeAt(*w, 100, 2), cellWall);
}

} // namespace
