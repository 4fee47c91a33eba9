// SPDX-License-Identifier: GPL-3.0-or-later
// The record is the file format: every field must sit where files expect it.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "FileBytes.h"
#include "model/MazeRecord.h"

namespace {

// Sets fields of a record, copies it out as raw bytes and checks each value at its fixed file
// offset, then copies the bytes into a second record. ReadAt goes through memcpy, so an offset
// needs no alignment.
template <typename T>
T ReadAt(const std::vector<unsigned char>& bytes, std::size_t offset)
{
    T v;
    std::memcpy(&v, bytes.data() + offset, sizeof v);
    return v;
}

TEST(MazeRecordLayout, FieldsLandAtTheirFileOffsets)
{
    auto rec = std::make_unique<TMazeRecord>();
    rec->XSize = 0x01020304;
    rec->YSize = -2;
    rec->Cells[7][9] = 3;
    rec->StoredMouseTable[12][3] = 0.625;
    rec->StoredCatTable[3500][5] = -1.5;
    rec->CellSize = 20;
    rec->Align1[6] = 0xAB;

    std::vector<unsigned char> bytes(sizeof(TMazeRecord));
    std::memcpy(bytes.data(), rec.get(), bytes.size());

    EXPECT_EQ(bytes.size(), 346320u);
    EXPECT_EQ(bytes[0], 0x04); // little-endian
    EXPECT_EQ(bytes[3], 0x01);
    EXPECT_EQ(ReadAt<std::int32_t>(bytes, 4), -2);
    EXPECT_EQ(bytes[8 + 101 * 7 + 9], 3);
    // The 101 * 101 cells end before 8 + 10201 = 10209; seven padding bytes then bring the doubles
    // to 10216, a multiple of 8.
    EXPECT_EQ(bytes[10215], 0xAB);
    EXPECT_EQ(ReadAt<double>(bytes, 10216 + 48 * 12 + 8 * 3), 0.625);
    // 3501 rows of six doubles separate the tables: 10216 + 3501 * 48 = 178264.
    EXPECT_EQ(ReadAt<double>(bytes, 178264 + 48 * 3500 + 8 * 5), -1.5);
    EXPECT_EQ(bytes[346312], 20);

    auto back = std::make_unique<TMazeRecord>();
    std::memcpy(back.get(), bytes.data(), bytes.size());
    EXPECT_TRUE(SameBytes(*back, *rec));
}

} // namespace
