#include "cli/OpenedMaze.h"

#include "model/MazeFile.h"
#include "model/World.h"

std::unique_ptr<World> OpenMazeFile(FileSystem& files, const std::string& path)
{
    const std::unique_ptr<TMazeRecord> maze = ReadMazeFile(files, path);

    auto world = std::make_unique<World>();
    world->MazeFileName = path;
    world->Maze = *maze;
    world->BoardWidth = world->Maze.CellSize * world->Maze.XSize;
    world->BoardHeight = world->Maze.CellSize * world->Maze.YSize;
    world->WorkMaze = world->Maze;
    world->MazeReady = true;

    const int rows = TableRowsInUse(*world);
    for (int s = 1; s <= rows; ++s)
        for (int a = 0; a < ActionCount; ++a) {
            world->MouseTable[s][a] = world->Maze.StoredMouseTable[s][a];
            world->CatTable[s][a] = world->Maze.StoredCatTable[s][a];
        }
    return world;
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
