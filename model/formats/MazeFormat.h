// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A kind of maze file, known by its name's ending: a file that holds the
// maze record and nothing more. Each format is one class beside its siblings;
// the program's list of file formats and the choice of one by a name's
// ending is commands/FileFormats.h.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/FileSystem.h"
#include "model/FileWriter.h"
#include "model/MazeRecord.h"

class MazeFormat {
public:
    virtual ~MazeFormat() = default;

    // The name's ending in lower case, dot included: ".mzr".
    virtual std::string Extension() const = 0;
    // A few words for lists and help texts: "micromouse maze text".
    virtual std::string Description() const = 0;

    // Reads and checks 'path'. The record passes CheckMazeRecord. A file
    // step that fails throws EInOutError, a file that breaks the format or
    // holds a maze too large for the program throws ERefused saying why.
    virtual std::unique_ptr<TMazeRecord> Read(FileSystem& files, const std::string& path) const = 0;

    // The file's bytes of 'maze'. A board the format cannot express throws ERefused.
    virtual std::vector<std::uint8_t> Bytes(const TMazeRecord& maze) const = 0;

    // Replaces 'path' with 'maze' as a whole through the one file writer (see FileWriter.h). A board
    // the format cannot express throws ERefused before anything is written.
    void Write(FileSystem& files, const std::string& path, const TMazeRecord& maze) const
    {
        WriteWholeFile(files, path, Bytes(maze));
    }
};
