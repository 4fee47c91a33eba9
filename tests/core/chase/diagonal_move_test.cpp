// SPDX-License-Identifier: GPL-3.0-or-later
// The chase's diagonal step of a world of king's moves: the cat goes to the
// diagonal cell unless it or either cell beside its way is a wall, as in
// training; the mouse's cell is a capture.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "AsciiMaze.h"
#include "RobotCells.h"
#include "chase/MoveRobot.h"
#include "model/Grid.h"
#include "model/World.h"

namespace {

struct DiagonalMoveCase {
    const char* name;
    std::vector<std::string> picture; // the cat at (2, 2)
    GridStep step;
    std::uint8_t result;
    int toX, toY; // where the cat stands after the step
    friend std::ostream& operator<<(std::ostream& out, const DiagonalMoveCase& c) { return out << c.name; }
};

class DiagonalMove : public testing::TestWithParam<DiagonalMoveCase> {};

TEST_P(DiagonalMove, GoesOrIsBlockedAsInTraining)
{
    const DiagonalMoveCase& c = GetParam();
    auto world = std::make_unique<World>();
    LoadAscii(*world, c.picture);
    const MoveReport report = MoveRobotDiagonally(*world, 2, 2, c.step);
    EXPECT_EQ(report.Result, c.result);
    EXPECT_EQ(world->Robots.CatX, c.toX);
    EXPECT_EQ(world->Robots.CatY, c.toY);
    EXPECT_EQ(CodeAt(*world, c.toX, c.toY), cellCat);
    EXPECT_EQ(report.Moved, c.result != moveBlocked);
}

INSTANTIATE_TEST_SUITE_P(
    KingsMoves, DiagonalMove,
    testing::Values(
        DiagonalMoveCase{"open", {"....", ".C..", "....", "...M"}, {1, 1}, moveDone, 3, 3},
        DiagonalMoveCase{"into_a_wall", {"....", ".C..", "..#.", "...M"}, {1, 1}, moveBlocked, 2, 2},
        DiagonalMoveCase{"past_a_wall_in_the_row", {"....", ".C#.", "....", "...M"}, {1, 1}, moveBlocked, 2, 2},
        DiagonalMoveCase{"past_a_wall_in_the_column", {"....", ".C..", ".#..", "...M"}, {1, 1}, moveBlocked, 2, 2},
        DiagonalMoveCase{"up_left", {"....", ".C..", "....", "...M"}, {-1, -1}, moveDone, 1, 1},
        DiagonalMoveCase{"onto_the_mouse", {"....", ".C..", "..M.", "...."}, {1, 1}, moveCaught, 3, 3}),
    [](const testing::TestParamInfo<DiagonalMoveCase>& info) { return std::string(info.param.name); });

} // namespace
