// SPDX-License-Identifier: GPL-3.0-or-later
// Training a game world's two tables: the run trains the world's own
// tables, sliced or whole alike, refuses what is no game, and reads the
// game's learner text.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "AsciiMaze.h"
#include "commands/GameTrainingRun.h"
#include "learn/GameLearnerText.h"
#include "model/World.h"

namespace {

// Makes a game world whose tables are still empty; training has to size and fill them.
std::unique_ptr<World> GameWorld(const std::vector<std::string>& rows)
{
    auto world = std::make_unique<World>();
    LoadAscii(*world, rows);
    world->Lesson.game = true;
    return world;
}

// Twelve free cells in a ring around a wall of three, so a robot can run round without a dead end.
const std::vector<std::string> kLoop = {"#######", "#C....#", "#.###.#", "#....M#", "#######"};

} // namespace

// Trains the same game twice from seed 5, once in slices through the run and once in a single call
// on separate tables, and expects the same result.
TEST(GameTrainingRun, TrainsTheWorldsTablesAsSelfPlayDoesInAnySlices)
{
    const auto world = GameWorld(kLoop);
    GameLearning settings;
    settings.episodes = 40;
    settings.stepLimit = 30;
    Xoshiro256 random(5);
    GameTrainingRun run(*world, random, settings);
    ASSERT_FALSE(run.Begin());
    // With a step limit of 30, slices of 7 need not end where an episode does, so the run has to
    // resume in the middle of one.
    while (!run.Done())
        run.RunFor(RunBudget::Steps(7));
    EXPECT_EQ(run.Progress().episodesDone, 40);

    std::string error;
    const std::optional<GameBoard> board = GameBoardOf(*world, error);
    ASSERT_TRUE(board) << error;
    GameTables tables(*board);
    Xoshiro256 same(5);
    const GameEpisodes whole = TrainGameBySelfPlay(*board, tables, settings, same);
    EXPECT_EQ(world->Game.cells, board->Cells());
    // The weights are compared exactly, without a tolerance: one random draw or update in another
    // order would show.
    EXPECT_EQ(world->Game.cat, tables.cat);
    EXPECT_EQ(world->Game.mouse, tables.mouse);
    EXPECT_EQ(run.Episodes().catMoves, whole.catMoves);
    EXPECT_EQ(run.Episodes().captured, whole.captured);
}

// Covers both refusals, a lesson that is no game and a board of 31 * 35 = 1085 free cells. The
// tables must still be empty, so the refusal has to come before they are sized.
TEST(GameTrainingRun, RefusesWhatIsNoGameAndChangesNothing)
{
    const auto plain = GameWorld(kLoop);
    plain->Lesson.game = false;
    Xoshiro256 random(1);
    EXPECT_EQ(TrainGame(*plain, random, GameLearning{}),
              "This world is no game: a lesson file with \"game\": true makes one.");
    EXPECT_TRUE(plain->Game.Empty());

    // 31 x 35 free cells: more than a game holds.
    const auto large = GameWorld(BorderedBoard(33, 37, 2, 2, 5, 5));
    EXPECT_EQ(TrainGame(*large, random, GameLearning{}),
              "A game holds at most 1000 free cells (a million joint states); this board has more.");
    EXPECT_TRUE(large->Game.Empty());
}

// A learner text is a name, optionally followed by a colon and key=value pairs parted by commas.
TEST(GameLearnerText, ReadsTheThreeLearnersAndTheirKeys)
{
    const ParsedGameLearner minimax = ParseGameLearner("minimax-q:alpha=0.3,episodes=70,limit=9,step=-0.01");
    ASSERT_TRUE(minimax.settings) << minimax.error;
    EXPECT_EQ(minimax.settings->backup, GameBackup::Minimax);
    EXPECT_EQ(minimax.settings->alpha, 0.3);
    EXPECT_EQ(minimax.settings->episodes, 70);
    // The key `limit` sets stepLimit, while `step` is a separate value that may be negative.
    EXPECT_EQ(minimax.settings->stepLimit, 9);
    EXPECT_EQ(minimax.settings->step, -0.01);
    // A key that is not given keeps the default of GameLearning.
    EXPECT_EQ(minimax.settings->gamma, GameLearning{}.gamma);
    EXPECT_EQ(ParseGameLearner("sarsa").settings->backup, GameBackup::Sarsa);
    EXPECT_EQ(ParseGameLearner("q").settings->backup, GameBackup::Independent);

    EXPECT_EQ(ParseGameLearner("dyna-q").error, "unknown learner of the game 'dyna-q': use q, sarsa or minimax-q");
    // The range of alpha leaves out 0, with which no update would change a weight, and includes 1.
    EXPECT_EQ(ParseGameLearner("q:alpha=0").error, "the value of 'alpha' must be above 0 and at most 1, not '0'");
    // Both values are valid by themselves; the repetition is what is refused, so neither silently
    // wins.
    EXPECT_EQ(ParseGameLearner("q:alpha=0.1,alpha=0.2").error, "the key 'alpha' is given twice");
    EXPECT_EQ(ParseGameLearner("q:planning=3").error,
              "unknown key 'planning' of the game's learner: use alpha, gamma, epsilon, goal, step, episodes or "
              "limit");
}
