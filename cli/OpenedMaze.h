// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A maze file taken into a world the way File/Open takes it, and handed back
// the way File/Save writes it, for the command-line tools, which have no
// dialogs to answer and write to exactly the name they are given.

#include <memory>
#include <optional>
#include <string>

#include "learn/LearnerSettings.h"

#include "model/FileSystem.h"
#include "model/MazeFile.h" // RealFileSystem

class FileFormat;
struct World;

// A new world that has opened 'path' as File/Open does (OpenDocument; its
// failures are thrown as they are): Maze and Extras take the record, the
// board size follows its cell size, MazeReady and MazeFileName are set, and
// rows 1..XSize*YSize, entries 0..4, of both stored tables go into the live
// tables. The rest of the live tables stays zero. A lesson file (.mzl) gives
// its world and its learner (World::LearnerSpec) too; its faults are thrown
// as "line L, column C: ...", the tool naming the file.
// 'chosen' (a tool's --from) stands in for the name's ending.
std::unique_ptr<World> OpenMazeFile(FileSystem& files, const std::string& path, const FileFormat* chosen = nullptr);

// The learner and settings a lesson file holds, as the world took them
// (World::LearnerSpec); nothing for a .mzr file, which holds none. A stored
// learner that does not read back is refused (ERefused, its reason).
std::optional<LearnerSettings> StoredLearner(const World& world);
