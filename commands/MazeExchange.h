// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// File/Import... and File/Export maze as...: a maze in any format the
// program knows (see commands/FileFormats.h), chosen by the name's
// ending.

#include "drawing/Canvas.h"
#include "model/FileSystem.h"
#include "model/UserInterface.h"

struct EditSession;
struct World;

// The file dialogs' filter: every format, then each alone, with both cases
// of its ending ("Maze files (*.mzr *.MZR *.maz ...)").
std::string MazeFormatsFilter();

// Import: asks for a file; Cancel does nothing. The file is read and checked
// in the format its ending names before anything changes; then the world
// takes it as Open takes a file, without a file name (it is not a maze file
// of the program's own until saved), and the board is wiped and redrawn.
// True when a maze was imported.
bool ImportMazeFile(World& world, EditSession& session, UserInterface& ui, Canvas& canvas, FileSystem& files);

// Export maze as: without a maze refuses with ERefused before it asks; then
// asks for a name (Cancel does nothing) and writes the maze with the live
// tables in the format the name's ending says. The world is left as it is.
// True when the file was written.
bool ExportMazeFile(const World& world, UserInterface& ui, FileSystem& files);
