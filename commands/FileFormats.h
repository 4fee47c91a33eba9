#pragma once
// The file formats the program knows, and the choice of one by a name's
// ending (in any case): ".mzr" the program's own maze file, ".maz" the
// micromouse maze text, ".txt" the ASCII grid, ".mzl" the lesson file. A new
// format is one class deriving from FileFormat and one line in FileFormats().

#include <memory>
#include <string>
#include <vector>

#include "commands/FileFormat.h"
#include "model/FileSystem.h"
#include "model/MazeRecord.h"
#include "model/formats/MazeFormat.h"

struct World;

// Every format: the maze formats first, the program's own first of all.
const std::vector<const FileFormat*>& FileFormats();

// The format whose ending 'path' has; nullptr for none.
const FileFormat* FormatForPath(const std::string& path);

// The formats of files that hold the maze record and nothing more (see
// FileFormat::RecordFormat), in the order of FileFormats().
const std::vector<const MazeFormat*>& MazeFormats();

// --- The program's own files: Open, Save, a drop and the tools ---

// The own file's format whose ending 'name' has; any other name is a .mzr
// file, as File/Open reads it and File/Save writes it.
const FileFormat& DocumentFormatFor(const std::string& name);

// Whether 'name' ends as one of the program's own files: .mzr or .mzl.
bool IsDocumentName(const std::string& name);

// The name Save writes for the chosen one: a lesson file's as it is, any
// other with ".mzr" appended unless it ends so (MazeSaveName).
std::string DocumentSaveName(const std::string& chosen);

// Both cases of an ending as file dialog patterns: "*.mzr *.MZR".
std::string EndingPatterns(const std::string& ending);

// The Open and Save dialogs' filter: every own file, then each alone
// ("Mazora File (*.mzr *.MZR *.mzl *.MZL);;Maze (*.mzr *.MZR);;...").
std::string OwnFilesFilter();

// What a file of 'format' would lose of 'world': the sentence that names the
// lesson cells, the wind and the slip (LessonLoss) when the format has no room
// for them, else "".
std::string WhatWouldBeLost(const FileFormat& format, const World& world);

// --- Maze records: Import, Export, mazora-convert ---

// A sentence naming the maze formats' endings, for refusals and help.
std::string KnownMazeEndings();

// Reads 'path' in the maze format its name says; another ending throws
// ERefused. See MazeFormat::Read.
std::unique_ptr<TMazeRecord> ImportMaze(FileSystem& files, const std::string& path);

// Writes 'maze' to 'path' in the maze format its name says; another ending
// throws ERefused before anything is written. See MazeFormat::Write. The
// record is written as it is: a .mzr gets its stored tables, so a caller
// holding live tables stores them first (StoreLiveTables), as Save does.
void ExportMaze(FileSystem& files, const std::string& path, const TMazeRecord& maze);
