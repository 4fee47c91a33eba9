// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A file holding the maze record and nothing more, in one of the model's
// record formats (model/formats/): .mzr with both tables, the texts without.

#include <string>
#include <utility>

#include "commands/FileFormat.h"

class MazeFileFormat final : public FileFormat {
public:
    // 'format' outlives this; 'ownFileTitle' only for the program's own .mzr
    // (see FileFormat::OwnFileTitle).
    MazeFileFormat(const MazeFormat& format, bool holdsTables, std::string ownFileTitle = "")
        : format_(format), holdsTables_(holdsTables), ownFileTitle_(std::move(ownFileTitle))
    {
    }

    std::string Extension() const override { return format_.Extension(); }
    std::string Description() const override { return format_.Description(); }
    FileContents Holds() const override { return {.cells = true, .tables = holdsTables_}; }
    bool TablesOptional() const override { return false; }
    std::string OwnFileTitle() const override { return ownFileTitle_; }
    const MazeFormat* RecordFormat() const override { return &format_; }

    // The record taken as TakeMazeRecord takes it, in the plain world,
    // without a learner.
    void Open(FileSystem& files, const std::string& path, World& world, FaultNaming naming) const override;
    // The record of the maze (Maze, with the stored tables of Extras: Save
    // stores the live ones first), every lesson cell as empty.
    std::vector<std::uint8_t> Bytes(const World& world, bool withTables) const override;

private:
    const MazeFormat& format_;
    bool holdsTables_;
    std::string ownFileTitle_;
};
