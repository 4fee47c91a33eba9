#pragma once
// Maze files: the maze record with both tables as one .mzr file (the format
// is MazeCodec's). A failed file step throws EInOutError with the platform's
// wording ("File not found", "Disk full", "I/O error 5", ...); a file the
// program cannot hold throws ERefused.

#include <memory>
#include <string>

#include "model/FileSystem.h"
#include "model/MazeRecord.h"

struct World;

// The run-time library's codes for the failures it names; any other failure
// carries its errno.
inline constexpr int ioFileNotFound = 2;
inline constexpr int ioInvalidFilename = 3;
inline constexpr int ioTooManyOpenFiles = 4;
inline constexpr int ioAccessDenied = 5;
inline constexpr int ioReadBeyondEnd = 100;
inline constexpr int ioDiskFull = 101;

// The file system of the running program.
FileSystem& RealFileSystem();

// Reads 'path' for reading only, decodes and checks it. Nothing else changes.
std::unique_ptr<TMazeRecord> ReadMazeFile(FileSystem& files, const std::string& path);

// Replaces 'path' with the image of 'maze' as a whole: it is written to a new
// file beside 'path', every byte checked, pushed to disk, and renamed into
// place. On any failure 'path' is as it was and the new file is gone.
void WriteMazeFile(FileSystem& files, const std::string& path, const TMazeRecord& maze);

// The name Save writes: the chosen one with ".mzr" appended unless it already
// ends in ".mzr" in any case.
std::string MazeSaveName(const std::string& chosen);

// What Open does with a record that was read and checked: Maze and WorkMaze
// take it, the board size follows its cell size, MazeReady and MazeFileName
// are set, and rows 1..N, entries 0..4, of both stored tables go into the
// live tables (row 0, entry 5 and the rows above N keep theirs). No drawing.
void TakeMazeRecord(World& world, const TMazeRecord& maze, const std::string& name);

// What Save does before it writes: rows 1..N, entries 0..4, of the live tables
// go into the stored tables of Maze; the rest of the record stays as it is.
void StoreLiveTables(World& world);
