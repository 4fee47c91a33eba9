// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped game lessons, trained with their own learner and a fixed
// seed: on the perfect maze Plan gives the cat every start and the learned
// cat catches Plan's mouse from every one; on the loop maze and in the room
// with pillars Plan gives the drawn places to the mouse, and the learned
// mouse escapes the learned cat from every start Plan gives it.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "EditedWorld.h"
#include "RecordingCanvas.h"
#include "commands/FileCommands.h"
#include "commands/GameTrainingRun.h"
#include "learn/GameLearnerText.h"
#include "model/PosixFileSystem.h"

namespace {

struct Trained {
    std::unique_ptr<EditedWorld> world = std::make_unique<EditedWorld>();
    std::optional<GameBoard> board;
};

Trained TrainExample(const std::string& file)
{
    Trained t;
    RecordingCanvas canvas;
    PosixFileSystem files;
    OpenNamedMaze(*t.world, *t.world, canvas, files, std::string(MAZORA_SOURCE_DIR) + "/examples/" + file);
    EXPECT_TRUE(t.world->Lesson.game);
    EXPECT_TRUE(t.world->Lesson.randomStarts);
    const ParsedGameLearner learner = ParseGameLearner(t.world->GameLearnerSpec);
    EXPECT_TRUE(learner.settings) << learner.error;
    Xoshiro256 random(1);
    GameTrainingRun run(*t.world, random, *learner.settings);
    EXPECT_FALSE(run.Begin());
    run.RunToEnd();
    t.board = run.Board();
    return t;
}

} // namespace

TEST(GameExamples, OnThePerfectMazeTheLearnedCatCatchesPlansMouseFromEveryStart)
{
    const Trained t = TrainExample("two-player-perfect-maze.mzl");
    const GameSolution solution(*t.board);
    EXPECT_EQ(GameVerdict(*t.board, solution), "The cat catches the mouse within 36 moves.");
    const StartsPlayed played =
        PlayFromManyStarts(*t.board, t.world->Game, solution, GamePlayer::Table, GamePlayer::Plan, 1000);
    EXPECT_EQ(played.catsStarts, 49 * 48);
    EXPECT_EQ(played.miceStarts, 0);
    EXPECT_EQ(played.captured, played.catsStarts);
    EXPECT_EQ(PlayGame(*t.board, t.world->Game, solution, GamePlayer::Table, GamePlayer::Plan, 1000), 36);
}

TEST(GameExamples, OnTheLoopMazeTheLearnedMouseEscapesTheLearnedCat)
{
    const Trained t = TrainExample("two-player-loop-maze.mzl");
    const GameSolution solution(*t.board);
    EXPECT_EQ(GameVerdict(*t.board, solution), "The mouse can escape for ever from here.");
    const StartsPlayed played =
        PlayFromManyStarts(*t.board, t.world->Game, solution, GamePlayer::Table, GamePlayer::Table, 200);
    EXPECT_EQ(played.miceStarts, 2056);
    EXPECT_EQ(played.escaped, played.miceStarts);
    EXPECT_FALSE(PlayGame(*t.board, t.world->Game, solution, GamePlayer::Table, GamePlayer::Table, 200));
    // Against Plan's cat, which never errs, it escapes from most of them too.
    const StartsPlayed perfectCat =
        PlayFromManyStarts(*t.board, t.world->Game, solution, GamePlayer::Plan, GamePlayer::Table, 200);
    EXPECT_GT(perfectCat.escaped, perfectCat.miceStarts * 9 / 10);
}

TEST(GameExamples, InTheRoomWithPillarsTheMouseKeepsAwayFromEveryStart)
{
    const Trained t = TrainExample("two-player-pillar-room.mzl");
    const GameSolution solution(*t.board);
    EXPECT_EQ(GameVerdict(*t.board, solution), "The mouse can escape for ever from here.");
    const StartsPlayed played =
        PlayFromManyStarts(*t.board, t.world->Game, solution, GamePlayer::Plan, GamePlayer::Table, 200);
    EXPECT_EQ(played.catsStarts, 0);
    EXPECT_EQ(played.escaped, played.miceStarts);
}
