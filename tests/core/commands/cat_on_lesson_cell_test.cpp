// SPDX-License-Identifier: GPL-3.0-or-later
// The reward cell the cat stands on is part of the maze as the user drew it:
// a lesson file, the .mzr question, the undo snapshot, placing, New and Clear,
// and training all see it beneath the cat.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "AsciiMaze.h"
#include "CaseNames.h"
#include "EditedWorld.h"
#include "FileBytes.h"
#include "RecordingCanvas.h"
#include "RobotCells.h"
#include "ScratchFolder.h"
#include "ScriptedUi.h"
#include "chase/MoveRobot.h"
#include "commands/FileCommands.h"
#include "commands/NewMaze.h"
#include "commands/Placing.h"
#include "learn/LessonFile.h"
#include "model/Errors.h"
#include "model/MazeFile.h"
#include "model/PosixFileSystem.h"
#include "model/StateNumbering.h"
#include "model/World.h"
#include "model/WorldRules.h"
#include "model/WorldSnapshot.h"

namespace fs = std::filesystem;

namespace {

// The cat on the reward cell (3, 2), worth 2.5, which it entered from (2, 2).
std::unique_ptr<EditedWorld> CatOnRewardCell()
{
    auto w = std::make_unique<EditedWorld>();
    LoadAscii(*w, {"######", "#C6..#", "#...M#", "######"});
    w->Lesson.rewardValue[3][2] = 2.5;
    const MoveReport step = MoveRobot(*w, 2, 2, actRight);
    EXPECT_TRUE(step.Moved);
    EXPECT_EQ(CodeAt(*w, 3, 2), cellCat);
    return w;
}

TEST(CatOnARewardCell, TheStepOffItPutsTheCellBack)
{
    const auto w = CatOnRewardCell();
    EXPECT_EQ(KindBeneathCat(*w, 3, 2), cellReward);
    const MoveReport step = MoveRobot(*w, 3, 2, actRight);
    EXPECT_EQ(step.Left, cellReward);
    EXPECT_EQ(AsciiOf(*w)[1], "#.?C.#");
    EXPECT_EQ(CodeAt(*w, 3, 2), cellReward);
    EXPECT_EQ(w->Lesson.rewardValue[3][2], 2.5);
    EXPECT_EQ(KindBeneathCat(*w, 4, 2), cellEmpty); // nothing else is kept beneath the cat
}

// Two cats, each stepped onto a lesson cell: each keeps its own beneath it,
// and each cell shows again when its cat leaves.
TEST(CatOnARewardCell, EveryCatKeepsItsOwnLessonCell)
{
    auto w = std::make_unique<EditedWorld>();
    LoadAscii(*w, {"#######", "#C6.54#", "#...C.#", "#M....#", "#######"});
    EXPECT_TRUE(MoveRobot(*w, 2, 2, actRight).Moved);
    EXPECT_TRUE(MoveRobot(*w, 5, 3, actUp).Moved);
    EXPECT_EQ(AsciiOf(*w)[1], "#.C.C?#");
    EXPECT_EQ(KindBeneathCat(*w, 3, 2), cellReward);
    EXPECT_EQ(KindBeneathCat(*w, 5, 2), cellHole);
    EXPECT_EQ(MoveRobot(*w, 5, 2, actDown).Left, cellHole);
    EXPECT_EQ(MoveRobot(*w, 3, 2, actDown).Left, cellReward);
    EXPECT_EQ(AsciiOf(*w), (std::vector<std::string>{"#######", "#.?.??#", "#.C.C.#", "#M....#", "#######"}));
    EXPECT_EQ(CodeAt(*w, 3, 2), cellReward);
    EXPECT_EQ(CodeAt(*w, 5, 2), cellHole);
}

TEST(CatOnARewardCell, ALessonFileKeepsTheCellBeneathTheCat)
{
    const auto w = CatOnRewardCell();
    const std::string text = EncodeLesson(*w, false);
    EXPECT_NE(text.find("\"underCat\""), std::string::npos);
    const Lesson lesson = DecodeLesson(text);
    auto back = std::make_unique<EditedWorld>();
    TakeLesson(*back, lesson);
    EXPECT_EQ(AsciiOf(*back), AsciiOf(*w));
    EXPECT_EQ(KindBeneathCat(*back, 3, 2), cellReward);
    EXPECT_EQ(back->Lesson.rewardValue[3][2], 2.5);
    // And the cat leaves it there after the file was opened.
    LocateRobots(*back);
    MoveRobot(*back, 3, 2, actRight);
    EXPECT_EQ(CodeAt(*back, 3, 2), cellReward);
}

TEST(CatOnARewardCell, ALessonFileWithoutOneHasNoUnderCat)
{
    auto w = std::make_unique<EditedWorld>();
    LoadAscii(*w, {"######", "#C6..#", "#...M#", "######"});
    EXPECT_EQ(EncodeLesson(*w, false).find("underCat"), std::string::npos);
}

struct BrokenUnderCat {
    const char* name;
    std::string underCat;
    std::string fault;
};

void PrintTo(const BrokenUnderCat& c, std::ostream* os) { *os << c.name; }

class BrokenUnderCatTest : public testing::TestWithParam<BrokenUnderCat> {};

TEST_P(BrokenUnderCatTest, IsRefusedWithItsLineAndColumn)
{
    const BrokenUnderCat& c = GetParam();
    const std::string text = "{\n  \"format\": \"mazora-lesson\",\n  \"version\": 1,\n  \"board\": [\"C+M\"],\n"
                             "  \"rewards\": {\"underCat\": " +
                             c.underCat + "}\n}";
    try {
        DecodeLesson(text);
        ADD_FAILURE() << "read";
    } catch (const ERefused& e) {
        EXPECT_NE(std::string(e.what()).find(c.fault), std::string::npos) << "got: " << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenUnderCatTest,
    testing::Values(BrokenUnderCat{"NotTheCatsCell", "{\"x\": 2, \"y\": 1, \"value\": 1}",
                                   "line 5, column 15: 'underCat' names (2, 1), which is no 'C' cell"},
                    BrokenUnderCat{"OffTheBoard", "{\"x\": 9, \"y\": 1, \"value\": 1}",
                                   "line 5, column 15: 'underCat' names (9, 1)"},
                    BrokenUnderCat{"NoValue", "{\"x\": 1, \"y\": 1}", "line 5, column 15: 'underCat' must be"},
                    BrokenUnderCat{"NoObject", "[1, 1, 1]", "line 5, column 15: 'underCat' must be an object"}),
    NameOfCase{});

TEST(CatOnARewardCell, SavingAsMzrSaysTheCellWouldBeLost)
{
    auto w = std::make_unique<EditedWorld>();
    LoadAscii(*w, {"######", "#C...#", "#...M#", "######"});
    PutBeneathCat(*w, cellReward, 2, 2);
    EXPECT_FALSE(IsPlainWorld(w->Maze, w->Lesson));
    EXPECT_NE(LessonLoss(w->Maze, w->Lesson).find(": 1 reward cell would be lost"), std::string::npos);

    const fs::path path = ScratchFolderForThisTest() / "plain.mzr";
    PosixFileSystem files;
    RecordingCanvas canvas;
    ScriptedUi ui;
    ui.saveAnswers.push_back(path.string());
    ui.confirmAnswers.push_back(false);
    SaveMaze(*w, *w, ui, canvas, files);
    EXPECT_EQ(ui.confirmations.size(), 1u);
    EXPECT_FALSE(fs::exists(path));
}

TEST(CatOnARewardCell, TheUndoSnapshotHoldsTheCellBeneathTheCat)
{
    const auto w = CatOnRewardCell();
    const auto snapshot = TakeSnapshot(*w);
    MoveRobot(*w, 3, 2, actRight);
    EXPECT_FALSE(SameAsSnapshot(*w, *snapshot));
    RestoreSnapshot(*w, *snapshot);
    EXPECT_EQ(KindBeneathCat(*w, 3, 2), cellReward);
    MoveRobot(*w, 3, 2, actDown);
    EXPECT_EQ(CodeAt(*w, 3, 2), cellReward);
}

// Build/Robot2 on the cat takes the cat off and leaves the reward cell.
TEST(CatOnARewardCell, TakingTheCatOffLeavesTheRewardCell)
{
    const auto w = CatOnRewardCell();
    ScriptedUi ui;
    RecordingCanvas canvas;
    StartPlacing(*w, *w, ui, canvas, PaintKind::Cat);
    ClickBoard(*w, *w, ui, canvas, 2 * 20 + 5, 1 * 20 + 5);
    EXPECT_EQ(CodeAt(*w, 3, 2), cellReward);
    EXPECT_EQ(w->Lesson.rewardValue[3][2], 2.5);
    // The cat placed there again stands on an empty cell: the reward cell
    // holds no robot code to place one on.
    EXPECT_EQ(KindBeneathCat(*w, 3, 2), cellEmpty);
}

// Clear empties the board: a cat placed on the same cell afterwards stands
// on nothing.
TEST(CatOnARewardCell, ClearForgetsTheCellBeneathTheCat)
{
    const auto w = CatOnRewardCell();
    ScriptedUi ui;
    ui.confirmAnswers.push_back(true);
    RecordingCanvas canvas;
    ClearMaze(*w, ui, canvas);
    PutCode(*w, 3, 2, cellCat);
    EXPECT_EQ(KindBeneathCat(*w, 3, 2), cellEmpty);
    MoveRobot(*w, 3, 2, actDown);
    EXPECT_EQ(CodeAt(*w, 3, 2), cellEmpty);
}

// A record taken in (opened, imported) has its cat on nothing, even on the
// cell where the cat stood on a reward cell before.
TEST(CatOnARewardCell, ARecordTakenInForgetsTheCellBeneathTheCat)
{
    const auto w = CatOnRewardCell();
    const auto same = MazeRecordOf(*w);
    TakeMazeRecord(*w, *same);
    EXPECT_EQ(KindBeneathCat(*w, 3, 2), cellEmpty);
}

// Training from the cat's cell: it is the reward cell beneath the cat, which
// pays its value when entered again.
TEST(CatOnARewardCell, TrainingSeesTheRewardCellUnderTheStart)
{
    const auto w = CatOnRewardCell();
    LocateRobots(*w);
    const WorldRules rules(w->Maze, w->Lesson, w->Robots.MouseX, w->Robots.MouseY, w->Robots.CatX, w->Robots.CatY,
                           StepRewards{});
    EXPECT_FALSE(rules.Plain());
    const std::int32_t start = rules.Start();
    const std::int32_t right = rules.Next(start, actRight);
    const StepOutcome back = rules.Step(right, actLeft, StepDraws{});
    EXPECT_EQ(back.next, start);
    EXPECT_EQ(back.reward, 2.5);
}

} // namespace
