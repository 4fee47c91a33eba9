// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Recordings of a training run made outside the program (a learner written
// in Python, stepping through mazora.Env): the world it ran in, the watched
// table as it started, and every step (s, a, r, s', episode) with the rows
// of the table the learner changed after it, old and new values. A
// recording is written whole through the one file writer and read back
// checked in full; docs/RECORDING_FILES.md gives the format. State numbers
// are the tables' rows, 1..XSize*YSize.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "model/FileSystem.h"
#include "model/MazeRecord.h"

struct World;

inline constexpr std::uint32_t RecordingVersion = 1;
inline constexpr const char* RecordingFileEnding = ".mzrun";
// A recording stops taking steps where its file would pass this size; its
// end says how many steps came after.
inline constexpr std::size_t MaxRecordingBytes = std::size_t(64) << 20;

struct RecordedChange {
    std::int32_t state = 0;
    std::array<double, 5> before{}, after{};
};

struct RecordedStep {
    std::int32_t s = 0;
    std::uint8_t a = 0;
    double reward = 0;
    std::int32_t next = 0;
    std::int32_t episode = 1; // from 1
    bool terminated = false;
    bool truncated = false;
    // The rows the learner changed after this step, before the next one.
    std::vector<RecordedChange> changes;
};

struct Recording {
    std::string lesson;        // the world as a lesson file's text (learn/LessonFile.h)
    std::int32_t states = 0;   // the board's cells
    std::vector<double> table; // the watched table as the run began: states rows of 5; empty when none was watched
    std::vector<RecordedStep> steps;
    bool cut = false;            // the bound stopped the recording
    std::int64_t unrecorded = 0; // steps that came after the bound
};

// Builds a recording step by step within MaxRecordingBytes.
class RecordingWriter {
public:
    // 'table': states rows of 5 weights, or empty.
    RecordingWriter(std::string lesson, std::int32_t states, std::vector<double> table);

    // Takes the step unless the bound is reached; then only counts it.
    void Add(RecordedStep step);
    // Before any step: the watched table's start changes instead.
    void ChangeStart(const RecordedChange& change);
    // A change the learner made after the last step.
    void AddChange(const RecordedChange& change);

    std::size_t StepCount() const { return recording_.steps.size(); }
    bool Cut() const { return recording_.cut; }
    const Recording& Recorded() const { return recording_; }
    // The file's bytes.
    std::vector<std::uint8_t> Bytes() const;

private:
    Recording recording_;
    std::size_t bytes_ = 0; // of the file so far, its end included
};

// What playing a recording starts from: the world takes the recording's
// world as File/Open takes a lesson (learn/LessonFile.h), and its cat's table
// the recorded starting table, when there is one.
void TakeRecordedWorld(World& world, const Recording& recording);
// A step's changes put into the cat's table (the new values), or taken back
// (the old ones), for playing forward and back.
void ApplyChanges(TQTable& table, const RecordedStep& step);
void UndoChanges(TQTable& table, const RecordedStep& step);

// Reads and checks a recording's bytes in full; throws ERefused with what is
// wrong (not a recording, another version, cut off, a value out of range).
Recording DecodeRecording(std::span<const std::uint8_t> bytes);
Recording ReadRecordingFile(FileSystem& files, const std::string& path);
// Writes the recording whole (model/FileWriter.h): a failure leaves the old file as it was.
void WriteRecordingFile(FileSystem& files, const std::string& path, const RecordingWriter& recording);
