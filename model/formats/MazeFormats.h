#pragma once
// The maze file formats the program knows and the choice of one by a file
// name's ending (in any case): ".mzr" the program's own file, ".maz" the
// micromouse maze text, ".txt" the ASCII grid.

#include <memory>
#include <string>
#include <vector>

#include "model/FileSystem.h"
#include "model/MazeRecord.h"
#include "model/formats/MazeFormat.h"

// Every format, the program's own first.
const std::vector<const MazeFormat*>& MazeFormats();

// The format whose ending 'path' has; nullptr for none.
const MazeFormat* FormatForPath(const std::string& path);

// A sentence naming the endings the program knows, for refusals and help.
std::string KnownMazeEndings();

// Reads 'path' in the format its name says; an unknown ending throws
// ERefused. See MazeFormat::Read.
std::unique_ptr<TMazeRecord> ImportMaze(FileSystem& files, const std::string& path);

// Writes 'maze' to 'path' in the format its name says; an unknown ending
// throws ERefused before anything is written. See MazeFormat::Write. The
// record is written as it is: a .mzr gets its stored tables, so a caller
// holding live tables stores them first (StoreLiveTables), as Save does.
void ExportMaze(FileSystem& files, const std::string& path, const TMazeRecord& maze);
