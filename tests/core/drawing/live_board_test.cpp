// SPDX-License-Identifier: GPL-3.0-or-later
// The live board's pixels: the cat where it trains and its own cell empty,
// the maze as it was afterwards, the trail's rings wider the fresher, the
// explained step's frames, and nothing of the trail on walls or robots.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "AsciiMaze.h"
#include "FileBytes.h"
#include "RecordingCanvas.h"
#include "RobotCells.h"
#include "SameRecord.h"
#include "drawing/BoardDrawing.h"
#include "drawing/LiveBoard.h"
#include "model/StateNumbering.h"
#include "model/World.h"

namespace {

constexpr int kCs = 20;

// A cell's square as the board paints it: columns Left..Right-1.
struct CellArea {
    int Left, Top, Right, Bottom;
};
CellArea CellInside(int cs, int x, int y) { return {(x - 1) * cs + 2, (y - 1) * cs + 2, x * cs - 1, y * cs - 1}; }

struct LiveBoardTest : testing::Test {
    std::unique_ptr<World> world = std::make_unique<World>();
    TestImage image{8 * kCs + 1, 4 * kCs + 1};

    void SetUp() override { LoadAscii(*world, {"########", "#C....M#", "#.##...#", "########"}); }
    std::int32_t S(int x, int y) const { return StateOf(world->Maze, std::uint8_t(x), std::uint8_t(y)); }
    TColor Middle(int x, int y) const
    {
        const CellArea r = CellInside(kCs, x, y);
        return image.At((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    }
    // The pixel 'in' pixels inside the square's top-left corner, on its diagonal.
    TColor Inside(int x, int y, int in) const
    {
        const CellArea r = CellInside(kCs, x, y);
        return image.At(r.Left + in, r.Top + in);
    }
};

TEST_F(LiveBoardTest, TheCatIsDrawnWhereItTrainsAndTheMazeStaysAsItWas)
{
    const auto before = std::make_unique<World>(*world);
    LiveMarks marks;
    marks.cat = S(4, 2);
    PaintLiveBoard(*world, image.canvas(), marks, false);
    EXPECT_EQ(Middle(4, 2), RobotColor(Robot::Cat));
    EXPECT_EQ(Middle(2, 2), clWhite) << "the cat's own cell shows empty";
    EXPECT_EQ(Middle(7, 2), RobotColor(Robot::Mouse));
    EXPECT_TRUE(SameRecord(*before, *world) && before->RobotCells == world->RobotCells);
}

// The cat standing on a reward cell: while it trains elsewhere its own cell
// shows the reward cell beneath it.
TEST_F(LiveBoardTest, TheCatsOwnCellShowsTheRewardCellBeneathIt)
{
    PutBeneathCat(*world, cellReward, 2, 2);
    const auto before = std::make_unique<World>(*world);
    LiveMarks marks;
    marks.cat = S(4, 2);
    PaintLiveBoard(*world, image.canvas(), marks, false);
    EXPECT_EQ(Inside(2, 2, 1), clReward);
    EXPECT_EQ(Middle(4, 2), RobotColor(Robot::Cat));
    EXPECT_TRUE(SameRecord(*before, *world) && before->RobotCells == world->RobotCells);
    EXPECT_EQ(KindBeneathCat(*world, 2, 2), cellReward);
}

TEST_F(LiveBoardTest, FresherTrailCellsHaveWiderRingsAndWallsNone)
{
    LiveMarks marks;
    marks.cat = S(5, 2);
    marks.trail = {{S(2, 2), 0.0}, {S(3, 2), 1.0}, {S(4, 2), 0.5}, {S(5, 2), 1.0}, {S(3, 3), 1.0}};
    PaintLiveBoard(*world, image.canvas(), marks, false);
    const int fresh = TrailWidth(kCs, 1.0), old = TrailWidth(kCs, 0.0);
    ASSERT_GT(fresh, old);
    EXPECT_NE(Inside(3, 2, 1), clWhite);
    EXPECT_NE(Inside(3, 2, fresh), clWhite);
    EXPECT_EQ(Inside(3, 2, fresh + 1), clWhite) << "inside the ring";
    EXPECT_NE(Inside(2, 2, old), clWhite);
    EXPECT_EQ(Inside(2, 2, old + 1), clWhite);
    EXPECT_EQ(Middle(3, 2), clWhite) << "the ring leaves the middle for the arrow";
    EXPECT_EQ(Middle(5, 2), RobotColor(Robot::Cat)) << "no trail on the cat";
    EXPECT_EQ(Inside(3, 3, 1), *CellColor(cellWall)) << "no trail on a wall";
}

TEST_F(LiveBoardTest, TheExplainedStepsCellsAreFramed)
{
    LiveMarks marks;
    marks.cat = S(3, 2);
    marks.stepFrom = S(2, 2);
    marks.stepTo = S(3, 2);
    PaintLiveBoard(*world, image.canvas(), marks, false);
    const CellArea from = CellInside(kCs, 2, 2), to = CellInside(kCs, 3, 2);
    EXPECT_EQ(image.At(from.Right - 1, from.Bottom - 1), StepFrameColor);
    EXPECT_EQ(image.At(to.Right - 1, to.Bottom - 1), StepFrameColor);
    EXPECT_EQ(image.At(from.Right - 3, from.Bottom - 3), clWhite);
}

TEST_F(LiveBoardTest, StatesOffTheBoardAreLeftOut)
{
    LiveMarks marks;
    marks.cat = 99999;
    marks.trail = {{-4, 1.0}, {0, 1.0}, {99999, 1.0}};
    marks.stepFrom = -1;
    marks.stepTo = 4000;
    PaintLiveBoard(*world, image.canvas(), marks, false);
    EXPECT_EQ(Middle(2, 2), RobotColor(Robot::Cat)) << "the cat stays on its own cell";
}

} // namespace
