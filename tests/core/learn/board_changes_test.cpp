// SPDX-License-Identifier: GPL-3.0-or-later
// A world whose board changes during a run: the change comes exactly after
// its steps, the run goes on over the new board, and a lesson file keeps it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "AsciiMaze.h"
#include "learn/LearnerSettings.h"
#include "learn/LessonFile.h"
#include "learn/Trainer.h"
#include "model/ActionRules.h"
#include "model/Errors.h"
#include "model/LessonWorld.h"
#include "model/RandomSource.h"
#include "model/StateNumbering.h"
#include "model/World.h"

namespace {

// C.M     after 'after' steps:   C#M
// ...                            ...
std::unique_ptr<World> Walled(std::int64_t after)
{
    auto world = std::make_unique<World>();
    LoadAscii(*world, {"C.M", "..."});
    const char* const rows[] = {"C#M", "..."};
    BoardChange& change = world->Lesson.changes[0];
    change.afterSteps = after;
    for (int x = 1; x <= 3; ++x)
        for (int y = 1; y <= 2; ++y) {
            const char c = rows[y - 1][x - 1];
            change.cells[std::size_t(x)][std::size_t(y)] = c == '#'   ? cellWall
                                                           : c == 'M' ? cellMouse
                                                           : c == 'C' ? cellCat
                                                                      : cellEmpty;
        }
    world->Lesson.changeCount = 1;
    return world;
}

LearnerSettings Settings()
{
    LearnerSettings settings = DefaultSettings(LearnerKind::QLearning);
    settings.explore = Exploration::Epsilon;
    settings.epsilon = 0.3;
    settings.goal = 1;
    settings.bump = 0;
    settings.step = 0;
    settings.episodes = 400;
    return settings;
}

TEST(BoardChanges, ComeExactlyAfterTheirSteps)
{
    auto world = Walled(7);
    Xoshiro256 random(2);
    Trainer trainer(*world, random, Settings());
    ASSERT_FALSE(trainer.Begin());
    const std::int32_t middle = StateOf(world->Maze, 2, 1);
    for (int k = 0; k < 7; ++k) {
        EXPECT_NE(trainer.Board().KindOf(middle), cellWall) << "after " << trainer.TotalSteps() << " steps";
        ASSERT_EQ(trainer.Run(1), 1);
    }
    EXPECT_EQ(trainer.TotalSteps(), 7);
    ASSERT_EQ(trainer.Run(1), 1);
    EXPECT_EQ(trainer.Board().KindOf(middle), cellWall);
    // The window's own maze is not the run's: it keeps its board.
    EXPECT_EQ(world->Maze.Cells[2][1], cellEmpty);
}

// Walled from the start (after one step) the way takes 4 steps, round the
// wall: the greedy cat of a run long enough learns it.
TEST(BoardChanges, TheRunLearnsTheNewBoard)
{
    auto world = Walled(1);
    Xoshiro256 random(5);
    Trainer trainer(*world, random, Settings());
    ASSERT_FALSE(trainer.Begin());
    while (!trainer.Finished())
        trainer.Run(1000);
    std::int32_t s = StateOf(world->Maze, 1, 1);
    const std::int32_t goal = StateOf(world->Maze, 3, 1);
    int steps = 0;
    for (; s != goal && steps < 10; ++steps)
        s = trainer.Board().Next(s, GreedyAction(world->Tables.CatTable[s]));
    EXPECT_EQ(steps, 4); // 2 through the cell the wall took
}

TEST(BoardChanges, AreKeptByALessonFileAndSaidLostByAMazeFile)
{
    auto world = Walled(1000);
    const std::string text = EncodeLesson(*world, false);
    const Lesson read = DecodeLesson(text);
    EXPECT_EQ(read.world.changeCount, 1);
    EXPECT_EQ(read.world.changes[0], world->Lesson.changes[0]);
    EXPECT_NE(LessonLoss(world->Maze, world->Lesson).find("change"), std::string::npos);
    std::string noCat = text;
    noCat.replace(noCat.find("\"C#M\""), 5, "\".#M\"");
    EXPECT_THROW(DecodeLesson(noCat), ERefused);
    std::string early = text;
    early.replace(early.find("1000"), 4, "0");
    EXPECT_THROW(DecodeLesson(early), ERefused);
}

} // namespace
