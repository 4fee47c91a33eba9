#include "app/FileCommands.h"

#include "app/CommandContext.h"
#include "commands/FileCommands.h"
#include "model/MazeFile.h"

FileCommands::FileCommands(CommandContext& context, QObject* parent)
    : QObject(parent), context_(context), files_(RealFileSystem())
{
}

void FileCommands::Open()
{
    CommandContext& c = context_;
    bool opened = false;
    c.Guard([&] { opened = ::OpenMaze(c.world(), c.ui(), c.canvas(), files_); });
    if (opened)
        emit mazeOpened();
    emit mazeReplaced();
}

void FileCommands::OpenNamed(const std::string& name)
{
    CommandContext& c = context_;
    bool opened = false;
    c.Guard([&] {
        ::OpenNamedMaze(c.world(), c.canvas(), files_, name);
        opened = true;
    });
    if (opened)
        emit mazeOpened();
    emit mazeReplaced();
}

void FileCommands::Save()
{
    CommandContext& c = context_;
    c.Guard([&] { ::SaveMaze(c.world(), c.ui(), c.canvas(), files_); });
}
