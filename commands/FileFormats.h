// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The file formats the program knows, and the choice of one by a name's
// ending (in any case): ".mzr" the program's own maze file, ".maz" the
// micromouse maze text, ".txt" the ASCII grid, ".mzl" the lesson file. A new
// format is one class deriving from FileFormat and one line in FileFormats().

#include <cstdint>
#include <memory>
#include <optional>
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

// The format named by its ending without the dot, in any case ("maz",
// "MZR"), as the tools' --from and --to name one; nullptr for none.
const FileFormat* FormatNamed(const std::string& name);

// The names FormatNamed knows, in the order of FileFormats(): "mzr, maz, txt and mzl".
std::string FormatNames();

// The format of 'path': 'chosen' when there is one (a tool's --from or
// --to, which stand in for the ending), else the one its ending says.
const FileFormat* FormatFor(const std::string& path, const FileFormat* chosen);

// The kinds of picture File/Export image and mazora-render write.
enum class PictureKind { Png, Svg };

// The picture kind whose ending 'path' has (".png", ".svg", in any case);
// nothing for another ending.
std::optional<PictureKind> PictureKindForPath(const std::string& path);

// The picture kind named "png" or "svg" (in any case), as mazora-render's
// --to names one; nothing for another name.
std::optional<PictureKind> PictureKindNamed(const std::string& name);

// The formats of files that hold the maze record and nothing more (see
// FileFormat::RecordFormat), in the order of FileFormats().
const std::vector<const MazeFormat*>& MazeFormats();

// --- The program's own files: Open, Save, a drop and the tools ---

// The own file's format FormatFor(name, chosen) gives; any other format,
// or none, is a .mzr file, as File/Open reads it and File/Save writes it.
const FileFormat& DocumentFormatFor(const std::string& name, const FileFormat* chosen = nullptr);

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

// Reads 'path' in the maze format FormatFor(path, chosen) says; another
// format or none throws ERefused. See MazeFormat::Read.
std::unique_ptr<TMazeRecord> ImportMaze(FileSystem& files, const std::string& path, const FileFormat* chosen = nullptr);

// The bytes of 'maze' in the maze format FormatFor(path, chosen) says;
// another format or none throws ERefused. The record is written as it is: a
// .mzr gets its stored tables, so a caller holding live tables stores them
// first (StoreLiveTables), as Save does.
std::vector<std::uint8_t> ExportedMazeBytes(const std::string& path, const TMazeRecord& maze,
                                            const FileFormat* chosen = nullptr);

// Writes ExportedMazeBytes to 'path' through the one file writer; a refusal
// comes before anything is written.
void ExportMaze(FileSystem& files, const std::string& path, const TMazeRecord& maze,
                const FileFormat* chosen = nullptr);
