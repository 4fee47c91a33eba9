/*
 * Hands both directions straight to the MazeFile functions, so this class adds no check or
 * conversion of its own.
 */
#include "model/formats/MzrFormat.h"

#include "model/MazeFile.h"

std::unique_ptr<TMazeRecord> MzrFormat::Read(FileSystem& files, const std::string& path) const
{
    return ReadMazeFile(files, path);
}

void MzrFormat::Write(FileSystem& files, const std::string& path, const TMazeRecord& maze) const
{
    WriteMazeFile(files, path, maze);
}
