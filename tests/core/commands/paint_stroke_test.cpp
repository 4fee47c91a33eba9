// SPDX-License-Identifier: GPL-3.0-or-later
// Drag painting: the stroke gives every cell it crosses what the pressed cell
// got, once, repainting only those cells' squares.
#include <gtest/gtest.h>

#include <memory>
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
#include "commands/PaintStroke.h"
#include "commands/Placing.h"
#include "drawing/BoardDrawing.h"
#include "model/World.h"

namespace {

constexpr int kStrokeCs = 20;

// The middle pixel of cell (x, y).
std::pair<int, int> Middle(int x, int y)
{
    return {(x - 1) * kStrokeCs + kStrokeCs / 2, (y - 1) * kStrokeCs + kStrokeCs / 2};
}

class PaintStrokeTest : public testing::Test {
protected:
    std::unique_ptr<EditedWorld> w = std::make_unique<EditedWorld>();
    ScriptedUi ui;
    RecordingCanvas canvas;
    PaintStroke stroke;

    void Placing(std::int32_t code)
    {
        w->PlacingActive = true;
        w->PaintCode = code;
    }
    void Press(int x, int y)
    {
        const auto [px, py] = Middle(x, y);
        stroke.Press(*w, px, py);
    }
    void Drag(int x, int y)
    {
        const auto [px, py] = Middle(x, y);
        stroke.DragTo(*w, *w, ui, canvas, px, py);
    }
};

struct StrokeCase {
    const char* name;
    std::int32_t code;
    std::vector<std::string> before;
    std::vector<std::pair<int, int>> path; // the pressed cell first
    std::vector<std::string> after;
    PaintStroke::Effect effect;
};

void PrintTo(const StrokeCase& c, std::ostream* os) { *os << c.name; }

class StrokeEffectTest : public PaintStrokeTest, public testing::WithParamInterface<StrokeCase> {};

// The pressed cell is toggled as a click toggles it; the rest of the stroke
// places where empty, clears where the code stands, or does nothing at all.
TEST_P(StrokeEffectTest, EveryCellCrossedGetsWhatThePressedCellGot)
{
    const StrokeCase& c = GetParam();
    LoadAscii(*w, c.before);
    Placing(c.code);

    Press(c.path.front().first, c.path.front().second);
    for (std::size_t i = 1; i < c.path.size(); ++i)
        Drag(c.path[i].first, c.path[i].second);
    stroke.Release();

    EXPECT_TRUE(stroke.Started());
    EXPECT_EQ(stroke.StrokeEffect(), c.effect);
    EXPECT_EQ(AsciiOf(*w), c.after);
}

INSTANTIATE_TEST_SUITE_P(
    Strokes, StrokeEffectTest,
    testing::Values(
        // Walls go on the empty cells only; the mouse, the cat and a wall stay.
        StrokeCase{"WallsOnEmptyCells",
                   cellWall,
                   {"..M#C."},
                   {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}},
                   {"##M#C#"},
                   PaintStroke::Effect::Place},
        // Pressed on a wall: every wall crossed goes, empty cells stay empty.
        StrokeCase{"ClearsWallsOnly",
                   cellWall,
                   {"#.#M##"},
                   {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}},
                   {"...M.."},
                   PaintStroke::Effect::Clear},
        // Pressed on the cat in wall mode: the click changes nothing, nor does the stroke.
        StrokeCase{"PressedOnAnotherCode",
                   cellWall,
                   {"C..#"},
                   {{1, 1}, {2, 1}, {3, 1}, {4, 1}},
                   {"C..#"},
                   PaintStroke::Effect::None},
        // Robot1 mode places mice, one per empty cell crossed, beside the cat.
        StrokeCase{"MiceInRobot1Mode",
                   cellMouse,
                   {"...", ".C.", "..."},
                   {{1, 1}, {1, 2}, {2, 2}, {3, 2}, {3, 3}},
                   {"M..", "MCM", "..M"},
                   PaintStroke::Effect::Place},
        // Robot2 mode pressed on a cat clears the cats crossed, walls stay.
        StrokeCase{
            "ClearsCats", cellCat, {"C#CC"}, {{1, 1}, {2, 1}, {3, 1}, {4, 1}}, {".#.."}, PaintStroke::Effect::Clear}),
    NameOfCase{});

// While the pointer stays on the pressed cell the gesture is a click: nothing
// changes until the release, which goes to ClickBoard.
TEST_F(PaintStrokeTest, StayingOnThePressedCellIsNoStroke)
{
    LoadAscii(*w, {"...."});
    Placing(cellWall);
    stroke.Press(*w, 3, 10);
    stroke.DragTo(*w, *w, ui, canvas, 17, 4);
    stroke.DragTo(*w, *w, ui, canvas, 20, 19); // the grid line belongs to the cell before it
    stroke.Release();

    EXPECT_FALSE(stroke.Started());
    EXPECT_EQ(AsciiOf(*w), (std::vector<std::string>{"...."}));
    EXPECT_TRUE(canvas.calls.empty());
    EXPECT_TRUE(ui.statusHistory.empty());
}

// Outside placing mode a drag never becomes a stroke, so its release stays
// a plain click.
TEST_F(PaintStrokeTest, OutsidePlacingModeNothingHappens)
{
    LoadAscii(*w, {"...."});
    w->PlacingActive = false;
    w->PaintCode = cellWall;
    Press(1, 1);
    Drag(4, 1);

    EXPECT_FALSE(stroke.Started());
    EXPECT_EQ(AsciiOf(*w), (std::vector<std::string>{"...."}));
    EXPECT_TRUE(canvas.calls.empty());
}

// The stroke begins with the press handled exactly as a click at the press
// position (status text, ClickX/ClickY, all cells repainted), then repaints
// each further cell's square alone.
TEST_F(PaintStrokeTest, BeginsWithTheClickThenRepaintsOnlyTheCellsCrossed)
{
    LoadAscii(*w, {"....", "...."});
    Placing(cellWall);
    auto clicked = std::make_unique<EditedWorld>(*w);
    ScriptedUi clickUi;
    RecordingCanvas clickCanvas;
    ClickBoard(*clicked, *clicked, clickUi, clickCanvas, 7, 9);

    stroke.Press(*w, 7, 9);
    stroke.DragTo(*w, *w, ui, canvas, 25, 9); // into (2, 1)
    std::vector<std::string> expected = clickCanvas.calls;
    {
        auto after = std::make_unique<EditedWorld>(*clicked);
        PutCode(*after, 2, 1, cellWall);
        RecordingCanvas square;
        PaintCellSquare(*after, square, 2, 1);
        expected.insert(expected.end(), square.calls.begin(), square.calls.end());
    }
    EXPECT_EQ(canvas.calls, expected);
    EXPECT_EQ(ui.statusHistory, clickUi.statusHistory);
    EXPECT_EQ(w->ClickX, 7);
    EXPECT_EQ(w->ClickY, 9);

    canvas.calls.clear();
    stroke.DragTo(*w, *w, ui, canvas, 25, 30); // down into (2, 2)
    RecordingCanvas square;
    PaintCellSquare(*w, square, 2, 2);
    EXPECT_EQ(canvas.calls, square.calls);
    EXPECT_EQ(ui.statusHistory, clickUi.statusHistory); // the stroke says nothing more
    EXPECT_EQ(w->ClickX, 7);
}

// A cell is touched once a stroke: coming back to it, even after something
// else emptied it, places nothing and repaints nothing. The pressed cell
// counts as touched.
TEST_F(PaintStrokeTest, EachCellOnceAStroke)
{
    LoadAscii(*w, {"...."});
    Placing(cellWall);
    Press(1, 1);
    Drag(3, 1);
    ASSERT_EQ(AsciiOf(*w), (std::vector<std::string>{"###."}));
    PutCode(*w, 1, 1, cellEmpty);
    PutCode(*w, 2, 1, cellEmpty);
    canvas.calls.clear();

    Drag(1, 1);
    EXPECT_EQ(AsciiOf(*w), (std::vector<std::string>{"..#."}));
    EXPECT_TRUE(canvas.calls.empty());

    // A new press is a new stroke.
    Press(1, 1);
    Drag(2, 1);
    EXPECT_EQ(AsciiOf(*w), (std::vector<std::string>{"###."}));
}

// One move event that jumps several cells (a fast pointer) still paints every
// cell on the straight way, diagonals included.
TEST_F(PaintStrokeTest, AJumpCoversTheCellsBetween)
{
    LoadAscii(*w, {".....", ".....", ".....", ".....", "....."});
    Placing(cellWall);
    Press(1, 1);
    Drag(5, 1);
    Drag(5, 5);
    Drag(1, 5);
    // Corner to corner: the way runs through the grid crossings, each of
    // which belongs to the cell left of and above it, so it steps like stairs.
    Drag(5, 1);
    EXPECT_EQ(AsciiOf(*w), (std::vector<std::string>{"#####", "..###", ".##.#", "##..#", "#####"}));
}

// Leaving the board and coming back keeps the stroke; cells right of the
// board do not exist for it.
TEST_F(PaintStrokeTest, OffTheBoardNothingIsTouched)
{
    LoadAscii(*w, {"...", "..."});
    Placing(cellWall);
    Press(3, 1);
    stroke.DragTo(*w, *w, ui, canvas, 500, 10);
    stroke.DragTo(*w, *w, ui, canvas, 500, 30);
    Drag(3, 2);
    stroke.DragTo(*w, *w, ui, canvas, -50, 30);
    EXPECT_EQ(AsciiOf(*w), (std::vector<std::string>{"..#", "###"}));
}

// The cell a stroke maps a position to is the one ClickBoard toggles there,
// at every pixel on and around a board of odd cell size.
TEST(PlacingCellTest, SameCellAsFormClick)
{
    auto w = std::make_unique<EditedWorld>();
    LoadAscii(*w, {"...", "...", "..."}, 7);
    const auto empty = AsciiOf(*w);
    w->PlacingActive = true;
    w->PaintCode = cellWall;
    ScriptedUi ui;
    RecordingCanvas canvas;
    for (int py = -2; py <= 23; ++py)
        for (int px = -2; px <= 23; ++px) {
            LoadAscii(*w, empty, 7);
            ClickBoard(*w, *w, ui, canvas, px, py);
            std::optional<std::pair<int, int>> toggled;
            for (int x = 1; x <= 3; ++x)
                for (int y = 1; y <= 3; ++y)
                    if (CodeAt(*w, x, y) != cellEmpty)
                        toggled = std::make_pair(x, y);
            EXPECT_EQ(PlacingCell(*w, px, py), toggled) << px << "," << py;
        }
}

} // namespace
