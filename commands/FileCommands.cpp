#include "commands/FileCommands.h"

#include <memory>
#include <string>

#include "commands/BoardCommands.h"
#include "learn/LessonFile.h"
#include "model/EditSession.h"
#include "model/Errors.h"
#include "model/Grid.h"
#include "model/MazeFile.h"
#include "model/World.h"

void OpenNamedMaze(World& world, EditSession& session, Canvas& canvas, FileSystem& files, const std::string& name)
{
    // Read and check everything first: a file that fails leaves the world as it was.
    if (IsLessonFileName(name)) {
        const Lesson lesson = ReadLessonFile(files, name);
        TakeLesson(world, lesson);
    } else {
        const std::unique_ptr<TMazeRecord> maze = ReadMazeFile(files, name);
        TakeMazeRecord(world, *maze);
        // A .mzr file is a plain world.
        world.Lesson = LessonWorld{};
        world.LearnerSpec.clear();
    }
    session.MazeFileName = name;
    canvas.Erase();
    DrawBoard(world, canvas);
}

bool OpenMaze(World& world, EditSession& session, UserInterface& ui, Canvas& canvas, FileSystem& files)
{
    const auto name = ui.OpenFileName();
    if (!name)
        return false;
    OpenNamedMaze(world, session, canvas, files, *name);
    return true;
}

bool SaveMaze(World& world, EditSession& session, UserInterface& ui, Canvas& canvas, FileSystem& files)
{
    // Before any New or Open there is no board: a file of it could never be
    // opened again, so nothing is asked or written.
    if (!IsHoldableSize(world.Maze.XSize, world.Maze.YSize))
        throw ERefused("There is no maze to save: create one with File/New or open one first.");
    const auto chosen = ui.SaveFileName();
    if (!chosen)
        return false;

    if (IsLessonFileName(*chosen)) {
        const bool withTables = ui.Confirm("Save both Q tables in the lesson file too?");
        WriteLessonFile(files, *chosen, world, withTables);
        session.MazeFileName = *chosen;
        DrawBoard(world, canvas);
        return true;
    }
    const std::string name = MazeSaveName(*chosen);
    // A .mzr record holds walls and robots only: what else the world has is
    // saved only when the user agrees to lose it, and only in the file.
    const std::string loss = LessonLoss(world.Maze, world.Lesson);
    if (!loss.empty() && !ui.Confirm(loss + " Save without them?"))
        return false;

    StoreLiveTables(world);
    WriteMazeFile(files, name, *MazeRecordOf(world, !loss.empty()));
    session.MazeFileName = name;
    DrawBoard(world, canvas);
    // A file without the lesson cells does not hold the whole world: the
    // window keeps counting it as not saved.
    return loss.empty();
}
