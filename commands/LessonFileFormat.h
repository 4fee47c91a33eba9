// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lesson file (.mzl, learn/LessonFile.h): the maze with everything a .mzr
// record cannot hold, the learner, and the tables when they are wanted.

#include "commands/FileFormat.h"

class LessonFileFormat final : public FileFormat {
public:
    std::string Extension() const override;
    std::string Description() const override { return "Mazora lesson file"; }
    FileContents Holds() const override
    {
        return {.cells = true, .lessonCells = true, .worldSettings = true, .tables = true, .learner = true};
    }
    bool TablesOptional() const override { return true; }
    std::string OwnFileTitle() const override { return "Lesson file"; }
    const MazeFormat* RecordFormat() const override { return nullptr; }

    // As TakeLesson takes it; a fault of the text is "line L, column C:
    // ...", after the file's name with FaultNaming::InMessage.
    void Open(FileSystem& files, const std::string& path, World& world, FaultNaming naming) const override;
    // EncodeLesson's text: the live maze, its world, its learner and, with
    // 'withTables', both live tables.
    std::vector<std::uint8_t> Bytes(const World& world, bool withTables) const override;
};
