#pragma once
// A file holding the maze record and nothing more, in one of the model's
// record formats (model/formats/): .mzr with both tables, the texts without.

#include "commands/FileFormat.h"

class MazeFileFormat final : public FileFormat {
public:
    // 'format' outlives this; 'ownFile' for the program's own .mzr.
    MazeFileFormat(const MazeFormat& format, bool holdsTables, bool ownFile)
        : format_(format), holdsTables_(holdsTables), ownFile_(ownFile)
    {
    }

    std::string Extension() const override { return format_.Extension(); }
    std::string Description() const override { return format_.Description(); }
    FileContents Holds() const override { return {.cells = true, .tables = holdsTables_}; }
    bool TablesOptional() const override { return false; }
    bool IsOwnFile() const override { return ownFile_; }
    const MazeFormat* RecordFormat() const override { return &format_; }

    // The record taken as TakeMazeRecord takes it, in the plain world,
    // without a learner.
    void Open(FileSystem& files, const std::string& path, World& world, FaultNaming naming) const override;
    // The record of the maze (Maze, with its stored tables: Save stores the
    // live ones first), every lesson cell as empty.
    std::vector<std::uint8_t> Bytes(const World& world, bool withTables) const override;

private:
    const MazeFormat& format_;
    bool holdsTables_;
    bool ownFile_;
};
