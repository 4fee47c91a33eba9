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

namespace {

// Every byte of the record its own value: sizes, cells, padding, tables.
std::unique_ptr<TMazeRecord> EveryByte()
{
    auto record = std::make_unique<TMazeRecord>();
    auto* bytes = reinterpret_cast<std::uint8_t*>(record.get());
    for (std::size_t i = 0; i < sizeof(TMazeRecord); ++i)
        bytes[i] = std::uint8_t((i * 131 + 17) % 251);
    return record;
}

} // namespace

// Each byte of a record is in the terrain or in the rest, and joining the two
// gives every byte back: what Save writes is what Open read.
TEST(RecordCells, SplittingAndJoiningARecordKeepsEveryByte)
{
    const auto record = EveryByte();
    auto terrain = std::make_unique<Terrain>();
    auto extras = std::make_unique<RecordExtras>();
    SplitRecord(*record, *terrain, *extras);
    EXPECT_EQ(terrain->XSize, record->XSize);
    EXPECT_EQ(terrain->CellSize, record->CellSize);
    EXPECT_EQ(terrain->Cells[100][100], record->Cells[100][100]);
    auto joined = std::make_unique<TMazeRecord>();
    JoinRecord(*terrain, *extras, *joined);
    EXPECT_TRUE(SameBytes(*joined, *record));
    EXPECT_TRUE(TerrainOf(*record) == *terrain);
}

// The world takes a whole record into its terrain, its robots and the rest,
// and gives back the same bytes.
TEST(RecordCells, AWorldGivesBackEveryByteItTook)
{
    auto record = EveryByte();
    record->XSize = 9;
    record->YSize = 6;
    auto world = std::make_unique<World>();
    TakeRecordCells(*world, *record);
    auto back = std::make_unique<TMazeRecord>();
    WriteRecordCells(*world, *back);
    EXPECT_TRUE(SameBytes(*back, *record));
}

// The trainer's copy: the world's cells as the record has them, the robots'
// codes on their cells, and the rest of the record left out.
TEST(RecordCells, TheRecordTerrainIsTheRecordsCells)
{
    auto world = std::make_unique<World>();
    TakeMazeRecord(*world, *EveryCode());
    auto terrain = std::make_unique<Terrain>();
    WriteRecordTerrain(*world, *terrain);
    EXPECT_TRUE(*terrain == TerrainOf(*MazeRecordOf(*world)));
    EXPECT_EQ(terrain->Cells[1][69], cellMouse);
}

// A run's copy of the board: the board's cells and its border as the record
// holds them, robots' codes included, and nothing written beyond them.
TEST(RecordCells, TheBoardTerrainIsTheRecordsCellsOnTheBoardOnly)
{
    const auto record = EveryCode();
    record->Cells[3][2] = cellMouse;
    auto world = std::make_unique<World>();
    TakeMazeRecord(*world, *record);
    auto terrain = std::make_unique<Terrain>();
    for (auto& column : terrain->Cells)
        for (std::uint8_t& cell : column)
            cell = 0xEE;
    WriteBoardTerrain(*world, *terrain);
    const auto whole = std::make_unique<Terrain>(TerrainOf(*MazeRecordOf(*world)));
    EXPECT_EQ(terrain->XSize, 7);
    EXPECT_EQ(terrain->YSize, 5);
    EXPECT_EQ(terrain->CellSize, 12);
    for (int x = 0; x < GridSize; ++x)
        for (int y = 0; y < GridSize; ++y) {
            const bool board = x <= 8 && y <= 6;
            ASSERT_EQ(terrain->Cells[x][y], board ? whole->Cells[x][y] : 0xEE) << x << ", " << y;
        }
    EXPECT_EQ(terrain->Cells[3][2], cellMouse);
}
