// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// All world state of the program in one value, in parts of their own types:
// the board's terrain, the robots on it and their places, the lesson world,
// the live tables and the chase's memory (a training run keeps its own copy of the board,
// Trainer::TrainedMaze). The program holds one World, each test
// builds its own; the window's editing state sits beside it
// (model/EditSession.h). About 775 kB: allocate it on the heap
// (std::make_unique<World>()).

#include <cstdint>
#include <string>

#include "model/CatPolicy.h"
#include "model/ChaseMemory.h"
#include "model/LessonWorld.h"
#include "model/LiveTables.h"
#include "model/MazeRecord.h"
#include "model/RobotGrid.h"
#include "model/RobotPlaces.h"

struct World {
    // The live maze: drawn, edited, simulated and saved. Its Cells hold the
    // terrain only, never a robot's code: the robots stand in RobotCells,
    // and the record a file holds is MazeRecordOf(world).
    TMazeRecord Maze{};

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

    // CellSize*XSize and CellSize*YSize as computed at the last New or Open.
    std::int32_t BoardWidth = 0, BoardHeight = 0;

    bool MazeReady = false; // set by New and Open; only Undo puts back an earlier "false"

    ChaseMemory Chase{}; // the random walks' directions and the robots' last move results
};

// Number of state rows of the live maze, XSize*YSize, clamped to the rows the
// tables have (0..3500) so that no loop over it can leave the tables.
int TableRowsInUse(const World& world);
