#pragma once
// A maze file taken into a world the way File/Open takes it, and handed back
// the way File/Save writes it, for the command-line tools, which have no
// dialogs to answer and write to exactly the name they are given.

#include <memory>
#include <string>

#include "model/FileSystem.h"
#include "model/MazeFile.h" // StoreLiveTables, what Save does before it writes

struct World;

// Reads and checks 'path' (see ReadMazeFile; its failures are thrown as they
// are), then does what Open does with the record: Maze and WorkMaze take it,
// the board size follows its cell size, MazeReady and MazeFileName are set,
// and rows 1..XSize*YSize, entries 0..4, of both stored tables go into the
// live tables. The rest of the live tables stays zero.
std::unique_ptr<World> OpenMazeFile(FileSystem& files, const std::string& path);
