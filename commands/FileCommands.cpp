// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/FileCommands.h"

#include <optional>
#include <string>

#include "commands/BoardCommands.h"
#include "commands/DocumentFiles.h"
#include "commands/FileFormats.h"
#include "model/EditSession.h"
#include "model/Errors.h"
#include "model/FileWriter.h"
#include "model/Grid.h"
#include "model/World.h"

namespace {

// Save's questions, asked of the user.
class AskingUser final : public SaveQuestions {
public:
    explicit AskingUser(UserInterface& ui) : ui_(ui) {}
    bool KeepTables() override { return ui_.Confirm("Save both Q tables in the lesson file too?"); }
    bool SaveWithLoss(const std::string& loss) override { return ui_.Confirm(loss + " Save without them?"); }

private:
    UserInterface& ui_;
};

} // namespace

void OpenNamedMaze(World& world, EditSession& session, Canvas& canvas, FileSystem& files, const std::string& name)
{
    OpenDocument(world, files, name, FaultNaming::InMessage);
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

namespace {

// Before any New or Open there is no board: a file of it could never be
// opened again, so nothing is asked or written.
void RefuseWithoutAMaze(const World& world)
{
    if (!IsHoldableSize(world.Maze.XSize, world.Maze.YSize))
        throw ERefused("There is no maze to save: create one with File/New or open one first.");
}

bool SaveChosen(World& world, EditSession& session, UserInterface& ui, Canvas& canvas, FileSystem& files,
                const std::optional<std::string>& chosen)
{
    if (!chosen)
        return false;

    const std::string name = DocumentSaveName(*chosen);
    AskingUser questions(ui);
    const std::optional<DocumentBytes> document = SaveDocument(world, name, questions);
    if (!document)
        return false;
    WriteWholeFile(files, name, document->bytes);
    session.MazeFileName = name;
    DrawBoard(world, canvas);
    ui.SetComposedStatus(
        document->whole
            ? ComposedText("Saved %1", {Verbatim(name)})
            : ComposedText("Saved %1 without the lesson world, which a .mzr file cannot hold", {Verbatim(name)}));
    // A file without the lesson cells does not hold the whole world: the
    // window keeps counting it as not saved.
    return document->whole;
}

} // namespace

bool SaveMaze(World& world, EditSession& session, UserInterface& ui, Canvas& canvas, FileSystem& files)
{
    RefuseWithoutAMaze(world);
    return SaveChosen(world, session, ui, canvas, files, ui.SaveFileName());
}

bool SaveMazeAs(World& world, EditSession& session, UserInterface& ui, Canvas& canvas, FileSystem& files)
{
    RefuseWithoutAMaze(world);
    return SaveChosen(world, session, ui, canvas, files, ui.SaveFileNameFrom(session.MazeFileName));
}
