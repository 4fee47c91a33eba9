#include "commands/FileCommands.h"

#include <memory>
#include <string>

#include "commands/BoardCommands.h"
#include "model/Errors.h"
#include "model/Grid.h"
#include "model/MazeFile.h"
#include "model/World.h"

void OpenNamedMaze(World& world, Canvas& canvas, FileSystem& files, const std::string& name)
{
    // Read and check everything first: a file that fails leaves the world as it was.
    const std::unique_ptr<TMazeRecord> maze = ReadMazeFile(files, name);

    TakeMazeRecord(world, *maze, name);
    canvas.Erase();
    DrawBoard(world, canvas);
}

bool OpenMaze(World& world, UserInterface& ui, Canvas& canvas, FileSystem& files)
{
    const auto name = ui.OpenFileName();
    if (!name)
        return false;
    OpenNamedMaze(world, canvas, files, *name);
    return true;
}

bool SaveMaze(World& world, UserInterface& ui, Canvas& canvas, FileSystem& files)
{
    // Before any New or Open there is no board: a file of it could never be
    // opened again, so nothing is asked or written.
    if (!IsHoldableSize(world.Maze.XSize, world.Maze.YSize))
        throw ERefused("There is no maze to save: create one with File/New or open one first.");
    const auto chosen = ui.SaveFileName();
    if (!chosen)
        return false;

    StoreLiveTables(world);

    const std::string name = MazeSaveName(*chosen);
    WriteMazeFile(files, name, world.Maze);
    world.MazeFileName = name;
    DrawBoard(world, canvas);
    return true;
}
