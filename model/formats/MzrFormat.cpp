// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/formats/MzrFormat.h"

#include "model/MazeCodec.h"
#include "model/MazeFile.h"

// Leaves reading to ReadMazeFile and encoding to EncodeMaze, so this format adds no rules of its
// own.
std::unique_ptr<TMazeRecord> MzrFormat::Read(FileSystem& files, const std::string& path) const
{
    return ReadMazeFile(files, path);
}

std::vector<std::uint8_t> MzrFormat::Bytes(const TMazeRecord& maze) const { return EncodeMaze(maze); }
