// SPDX-License-Identifier: GPL-3.0-or-later
// Recordings of runs made outside the program: what is written reads back
// the same, the bound stops the steps with the end saying so, and every cut
// or spoilt file is refused with what is wrong.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "AsciiMaze.h"
#include "Refusals.h"
#include "learn/LessonFile.h"
#include "learn/RunRecording.h"
#include "model/World.h"

namespace {

// Called afresh by the tests to compare the stored lesson and to work out byte offsets, so it must
// encode to the same bytes on every call. The corridor is 4 cells wide, hence the 4 states and the
// 4 * 5 = 20 table values used below.
std::string CorridorLesson()
{
    auto world = std::make_unique<World>();
    LoadAscii(*world, {"C..M"});
    return EncodeLesson(*world, false);
}

RecordingWriter TwoSteps()
{
    // A table is one row of five action values per state, row after row, so its length must match
    // the state count beside it.
    RecordingWriter writer(CorridorLesson(), 4, std::vector<double>(20, 0.25));
    writer.Add(RecordedStep{1, 3, -1.0, 2, 1, false, false, {}});
    // A change belongs to the step added last, so it must come before the next Add. It holds the
    // whole row before and after: here only entry 3 of state 1 moves, from 0.25 to -0.5.
    writer.AddChange(RecordedChange{1, {0.25, 0.25, 0.25, 0.25, 0.25}, {0.25, 0.25, 0.25, -0.5, 0.25}});
    writer.Add(RecordedStep{2, 3, 1.0, 4, 1, true, false, {}});
    // A third step, in episode 2, so that both kinds of ending are covered: the step before it
    // terminated, this one is truncated.
    writer.Add(RecordedStep{1, 4, 0.0, 1, 2, false, true, {}});
    return writer;
}

TEST(RunRecording, ReadsBackWhatWasWritten)
{
    const RecordingWriter writer = TwoSteps();
    const Recording read = DecodeRecording(writer.Bytes());
    EXPECT_EQ(read.lesson, CorridorLesson());
    EXPECT_EQ(read.states, 4);
    EXPECT_EQ(read.table, std::vector<double>(20, 0.25));
    ASSERT_EQ(read.steps.size(), 3u);
    EXPECT_EQ(read.steps[0].a, 3);
    EXPECT_EQ(read.steps[0].next, 2);
    ASSERT_EQ(read.steps[0].changes.size(), 1u);
    EXPECT_EQ(read.steps[0].changes[0].after[3], -0.5);
    EXPECT_TRUE(read.steps[1].terminated);
    EXPECT_TRUE(read.steps[2].truncated);
    EXPECT_EQ(read.steps[2].episode, 2);
    EXPECT_FALSE(read.cut);
    EXPECT_EQ(DecodeRecording(writer.Bytes()).steps.size(), writer.Recorded().steps.size());
}

TEST(RunRecording, PlaysForwardAndBackOnTheRecordedWorld)
{
    const Recording read = DecodeRecording(TwoSteps().Bytes());
    auto world = std::make_unique<World>();
    // The recorded start table has to be in the world first, since changes replace rows of it.
    // Entry 3 of row 1 then goes 0.25, -0.5 and back to 0.25.
    TakeRecordedWorld(*world, read);
    EXPECT_EQ(world->Maze.XSize, 4);
    EXPECT_EQ(world->Tables.CatTable[1][3], 0.25);
    ApplyChanges(world->Tables.CatTable, read.steps[0]);
    EXPECT_EQ(world->Tables.CatTable[1][3], -0.5);
    UndoChanges(world->Tables.CatTable, read.steps[0]);
    EXPECT_EQ(world->Tables.CatTable[1][3], 0.25);
}

TEST(RunRecording, TheBoundStopsTheStepsAndTheEndCountsTheRest)
{
    RecordingWriter writer(CorridorLesson(), 4, {});
    const RecordedChange change{2, {}, {1, 1, 1, 1, 1}};
    std::int64_t added = 0;
    // A thousand changes a step make the file reach the bound after few steps.
    while (!writer.Cut()) {
        writer.Add(RecordedStep{1, 3, 0.0, 2, 1, false, false, {}});
        for (int k = 0; k < 1000; ++k)
            writer.AddChange(change);
        ++added;
    }
    // A step added after the cut is still counted, which is the 1 in added + 1 below. If 2 steps
    // were kept out of 3 added, for example, unrecorded would be 2.
    writer.Add(RecordedStep{1, 3, 0.0, 2, 1, false, false, {}});
    const std::vector<std::uint8_t> bytes = writer.Bytes();
    EXPECT_LE(bytes.size(), MaxRecordingBytes);
    const Recording read = DecodeRecording(bytes);
    EXPECT_TRUE(read.cut);
    EXPECT_EQ(std::int64_t(read.steps.size()) + read.unrecorded, added + 1);
    // The bound drops whole steps: one kept with only part of its changes would leave wrong rows
    // when played.
    for (const RecordedStep& step : read.steps)
        EXPECT_EQ(step.changes.size(), 1000u);
}

TEST(RunRecording, EveryCutFileIsRefused)
{
    const std::vector<std::uint8_t> bytes = TwoSteps().Bytes();
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        const std::vector<std::uint8_t> cut(bytes.begin(), bytes.begin() + std::ptrdiff_t(length));
        EXPECT_NE(RefusalOf([&] { DecodeRecording(cut); }), "(accepted)") << length;
    }
    // The bytes named are the file's, its magic counted.
    const std::vector<std::uint8_t> cut(bytes.begin(), bytes.begin() + 20);
    // The magic, the version and the lesson's length take 16 bytes, so 20 bytes end four bytes
    // into the lesson.
    EXPECT_EQ(RefusalOf([&] { DecodeRecording(cut); }), "the recording is cut off in its world (after 20 bytes)");
}

TEST(RunRecording, SpoiltFilesSayWhatIsWrong)
{
    const std::vector<std::uint8_t> good = TwoSteps().Bytes();
    // Each call spoils a fresh copy, so one byte differs from the good file and the refusal can
    // only come from that byte.
    const auto spoilt = [&](std::size_t at, std::uint8_t value) {
        std::vector<std::uint8_t> bytes = good;
        bytes[at] = value;
        return RefusalOf([&] { DecodeRecording(bytes); });
    };
    EXPECT_EQ(spoilt(0, 'X'), "this is not a Mazora recording");
    // The version follows the 8 bytes of magic, its lowest byte first.
    EXPECT_EQ(spoilt(8, 2), "the recording is of version 2, which this program does not read");
    std::vector<std::uint8_t> longer = good;
    longer.push_back(0);
    EXPECT_NE(RefusalOf([&] { DecodeRecording(longer); }).find("goes on after its end"), std::string::npos);
    // The first step's action, after the header, the lesson and the table.
    const std::size_t firstStep = 8 + 4 + 4 + CorridorLesson().size() + 4 + 1 + std::size_t(20) * 8;
    // The action lies 5 bytes into the step, after one byte and the four of the state. The message
    // counts the bytes read so far, the action's included, hence + 6.
    EXPECT_NE(
        spoilt(firstStep + 5, 7).find("names action 7, not one of 0..4 (byte " + std::to_string(firstStep + 6) + ")"),
        std::string::npos);
    // State 9 is past the recording's 4 states; the byte written is the lowest of the state's
    // four.
    EXPECT_NE(spoilt(firstStep + 1, 9).find("names state 9"), std::string::npos);
}

} // namespace
