// SPDX-License-Identifier: GPL-3.0-or-later
// The record a file of the world holds, and back: a record taken by the
// world (TakeMazeRecord) gives the same bytes again, robots, padding and
// stored tables included; a .mzr file's record leaves its cliffs, holes and
// reward cells empty and nothing else.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "FileBytes.h"
#include "model/LessonWorld.h"
#include "model/MazeFile.h"
#include "model/World.h"

namespace {

std::unique_ptr<TMazeRecord> SampleRecord()
{
    auto record = std::make_unique<TMazeRecord>();
    std::memset(record.get(), 0, sizeof(TMazeRecord));
    record->XSize = 6;
    record->YSize = 4;
    record->CellSize = 17;
    for (int x = 1; x <= 6; ++x)
        for (int y = 1; y <= 4; ++y)
            record->Cells[x][y] = (x == 1 || y == 1 || x == 6 || y == 4) ? cellWall : cellEmpty;
    record->Cells[2][2] = cellMouse;
    record->Cells[5][3] = cellCat;
    record->Cells[3][3] = cellReward;
    record->Cells[4][2] = cellCliff;
    record->Cells[4][3] = 9;          // a code no kind has
    record->Cells[90][90] = cellWall; // beyond the board, kept as read
    for (int i = 0; i < 7; ++i) {
        record->Align1[i] = std::uint8_t(0xA0 + i);
        record->Align2[i] = std::uint8_t(0xB0 + i);
    }
    for (int s = 0; s < TableRowCount; ++s)
        for (int a = 0; a < TableColumnCount; ++a) {
            record->StoredMouseTable[s][a] = s + a / 8.0;
            record->StoredCatTable[s][a] = -s - a / 4.0;
        }
    return record;
}

TEST(MazeRecordOf, GivesBackTheRecordTheWorldTook)
{
    const auto record = SampleRecord();
    auto world = std::make_unique<World>();
    TakeMazeRecord(*world, *record);
    EXPECT_TRUE(SameBytes(*MazeRecordOf(*world), *record));
}

TEST(MazeRecordOf, WithoutLessonCellsEmptiesOnlyTheLessonCells)
{
    const auto record = SampleRecord();
    auto world = std::make_unique<World>();
    TakeMazeRecord(*world, *record);
    const auto plain = MazeRecordOf(*world, true);
    auto expected = SampleRecord();
    expected->Cells[3][3] = cellEmpty;
    expected->Cells[4][2] = cellEmpty;
    EXPECT_TRUE(SameBytes(*plain, *expected));
    EXPECT_TRUE(SameBytes(*MazeRecordOf(*world), *record)) << "the world keeps its lesson cells";
}

} // namespace
