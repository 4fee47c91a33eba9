// SPDX-License-Identifier: GPL-3.0-or-later
// The check of a lesson world for a run on its board reads the reward values
// of the board's cells and its border, and refuses there as the check of the
// whole grid does.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "AsciiMaze.h"
#include "model/LessonWorld.h"
#include "model/World.h"

namespace {

constexpr const char* kNoNumber = "A reward cell's value must be a number.";

TEST(LessonWorldCheck, AValueThatIsNoNumberOnTheBoardOrItsBorderRefusesTheRun)
{
    auto world = std::make_unique<World>();
    LoadAscii(*world, {"#####", "#C..#", "#..M#", "#####"});
    const int columns = world->Maze.XSize, rows = world->Maze.YSize;
    for (const auto [x, y] : {std::pair{2, 2}, std::pair{0, 0}, std::pair{columns + 1, rows + 1}}) {
        world->Lesson.rewardValue[std::size_t(x)][std::size_t(y)] = NAN;
        EXPECT_EQ(CheckLessonWorld(world->Lesson, world->Maze), kNoNumber) << x << ", " << y;
        EXPECT_EQ(CheckLessonWorld(world->Lesson), kNoNumber);
        world->Lesson.rewardValue[std::size_t(x)][std::size_t(y)] = 0;
    }
    EXPECT_EQ(CheckLessonWorld(world->Lesson, world->Maze), "");
}

TEST(LessonWorldCheck, ARunReadsNoValueBeyondTheBoard)
{
    auto world = std::make_unique<World>();
    LoadAscii(*world, {"#####", "#C..#", "#..M#", "#####"});
    world->Lesson.rewardValue[std::size_t(world->Maze.XSize + 2)][1] = INFINITY;
    world->Lesson.rewardValue[GridSize - 1][GridSize - 1] = NAN;
    EXPECT_EQ(CheckLessonWorld(world->Lesson, world->Maze), "");
    EXPECT_EQ(CheckLessonWorld(world->Lesson), kNoNumber);
}

} // namespace
