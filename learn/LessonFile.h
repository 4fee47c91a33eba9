// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Lesson files (.mzl): the maze with everything a .mzr record cannot hold
// (cliffs, holes, reward cells and their values, wind, slip, the learner and
// its settings), as JSON; docs/LESSON_FILES.md gives the schema. Reading
// checks every field before anything is taken, and names the line and
// column of the first fault.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "learn/LearnerSettings.h"
#include "model/FileSystem.h"
#include "model/GameTablesPart.h"
#include "model/LessonWorld.h"
#include "model/MazeRecord.h"
#include "model/StateNumbering.h"

struct World;

inline constexpr int LessonFileVersion = 1;
inline constexpr std::size_t MaxLessonFileBytes = 16u << 20; // two full tables in text fit
inline constexpr const char* LessonFileEnding = ".mzl";

struct Lesson {
    std::unique_ptr<TMazeRecord> maze; // sizes, cells, cell size; the tables when given
    LessonWorld world;
    // The reward cell under the board's cat, which the cells show as the cat.
    std::optional<CellPosition> rewardUnderCat;
    LearnerSettings learner;
    bool tables = false;     // the file held both tables
    GameTablesPart game;     // a game's two tables ("gameTables"), empty when none
    std::string gameLearner; // the game's learner text ("gameLearner"), empty when none
};

// The lesson's text: the live maze, its world and the learner of
// world.LearnerSpec (empty: the default); both live tables when 'withTables'.
std::string EncodeLesson(const World& world, bool withTables);
// Reads a lesson's text; throws ERefused "line L, column C: what" for the
// first fault.
Lesson DecodeLesson(const std::string& text);

Lesson ReadLessonFile(FileSystem& files, const std::string& path);
// A lesson file's bytes: up to MaxLessonFileBytes, and up to
// MaxGameLessonFileBytes (learn/GameLessonTables.h) for one beyond that.
std::vector<std::uint8_t> ReadLessonBytes(FileSystem& files, const std::string& path);
void WriteLessonFile(FileSystem& files, const std::string& path, const World& world, bool withTables);
// What Open does with a lesson read and checked: the maze as TakeMazeRecord
// takes a record (a file without tables gives every weight 0.2, as an
// imported maze), then the world and the learner.
void TakeLesson(World& world, const Lesson& lesson);
