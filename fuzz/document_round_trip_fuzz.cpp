// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target of every file format's reader and writer together. The
// first byte picks the format the rest is read as (.mzr, .mzl, or a text maze
// imported as File/Import does). A file that is read is written in each of
// the program's own formats and read again, and must come back as the same
// world: the board (a maze file without its lesson cells), the tables, and
// in a lesson file the lesson world and the learner. Whatever a writer
// writes, its reader reads.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "InputFile.h"
#include "commands/DocumentFiles.h"
#include "commands/FileFormats.h"
#include "model/Errors.h"
#include "model/LessonWorld.h"
#include "model/MazeFile.h"
#include "model/RecordCells.h"
#include "model/World.h"

namespace {

class SaveEverything final : public SaveQuestions {
public:
    bool KeepTables() override { return true; }
    bool SaveWithLoss(const std::string&) override { return true; }
};

void Require(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "document_round_trip_fuzz: %s\n", what);
        std::abort();
    }
}

// The world 'name' gives with 'bytes' as its file, or nothing when it is refused.
std::unique_ptr<World> Opened(std::span<const std::uint8_t> bytes, const std::string& name)
{
    InputFile files(bytes);
    auto world = std::make_unique<World>();
    try {
        if (IsDocumentName(name)) {
            OpenDocument(*world, files, name, FaultNaming::ByCaller);
        } else {
            const std::unique_ptr<TMazeRecord> maze = ImportMaze(files, name);
            TakeMazeRecord(*world, *maze);
        }
    } catch (const MazoraError&) {
        return nullptr;
    }
    return world;
}

// A maze file keeps every byte of its grid, the cells off the board too,
// less the lesson cells of the board; a lesson file holds the board.
void RequireSameBoard(const World& a, const World& b, bool asMazeFile)
{
    Require(a.Maze.XSize == b.Maze.XSize && a.Maze.YSize == b.Maze.YSize, "the sizes changed");
    Require(a.Maze.CellSize == b.Maze.CellSize, "the cell size changed");
    const int first = asMazeFile ? 0 : 1;
    for (int x = first; x < (asMazeFile ? GridSize : a.Maze.XSize + 1); ++x)
        for (int y = first; y < (asMazeFile ? GridSize : a.Maze.YSize + 1); ++y) {
            const std::uint8_t code = RecordCode(a, x, y);
            const bool onBoard = x >= 1 && x <= a.Maze.XSize && y >= 1 && y <= a.Maze.YSize;
            const bool emptied = asMazeFile && onBoard && IsLessonKind(code);
            Require(RecordCode(b, x, y) == (emptied ? cellEmpty : code), "a cell changed");
        }
    const int rows = TableRowsInUse(a);
    for (int s = 1; s <= rows; ++s) {
        Require(std::memcmp(a.Tables.CatTable.W[s], b.Tables.CatTable.W[s], 5 * sizeof(double)) == 0,
                "the cat's table changed");
        Require(std::memcmp(a.Tables.MouseTable.W[s], b.Tables.MouseTable.W[s], 5 * sizeof(double)) == 0,
                "the mouse's table changed");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    static const char* const kNames[] = {"in.mzr", "in.mzl", "in.txt", "in.maz"};
    const std::unique_ptr<World> opened = Opened({data + 1, size - 1}, kNames[data[0] % 4]);
    if (!opened)
        return 0;

    for (const std::string name : {"back.mzl", "back.mzr"}) {
        auto world = std::make_unique<World>(*opened);
        SaveEverything yes;
        std::optional<DocumentBytes> saved;
        try {
            saved = SaveDocument(*world, name, yes);
        } catch (const ERefused&) {
            continue; // a world a format cannot hold (a learner that cannot be written)
        }
        Require(saved.has_value(), "nothing saved though every question was yes");
        const std::unique_ptr<World> back = Opened(saved->bytes, name);
        Require(back != nullptr, "a file the program wrote does not open");
        const bool lesson = name == "back.mzl";
        RequireSameBoard(*opened, *back, !lesson);
        if (lesson) {
            Require(back->Lesson == opened->Lesson, "the lesson world changed");
            Require(back->LearnerSpec == (opened->LearnerSpec.empty() ? "q" : opened->LearnerSpec),
                    "the learner changed");
        }
    }
    return 0;
}
