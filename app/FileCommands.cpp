// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/FileCommands.h"

#include "app/CommandContext.h"
#include "commands/FileCommands.h"
#include "commands/FileFormats.h"
#include "commands/MazeExchange.h"
#include "commands/RecordingPlayback.h"
#include "model/EditSession.h"
#include "model/MazeFile.h"
#include "model/World.h"

// Runs the file commands against the context's world and session, and tells the window by signals
// what came of them. A command that replaces the maze first asks the replace check, then does its
// work inside Guard, and a result that starts as false or empty is set only when the core's call
// returns. For a maze, the signal that it was read goes out before the one that it was replaced.
// Recordings send no signal here and are handed back to the caller.
FileCommands::FileCommands(CommandContext& context, QObject* parent)
    : QObject(parent), context_(context), files_(RealFileSystem())
{
}

// Sends mazeReplaced even after a cancel or a failure, so its listeners must not take it as proof
// of a new maze.
void FileCommands::Opened(bool opened)
{
    if (opened)
        emit mazeOpened();
    emit mazeReplaced();
}

void FileCommands::Open()
{
    if (!MayReplace())
        return;
    CommandContext& c = context_;
    bool opened = false;
    c.Guard([&] { opened = ::OpenMaze(c.world(), c.session(), c.ui(), c.canvas(), files_); });
    Opened(opened);
}

bool FileCommands::ReadNamed(const std::string& name)
{
    CommandContext& c = context_;
    bool opened = false;
    c.Guard([&] {
        ::OpenNamedMaze(c.world(), c.session(), c.canvas(), files_, name);
        // Reached only when the reading did not throw, as OpenNamedMaze itself gives no result to
        // test.
        opened = true;
    });
    return opened;
}

bool FileCommands::OpenNamed(const std::string& name)
{
    if (!MayReplace())
        return false;
    const bool opened = ReadNamed(name);
    Opened(opened);
    return opened;
}

std::optional<Recording> FileCommands::OpenRecording(std::string& chosen)
{
    if (!MayReplace())
        return std::nullopt;
    CommandContext& c = context_;
    std::optional<std::string> name;
    c.Guard([&] {
        name = c.ui().ChooseFileToRead(
            QT_TRANSLATE_NOOP("Core", "Open recording"),
            tr("Mazora recording (%1)").arg(QString::fromStdString(EndingPatterns(RecordingFileEnding))).toStdString());
    });
    if (!name)
        return std::nullopt;
    // Set before the file is read, so the caller has the name even when the recording is then
    // refused; after a cancel it is left as it was.
    chosen = *name;
    return ReadRecording(*name);
}

std::optional<Recording> FileCommands::OpenRecordingNamed(const std::string& name)
{
    if (!MayReplace())
        return std::nullopt;
    return ReadRecording(name);
}

// Does not ask the replace check: both callers have done so, and asking here would put the
// question twice.
std::optional<Recording> FileCommands::ReadRecording(const std::string& name)
{
    CommandContext& c = context_;
    std::optional<Recording> opened;
    c.Guard([&] { opened = ::OpenRecording(c.world(), c.session(), c.canvas(), files_, name); });
    return opened;
}

bool FileCommands::OpenCopy(const std::string& name)
{
    if (!MayReplace())
        return false;
    const bool opened = ReadNamed(name);
    CommandContext& c = context_;
    if (opened) {
        // Cleared before mazeOpened goes out, so listeners never see the example's name as the
        // maze's file. That is why Opened is not called here.
        c.session().MazeFileName.clear();
        emit mazeOpened();
    }
    emit mazeReplaced();
    return opened;
}

bool FileCommands::Save() { return Save(false); }

bool FileCommands::SaveAs() { return Save(true); }

bool FileCommands::Save(bool as)
{
    CommandContext& c = context_;
    bool written = false;
    c.Guard([&] {
        written = as ? ::SaveMazeAs(c.world(), c.session(), c.ui(), c.canvas(), files_)
                     : ::SaveMaze(c.world(), c.session(), c.ui(), c.canvas(), files_);
    });
    // A cancelled or failed save sends nothing, so listeners may take the signal as a maze really
    // written.
    if (written)
        emit saved();
    return written;
}

void FileCommands::Import()
{
    if (!MayReplace())
        return;
    CommandContext& c = context_;
    bool imported = false;
    c.Guard([&] { imported = ::ImportMazeFile(c.world(), c.session(), c.ui(), c.canvas(), files_); });
    // Import has its own signal instead of mazeOpened, because the maze then has no file that
    // could be listed as opened.
    if (imported)
        emit mazeImported();
    emit mazeReplaced();
}

void FileCommands::ExportMaze()
{
    CommandContext& c = context_;
    c.Guard([&] { ::ExportMazeFile(c.world(), c.ui(), files_); });
}
