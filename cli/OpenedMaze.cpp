// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/OpenedMaze.h"

#include "commands/DocumentFiles.h"

#include "model/Errors.h"
#include "model/World.h"

// Opens a maze file into a fresh world that the caller then owns, and reads back the learner spec
// such a world carries.
std::unique_ptr<World> OpenMazeFile(FileSystem& files, const std::string& path, const FileFormat* chosen)
{
    auto world = std::make_unique<World>();
    // The tool's line names the file once.
    OpenDocument(*world, files, path, FaultNaming::ByCaller, chosen);
    return world;
}

std::optional<LearnerSettings> StoredLearner(const World& world)
{
    if (world.LearnerSpec.empty())
        return std::nullopt;
    const ParsedLearner parsed = ParseLearnerSpec(world.LearnerSpec);
    // An empty spec has returned above, so a failed parse here must not pass as "no learner".
    if (!parsed.settings)
        throw ERefused("the learner the file holds, '" + world.LearnerSpec + "', does not read: " + parsed.error);
    return parsed.settings;
}
