// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/MazeFileFormat.h"

#include <memory>

#include "model/MazeFile.h"
#include "model/World.h"

void MazeFileFormat::Open(FileSystem& files, const std::string& path, World& world, FaultNaming) const
{
    // Read and check everything first: a file that fails leaves the world as it was.
    const std::unique_ptr<TMazeRecord> maze = format_.Read(files, path);
    TakeMazeRecord(world, *maze);
    world.Lesson = LessonWorld{};
    world.LearnerSpec.clear();
    world.GameLearnerSpec.clear();
}

std::vector<std::uint8_t> MazeFileFormat::Bytes(const World& world, bool) const
{
    return format_.Bytes(*MazeRecordOf(world, true));
}
