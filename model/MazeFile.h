// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Maze files: the maze record with both tables as one .mzr file (the format
// is MazeCodec's). A failed file step throws EInOutError with the platform's
// wording ("File not found", "Disk full", "I/O error 5: input/output error",
// ...); a file the program cannot hold, or a path that is no regular file,
// throws ERefused.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/FileErrors.h"
#include "model/FileSystem.h"
#include "model/MazeRecord.h"

struct World;

// The file system of the running program.
FileSystem& RealFileSystem();

// Up to 'maxBytes' bytes from the start of 'path', opened for reading only;
// fewer when the file is shorter. A failed step throws EInOutError.
std::vector<std::uint8_t> ReadFileBytes(FileSystem& files, const std::string& path, std::size_t maxBytes);

// Reads 'path' for reading only, decodes and checks it. Nothing else changes.
std::unique_ptr<TMazeRecord> ReadMazeFile(FileSystem& files, const std::string& path);

// Replaces 'path' with the image of 'maze' as a whole, through the one file
// writer (see FileWriter.h): on any failure 'path' is as it was, but for a
// file written in place in a folder the user may not write.
void WriteMazeFile(FileSystem& files, const std::string& path, const TMazeRecord& maze);

// The name of a .mzr file saved under the chosen one: with ".mzr" appended
// unless it already ends in ".mzr" in any case (commands/FileFormats.h's
// DocumentSaveName keeps a lesson file's name as it is).
std::string MazeSaveName(const std::string& chosen);

// What Open does with a record that was read and checked: Maze takes its
// terrain and Extras the rest,
// the board size follows its cell size, MazeReady is set, and rows
// 1..N, entries 0..4, of both stored tables go into the live tables (row 0,
// entry 5 and the rows above N keep theirs); the robots' codes go from the
// cells into the robot grid, each robot on empty ground (RecordCells.h). No
// drawing; the file's name is the caller's (EditSession::MazeFileName).
void TakeMazeRecord(World& world, const TMazeRecord& maze);

// The record a file of the world holds, the image Save, Export and the
// tools write: the cells as the board shows them (the robots' codes on their
// cells), the sizes and the stored tables. With 'withoutLessonCells' the
// cliffs, holes and reward cells are left empty, as a .mzr file, which has
// no room for them, keeps them; any other code stays as it is.
// TakeMazeRecord is its way back.
std::unique_ptr<TMazeRecord> MazeRecordOf(const World& world, bool withoutLessonCells = false);

// What Save does before it writes: rows 1..N, entries 0..4, of the live tables
// go into the stored tables of Extras; the rest of the record stays as it is.
void StoreLiveTables(World& world);
