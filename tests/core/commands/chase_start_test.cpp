// SPDX-License-Identifier: GPL-3.0-or-later
// Reset positions: the robots back on the cells of the chase's start, with
// the lesson cell beneath the cat, checked before anything changes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AsciiMaze.h"
#include "RecordingCanvas.h"
#include "RobotCells.h"
#include "chase/MoveRobot.h"
#include "commands/ChaseStart.h"
#include "model/Errors.h"
#include "model/LessonWorld.h"
#include "model/StateNumbering.h"
#include "model/World.h"

namespace {

using Rows = std::vector<std::string>;

std::unique_ptr<World> Loaded(const Rows& rows)
{
    auto world = std::make_unique<World>();
    LoadAscii(*world, rows);
    return world;
}

// Moves the robot with 'code' from (x, y) to (tx, ty) as the chase does.
void Move(World& w, int x, int y, int tx, int ty)
{
    const std::uint8_t code = CodeAt(w, x, y);
    MoveCode(w, x, y, tx, ty);
    if (code == cellCat) {
        w.Robots.CatX = tx;
        w.Robots.CatY = ty;
    } else {
        w.Robots.MouseX = tx;
        w.Robots.MouseY = ty;
    }
}

} // namespace

TEST(ChaseStart, BringsBackACaughtMouseAndTheCat)
{
    auto w = Loaded({"######", "#C.M.#", "######"});
    const ChaseStart start = TakeChaseStart(*w);
    Move(*w, 2, 2, 3, 2);
    Move(*w, 3, 2, 4, 2); // the cat steps onto the mouse: the mouse is gone
    ASSERT_EQ(AsciiOf(*w), (Rows{"######", "#..C.#", "######"}));
    RecordingCanvas canvas;
    PutRobotsBack(*w, start, canvas);
    EXPECT_EQ(AsciiOf(*w), (Rows{"######", "#C.M.#", "######"}));
    EXPECT_EQ(w->Robots.MouseX, 4);
    EXPECT_EQ(w->Robots.CatX, 2);
    EXPECT_EQ(w->Robots.CatStartX, 2);
    EXPECT_FALSE(canvas.calls.empty()); // redrawn
}

TEST(ChaseStart, TheCatLeavesTheRewardCellItStandsOnAndGetsBackItsOwn)
{
    // The cat started on a reward cell and stands on another now.
    auto w = Loaded({"#######", "#6.M.6#", "#######"});
    PutCode(*w, 2, 2, cellCat);
    PutBeneathCat(*w, cellReward, 2, 2);
    LocateRobots(*w);
    const ChaseStart start = TakeChaseStart(*w);
    EXPECT_EQ(start.catGround, cellReward);
    Move(*w, 2, 2, 3, 2);
    Move(*w, 4, 2, 5, 2); // the mouse walks on
    PutCode(*w, 3, 2, cellEmpty);
    PutCode(*w, 6, 2, cellCat);
    PutBeneathCat(*w, cellReward, 6, 2);
    w->Robots.CatX = 6;
    RecordingCanvas canvas;
    PutRobotsBack(*w, start, canvas);
    // AsciiOf shows a reward cell as '?'.
    EXPECT_EQ(AsciiOf(*w), (Rows{"#######", "#C.M.?#", "#######"}));
    EXPECT_EQ(CodeAt(*w, 6, 2), cellReward);
    EXPECT_EQ(w->RobotCells.At(6, 2), Robot::None);
    EXPECT_EQ(KindBeneathCat(*w, 2, 2), cellReward);
}

TEST(ChaseStart, RobotsThatSwappedCellsSwapBack)
{
    auto w = Loaded({"#####", "#CM.#", "#####"});
    const ChaseStart start = TakeChaseStart(*w);
    // The mouse stands where the cat started, the cat where the mouse did.
    PutCode(*w, 2, 2, cellMouse);
    PutCode(*w, 3, 2, cellCat);
    w->Robots = {2, 2, 3, 2, 2, 2};
    RecordingCanvas canvas;
    PutRobotsBack(*w, start, canvas);
    EXPECT_EQ(AsciiOf(*w), (Rows{"#####", "#CM.#", "#####"}));
}

TEST(ChaseStart, AStartCellDrawnOverRefusesAndChangesNothing)
{
    for (const bool mouseCell : {true, false}) {
        auto w = Loaded({"#######", "#C...M#", "#######"});
        const ChaseStart start = TakeChaseStart(*w);
        Move(*w, 2, 2, 3, 2);
        Move(*w, 6, 2, 5, 2);
        PutCode(*w, mouseCell ? 6 : 2, 2, mouseCell ? cellWall : cellCliff);
        const Rows before = AsciiOf(*w);
        const RobotPlaces places = w->Robots;
        RecordingCanvas canvas;
        try {
            PutRobotsBack(*w, start, canvas);
            FAIL() << "no refusal";
        } catch (const ERefused& refusal) {
            const std::string expected =
                mouseCell ? "The mouse's start cell (6, 2) is taken" : "The cat's start cell (2, 2) is taken";
            EXPECT_EQ(std::string(refusal.what()).rfind(expected, 0), 0u) << refusal.what();
        }
        EXPECT_EQ(AsciiOf(*w), before);
        EXPECT_EQ(w->Robots, places);
        EXPECT_TRUE(canvas.calls.empty());
    }
}

TEST(ChaseStart, PlacesOffASmallerBoardRefuse)
{
    auto w = Loaded({"########", "#C....M#", "########"});
    const ChaseStart start = TakeChaseStart(*w);
    auto small = Loaded({"####", "#CM#", "####"});
    const Rows before = AsciiOf(*small);
    RecordingCanvas canvas;
    EXPECT_THROW(PutRobotsBack(*small, start, canvas), ERefused);
    EXPECT_EQ(AsciiOf(*small), before);
}
