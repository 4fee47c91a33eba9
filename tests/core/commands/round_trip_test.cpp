// SPDX-License-Identifier: GPL-3.0-or-later
// Whatever a writer writes, its reader reads, to the same world: every
// example file and every seed of the fuzzers that opens, saved in each of the
// program's own formats and read again, and every text maze exported to each
// maze format and imported again. A maze file holds no lesson world, so what
// it is compared on is what it holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "FileBytes.h"
#include "ScratchFolder.h"
#include "commands/DocumentFiles.h"
#include "commands/FileFormats.h"
#include "model/Errors.h"
#include "model/LessonWorld.h"
#include "model/MazeRecord.h"
#include "model/PosixFileSystem.h"
#include "model/World.h"

namespace fs = std::filesystem;

namespace {

// Agrees to every question: the tables kept, the lesson cells given up.
class SaveEverything final : public SaveQuestions {
public:
    bool KeepTables() override { return true; }
    bool SaveWithLoss(const std::string&) override { return true; }
};

std::vector<fs::path> FilesIn(const fs::path& folder)
{
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file())
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

// The opened world, or nothing when the file is refused (some seeds are meant to be).
std::unique_ptr<World> Opened(const fs::path& path)
{
    PosixFileSystem files;
    auto world = std::make_unique<World>();
    try {
        OpenDocument(*world, files, path.string(), FaultNaming::ByCaller);
    } catch (const MazoraError&) {
        return nullptr;
    }
    return world;
}

// A maze file keeps every byte of its grid, the cells off the board too,
// less the lesson cells of the board; a lesson file holds the board.
bool SameCells(const Terrain& a, const Terrain& b, bool asMazeFile)
{
    if (a.XSize != b.XSize || a.YSize != b.YSize || a.CellSize != b.CellSize)
        return false;
    const int first = asMazeFile ? 0 : 1;
    for (int x = first; x < (asMazeFile ? GridSize : a.XSize + 1); ++x)
        for (int y = first; y < (asMazeFile ? GridSize : a.YSize + 1); ++y) {
            const bool onBoard = x >= 1 && x <= a.XSize && y >= 1 && y <= a.YSize;
            const bool emptied = asMazeFile && onBoard && IsLessonKind(a.Cells[x][y]);
            const std::uint8_t expected = emptied ? cellEmpty : a.Cells[x][y];
            if (b.Cells[x][y] != expected)
                return false;
        }
    return true;
}

// Rows 1..rows, entries 0..4, bit for bit (NaN included): what the files hold.
bool SameRows(const TQTable& a, const TQTable& b, int rows)
{
    for (int s = 1; s <= rows; ++s)
        // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison): the bits are the point, NaN included.
        if (std::memcmp(a.W[s], b.W[s], 5 * sizeof(double)) != 0)
            return false;
    return true;
}

// Saves 'world' as 'name' in 'folder' and opens it again.
std::unique_ptr<World> SavedAndOpened(World& world, const fs::path& folder, const std::string& name)
{
    SaveEverything yes;
    const std::optional<DocumentBytes> saved = SaveDocument(world, name, yes);
    if (!saved)
        return nullptr;
    const fs::path path = folder / name;
    WriteBytes(path, saved->bytes);
    return Opened(path);
}

void ExpectRoundTrips(const fs::path& source, const fs::path& folder)
{
    SCOPED_TRACE(source.string());
    const std::unique_ptr<World> opened = Opened(source);
    if (!opened)
        return;
    const int rows = TableRowsInUse(*opened);

    // A lesson file holds the whole world: everything comes back.
    auto world = std::make_unique<World>(*opened);
    const std::unique_ptr<World> lesson = SavedAndOpened(*world, folder, "back.mzl");
    ASSERT_TRUE(lesson) << "the lesson file written does not open";
    EXPECT_TRUE(SameCells(opened->Maze, lesson->Maze, false));
    EXPECT_TRUE(lesson->Lesson == opened->Lesson);
    // No learner text is the default learner, which a lesson file names.
    EXPECT_EQ(lesson->LearnerSpec, opened->LearnerSpec.empty() ? "q" : opened->LearnerSpec);
    EXPECT_TRUE(SameRows(lesson->Tables.CatTable, opened->Tables.CatTable, rows));
    EXPECT_TRUE(SameRows(lesson->Tables.MouseTable, opened->Tables.MouseTable, rows));

    // A maze file holds the board without its lesson cells, and the tables.
    world = std::make_unique<World>(*opened);
    const std::unique_ptr<World> maze = SavedAndOpened(*world, folder, "back.mzr");
    ASSERT_TRUE(maze) << "the maze file written does not open";
    EXPECT_TRUE(SameCells(opened->Maze, maze->Maze, true));
    EXPECT_TRUE(SameRows(maze->Tables.CatTable, opened->Tables.CatTable, rows));
    EXPECT_TRUE(SameRows(maze->Tables.MouseTable, opened->Tables.MouseTable, rows));
}

const fs::path kSource = MAZORA_SOURCE_DIR;

TEST(RoundTrip, EveryExampleFile)
{
    const fs::path folder = ScratchFolderForThisTest();
    int opened = 0;
    for (const fs::path& file : FilesIn(kSource / "examples"))
        if (IsDocumentName(file.string())) {
            ExpectRoundTrips(file, folder);
            opened += Opened(file) != nullptr;
        }
    EXPECT_GE(opened, 10); // the examples are there, and open
}

// The seeds are named as the fuzzers take them, without an ending: each is
// tried as the file its fuzzer reads.
TEST(RoundTrip, EverySeedOfTheFileFuzzers)
{
    const fs::path folder = ScratchFolderForThisTest();
    for (const auto& [corpus, ending] :
         {std::pair<std::string, std::string>{"lesson_file_fuzz", ".mzl"}, {"maze_loader_fuzz", ".mzr"}})
        for (const fs::path& seed : FilesIn(kSource / "fuzz/corpus" / corpus)) {
            const fs::path named = folder / ("seed" + ending);
            fs::copy_file(seed, named, fs::copy_options::overwrite_existing);
            SCOPED_TRACE(seed.string());
            ExpectRoundTrips(named, folder);
        }
}

// A text maze exported to every maze format imports back to the same cells.
TEST(RoundTrip, EverySeedOfTheTextFuzzerThroughEveryMazeFormat)
{
    const fs::path folder = ScratchFolderForThisTest();
    PosixFileSystem files;
    for (const fs::path& seed : FilesIn(kSource / "fuzz/corpus/maze_text_fuzz")) {
        SCOPED_TRACE(seed.string());
        const Bytes bytes = ReadBytes(seed);
        if (bytes.empty())
            continue;
        // The fuzzer's first byte picks the format: even the micromouse text, odd the grid.
        const fs::path text = folder / (bytes[0] % 2 == 0 ? "seed.maz" : "seed.txt");
        WriteBytes(text, Bytes(bytes.begin() + 1, bytes.end()));
        std::unique_ptr<TMazeRecord> maze;
        try {
            maze = ImportMaze(files, text.string());
        } catch (const MazoraError&) {
            continue;
        }
        for (const std::string name : {"back.mzr", "back.txt", "back.maz"}) {
            const fs::path out = folder / name;
            try {
                ExportMaze(files, out.string(), *maze);
            } catch (const ERefused&) {
                continue; // a maze one text format has no letters for
            }
            const std::unique_ptr<TMazeRecord> back = ImportMaze(files, out.string());
            EXPECT_EQ(back->XSize, maze->XSize) << name;
            EXPECT_EQ(back->YSize, maze->YSize) << name;
            EXPECT_EQ(std::memcmp(back->Cells, maze->Cells, sizeof maze->Cells), 0) << name;
        }
    }
}

} // namespace
