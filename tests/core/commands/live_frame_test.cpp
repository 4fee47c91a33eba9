// SPDX-License-Identifier: GPL-3.0-or-later
// Live training's frames drawn one after another on one canvas, each
// repainting only the cells whose picture changed, against the whole board
// redrawn from the same marks: pixel for pixel the same after every frame,
// through edits of the maze, drawings by others and explained steps.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AsciiMaze.h"
#include "RecordingCanvas.h"
#include "commands/LiveTraining.h"
#include "drawing/BoardDrawing.h"
#include "drawing/LiveBoard.h"
#include "model/RandomSource.h"
#include "model/RecordCells.h"
#include "model/World.h"

namespace {

struct FrameCase {
    std::string name;
    std::vector<std::string> maze;
    std::uint8_t cellSize;
    bool valueMap;
    int wind; // of columns 3 and 6
};

std::string CaseName(const testing::TestParamInfo<FrameCase>& info) { return info.param.name; }

struct LiveFrameTest : testing::TestWithParam<FrameCase> {
    std::unique_ptr<World> world = std::make_unique<World>();
    std::unique_ptr<Xoshiro256> random = std::make_unique<Xoshiro256>(7);
    std::unique_ptr<LiveTraining> live;
    LiveBoardPainter painter;
    std::unique_ptr<TestImage> shown;

    void SetUp() override
    {
        const FrameCase& c = GetParam();
        LoadAscii(*world, c.maze, c.cellSize);
        for (const int x : {3, 6})
            world->Lesson.wind[std::size_t(x)] = std::uint8_t(c.wind);
        live = std::make_unique<LiveTraining>(*world, *random);
        ASSERT_EQ(live->Begin(LearnerSettings{}), std::nullopt);
        shown = std::make_unique<TestImage>(world->BoardWidth + 1, world->BoardHeight + 1);
    }

    // A frame on the kept canvas, and whether it is the whole board's redraw
    // of the same marks on a fresh one.
    testing::AssertionResult FrameMatches(bool explain = false)
    {
        const LiveMarks marks = live->Marks(explain);
        painter.Paint(*world, shown->canvas(), marks, GetParam().valueMap);
        TestImage whole(world->BoardWidth + 1, world->BoardHeight + 1);
        PaintLiveBoard(*world, whole.canvas(), marks, GetParam().valueMap);
        for (int y = 0; y <= world->BoardHeight; ++y)
            for (int x = 0; x <= world->BoardWidth; ++x)
                if (!(shown->At(x, y) == whole.At(x, y)))
                    return testing::AssertionFailure() << "pixel (" << x << ", " << y << ") differs";
        return testing::AssertionSuccess();
    }
};

TEST_P(LiveFrameTest, EveryFrameIsTheWholeBoardsRedrawPixelForPixel)
{
    ASSERT_TRUE(FrameMatches());
    EXPECT_EQ(painter.Repainted(), -1) << "the first frame draws the whole board";
    int partial = 0;
    for (const int steps : {1, 1, 2, 5, 17, 60, 250, 1000, 1, 4000, 3, 20000, 1})
        if (!live->Finished()) {
            live->Run(steps);
            ASSERT_TRUE(FrameMatches()) << "after " << steps << " more steps";
            partial += painter.Repainted() >= 0 ? 1 : 0;
        }
    EXPECT_GT(partial, 0) << "later frames repaint only what changed";
}

TEST_P(LiveFrameTest, EditsOtherDrawingsAndExplainedStepsLeaveNoStalePixels)
{
    ASSERT_TRUE(FrameMatches());
    live->Run(40);
    ASSERT_TRUE(FrameMatches());
    // A wall put in and the board around it as the editor draws it.
    PutRecordCode(*world, 3, 3, cellWall);
    PaintCellSquare(*world, shown->canvas(), 3, 3);
    live->Run(30);
    ASSERT_TRUE(FrameMatches()) << "after an edit";
    // The plain board drawn over the frame by someone else.
    PaintBoard(*world, shown->canvas());
    ASSERT_TRUE(FrameMatches()) << "after another drawing";
    EXPECT_EQ(painter.Repainted(), -1);
    live->Run(1);
    ASSERT_TRUE(FrameMatches(true)) << "with the step's frames";
    live->Run(1);
    ASSERT_TRUE(FrameMatches()) << "after the step's frames";
    PutRecordCode(*world, 3, 3, cellEmpty);
    live->Run(500);
    ASSERT_TRUE(FrameMatches()) << "after the wall went";
}

const std::vector<std::string> kOpen = {
    "##########", "#C.......#", "#..##....#", "#....#...#", "#.##.#.#.#", "#......#M#", "##########",
};
const std::vector<std::string> kLesson = {
    "##########", "#C...6...#", "#..##..4.#", "#.5..#...#", "#.##.#.#.#", "#..6...#M#", "##########",
};

INSTANTIATE_TEST_SUITE_P(Boards, LiveFrameTest,
                         testing::Values(FrameCase{"OpenWithMap", kOpen, 20, true, 0},
                                         FrameCase{"OpenWithoutMap", kOpen, 20, false, 0},
                                         FrameCase{"SmallCellsWithMap", kOpen, 7, true, 0},
                                         FrameCase{"LessonWithWindAndMap", kLesson, 24, true, 1},
                                         FrameCase{"LessonWithWindNoMap", kLesson, 16, false, 2}),
                         CaseName);

} // namespace
