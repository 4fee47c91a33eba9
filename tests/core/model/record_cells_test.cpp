// SPDX-License-Identifier: GPL-3.0-or-later
// The record's cells and the world's parts: every code of every cell of the
// grid, off the board too, splits into terrain and robots and comes back
// byte for byte; the terrain never holds a robot's code.
#include <gtest/gtest.h>

#include <memory>

#include "FileBytes.h"
#include "model/MazeFile.h"
#include "model/RecordCells.h"
#include "model/World.h"

namespace {

// Every byte value somewhere in the grid, row 0, column 0 and the cells
// beyond the board included.
std::unique_ptr<TMazeRecord> EveryCode()
{
    auto record = std::make_unique<TMazeRecord>();
    record->XSize = 7;
    record->YSize = 5;
    record->CellSize = 12;
    for (int x = 0; x < GridSize; ++x)
        for (int y = 0; y < GridSize; ++y)
            record->Cells[x][y] = std::uint8_t((x * 31 + y * 7) % 256);
    return record;
}

TEST(RecordCells, EveryCodeOfTheGridComesBackByteForByte)
{
    const auto record = EveryCode();
    auto world = std::make_unique<World>();
    TakeMazeRecord(*world, *record);
    EXPECT_TRUE(SameBytes(*MazeRecordOf(*world), *record));
    for (int x = 0; x < GridSize; ++x)
        for (int y = 0; y < GridSize; ++y) {
            const std::uint8_t code = record->Cells[x][y];
            const bool robot = code == cellMouse || code == cellCat;
            ASSERT_EQ(world->RobotCells.At(x, y), RobotOfCode(code)) << x << "," << y;
            ASSERT_EQ(world->Maze.Cells[x][y], robot ? cellEmpty : code) << x << "," << y;
            ASSERT_EQ(RecordCode(*world, x, y), code) << x << "," << y;
        }
}

// A cat on a lesson cell shows as the cat in the record, its cell kept in the
// terrain; a file's record has no room for it, so taking the record back
// puts the cat on empty ground.
TEST(RecordCells, ACatOnARewardCellIsTheCatInTheRecord)
{
    auto world = std::make_unique<World>();
    TakeMazeRecord(*world, *EveryCode());
    world->Maze.Cells[3][3] = cellReward;
    world->RobotCells.On[3][3] = Robot::Cat;
    const auto record = MazeRecordOf(*world);
    EXPECT_EQ(record->Cells[3][3], cellCat);
    auto back = std::make_unique<World>();
    TakeMazeRecord(*back, *record);
    EXPECT_EQ(back->RobotCells.At(3, 3), Robot::Cat);
    EXPECT_EQ(back->Maze.Cells[3][3], cellEmpty);
}

TEST(RecordCells, ClearingACellTakesTheRobotOffBeforeTheGround)
{
    auto world = std::make_unique<World>();
    world->Maze.Cells[2][2] = cellReward;
    world->RobotCells.On[2][2] = Robot::Cat;
    ClearShownCell(*world, 2, 2);
    EXPECT_EQ(RecordCode(*world, 2, 2), cellReward);
    ClearShownCell(*world, 2, 2);
    EXPECT_EQ(RecordCode(*world, 2, 2), cellEmpty);
    ClearShownCell(*world, -1, 101); // off the grid: nothing
    EXPECT_EQ(RecordCode(*world, -1, 101), cellEmpty);
    EXPECT_EQ(world->RobotCells.At(101, 0), Robot::None);
}

} // namespace
