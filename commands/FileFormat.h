// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A kind of file the program reads and writes, known by its name's ending:
// what it can hold of the world, how the world takes it, and its bytes of a
// world. Each format is one class; commands/FileFormats.h lists them.

#include <cstdint>
#include <string>
#include <vector>

#include "model/FileSystem.h"
#include "model/formats/MazeFormat.h"

struct World;

// What a file of a format can hold of the world.
struct FileContents {
    bool cells = false;         // the board: walls, the mouse, the cat, the cell size
    bool lessonCells = false;   // cliffs, holes, reward cells and their values
    bool worldSettings = false; // the wind, the slip, the rewards of cliffs and holes
    bool tables = false;        // both Q tables
    bool learner = false;       // the learner and its settings (World::LearnerSpec)

    friend bool operator==(const FileContents&, const FileContents&) = default;
};

// Who names the file in a refusal of its text ("line L, column C: ..."): a
// tool prints the name before every message it shows; the window's error box
// shows the message alone, which then names the file itself.
enum class FaultNaming { ByCaller, InMessage };

class FileFormat {
public:
    virtual ~FileFormat() = default;

    // The name's ending in lower case, dot included: ".mzr".
    virtual std::string Extension() const = 0;
    // A few words for lists and help texts: "Mazora maze file".
    virtual std::string Description() const = 0;
    virtual FileContents Holds() const = 0;
    // Whether the tables go into a file only when the one saving it wants
    // them (a lesson may be handed out for others to train).
    virtual bool TablesOptional() const = 0;
    // The title of the program's own file in the Open and Save dialogs
    // ("Maze"); empty for a file that is not one. An own file is taken whole
    // by File/Open, Save, a drop and the tools; the others come and go through
    // Import and Export.
    virtual std::string OwnFileTitle() const = 0;
    bool IsOwnFile() const { return !OwnFileTitle().empty(); }
    // The record's format when the file holds the maze record and nothing
    // more, which Import, Export and mazora-convert use; nullptr otherwise.
    virtual const MazeFormat* RecordFormat() const = 0;

    // Reads and checks 'path', then 'world' takes it as File/Open does: the
    // maze, its tables and what else the format holds (a world
    // and a learner, or the plain world and none). A failure throws before
    // anything changes.
    virtual void Open(FileSystem& files, const std::string& path, World& world, FaultNaming naming) const = 0;
    // The file's bytes of 'world': the stored tables of its record, or the
    // live ones where the format writes them itself, when 'withTables';
    // lesson cells a format cannot hold written as empty.
    virtual std::vector<std::uint8_t> Bytes(const World& world, bool withTables) const = 0;
};
