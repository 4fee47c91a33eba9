// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/MazeExchange.h"

#include <cctype>
#include <memory>
#include <string>

#include "commands/BoardCommands.h"
#include "commands/FileFormats.h"
#include "model/EditSession.h"
#include "model/Errors.h"
#include "model/Grid.h"
#include "model/MazeFile.h"
#include "model/World.h"

// Carries mazes between the world and files in the formats MazeFormats() lists; the same list
// builds the dialogs' filter. Import reads the whole record before it touches the world, then
// wipes and redraws the board. Export checks the maze's size before it asks for a name, and takes
// the record from a copy.
std::string MazeFormatsFilter()
{
    std::string all;
    std::string each;
    for (const MazeFormat* format : MazeFormats()) {
        if (!all.empty())
            all.push_back(' ');
        all.append(EndingPatterns(format->Extension()));
        std::string description = format->Description();
        // toupper is undefined for a negative char, so the letter goes through unsigned char
        // first.
        if (!description.empty())
            description[0] = char(std::toupper(static_cast<unsigned char>(description[0])));
        each.append(";;").append(description).append(" (").append(EndingPatterns(format->Extension())).append(")");
    }
    // Each single entry already begins with ";;", so the list can follow the closing bracket
    // directly, as in "Maze files (*.mzr *.MZR);;".
    std::string filter = "Maze files (";
    filter.append(all).append(")").append(each);
    return filter;
}

bool ImportMazeFile(World& world, EditSession& session, UserInterface& ui, Canvas& canvas, FileSystem& files)
{
    const auto name = ui.ChooseFileToRead("Import maze", MazeFormatsFilter());
    if (!name)
        return false;
    const std::unique_ptr<TMazeRecord> maze = ImportMaze(files, *name);
    TakeMazeRecord(world, *maze);
    // Reached only once the record is in the world, so an import that throws while reading keeps
    // the old name.
    session.MazeFileName.clear();
    canvas.Erase();
    DrawBoard(world, canvas);
    return true;
}

bool ExportMazeFile(const World& world, UserInterface& ui, FileSystem& files)
{
    if (!IsHoldableSize(world.Maze.XSize, world.Maze.YSize))
        throw ERefused("There is no maze to export: create one with File/New or open one first.");
    const auto name = ui.ChooseFileToWrite("Export maze as", MazeFormatsFilter());
    if (!name)
        return false;
    // The live tables go with the maze, as Save stores them, into a copy:
    // the world keeps its stored tables.
    auto copy = std::make_unique<World>(world);
    StoreLiveTables(*copy);
    ExportMaze(files, *name, *MazeRecordOf(*copy));
    return true;
}
