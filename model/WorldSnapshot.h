// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A copy of everything of the world that an undoable step may change: the
// terrain and the rest of the record, both live tables, the robots and their
// places, the board's size and whether a maze exists. The file name, placing
// mode and the chase's directions are not the maze's and are left out. About
// 480 kB, the record's extras shared with the world: held by pointer.

#include <cstdint>
#include <memory>

#include <string>

#include "model/GameTablesPart.h"
#include "model/LessonWorld.h"
#include "model/LiveTables.h"
#include "model/RecordExtras.h"
#include "model/RobotGrid.h"
#include "model/RobotPlaces.h"
#include "model/Terrain.h"

struct World;

struct WorldSnapshot {
    Terrain Maze{};
    SharedExtras Extras{}; // shared with the world while neither changes them
    LiveTables Tables{};
    RobotPlaces Robots{}; // the four positions; the cat's start is the chase's and stays out
    std::int32_t BoardWidth = 0, BoardHeight = 0;
    bool MazeReady = false;
    LessonWorld Lesson{}; // cliffs' and holes' rewards, reward values, wind, slip
    std::string LearnerSpec;
    RobotGrid RobotCells{};
    GameTablesPart Game{};
    std::string GameLearnerSpec;
};

std::unique_ptr<WorldSnapshot> TakeSnapshot(const World& world);

// Puts every part of 'snapshot' back into 'world', byte for byte.
void RestoreSnapshot(World& world, const WorldSnapshot& snapshot);

// Whether 'world' holds exactly what 'snapshot' holds (every byte of the
// records and tables, so a weight's sign of zero counts).
bool SameAsSnapshot(const World& world, const WorldSnapshot& snapshot);
