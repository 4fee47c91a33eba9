#include "cli/OpenedMaze.h"

#include "learn/LessonFile.h"

#include "model/MazeFile.h"
#include "model/World.h"

std::unique_ptr<World> OpenMazeFile(FileSystem& files, const std::string& path)
{
    auto world = std::make_unique<World>();
    if (IsLessonFileName(path)) {
        TakeLesson(*world, ReadLessonFile(files, path), path);
        return world;
    }
    const std::unique_ptr<TMazeRecord> maze = ReadMazeFile(files, path);
    TakeMazeRecord(*world, *maze, path);
    return world;
}
