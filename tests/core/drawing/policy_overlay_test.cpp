// SPDX-License-Identifier: GPL-3.0-or-later
// Pixels of the value map: arrows and dots inside the cells' squares in a
// colour that reads on the cell's, colours along the ramp ordered by the best
// weight, walls and robots never covered.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "AsciiMaze.h"
#include "RampPosition.h"
#include "RecordingCanvas.h"
#include "drawing/BoardDrawing.h"
#include "drawing/PolicyOverlay.h"
#include "drawing/ValueRamp.h"
#include "model/StateNumbering.h"
#include "model/World.h"

namespace {

const TColor kOverlayPaper{240, 240, 240};

struct Square {
    int left, top, side; // the board's cell square: left..left+side-1, top..top+side-1
    bool Contains(int x, int y) const { return x >= left && y >= top && x < left + side && y < top + side; }
    double Middle() const { return (side - 1) / 2.0; }
};

Square SquareOf(const World& w, int x, int y)
{
    const int cs = w.Maze.CellSize;
    return {(x - 1) * cs + 2, (y - 1) * cs + 2, cs - 3};
}

void SetRow(World& w, int x, int y, std::array<double, 5> weights)
{
    double* row = w.Tables.CatTable[StateOf(w.Maze, std::uint8_t(x), std::uint8_t(y))];
    std::copy(weights.begin(), weights.end(), row);
}

std::array<double, 5> Choosing(int action, double best = 0.6)
{
    std::array<double, 5> row{0.1, 0.1, 0.1, 0.1, 0.1};
    row[action] = best;
    return row;
}

struct Box {
    int x1 = 1 << 20, y1 = 1 << 20, x2 = -1, y2 = -1; // inclusive
    bool Empty() const { return x2 < x1; }
};

// The marks drawn in one square, and their bounding box.
struct Marks {
    std::vector<std::pair<int, int>> pixels;
    Box box;
};

// The mark's pixels: those in the square in the mark colour for the square's
// shade (read at its corner, where no mark ever lies), and those around it
// that the overlay changed to it ('before' is the board without it).
Marks MarksIn(const TestImage& before, const TestImage& img, const Square& sq, int margin = 3)
{
    Marks m;
    const TColor mark = MarkColorOn(img.At(sq.left, sq.top));
    for (int x = sq.left - margin; x < sq.left + sq.side + margin; ++x)
        for (int y = sq.top - margin; y < sq.top + sq.side + margin; ++y)
            if (img.At(x, y) == mark && (sq.Contains(x, y) || before.At(x, y) != mark)) {
                m.pixels.emplace_back(x, y);
                m.box.x1 = std::min(m.box.x1, x);
                m.box.y1 = std::min(m.box.y1, y);
                m.box.x2 = std::max(m.box.x2, x);
                m.box.y2 = std::max(m.box.y2, y);
            }
    return m;
}

struct MarkCase {
    std::uint8_t action;
    int cellSize;
};

void PrintTo(const MarkCase& c, std::ostream* os) { *os << "action " << int(c.action) << ", cell size " << c.cellSize; }

std::string MarkName(const testing::TestParamInfo<MarkCase>& info)
{
    static const char* names[] = {"Down", "Left", "Up", "Right", "Stop"};
    return std::string(names[info.param.action]) + "_cell" + std::to_string(info.param.cellSize);
}

class PolicyMarkTest : public testing::TestWithParam<MarkCase> {};

// An arrow lies inside its square with its head on the side it points to;
// Stop is a small dot in the middle.
TEST_P(PolicyMarkTest, TheMarkShowsTheGreedyChoiceInsideTheSquare)
{
    const MarkCase c = GetParam();
    auto w = std::make_unique<World>();
    LoadAscii(*w, {"###", "#.#", "###"}, std::uint8_t(c.cellSize));
    SetRow(*w, 2, 2, Choosing(c.action));
    TestImage before(3 * c.cellSize + 10, 3 * c.cellSize + 10, kOverlayPaper);
    TestImage img(3 * c.cellSize + 10, 3 * c.cellSize + 10, kOverlayPaper);
    PaintBoard(*w, before.canvas());
    PaintBoard(*w, img.canvas());
    DrawPolicyOverlay(*w, img.canvas());

    const Square sq = SquareOf(*w, 2, 2);
    const Marks m = MarksIn(before, img, sq);
    ASSERT_FALSE(m.box.Empty());
    for (const auto& [x, y] : m.pixels)
        ASSERT_TRUE(sq.Contains(x, y)) << x << "," << y;
    const double midX = sq.left + sq.Middle(), midY = sq.top + sq.Middle();

    if (c.action == actStop) {
        EXPECT_EQ(m.box.x2 - m.box.x1, 2);
        EXPECT_EQ(m.box.y2 - m.box.y1, 2);
        EXPECT_EQ(m.pixels.size(), 9u) << "a filled dot";
        EXPECT_LE(std::abs((m.box.x1 + m.box.x2) / 2.0 - midX), 1.0);
        EXPECT_LE(std::abs((m.box.y1 + m.box.y2) / 2.0 - midY), 1.0);
        return;
    }
    const bool horizontal = c.action == actLeft || c.action == actRight;
    const int length = horizontal ? m.box.x2 - m.box.x1 : m.box.y2 - m.box.y1;
    const int width = horizontal ? m.box.y2 - m.box.y1 : m.box.x2 - m.box.x1;
    EXPECT_GT(length, width) << "the shaft runs the way the arrow points";
    EXPECT_GE(length, sq.side / 2) << "large enough to read";
    // The head's outer ends: the marks on the box's edge across the shaft.
    for (const auto& [x, y] : m.pixels) {
        if (horizontal && y == m.box.y1) {
            if (c.action == actRight)
                EXPECT_GT(x, midX);
            else
                EXPECT_LT(x, midX);
        }
        if (!horizontal && x == m.box.x1) {
            if (c.action == actDown)
                EXPECT_GT(y, midY);
            else
                EXPECT_LT(y, midY);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Choices, PolicyMarkTest,
                         testing::Values(MarkCase{actDown, 20}, MarkCase{actLeft, 20}, MarkCase{actUp, 20},
                                         MarkCase{actRight, 20}, MarkCase{actStop, 20}, MarkCase{actDown, 8},
                                         MarkCase{actLeft, 8}, MarkCase{actUp, 8}, MarkCase{actRight, 8},
                                         MarkCase{actStop, 8}, MarkCase{actLeft, 9}, MarkCase{actUp, 31},
                                         MarkCase{actRight, 64}, MarkCase{actStop, 255}),
                         MarkName);

// Below 8 pixels a cell has no room for a mark; it keeps only its colour,
// one colour over the whole square.
// In a world of four moves the value map leaves Stop out: a row whose Stop
// weight is its largest is drawn as the same row with Stop below every
// move (the best move's arrow and shade), and not as the Stop dot.
TEST(PolicyOverlay, AWorldOfFourMovesShowsTheBestMoveAndNoStopDot)
{
    const auto draw = [](int moves, double stop) {
        auto w = std::make_unique<World>();
        LoadAscii(*w, {"####", "#..#", "####"}, 20);
        w->Lesson.moves = moves;
        SetRow(*w, 2, 2, {0.1, 0.3, 0.1, 0.1, stop});
        SetRow(*w, 3, 2, {0.2, 0.1, 0.1, 0.1, stop});
        TestImage img(90, 70, kOverlayPaper);
        PaintBoard(*w, img.canvas());
        DrawPolicyOverlay(*w, img.canvas());
        return img;
    };
    EXPECT_TRUE(draw(FourMoves, 0.9) == draw(FiveMoves, -1.0));
    EXPECT_FALSE(draw(FiveMoves, 0.9) == draw(FiveMoves, -1.0));
}

TEST(PolicyOverlay, SmallCellsGetNoMarks)
{
    for (int cs : {0, 1, 3, 4, 5, 6, 7}) {
        auto w = std::make_unique<World>();
        LoadAscii(*w, {"...", ".C.", "..."}, std::uint8_t(cs));
        SetRow(*w, 1, 1, Choosing(actRight));
        SetRow(*w, 3, 3, Choosing(actStop));
        TestImage img(40, 40, kOverlayPaper);
        PaintBoard(*w, img.canvas());
        DrawPolicyOverlay(*w, img.canvas());
        for (int cx = 1; cx <= 3; ++cx)
            for (int cy = 1; cy <= 3; ++cy) {
                const Square sq = SquareOf(*w, cx, cy);
                for (int x = sq.left; x < sq.left + sq.side; ++x)
                    for (int y = sq.top; y < sq.top + sq.side; ++y)
                        ASSERT_EQ(img.At(x, y), img.At(sq.left, sq.top))
                            << "cell size " << cs << " at " << x << "," << y;
            }
    }
}

// The overlay paints inside the squares of empty cells only: walls, robots,
// raw codes, grid lines and the field stay as the board drawing left them.
TEST(PolicyOverlay, OnlyTheSquaresOfEmptyCellsChange)
{
    auto w = std::make_unique<World>();
    LoadAscii(*w, {"######", "#.C.5#", "#M#..#", "######"});
    for (int x = 1; x <= 6; ++x)
        for (int y = 1; y <= 4; ++y)
            SetRow(*w, x, y, Choosing((x + y) % 5, 0.2 + 0.1 * x + 0.05 * y));
    TestImage before(140, 100, kOverlayPaper), after(140, 100, kOverlayPaper);
    PaintBoard(*w, before.canvas());
    PaintBoard(*w, after.canvas());
    DrawPolicyOverlay(*w, after.canvas());

    const std::vector<std::pair<int, int>> empties{{2, 2}, {4, 2}, {4, 3}, {5, 3}};
    std::vector<bool> marked(empties.size(), false);
    for (int x = 0; x < 140; ++x)
        for (int y = 0; y < 100; ++y) {
            if (after.At(x, y) == before.At(x, y))
                continue;
            bool inside = false;
            for (std::size_t k = 0; k < empties.size(); ++k)
                if (SquareOf(*w, empties[k].first, empties[k].second).Contains(x, y))
                    inside = marked[k] = true;
            ASSERT_TRUE(inside) << "changed pixel " << x << "," << y;
        }
    for (std::size_t k = 0; k < empties.size(); ++k)
        EXPECT_TRUE(marked[k]) << "no mark in " << empties[k].first << "," << empties[k].second;
}

// Higher best weight, colour further along the ramp and lighter (so it reads
// in greyscale too): the lowest gets the ramp's start, the highest its end.
// Wall rows are left out of the range. Every mark contrasts with its cell.
TEST(PolicyOverlay, ShadesFollowTheBestWeightAcrossTheBoard)
{
    auto w = std::make_unique<World>();
    LoadAscii(*w, {"#####", "#...#", "#####"});
    for (int x = 1; x <= 5; ++x)
        for (int y = 1; y <= 3; ++y)
            SetRow(*w, x, y, Choosing(actDown, 9.0));
    SetRow(*w, 2, 2, Choosing(actDown, 0.2));
    SetRow(*w, 3, 2, Choosing(actDown, 0.5));
    SetRow(*w, 4, 2, Choosing(actDown, 0.8));
    TestImage img(110, 70, kOverlayPaper);
    PaintBoard(*w, img.canvas());
    DrawPolicyOverlay(*w, img.canvas());

    auto shadeOf = [&](int x) {
        const Square sq = SquareOf(*w, x, 2);
        return img.At(sq.left, sq.top); // a corner: never under the mark
    };
    EXPECT_EQ(shadeOf(2), RampColor(0));
    EXPECT_EQ(shadeOf(4), RampColor(1));
    EXPECT_NEAR(RampPositionOf(shadeOf(3)), 0.5, 0.01);
    EXPECT_LT(RelativeLuminance(shadeOf(2)), RelativeLuminance(shadeOf(3)));
    EXPECT_LT(RelativeLuminance(shadeOf(3)), RelativeLuminance(shadeOf(4)));
    TestImage before(110, 70, kOverlayPaper);
    PaintBoard(*w, before.canvas());
    for (int x = 2; x <= 4; ++x) {
        const Square sq = SquareOf(*w, x, 2);
        EXPECT_FALSE(MarksIn(before, img, sq, 0).box.Empty()) << x;
        EXPECT_GE(ContrastRatio(MarkColorOn(shadeOf(x)), shadeOf(x)), 4.5) << x;
    }
}

// One value across the board: no cell is better than another, all stay white.
TEST(PolicyOverlay, EqualBestWeightsLeaveEveryCellWhite)
{
    auto w = std::make_unique<World>();
    LoadAscii(*w, {"#####", "#.C.#", "#####"});
    SetRow(*w, 2, 2, Choosing(actRight, 0.4));
    SetRow(*w, 3, 2, Choosing(actStop, 0.4));
    SetRow(*w, 4, 2, Choosing(actLeft, 0.4));
    TestImage before(110, 70, kOverlayPaper), img(110, 70, kOverlayPaper);
    PaintBoard(*w, before.canvas());
    PaintBoard(*w, img.canvas());
    DrawPolicyOverlay(*w, img.canvas());
    for (int x : {2, 4}) {
        const Square sq = SquareOf(*w, x, 2);
        EXPECT_EQ(img.At(sq.left, sq.top), clWhite);
        EXPECT_EQ(img.At(sq.left + sq.side - 1, sq.top + sq.side - 1), clWhite);
        EXPECT_FALSE(MarksIn(before, img, sq, 0).box.Empty());
    }
    EXPECT_EQ(img.At(50, 30), clBlue) << "the cat is not covered";
}

// The robots' cells count in the range, so it stays put as they move; walls do not.
TEST(PolicyOverlay, TheRangeCoversRobotsButNotWalls)
{
    auto w = std::make_unique<World>();
    LoadAscii(*w, {"#####", "#.M.#", "#####"});
    for (int x = 1; x <= 5; ++x)
        for (int y = 1; y <= 3; ++y)
            SetRow(*w, x, y, Choosing(actUp, 7.0));
    SetRow(*w, 2, 2, Choosing(actUp, 0.3));
    SetRow(*w, 3, 2, Choosing(actUp, 1.5));
    SetRow(*w, 4, 2, Choosing(actUp, 0.9));
    const auto range = BestWeightRange(*w);
    ASSERT_TRUE(range.has_value());
    EXPECT_DOUBLE_EQ(range->Low, 0.3);
    EXPECT_DOUBLE_EQ(range->High, 1.5);

    auto empty = std::make_unique<World>();
    LoadAscii(*empty, {"###", "###"});
    EXPECT_FALSE(BestWeightRange(*empty).has_value());
}

// Repainting one cell gives the pixels the full overlay gave it.
TEST(PolicyOverlay, ACellRepaintMatchesTheFullOverlay)
{
    auto w = std::make_unique<World>();
    LoadAscii(*w, {"######", "#...C#", "######"});
    SetRow(*w, 2, 2, Choosing(actRight, 0.2));
    SetRow(*w, 3, 2, Choosing(actLeft, 0.45));
    SetRow(*w, 4, 2, Choosing(actStop, 0.7));
    SetRow(*w, 5, 2, Choosing(actDown, 0.9));
    TestImage full(130, 70, kOverlayPaper), one(130, 70, kOverlayPaper);
    PaintBoard(*w, full.canvas());
    DrawPolicyOverlay(*w, full.canvas());
    PaintBoard(*w, one.canvas());
    DrawPolicyCell(*w, one.canvas(), 3, 2);
    const Square sq = SquareOf(*w, 3, 2);
    for (int x = sq.left; x < sq.left + sq.side; ++x)
        for (int y = sq.top; y < sq.top + sq.side; ++y)
            ASSERT_EQ(one.At(x, y), full.At(x, y)) << x << "," << y;
    EXPECT_NE(one.At(sq.left, sq.top), clWhite);

    // Cells that are not empty, or off the board, are left alone.
    RecordingCanvas rec;
    for (auto [x, y] : std::vector<std::pair<int, int>>{{5, 2}, {1, 1}, {0, 2}, {7, 2}, {3, 0}, {3, 4}, {101, 1}})
        DrawPolicyCell(*w, rec, x, y);
    EXPECT_TRUE(rec.calls.empty());
}

// Cells past the tables' last row (3500) get nothing; the last row still does.
TEST(PolicyOverlay, CellsWithoutATableRowAreNotDrawn)
{
    auto w = std::make_unique<World>();
    LoadAscii(*w, std::vector<std::string>(36, std::string(100, '.')), 8);
    SetRow(*w, 100, 35, Choosing(actLeft));
    RecordingCanvas rec;
    DrawPolicyCell(*w, rec, 1, 36);
    DrawPolicyCell(*w, rec, 100, 36);
    EXPECT_TRUE(rec.calls.empty());
    DrawPolicyCell(*w, rec, 100, 35);
    EXPECT_FALSE(rec.calls.empty());
    EXPECT_EQ(rec.calls.front(), "Rectangle(794,274,799,279) pen=253,231,37 brush=253,231,37");
}

// On the top row of a windy column the value map and the arrow fill the cell
// as on any other, and the wind's ticks stay on top of them: neither hides
// the other.
TEST(PolicyOverlay, TheTopRowOfAWindyColumnShowsItsValueAndItsWind)
{
    auto w = std::make_unique<World>();
    LoadAscii(*w, {"C....", ".....", "....M"});
    w->Lesson.wind[3] = 1;
    w->Lesson.wind[4] = 2;
    for (int x = 1; x <= 5; ++x)
        for (int y = 1; y <= 3; ++y)
            SetRow(*w, x, y, Choosing(actDown, 0.2));
    SetRow(*w, 3, 1, Choosing(actRight, 0.9));
    TestImage img(120, 80, kOverlayPaper);
    PaintBoard(*w, img.canvas());
    DrawPolicyOverlay(*w, img.canvas());

    const Square windy = SquareOf(*w, 3, 1);
    EXPECT_EQ(img.At(windy.left, windy.top + windy.side - 1), RampColor(1)) << "the value map";
    EXPECT_EQ(img.At(40 + 10, 4), clWind) << "the tick over it";
    const Square twice = SquareOf(*w, 4, 1);
    EXPECT_EQ(img.At(twice.left, twice.top + twice.side - 1), RampColor(0));
    EXPECT_EQ(img.At(60 + 6, 4), clWind);
    EXPECT_EQ(img.At(60 + 13, 4), clWind);
    const Marks arrow = MarksIn(img, img, windy, 0);
    EXPECT_GE(arrow.box.x2 - arrow.box.x1, windy.side / 2) << "the arrow of Right";
}

} // namespace
