// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// File/Open and File/Save over the world: the program's own files
// (commands/DocumentFiles.h), the dialogs and the board.

#include <string>

#include "drawing/Canvas.h"
#include "model/FileSystem.h"
#include "model/UserInterface.h"

struct EditSession;
struct World;

// What Open does once it has a name (a file named on the command line, an
// example): the file is read and checked before anything changes; then the
// world takes it and the board is wiped and redrawn, as below.
void OpenNamedMaze(World& world, EditSession& session, Canvas& canvas, FileSystem& files, const std::string& name);

// Open: asks for a file; Cancel does nothing. The file is read and checked
// before anything changes; then Maze, the board size, MazeReady and
// the session's MazeFileName take it, the board is wiped and redrawn, and rows 1..N,
// entries 0..4, of the stored tables go into the live tables. Robot
// positions, placing mode, timer, panel and grid are left alone. True when a
// maze was opened.
bool OpenMaze(World& world, EditSession& session, UserInterface& ui, Canvas& canvas, FileSystem& files);

// The format is the one the name's ending says (DocumentFormatFor): a lesson
// file (.mzl) opens with its maze, world and learner, and Save asks whether
// to keep both tables in it; any other name is a .mzr file, which opens as a
// plain world, and saving a world with lesson cells, wind or slip as .mzr
// says what would be lost and writes (those cells as empty, the live world
// unchanged) only when the user agrees. A lesson's fault names the file.
//
// Save: asks for a name; Cancel does nothing. Rows 1..N, entries 0..4, of the
// live tables go into the stored tables, then Maze is written (see
// WriteMazeFile), the session's MazeFileName takes the name and the board is redrawn.
// The board size and MazeReady are left alone.
// Without a maze (nothing created or opened yet) Save refuses with ERefused
// before it asks for a name. True when the file was written and holds the
// whole world (a .mzr file written without the lesson cells does not).
// A save that wrote says so in the status text: "Saved NAME" (with what a
// .mzr file left out, when it left out the lesson world).
bool SaveMaze(World& world, EditSession& session, UserInterface& ui, Canvas& canvas, FileSystem& files);
// File/Save As: as Save, its dialog starting at the maze's own file name
// rather than at the dialog's last one, so a copy beside the file is one
// new name away.
bool SaveMazeAs(World& world, EditSession& session, UserInterface& ui, Canvas& canvas, FileSystem& files);
