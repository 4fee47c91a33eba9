#include "cli/OpenedMaze.h"

#include "model/MazeFile.h"
#include "model/World.h"

std::unique_ptr<World> OpenMazeFile(FileSystem& files, const std::string& path)
{
    const std::unique_ptr<TMazeRecord> maze = ReadMazeFile(files, path);
    auto world = std::make_unique<World>();
    TakeMazeRecord(*world, *maze, path);
    return world;
}
