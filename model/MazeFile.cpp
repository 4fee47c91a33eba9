#include "model/MazeFile.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <vector>

#include "model/Errors.h"
#include "model/MazeCodec.h"
#include "model/PosixFileSystem.h"
#include "model/World.h"

namespace {

// The platform's wording for a failed step on 'path'.
EInOutError FileError(FileSystem& files, int err, const std::string& path)
{
    switch (err) {
    case ENOENT:
        if (files.IsFolder(FolderOf(path)))
            return EInOutError(ioFileNotFound, "File not found");
        return EInOutError(ioInvalidFilename, "Invalid filename");
    case ENOTDIR:
    case ENAMETOOLONG:
        return EInOutError(ioInvalidFilename, "Invalid filename");
    case EMFILE:
    case ENFILE:
        return EInOutError(ioTooManyOpenFiles, "Too many open files");
    case EACCES:
    case EPERM:
    case EISDIR: // a folder where the file should be
        return EInOutError(ioAccessDenied, "File access denied");
    case ENOSPC:
    case EDQUOT:
    case EFBIG: // the file may grow no further: fewer bytes written than the record
        return EInOutError(ioDiskFull, "Disk full");
    default:
        return EInOutError(err, "I/O error " + std::to_string(err));
    }
}

// 0, or the errno of the failure; a write that takes no byte counts as a full disk.
int WriteAll(FileSystem& files, FileSystem::Handle handle, const std::vector<std::uint8_t>& bytes)
{
    std::size_t written = 0;
    while (written < bytes.size()) {
        std::size_t done = 0;
        if (const int err = files.Write(handle, bytes.data() + written, bytes.size() - written, done))
            return err;
        if (done == 0)
            return ENOSPC;
        written += std::min(done, bytes.size() - written);
    }
    return 0;
}

} // namespace

FileSystem& RealFileSystem()
{
    static PosixFileSystem files;
    return files;
}

std::unique_ptr<TMazeRecord> ReadMazeFile(FileSystem& files, const std::string& path)
{
    FileSystem::Handle handle = -1;
    if (const int err = files.OpenRead(path, handle))
        throw FileError(files, err, path);

    std::vector<std::uint8_t> bytes(MazeRecordSize);
    std::size_t got = 0;
    int err = 0;
    while (got < bytes.size()) {
        std::size_t done = 0;
        err = files.Read(handle, bytes.data() + got, bytes.size() - got, done);
        if (err != 0 || done == 0)
            break;
        got += std::min(done, bytes.size() - got);
    }
    const int closeErr = files.Close(handle);
    if (err == 0)
        err = closeErr;
    if (err != 0)
        throw FileError(files, err, path);

    bytes.resize(got);
    return DecodeMaze(bytes); // a short file: "Read beyond end of file"
}

void WriteMazeFile(FileSystem& files, const std::string& path, const TMazeRecord& maze)
{
    const std::vector<std::uint8_t> bytes = EncodeMaze(maze);

    FileSystem::Handle handle = -1;
    std::string tempPath;
    if (const int err = files.CreateTempBeside(path, handle, tempPath))
        throw FileError(files, err, path);

    int err = WriteAll(files, handle, bytes);
    if (err == 0)
        err = files.Sync(handle);
    const int closeErr = files.Close(handle);
    if (err == 0)
        err = closeErr;
    if (err == 0)
        err = files.Rename(tempPath, path);
    if (err != 0) {
        files.Remove(tempPath);
        throw FileError(files, err, path);
    }
}

std::string MazeSaveName(const std::string& chosen)
{
    static const std::string ext = ".mzr";
    const bool hasExt = chosen.size() >= ext.size() &&
                        std::equal(ext.begin(), ext.end(), chosen.end() - static_cast<std::ptrdiff_t>(ext.size()), [](char e, char c) {
                            return e == std::tolower(static_cast<unsigned char>(c));
                        });
    return hasExt ? chosen : chosen + ext;
}

void TakeMazeRecord(World& world, const TMazeRecord& maze, const std::string& name)
{
    world.MazeFileName = name;
    world.Maze = maze;
    world.BoardWidth = world.Maze.CellSize * world.Maze.XSize;
    world.BoardHeight = world.Maze.CellSize * world.Maze.YSize;
    world.WorkMaze = world.Maze;
    world.MazeReady = true;

    const int rows = TableRowsInUse(world);
    for (int s = 1; s <= rows; ++s)
        for (int a = 0; a < ActionCount; ++a) {
            world.MouseTable[s][a] = world.Maze.StoredMouseTable[s][a];
            world.CatTable[s][a] = world.Maze.StoredCatTable[s][a];
        }
}

void StoreLiveTables(World& world)
{
    const int rows = TableRowsInUse(world);
    for (int s = 1; s <= rows; ++s)
        for (int a = 0; a < ActionCount; ++a) {
            world.Maze.StoredMouseTable[s][a] = world.MouseTable[s][a];
            world.Maze.StoredCatTable[s][a] = world.CatTable[s][a];
        }
}
