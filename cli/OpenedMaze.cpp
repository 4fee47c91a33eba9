#include "cli/OpenedMaze.h"

#include "learn/LessonFile.h"

#include "model/Errors.h"
#include "model/MazeFile.h"
#include "model/World.h"

std::unique_ptr<World> OpenMazeFile(FileSystem& files, const std::string& path)
{
    auto world = std::make_unique<World>();
    if (IsLessonFileName(path)) {
        // Read without ReadLessonFile's own naming of the file: the tool's
        // line names it once.
        const std::vector<std::uint8_t> bytes = ReadFileBytes(files, path, MaxLessonFileBytes + 1);
        TakeLesson(*world, DecodeLesson(std::string(bytes.begin(), bytes.end())));
        return world;
    }
    const std::unique_ptr<TMazeRecord> maze = ReadMazeFile(files, path);
    TakeMazeRecord(*world, *maze);
    return world;
}

std::optional<LearnerSettings> StoredLearner(const World& world)
{
    if (world.LearnerSpec.empty())
        return std::nullopt;
    const ParsedLearner parsed = ParseLearnerSpec(world.LearnerSpec);
    if (!parsed.settings)
        throw ERefused("the learner the file holds, '" + world.LearnerSpec + "', does not read: " + parsed.error);
    return parsed.settings;
}
