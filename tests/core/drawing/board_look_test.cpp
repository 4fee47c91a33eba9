// SPDX-License-Identifier: GPL-3.0-or-later
// The codes the board shows with the cat drawn where it trains: the cat on
// that cell, its own cell what lies beneath it, every other cell its own
// code, and the world as it was.
#include <gtest/gtest.h>

#include <memory>

#include "AsciiMaze.h"
#include "FileBytes.h"
#include "RobotCells.h"
#include "SameRecord.h"
#include "drawing/BoardLook.h"
#include "model/LessonWorld.h"
#include "model/StateNumbering.h"
#include "model/World.h"

namespace {

// The record's code cell (x, y) shows in 'look': its robot's, else its ground's.
std::uint8_t Code(const BoardLook& look, int x, int y)
{
    const Robot robot = look.RobotAt(x, y);
    return robot != Robot::None ? CodeOfRobot(robot) : look.GroundAt(x, y);
}

struct BoardLookTest : testing::Test {
    std::unique_ptr<World> world = std::make_unique<World>();
    void SetUp() override { LoadAscii(*world, {"######", "#C..M#", "#.#..#", "######"}); }
    std::int32_t S(int x, int y) const { return StateOf(world->Maze, std::uint8_t(x), std::uint8_t(y)); }

    // Every cell but the listed two shows the world's own code.
    void ExpectOthersAsTheWorld(const BoardLook& look, int ax, int ay, int bx, int by) const
    {
        for (int x = 0; x <= 7; ++x)
            for (int y = 0; y <= 5; ++y) {
                if ((x == ax && y == ay) || (x == bx && y == by))
                    continue;
                EXPECT_EQ(Code(look, x, y), CodeAt(*world, x, y)) << x << "," << y;
            }
    }
};

TEST_F(BoardLookTest, ShowsTheCatWhereItTrainsAndItsCellEmpty)
{
    const auto before = std::make_unique<World>(*world);
    const BoardLook look(*world, S(3, 2));
    EXPECT_EQ(Code(look, 3, 2), cellCat);
    EXPECT_EQ(Code(look, 2, 2), cellEmpty);
    ExpectOthersAsTheWorld(look, 3, 2, 2, 2);
    EXPECT_TRUE(SameRecord(*before, *world) && before->RobotCells == world->RobotCells);
}

TEST_F(BoardLookTest, TheCatsOwnCellShowsTheRewardCellBeneathIt)
{
    PutBeneathCat(*world, cellReward, 2, 2);
    const BoardLook look(*world, S(4, 3));
    EXPECT_EQ(Code(look, 4, 3), cellCat);
    EXPECT_EQ(Code(look, 2, 2), cellReward);
    ExpectOthersAsTheWorld(look, 4, 3, 2, 2);
}

struct UnmovedCase {
    const char* name;
    std::int32_t state;
    bool ownCell = false; // the cat's own state instead of 'state'
};

class BoardLookUnmoved : public BoardLookTest, public testing::WithParamInterface<UnmovedCase> {};

// No state, a state off the board and the cat's own state show the world as
// it is, the cat on its own cell.
TEST_P(BoardLookUnmoved, ShowsTheWorldAsItIs)
{
    const std::int32_t state = GetParam().ownCell ? S(2, 2) : GetParam().state;
    const BoardLook look(*world, state);
    EXPECT_EQ(Code(look, 2, 2), cellCat);
    ExpectOthersAsTheWorld(look, 2, 2, 2, 2);
}

INSTANTIATE_TEST_SUITE_P(States, BoardLookUnmoved,
                         testing::Values(UnmovedCase{"None", 0}, UnmovedCase{"PastTheBoard", 25},
                                         UnmovedCase{"Negative", -1000}, UnmovedCase{"OwnCell", 0, true}),
                         [](const testing::TestParamInfo<UnmovedCase>& info) { return std::string(info.param.name); });

TEST(BoardLookWithoutCat, ShowsTheWorldAsItIs)
{
    auto world = std::make_unique<World>();
    LoadAscii(*world, {"####", "#.M#", "####"});
    const BoardLook look(*world, StateOf(world->Maze, 2, 2));
    for (int x = 0; x <= 4; ++x)
        for (int y = 0; y <= 3; ++y)
            EXPECT_EQ(Code(look, x, y), CodeAt(*world, x, y));
}

} // namespace
