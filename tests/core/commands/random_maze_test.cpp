// SPDX-License-Identifier: GPL-3.0-or-later
// Build/Random maze: the refusal before any maze, the confirmation, the fill
// and the redraw.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AsciiMaze.h"
#include "FileBytes.h"
#include "RecordingCanvas.h"
#include "SameRecord.h"
#include "ScriptedUi.h"
#include "commands/BoardCommands.h"
#include "commands/RandomMaze.h"
#include "model/MazeFile.h"
#include "model/MazeGenerator.h"
#include "model/RandomSource.h"
#include "model/World.h"

namespace {

class RandomMazeTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The inside is open floor, so a generated maze can be told from the board it replaces.
        LoadAscii(*w, {"#########", "#C......#", "#.......#", "#.......#", "#......M#", "#########"});
        w->MazeReady = true;
    }

    std::unique_ptr<World> w = std::make_unique<World>();
    ScriptedUi ui;
    RecordingCanvas canvas;
    // The Yes test seeds a second source with the same 11 to repeat these draws; change both
    // together.
    Xoshiro256 random{11};
};

TEST_F(RandomMazeTest, BeforeAnyMazeItOnlySaysSo)
{
    w->MazeReady = false;
    // Taken after MazeReady is cleared, so a difference could come only from the command.
    const auto before = MazeRecordOf(*w);
    FillRandomMaze(*w, ui, random, canvas);
    EXPECT_EQ(ui.status, "Select New in menu File");
    EXPECT_TRUE(ui.confirmations.empty());
    EXPECT_TRUE(canvas.calls.empty());
    EXPECT_TRUE(SameBytes(*MazeRecordOf(*w), *before));
}

TEST_F(RandomMazeTest, NoLeavesTheBoardAsItWas)
{
    ui.confirmAnswers = {false};
    const auto before = MazeRecordOf(*w);
    FillRandomMaze(*w, ui, random, canvas);
    EXPECT_EQ(ui.confirmations, std::vector<std::string>{"Fill the board with a random maze?"});
    EXPECT_TRUE(canvas.calls.empty());
    EXPECT_TRUE(SameBytes(*MazeRecordOf(*w), *before));
}

// Yes: the maze GenerateMaze makes from the same draws, then one full redraw
// of it.
TEST_F(RandomMazeTest, YesFillsTheBoardAndRedrawsIt)
{
    ui.confirmAnswers = {true};
    const std::vector<std::string> open = AsciiOf(*w);
    // Copied before the fill, so that GenerateMaze starts from the same board as the command does.
    auto expected = std::make_unique<World>(*w);
    Xoshiro256 same{11};
    GenerateMaze(*expected, same);

    FillRandomMaze(*w, ui, random, canvas);

    EXPECT_TRUE(SameRecord(*w, *expected));
    // Without this the test would also pass if GenerateMaze did nothing, as both worlds would
    // still be equal.
    EXPECT_NE(AsciiOf(*w), open);
    RecordingCanvas redraw;
    // Drawn from the expected world, so a redraw made before the fill would show the open board
    // and fail.
    DrawBoard(*expected, redraw);
    EXPECT_EQ(canvas.calls, redraw.calls);
}

} // namespace
