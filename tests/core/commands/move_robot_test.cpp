// SPDX-License-Identifier: GPL-3.0-or-later
// The move step: what it writes, what it paints, whose position it steps and
// what it reports.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "AsciiMaze.h"
#include "CaseNames.h"
#include "FileBytes.h"
#include "MoveCalls.h"
#include "RecordingCanvas.h"
#include "RobotCells.h"
#include "SameRecord.h"
#include "commands/BoardCommands.h"
#include "commands/Chase.h"
#include "model/World.h"

namespace {

// The brush the canvas holds before the step; a step that paints nothing and
// moves no robot leaves it there.
const TColor kLastBrush{7, 7, 7};

// The cell (5, 5) with CellSize 20, as the step paints it when left.
const std::string kLeft55 = Rect(81, 81, 100, 100, kWhite);

struct Position {
    int x, y;
    friend bool operator==(Position, Position) = default;
};

struct MoveCase {
    const char* name;
    std::vector<std::string> before;   // 7 x 7; the step starts at (5, 5)
    std::function<void(World&)> setup; // positions the picture cannot show
    std::uint8_t action;
    std::uint8_t status;
    std::vector<std::string> after;
    std::vector<std::string> rectangles;
    Position mouse, cat;
    TColor brushAfter;
};

void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }

void PutMouseOnCat(World& w)
{
    w.Robots.MouseX = w.Robots.CatX;
    w.Robots.MouseY = w.Robots.CatY;
}

// The cat's code stands where both positions are: the cat overran the mouse.
void CatOverranMouse(World& w)
{
    w.Robots.MouseX = w.Robots.CatX = 5;
    w.Robots.MouseY = w.Robots.CatY = 5;
}

std::vector<MoveCase> Cases()
{
    // clang-format off
    return {
        {"MouseDownPaintsTargetThenLeftCell",
         {"C......", ".......", ".......", ".......", "....M..", ".......", "......."}, {}, actDown, moveDone,
         {"C......", ".......", ".......", ".......", ".......", "....M..", "......."},
         {Rect(81, 101, 100, 120, kGreen), kLeft55}, {5, 6}, {1, 1}, clWhite},
        {"CatLeft",
         {"M......", ".......", ".......", ".......", "....C..", ".......", "......."}, {}, actLeft, moveDone,
         {"M......", ".......", ".......", ".......", "...C...", ".......", "......."},
         {Rect(61, 81, 80, 100, kBlue), kLeft55}, {1, 1}, {4, 5}, clWhite},
        {"CatUp",
         {"M......", ".......", ".......", ".......", "....C..", ".......", "......."}, {}, actUp, moveDone,
         {"M......", ".......", ".......", "....C..", ".......", ".......", "......."},
         {Rect(81, 61, 100, 80, kBlue), kLeft55}, {1, 1}, {5, 4}, clWhite},
        {"MouseRight",
         {"C......", ".......", ".......", ".......", "....M..", ".......", "......."}, {}, actRight, moveDone,
         {"C......", ".......", ".......", ".......", ".....M.", ".......", "......."},
         {Rect(101, 81, 120, 100, kGreen), kLeft55}, {6, 5}, {1, 1}, clWhite},
        {"WallBlocksAndNothingChanges",
         {"M......", ".......", ".......", ".......", "....C..", "....#..", "......."}, {}, actDown, moveBlocked,
         {"M......", ".......", ".......", ".......", "....C..", "....#..", "......."},
         {}, {1, 1}, {5, 5}, clBlue},
        {"MouseOverrunsCat",
         {".......", ".......", ".......", ".......", "....M..", "....C..", "......."}, {}, actDown, moveCaught,
         {".......", ".......", ".......", ".......", ".......", "....M..", "......."},
         {Rect(81, 101, 100, 120, kGreen), kLeft55}, {5, 6}, {5, 6}, clWhite},
        {"CatOverrunsMouse",
         {".......", ".......", ".......", ".......", "....CM.", ".......", "......."}, {}, actRight, moveCaught,
         {".......", ".......", ".......", ".......", ".....C.", ".......", "......."},
         {Rect(101, 81, 120, 100, kBlue), kLeft55}, {6, 5}, {6, 5}, clWhite},
        {"WallWithEqualPositionsReportsTheCapture",
         {".......", ".......", ".......", ".......", "....C..", "....#..", "......."}, PutMouseOnCat, actDown,
         moveCaught,
         {".......", ".......", ".......", ".......", "....C..", "....#..", "......."},
         {}, {5, 5}, {5, 5}, clBlue},
        {"StopChangesNothing",
         {"C......", ".......", ".......", ".......", "....M..", ".......", "......."}, {}, actStop, moveDone,
         {"C......", ".......", ".......", ".......", "....M..", ".......", "......."},
         {}, {5, 5}, {1, 1}, clGreen},
        {"StopWithEqualPositions",
         {".......", ".......", ".......", ".......", "....C..", ".......", "......."}, PutMouseOnCat, actStop,
         moveCaught,
         {".......", ".......", ".......", ".......", "....C..", ".......", "......."},
         {}, {5, 5}, {5, 5}, clBlue},
        {"Action6ActsAsStop",
         {"C......", ".......", ".......", ".......", "....M..", ".......", "......."}, {}, 6, moveDone,
         {"C......", ".......", ".......", ".......", "....M..", ".......", "......."},
         {}, {5, 5}, {1, 1}, clGreen},
        {"Action77ActsAsStop",
         {"C......", ".......", ".......", ".......", "....M..", ".......", "......."}, {}, 77, moveDone,
         {"C......", ".......", ".......", ".......", "....M..", ".......", "......."},
         {}, {5, 5}, {1, 1}, clGreen},
        {"Action255ActsAsStop",
         {"C......", ".......", ".......", ".......", "....M..", ".......", "......."}, {}, 255, moveDone,
         {"C......", ".......", ".......", ".......", "....M..", ".......", "......."},
         {}, {5, 5}, {1, 1}, clGreen},
        {"CaughtPaintsTheRedSquare",
         {".......", ".......", ".......", ".......", "....C..", ".......", "......."}, PutMouseOnCat, actCaught,
         moveCaught,
         {".......", ".......", ".......", ".......", "....C..", ".......", "......."},
         {Rect(81, 81, 100, 100, kRed)}, {5, 5}, {5, 5}, clRed},
        {"TheOtherRobotsCodeMovesWithItsOwnPosition",
         {".......", ".......", ".......", ".......", "....C..", ".......", "......."}, CatOverranMouse, actDown,
         moveDone,
         {".......", ".......", ".......", ".......", ".......", "....C..", "......."},
         {Rect(81, 101, 100, 120, kBlue), kLeft55}, {5, 5}, {5, 6}, clWhite},
        // A code that is no robot moves too, and shows in its own colour.
        {"AnEmptyCellWritesZeroOverTheMouse",
         {"C......", ".......", ".......", ".......", ".....M.", ".......", "......."}, {}, actRight, moveDone,
         {"C......", ".......", ".......", ".......", ".......", ".......", "......."},
         {Square(6, 5, kWhite), kLeft55}, {6, 5}, {1, 1}, clWhite},
        // Such a code is painted in its own colour, never in whatever brush
        // the canvas last held.
        {"AWallCodeTravelsInBlack",
         {"C......", ".......", ".......", ".......", "....#..", ".......", "M......"}, {}, actDown, moveDone,
         {"C......", ".......", ".......", ".......", ".......", "....#..", "M......"},
         {Square(5, 6, kBlack), kLeft55}, {1, 7}, {1, 1}, clWhite},
        {"AnUnknownCodeTravelsToo",
         {"C......", ".......", ".......", ".......", "....7..", ".......", "M......"}, {}, actUp, moveDone,
         {"C......", ".......", ".......", "....?..", ".......", ".......", "M......"},
         {Square(5, 4, kWhite), kLeft55}, {1, 7}, {1, 1}, clWhite},
        {"ANoRobotCodeIsStillBlockedByAWall",
         {"C......", ".......", ".......", "....#..", "....#..", ".......", "M......"}, {}, actUp, moveBlocked,
         {"C......", ".......", ".......", "....#..", "....#..", ".......", "M......"},
         {}, {1, 7}, {1, 1}, kLastBrush},
        // Only a wall stops a move: a code no cell kind has is overwritten, as
        // the trainer, which counts such a cell as free, expects.
        {"TheCatWalksOntoAnUnknownCode",
         {"M......", ".......", ".......", ".......", "....C7.", ".......", "......."}, {}, actRight, moveDone,
         {"M......", ".......", ".......", ".......", ".....C.", ".......", "......."},
         {Rect(101, 81, 120, 100, kBlue), kLeft55}, {1, 1}, {6, 5}, clWhite},
        {"TheMouseWalksOntoAnUnknownCode",
         {"C......", ".......", ".......", ".......", "....M9.", ".......", "......."}, {}, actRight, moveDone,
         {"C......", ".......", ".......", ".......", ".....M.", ".......", "......."},
         {Rect(101, 81, 120, 100, kGreen), kLeft55}, {6, 5}, {1, 1}, clWhite},
    };
    // clang-format on
}

class MoveRobotTest : public testing::TestWithParam<MoveCase> {
protected:
    std::unique_ptr<World> w = std::make_unique<World>();
    RecordingCanvas canvas;
};

// The steps of the move: code read once, pen white, brush by code or left as
// it was, wall blocks, target overwritten, the two insides painted (a code
// that is no robot in its own colour), the mover's own position stepped, the
// capture test last.
TEST_P(MoveRobotTest, MovesPaintsAndReports)
{
    const MoveCase& c = GetParam();
    LoadAscii(*w, c.before);
    if (c.setup)
        c.setup(*w);
    canvas.Brush.Color = kLastBrush;
    canvas.Pen.Color = clBlack;

    EXPECT_EQ(StepRobot(*w, canvas, 5, 5, c.action), c.status);
    EXPECT_EQ(AsciiOf(*w), c.after);
    EXPECT_EQ(canvas.calls, c.rectangles);
    EXPECT_EQ((Position{w->Robots.MouseX, w->Robots.MouseY}), c.mouse);
    EXPECT_EQ((Position{w->Robots.CatX, w->Robots.CatY}), c.cat);
    EXPECT_EQ(canvas.Pen.Color, clWhite);
    EXPECT_EQ(canvas.Brush.Color, c.brushAfter);
}

INSTANTIATE_TEST_SUITE_P(Steps, MoveRobotTest, testing::ValuesIn(Cases()), NameOfCase{});

struct MoveEdgeCase {
    const char* name;
    std::uint8_t x, y, action;
};

void PrintTo(const MoveEdgeCase& c, std::ostream* os) { *os << c.name; }

class MoveOffTheGridTest : public testing::TestWithParam<MoveEdgeCase> {};

// A move toward column or row -1 or 101 has no target: it is blocked and
// nothing outside Cells[0..100][0..100] (nor inside) is read or written.
TEST_P(MoveOffTheGridTest, IsBlockedAndTouchesNothing)
{
    const MoveEdgeCase& c = GetParam();
    auto w = std::make_unique<World>();
    w->Maze.XSize = 100;
    w->Maze.YSize = 100;
    w->Maze.CellSize = 20;
    // Neighbours beyond the grid lie in the bytes around Cells: make them
    // look like free cells, so a read there would let the robot through.
    std::memset(w->Extras.Edit().Align1, 0, sizeof w->Extras->Align1);
    PutCode(*w, c.x, c.y, cellCat);
    w->Robots.CatX = c.x;
    w->Robots.CatY = c.y;
    w->Robots.MouseX = 50;
    w->Robots.MouseY = 50;
    auto before = std::make_unique<World>(*w);
    RecordingCanvas canvas;

    EXPECT_EQ(StepRobot(*w, canvas, c.x, c.y, c.action), moveBlocked);
    EXPECT_TRUE(SameRecord(*w, *before));
    EXPECT_EQ(w->Robots.CatX, c.x);
    EXPECT_EQ(w->Robots.CatY, c.y);
    EXPECT_TRUE(canvas.calls.empty());

    // With the positions equal the capture still wins over the refusal.
    w->Robots.MouseX = c.x;
    w->Robots.MouseY = c.y;
    EXPECT_EQ(StepRobot(*w, canvas, c.x, c.y, c.action), moveCaught);
}

INSTANTIATE_TEST_SUITE_P(Edges, MoveOffTheGridTest,
                         testing::Values(MoveEdgeCase{"LeftFromColumn0", 0, 5, actLeft},
                                         MoveEdgeCase{"UpFromRow0", 5, 0, actUp},
                                         MoveEdgeCase{"RightFromColumn100", 100, 5, actRight},
                                         MoveEdgeCase{"DownFromRow100", 5, 100, actDown},
                                         MoveEdgeCase{"LeftFromTheCorner", 0, 0, actLeft},
                                         MoveEdgeCase{"DownFromTheFarCorner", 100, 100, actDown}),
                         NameOfCase{});

// A robot looks the same whether the move step or a full redraw painted it.
TEST(MoveRobotPixels, AMovedRobotLooksAsAFullRedrawDrawsIt)
{
    auto w = std::make_unique<World>();
    LoadAscii(*w, {"#######", "#.....#", "#.M...#", "#...C.#", "#######"});
    TestImage stepped(200, 150), redrawn(200, 150);
    DrawBoard(*w, stepped.canvas());
    StepRobot(*w, stepped.canvas(), 3, 3, actRight);
    StepRobot(*w, stepped.canvas(), 5, 4, actUp);
    DrawBoard(*w, redrawn.canvas());

    EXPECT_EQ(AsciiOf(*w)[2], "#..MC.#");
    EXPECT_TRUE(stepped == redrawn);
    EXPECT_EQ(stepped.At(62, 42), clGreen);
    EXPECT_EQ(stepped.At(61, 42), clWhite); // the ring inside the grid line
    EXPECT_EQ(stepped.At(60, 42), clBlack); // the grid line is never painted over
}

// On the board's edge a changed cell is painted as the full redraw paints it
// (no white ring over the field's frame), and off the board nothing is
// painted (no full redraw would clear it), so a chase on a board without its
// border walls (after Clear) never drifts from the picture of the maze.
TEST(MoveRobotPixels, MovesOnTheEdgeAndOffTheBoardLeaveThePictureOfAFullRedraw)
{
    auto w = std::make_unique<World>();
    LoadAscii(*w, {"C...", "....", "...M"});
    TestImage stepped(200, 150), redrawn(200, 150);
    DrawBoard(*w, stepped.canvas());
    EXPECT_EQ(StepRobot(*w, stepped.canvas(), 1, 1, actDown), moveDone);  // along the left frame
    EXPECT_EQ(StepRobot(*w, stepped.canvas(), 1, 2, actRight), moveDone); // off the top-left corner
    EXPECT_EQ(StepRobot(*w, stepped.canvas(), 4, 3, actRight), moveDone); // off the board
    EXPECT_EQ(StepRobot(*w, stepped.canvas(), 5, 3, actUp), moveDone);    // beside it
    EXPECT_EQ(StepRobot(*w, stepped.canvas(), 5, 2, actLeft), moveDone);  // back onto the right edge
    DrawBoard(*w, redrawn.canvas());

    EXPECT_EQ(AsciiOf(*w), (std::vector<std::string>{"....", ".C.M", "...."}));
    EXPECT_TRUE(stepped == redrawn);
    EXPECT_EQ(stepped.At(1, 30), clBlack);               // the frame on the left
    EXPECT_EQ(stepped.At(79, 30), clBlack);              // and on the right
    EXPECT_EQ(stepped.At(90, 50), stepped.At(150, 140)); // nothing off the board
}

// A capture beside the board (both robots walked off it through an opened
// border) paints no mark there, where the redraw of Stop would never clear
// its white ring.
TEST(MoveRobotPixels, ACaptureOffTheBoardPaintsNothing)
{
    auto w = std::make_unique<World>();
    LoadAscii(*w, {"...", "...", "..."});
    w->Robots.MouseX = w->Robots.CatX = 4;
    w->Robots.MouseY = w->Robots.CatY = 2;
    RecordingCanvas canvas;

    EXPECT_EQ(StepRobot(*w, canvas, 4, 2, actCaught), moveCaught);
    EXPECT_TRUE(canvas.calls.empty());
    EXPECT_EQ(StepRobot(*w, canvas, 3, 2, actCaught), moveCaught); // on the board it is drawn
    EXPECT_EQ(canvas.calls, std::vector<std::string>{Rect(41, 21, 60, 40, kRed)});
}

} // namespace
