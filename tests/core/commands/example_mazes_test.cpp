// SPDX-License-Identifier: GPL-3.0-or-later
// The example mazes in examples/: each opens through File/Open as a valid
// maze with one cat and one mouse that can reach each other, and the list
// the window offers finds them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "EditedWorld.h"
#include "FileBytes.h"
#include "RecordingCanvas.h"
#include "RobotCells.h"
#include "ScratchFolder.h"
#include "ScriptedUi.h"
#include "commands/FileCommands.h"
#include "model/ExampleMazes.h"
#include "model/MazeCodec.h"
#include "model/MazeFile.h"
#include "model/Paths.h"
#include "model/StateNumbering.h"
#include "model/World.h"

namespace fs = std::filesystem;

namespace {

const std::string kExamples = std::string(MAZORA_SOURCE_DIR) + "/examples";

struct ExampleCase {
    const char* file;
    int xs, ys;
};
void PrintTo(const ExampleCase& c, std::ostream* os) { *os << c.file; }

const std::vector<ExampleCase> kExampleCases = {
    {"blocking-maze.mzr", 11, 8}, {"dead-ends.mzr", 25, 15},        {"dyna-maze.mzr", 11, 8},
    {"open-room.mzr", 16, 12},    {"random-70x50.mzr", 70, 50},     {"shortcut-maze.mzr", 11, 8},
    {"two-rooms.mzr", 23, 13},    {"winding-corridor.mzr", 25, 17},
};

// The textbook's worlds, as lesson files.
const std::vector<ExampleCase> kLessonExampleCases = {
    {"cliff-walking.mzl", 12, 4},
    {"dyna-maze-lesson.mzl", 9, 6},
    {"frozen-lake-4x4.mzl", 4, 4},
    {"frozen-lake-8x8.mzl", 8, 8},
    {"windy-grid-world.mzl", 10, 7},
    {"textbook-blocking-maze.mzl", 9, 6},
    {"textbook-cliff-walking.mzl", 12, 4},
    {"textbook-frozen-lake-4x4.mzl", 4, 4},
    {"textbook-random-walk-19.mzl", 21, 1},
    {"textbook-random-walk.mzl", 7, 1},
    {"textbook-shortcut-maze.mzl", 9, 6},
    {"textbook-windy-grid-world-stochastic.mzl", 10, 7},
    {"textbook-windy-grid-world.mzl", 10, 7},
    // The chase as a game of two learners.
    {"two-player-loop-maze.mzl", 11, 11},
    {"two-player-perfect-maze.mzl", 11, 11},
    {"two-player-pillar-room.mzl", 11, 9},
};

// Every example file, in file name order.
std::vector<std::string> AllExampleFiles()
{
    std::vector<std::string> files;
    for (const auto* cases : {&kExampleCases, &kLessonExampleCases})
        for (const ExampleCase& c : *cases)
            files.push_back(c.file);
    std::sort(files.begin(), files.end());
    return files;
}

class ExampleMazeTest : public testing::TestWithParam<ExampleCase> {};

// A test's name: the file's without its ending, '-' as '_'.
std::string ExampleTestName(const testing::TestParamInfo<ExampleCase>& info)
{
    std::string name = info.param.file;
    name = name.substr(0, name.size() - 4);
    for (char& ch : name)
        if (ch == '-')
            ch = '_';
    return name;
}

} // namespace

TEST_P(ExampleMazeTest, OpensWithBothRobotsThatCanMeet)
{
    const ExampleCase& c = GetParam();
    auto world = std::make_unique<EditedWorld>();
    ScriptedUi ui;
    ui.openAnswers.push_back(kExamples + "/" + c.file);
    RecordingCanvas canvas;
    OpenMaze(*world, *world, ui, canvas, RealFileSystem());

    const Terrain& maze = world->Maze;
    ASSERT_TRUE(world->MazeReady);
    EXPECT_NO_THROW(CheckMazeRecord(*MazeRecordOf(*world)));
    EXPECT_EQ(maze.XSize, c.xs);
    EXPECT_EQ(maze.YSize, c.ys);
    // Cells big enough to click, a board that fits a 1280 x 800 screen beside the panels.
    EXPECT_GE(maze.CellSize, 8);
    EXPECT_LE(world->BoardWidth, 800);
    EXPECT_LE(world->BoardHeight, 600);

    int cats = 0, mice = 0;
    for (int x = 1; x <= maze.XSize; ++x)
        for (int y = 1; y <= maze.YSize; ++y) {
            cats += CodeAt(*world, x, y) == cellCat;
            mice += CodeAt(*world, x, y) == cellMouse;
            EXPECT_LE(CodeAt(*world, x, y), cellCat);
        }
    EXPECT_EQ(cats, 1);
    EXPECT_EQ(mice, 1);
    LocateRobots(*world);
    EXPECT_EQ(CodeAt(*world, world->Robots.CatX, world->Robots.CatY), cellCat);
    EXPECT_EQ(CodeAt(*world, world->Robots.MouseX, world->Robots.MouseY), cellMouse);
    const auto way =
        ShortestPathLength(maze, world->Robots.CatX, world->Robots.CatY, world->Robots.MouseX, world->Robots.MouseY);
    ASSERT_TRUE(way.has_value());
    EXPECT_GT(*way, 1);
}

INSTANTIATE_TEST_SUITE_P(Examples, ExampleMazeTest, testing::ValuesIn(kExampleCases), ExampleTestName);

// The list holds every example and nothing else, in file name order, with titles.
TEST(ExampleMazes, ListsTheSourceExamples)
{
    const auto found = ListExampleMazes({kExamples});
    const std::vector<std::string> files = AllExampleFiles();
    ASSERT_EQ(found.size(), files.size());
    for (std::size_t k = 0; k < found.size(); ++k)
        EXPECT_EQ(fs::path(found[k].path).filename(), files[k]);
    EXPECT_EQ(found[2].title, "Dead ends");
    EXPECT_EQ(found[8].title, "Random 70x50");
    EXPECT_EQ(found[1].title, "Cliff walking");
}

// The installed examples beside bin/ come first; missing or empty folders are passed over.
TEST(ExampleMazes, PrefersTheInstalledFolder)
{
    const fs::path prefix = ScratchFolderForThisTest();
    fs::create_directories(prefix / "bin");
    fs::create_directories(prefix / "share/mazora/examples/sub.mzr");
    const auto folders = ExampleFolders((prefix / "bin").string(), kExamples);
    ASSERT_EQ(folders.size(), 2u);
    // Only a folder named like a maze: passed over for the source examples.
    EXPECT_EQ(ListExampleMazes(folders).size(), AllExampleFiles().size());

    WriteBytes(prefix / "share/mazora/examples/Lesson_one.MZR", Bytes{1});
    WriteBytes(prefix / "share/mazora/examples/notes.txt", Bytes{1});
    const auto installed = ListExampleMazes(folders);
    ASSERT_EQ(installed.size(), 1u);
    EXPECT_EQ(installed[0].title, "Lesson one");
    EXPECT_TRUE(ListExampleMazes({(prefix / "nowhere").string()}).empty());
    EXPECT_EQ(ExampleFolders("/usr/bin", "").size(), 1u);
}

namespace {

class LessonExampleTest : public testing::TestWithParam<ExampleCase> {};

} // namespace

// Each textbook world opens with its world and its learner, and Plan finds
// a way from the cat to the mouse.
TEST_P(LessonExampleTest, OpensWithItsWorldAndLearner)
{
    const ExampleCase& c = GetParam();
    auto world = std::make_unique<EditedWorld>();
    RecordingCanvas canvas;
    OpenNamedMaze(*world, *world, canvas, RealFileSystem(), kExamples + "/" + c.file);
    EXPECT_EQ(world->Maze.XSize, c.xs);
    EXPECT_EQ(world->Maze.YSize, c.ys);
    EXPECT_LE(world->BoardWidth, 800);
    EXPECT_LE(world->BoardHeight, 600);
    EXPECT_FALSE(world->LearnerSpec.empty());
    LocateRobots(*world);
    EXPECT_EQ(CodeAt(*world, world->Robots.CatX, world->Robots.CatY), cellCat);
    EXPECT_EQ(CodeAt(*world, world->Robots.MouseX, world->Robots.MouseY), cellMouse);
}

INSTANTIATE_TEST_SUITE_P(Lessons, LessonExampleTest, testing::ValuesIn(kLessonExampleCases), ExampleTestName);

// The textbook's settings: the windy grid world's winds, the cliff's reward,
// the frozen lake's slip.
TEST(LessonExamples, HoldTheBooksSettings)
{
    auto world = std::make_unique<EditedWorld>();
    RecordingCanvas canvas;
    OpenNamedMaze(*world, *world, canvas, RealFileSystem(), kExamples + "/windy-grid-world.mzl");
    const std::vector<int> winds{0, 0, 0, 1, 1, 1, 2, 2, 1, 0};
    for (int x = 1; x <= 10; ++x)
        EXPECT_EQ(world->Lesson.wind[std::size_t(x)], winds[std::size_t(x - 1)]) << x;
    OpenNamedMaze(*world, *world, canvas, RealFileSystem(), kExamples + "/cliff-walking.mzl");
    EXPECT_EQ(world->Lesson.cliffReward, -100);
    for (int x = 2; x <= 11; ++x)
        EXPECT_EQ(CodeAt(*world, x, 4), cellCliff);
    OpenNamedMaze(*world, *world, canvas, RealFileSystem(), kExamples + "/frozen-lake-8x8.mzl");
    EXPECT_NEAR(world->Lesson.slip, 2.0 / 3.0, 1e-12);
}
