// SPDX-License-Identifier: GPL-3.0-or-later
// Placing the lesson world's cells with clicks: each kind toggles as a wall
// does, and a reward cell's value is asked once, the last value offered.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "AsciiMaze.h"
#include "CaseNames.h"
#include "EditedWorld.h"
#include "RecordingCanvas.h"
#include "RobotCells.h"
#include "ScriptedUi.h"
#include "commands/Placing.h"
#include "model/Errors.h"
#include "model/World.h"

namespace {

// Pairs what the user chooses to paint with the cell code the board must then hold.
struct PlaceCase {
    const char* name;
    PaintKind kind;
    std::uint8_t code;
};

void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.name; }

class LessonPlacingTest : public testing::TestWithParam<PlaceCase> {};

// Three clicks in one round of placing: the first sets the cell, the second on the same cell
// empties it, and the third, on the cat, must change nothing.
TEST_P(LessonPlacingTest, AClickPlacesTheKindAndASecondClearsIt)
{
    const PlaceCase c = GetParam();
    auto world = std::make_unique<EditedWorld>();
    LoadAscii(*world, {"C...", "...M"});
    world->MazeReady = true;
    ScriptedUi ui;
    // Meant for the reward kind, which asks for its value when placing starts and not at each
    // click; one answer is therefore enough.
    ui.inputAnswers.push_back("1");
    RecordingCanvas canvas;
    StartPlacing(*world, *world, ui, canvas, c.kind);
    ASSERT_TRUE(world->PlacingActive);
    ClickBoard(*world, *world, ui, canvas, 30, 10); // cell (2, 1)
    EXPECT_EQ(CodeAt(*world, 2, 1), c.code);
    ClickBoard(*world, *world, ui, canvas, 30, 10);
    EXPECT_EQ(CodeAt(*world, 2, 1), cellEmpty);
    ClickBoard(*world, *world, ui, canvas, 10, 10); // the cat's cell stays the cat's
    EXPECT_EQ(CodeAt(*world, 1, 1), cellCat);
}

INSTANTIATE_TEST_SUITE_P(Kinds, LessonPlacingTest,
                         testing::Values(PlaceCase{"cliff", PaintKind::Cliff, cellCliff},
                                         PlaceCase{"hole", PaintKind::Hole, cellHole},
                                         PlaceCase{"reward", PaintKind::Reward, cellReward}),
                         NameOfCase{});

TEST(LessonPlacing, ARewardCellTakesTheValueTypedAndOffersItNextTime)
{
    auto world = std::make_unique<EditedWorld>();
    LoadAscii(*world, {"C...", "...M"});
    world->MazeReady = true;
    ScriptedUi ui;
    RecordingCanvas canvas;
    // A decimal comma is accepted: '-2,5' is stored as -2.5 and is offered later with a point, as
    // '-2.5'.
    ui.inputAnswers.push_back("-2,5");
    StartPlacing(*world, *world, ui, canvas, PaintKind::Reward);
    ClickBoard(*world, *world, ui, canvas, 30, 10);
    EXPECT_EQ(world->Lesson.rewardValue[2][1], -2.5);
    ASSERT_EQ(ui.inputCalls.size(), 1u);
    // The value offered before any has been typed.
    EXPECT_EQ(ui.inputCalls[0].defaultText, "1");

    ui.inputAnswers.push_back(std::nullopt); // Cancel: nothing changes
    // The first round of placing is still on. It is ended by hand so that the check after the
    // cancelled question shows that no new round began.
    world->PlacingActive = false;
    StartPlacing(*world, *world, ui, canvas, PaintKind::Reward);
    EXPECT_FALSE(world->PlacingActive);
    EXPECT_EQ(ui.inputCalls.back().defaultText, "-2.5");

    ui.inputAnswers.push_back("lots");
    // Text that is no number throws out of StartPlacing; it must neither begin placing nor replace
    // the remembered -2.5.
    EXPECT_THROW(StartPlacing(*world, *world, ui, canvas, PaintKind::Reward), EConvertError);
    EXPECT_FALSE(world->PlacingActive);
    EXPECT_EQ(world->Lesson.lastRewardValue, -2.5);
}

// The world is left as constructed, with no board and no MazeReady, so the user gets a hint in the
// status line instead of a round of placing.
TEST(LessonPlacing, BeforeAnyMazeNothingIsPlaced)
{
    auto world = std::make_unique<EditedWorld>();
    ScriptedUi ui;
    RecordingCanvas canvas;
    StartPlacing(*world, *world, ui, canvas, PaintKind::Hole);
    EXPECT_FALSE(world->PlacingActive);
    EXPECT_EQ(ui.status, "Select New in menu File");
}

} // namespace
