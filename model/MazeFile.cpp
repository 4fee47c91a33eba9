// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/MazeFile.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <vector>

#include "model/Errors.h"
#include "model/FileWriter.h"
#include "model/Grid.h"
#include "model/MazeCodec.h"
#include "model/PosixFileSystem.h"
#include "model/RecordCells.h"
#include "model/World.h"

// Carries maze records between files, bytes and the live World. Opening runs ReadFileBytes into
// the codec's decoding, whose checked record TakeMazeRecord then spreads over the world. Saving
// goes the other way: StoreLiveTables first, since the record is built from the stored tables,
// then MazeRecordOf and WriteMazeFile. File access goes through the FileSystem handed in; the real
// one is a single shared object, built on the first call here.
FileSystem& RealFileSystem()
{
    static PosixFileSystem files;
    return files;
}

std::vector<std::uint8_t> ReadFileBytes(FileSystem& files, const std::string& path, std::size_t maxBytes)
{
    FileSystem::Handle handle = -1;
    if (const int err = files.OpenRead(path, handle))
        ThrowFileError(files, err, path);

    // The buffer grows as the file turns out longer, so that a small file
    // does not cost a buffer of the largest one (16 MiB for a lesson).
    constexpr std::size_t firstChunk = std::size_t(1) << 16;
    std::vector<std::uint8_t> bytes(std::min(maxBytes, firstChunk));
    std::size_t got = 0;
    int err = 0;
    while (got < maxBytes) {
        // Doubling is capped at maxBytes: a full maze record grows the buffer through 65536,
        // 131072 and 262144 to 346320 bytes. With maxBytes 0 the loop is not entered, so the size
        // doubled here is at least 1.
        if (got == bytes.size())
            bytes.resize(std::min(maxBytes, bytes.size() * 2));
        std::size_t done = 0;
        err = files.Read(handle, bytes.data() + got, bytes.size() - got, done);
        if (err != 0 || done == 0)
            break;
        got += std::min(done, bytes.size() - got);
    }
    // Closed after a failed read too; the read's error is then the one reported, and a close error
    // counts only when reading went well.
    const int closeErr = files.Close(handle);
    if (err == 0)
        err = closeErr;
    if (err != 0)
        ThrowFileError(files, err, path);

    bytes.resize(got);
    return bytes;
}

std::unique_ptr<TMazeRecord> ReadMazeFile(FileSystem& files, const std::string& path)
{
    return DecodeMaze(ReadFileBytes(files, path, MazeRecordSize)); // a short file: "Read beyond end of file"
}

void WriteMazeFile(FileSystem& files, const std::string& path, const TMazeRecord& maze)
{
    const std::vector<std::uint8_t> bytes = EncodeMaze(maze);

    WriteWholeFile(files, path, bytes);
}

std::string MazeSaveName(const std::string& chosen)
{
    static const std::string ext = ".mzr";
    // The size test comes first so that end() - 4 stays inside the string. "a.MZR" is kept,
    // "a.txt" becomes "a.txt.mzr".
    const bool hasExt = chosen.size() >= ext.size() &&
                        std::equal(ext.begin(), ext.end(), chosen.end() - static_cast<std::ptrdiff_t>(ext.size()),
                                   [](char e, char c) { return e == std::tolower(static_cast<unsigned char>(c)); });
    return hasExt ? chosen : chosen + ext;
}

void TakeMazeRecord(World& world, const TMazeRecord& maze)
{
    // Must come first: the cell size, the row count and the stored tables used below are the ones
    // this call has just put into the world.
    TakeRecordCells(world, maze); // the record's robots stand on empty ground
    world.BoardWidth = world.Maze.CellSize * world.Maze.XSize;
    world.BoardHeight = world.Maze.CellSize * world.Maze.YSize;
    world.MazeReady = true;
    world.Game = GameTablesPart{}; // another board: a lesson's own game tables come after

    const int rows = TableRowsInUse(world);
    for (int s = 1; s <= rows; ++s)
        for (int a = 0; a < ActionCount; ++a) {
            world.Tables.MouseTable[s][a] = world.Extras->StoredMouseTable[s][a];
            world.Tables.CatTable[s][a] = world.Extras->StoredCatTable[s][a];
        }
    world.CatHolds.Forget();
}

std::unique_ptr<TMazeRecord> MazeRecordOf(const World& world, bool withoutLessonCells)
{
    auto record = std::make_unique<TMazeRecord>();
    WriteRecordCells(world, *record);
    // Cells ends at index 100, so both loops stop there even when the record names a larger size.
    if (withoutLessonCells)
        for (int x = 1; x <= record->XSize && x <= MaxGridIndex; ++x)
            for (int y = 1; y <= record->YSize && y <= MaxGridIndex; ++y)
                if (IsLessonKind(record->Cells[x][y]))
                    record->Cells[x][y] = cellEmpty;
    return record;
}

void StoreLiveTables(World& world)
{
    const int rows = TableRowsInUse(world);
    RecordExtras& extras = world.Extras.Edit();
    for (int s = 1; s <= rows; ++s)
        for (int a = 0; a < ActionCount; ++a) {
            extras.StoredMouseTable[s][a] = world.Tables.MouseTable[s][a];
            extras.StoredCatTable[s][a] = world.Tables.CatTable[s][a];
        }
}
