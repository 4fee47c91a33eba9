// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// All world state of the program in one value, in parts of their own types:
// the board's terrain, the rest of the record it was opened from, the robots
// on it and their places, the lesson world, the live tables and the chase's
// memory (a training run keeps its own copy of the terrain,
// Trainer::TrainedMaze). The program holds one World, each test
// builds its own; the window's editing state sits beside it
// (model/EditSession.h). About 730 kB, most of it the live tables (the
// record's extras are shared with the world's copies): allocate it on the
// heap (std::make_unique<World>()).

#include <cstdint>
#include <string>

#include "model/CatPolicy.h"
#include "model/ChaseMemory.h"
#include "model/GameTablesPart.h"
#include "model/LessonWorld.h"
#include "model/LiveTables.h"
#include "model/RecordExtras.h"
#include "model/RobotGrid.h"
#include "model/RobotPlaces.h"
#include "model/Terrain.h"

struct World {
    // The live board: drawn, edited, simulated and saved. Its Cells hold the
    // terrain only, never a robot's code: the robots stand in RobotCells,
    // and the record a file holds is MazeRecordOf(world).
    Terrain Maze{};

    // The record's stored tables and padding as Open took them (Save stores
    // the live tables' rows in them), so that a save writes every byte again;
    // shared with the world's copies until one changes them.
    SharedExtras Extras{};

    RobotGrid RobotCells{}; // the robots on the cells, every mouse and cat placed

    RobotPlaces Robots{}; // set by LocateRobots and the move step; the cat's start by Simulate/Start

    // Cliffs' and holes' rewards, reward cells' values, wind and slip: what
    // the record cannot hold. New and Clear leave it; Open sets it.
    LessonWorld Lesson{};
    // The learner of the lesson last opened, as a SPEC ("sarsa:epsilon=0.1");
    // empty: the default learner.
    std::string LearnerSpec;

    LiveTables Tables{};
    // Whether the cat's table holds a softmax policy's preferences, and its
    // critic's values.
    CatPolicy CatHolds{};
    // The chase game's two tables (a lesson world with "game": true); empty
    // otherwise. Up to 40 MB each: a snapshot copies them, a step's
    // difference holds only what changed.
    GameTablesPart Game{};
    // The game's learner of the lesson last opened ("gameLearner", a text
    // of learn/GameLearnerText.h such as "q:alpha=0.05"); empty: the default.
    std::string GameLearnerSpec;

    // CellSize*XSize and CellSize*YSize as computed at the last New or Open.
    std::int32_t BoardWidth = 0, BoardHeight = 0;

    bool MazeReady = false; // set by New and Open; only Undo puts back an earlier "false"

    ChaseMemory Chase{}; // the random walks' directions and the robots' last move results
};

// The cat's table the world's moves use: CatTable, or WideCatTable in a
// world of king's moves; row s of it.
inline TableRows CatRows(World& world)
{
    return IsKingsWorld(MovesOf(world.Lesson)) ? TableRows(world.Tables.WideCatTable)
                                               : TableRows(world.Tables.CatTable);
}
inline const double* CatRow(const World& world, std::int32_t s)
{
    return IsKingsWorld(MovesOf(world.Lesson)) ? world.Tables.WideCatTable[s] : world.Tables.CatTable[s];
}
// The columns of that table a world uses and shows: 5 (entry 5 is never
// used), or 9 with king's moves.
inline int CatColumns(const World& world) { return IsKingsWorld(MovesOf(world.Lesson)) ? KingColumns : ActionCount; }

// Number of state rows of the live maze, XSize*YSize, clamped to the rows the
// tables have (0..3500) so that no loop over it can leave the tables.
int TableRowsInUse(const World& world);
