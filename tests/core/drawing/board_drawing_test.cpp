// SPDX-License-Identifier: GPL-3.0-or-later
// Pixels of the full redraw and the cell numbers, drawn by the core's pixel canvas.
#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <ostream>
#include <string>

#include "AsciiMaze.h"
#include "RecordingCanvas.h"
#include "drawing/BoardDrawing.h"
#include "model/World.h"

namespace {

const TColor kBackground{240, 240, 240};

class BoardDrawingTest : public testing::Test {
protected:
    std::unique_ptr<World> w = std::make_unique<World>();
    TestImage image{400, 300, kBackground};
};

TEST_F(BoardDrawingTest, FullRedrawPaintsFrameCellsAndGridLines)
{
    LoadAscii(*w, {"#....", ".M.C.", "..9.."});
    PaintBoard(*w, image.canvas());

    // Grid lines on multiples of 20, from row/column 1 to the last cell's edge.
    EXPECT_EQ(image.At(0, 10), clBlack);
    EXPECT_EQ(image.At(20, 30), clBlack);
    EXPECT_EQ(image.At(100, 30), clBlack);
    EXPECT_EQ(image.At(30, 60), clBlack);
    EXPECT_EQ(image.At(0, 0), kBackground); // the lines start at 1
    // The frame on column 1 and on column BoardWidth-1.
    EXPECT_EQ(image.At(1, 30), clBlack);
    EXPECT_EQ(image.At(99, 30), clBlack);
    // The wall at (1, 1): a square over 2..18.
    EXPECT_EQ(image.At(2, 2), clBlack);
    EXPECT_EQ(image.At(18, 18), clBlack);
    // The mouse at (2, 2): columns 22..38, rows 22..38, a white ring inside the lines.
    EXPECT_EQ(image.At(22, 22), clGreen);
    EXPECT_EQ(image.At(38, 38), clGreen);
    EXPECT_EQ(image.At(21, 30), clWhite);
    EXPECT_EQ(image.At(39, 30), clWhite);
    EXPECT_EQ(image.At(70, 30), clBlue);
    // An unknown code (9 at (3, 3)) is left as the white field.
    EXPECT_EQ(image.At(50, 50), clWhite);
    // Nothing beyond the board.
    EXPECT_EQ(image.At(101, 30), kBackground);
    EXPECT_EQ(image.At(50, 61), kBackground);
}

TEST_F(BoardDrawingTest, WithoutAMazeOnlyTheDegenerateFigures)
{
    w->Maze.CellSize = 20;
    RecordingCanvas rec;
    PaintBoard(*w, rec);
    const std::vector<std::string> expected = {
        "Rectangle(1,1,0,0) pen=0,0,0 brush=255,255,255",
        "MoveTo(0,1)",
        "LineTo(0,0) pen=0,0,0",
        "MoveTo(1,0)",
        "LineTo(0,0) pen=0,0,0",
    };
    EXPECT_EQ(rec.calls, expected);

    RecordingCanvas numbers;
    PaintCellNumbers(*w, numbers);
    EXPECT_TRUE(numbers.calls.empty());
}

TEST_F(BoardDrawingTest, TheFieldKeepsItsExtentWhenTheCellSizeChangesAlone)
{
    LoadAscii(*w, {"...", "..."}); // 60 x 40 field
    w->Maze.CellSize = 30;
    PaintBoard(*w, image.canvas());
    EXPECT_EQ(image.At(59, 10), clBlack); // frame at BoardWidth-1
    EXPECT_EQ(image.At(60, 10), clBlack); // grid line of the new cell size
    EXPECT_EQ(image.At(75, 10), clWhite); // a cell of the new size
}

TEST_F(BoardDrawingTest, CellNumbersAreTheStateNumbersAndSkipWallsAndRobots)
{
    LoadAscii(*w, {"...", "#.."});
    RecordingCanvas rec;
    rec.Font.Size = 9;
    PaintCellNumbers(*w, rec);
    const std::vector<std::string> expected = {
        "TextOut(4,4,1) brush=255,255,255 size=11",   "TextOut(24,4,2) brush=255,255,255 size=11",
        "TextOut(24,24,5) brush=255,255,255 size=11", "TextOut(44,4,3) brush=255,255,255 size=11",
        "TextOut(44,24,6) brush=255,255,255 size=11",
    };
    EXPECT_EQ(rec.calls, expected);
    EXPECT_EQ(rec.Font.Size, 9); // the font is left as it was
}

struct NumberCase {
    const char* name;
    int xs, ys, cellSize;
    int size; // 0: the board shows no numbers
};

void PrintTo(const NumberCase& c, std::ostream* os) { *os << c.name; }

class CellNumberSizeTest : public testing::TestWithParam<NumberCase> {};

// Every number stands inside its cell's square (2 pixels in from the grid
// lines on every side), in one size for the whole board: the largest up to
// 11 at which the board's largest number fits.
TEST_P(CellNumberSizeTest, EveryNumberFitsItsCellInOneSize)
{
    const NumberCase c = GetParam();
    auto w = std::make_unique<World>();
    LoadAscii(*w, std::vector<std::string>(std::size_t(c.ys), std::string(std::size_t(c.xs), '.')),
              std::uint8_t(c.cellSize));
    RecordingCanvas rec;
    PaintCellNumbers(*w, rec);
    if (c.size == 0) {
        EXPECT_TRUE(rec.calls.empty());
        return;
    }
    ASSERT_EQ(rec.calls.size(), std::size_t(c.xs * c.ys));
    for (int x = 1; x <= c.xs; ++x)
        for (int y = 1; y <= c.ys; ++y) {
            const std::string number = std::to_string(x + (y - 1) * c.xs);
            const int left = (x - 1) * c.cellSize + 4, top = (y - 1) * c.cellSize + 4;
            const std::string call = "TextOut(" + std::to_string(left) + "," + std::to_string(top) + "," + number +
                                     ") brush=255,255,255 size=" + std::to_string(c.size);
            EXPECT_EQ(rec.calls[std::size_t((x - 1) * c.ys + (y - 1))], call);
            rec.Font.Size = c.size;
            EXPECT_LE(left + rec.TextWidth(number), x * c.cellSize - 1) << number;
            EXPECT_LE(top + rec.TextHeight(), y * c.cellSize - 1) << number;
        }
}

INSTANTIATE_TEST_SUITE_P(Boards, CellNumberSizeTest,
                         testing::Values(NumberCase{"two digits at 20 keep 11", 9, 9, 20, 11},
                                         NumberCase{"three digits at 20", 20, 10, 20, 9},
                                         NumberCase{"four digits at 20", 70, 50, 20, 7},
                                         NumberCase{"four digits at 40 keep 11", 70, 50, 40, 11},
                                         NumberCase{"one digit at 12", 3, 3, 12, 7},
                                         NumberCase{"three digits at 12 fit none", 20, 10, 12, 0},
                                         NumberCase{"cell size 4 fits none", 3, 3, 4, 0}),
                         [](const testing::TestParamInfo<NumberCase>& info) {
                             std::string name = info.param.name;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return name;
                         });

TEST(PixelCanvas, RectangleAndLineFollowTheExclusiveRules)
{
    TestImage img(30, 30, kBackground);
    auto& c = img.canvas();
    c.Pen.Color = clRed;
    c.Brush.Color = clBlue;
    c.Rectangle(2, 3, 6, 8); // columns 2..5, rows 3..7
    EXPECT_EQ(img.At(2, 3), clRed);
    EXPECT_EQ(img.At(5, 7), clRed);
    EXPECT_EQ(img.At(3, 4), clBlue);
    EXPECT_EQ(img.At(6, 5), kBackground);
    EXPECT_EQ(img.At(4, 8), kBackground);

    c.Pen.Color = clGreen;
    c.MoveTo(10, 10);
    c.LineTo(15, 10);
    EXPECT_EQ(img.At(10, 10), clGreen);
    EXPECT_EQ(img.At(14, 10), clGreen);
    EXPECT_EQ(img.At(15, 10), kBackground);

    // Everything outside is clipped, nothing is written out of the buffer.
    c.Rectangle(-50, -50, 100, 100);
    c.MoveTo(-10, 5);
    c.LineTo(500, 5);
    EXPECT_EQ(img.At(0, 5), clGreen);
}

} // namespace
