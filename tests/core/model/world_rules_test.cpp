// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson world's step function: each cell kind and setting, the plain
// world's steps, and the slip's chances over many seeded draws.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "AsciiMaze.h"
#include "CaseNames.h"
#include "ScriptedRandom.h"
#include "model/StateNumbering.h"
#include "model/World.h"
#include "model/WorldRules.h"

namespace {

// '4' cliff, '5' hole, '6' reward cell.
WorldRules RulesOf(World& world, const std::vector<std::string>& rows, const StepRewards& rewards = {})
{
    // Loading comes first because it sets the robots' positions that the rules are built with. It
    // leaves the lesson's settings alone, so a test sets those before it calls this.
    LoadAscii(world, rows);
    return WorldRules(world.Maze, world.Lesson, world.Robots.MouseX, world.Robots.MouseY, world.Robots.CatX,
                      world.Robots.CatY, rewards);
}

// Columns and rows count from 1: on a board 4 wide, (1, 2) is state 5.
std::int32_t S(const World& world, int x, int y) { return StateOf(world.Maze, std::uint8_t(x), std::uint8_t(y)); }

TEST(WorldRules, ACliffSendsTheCatBackToItsStartWithTheCliffRewardAndTheEpisodeGoesOn)
{
    auto world = std::make_unique<World>();
    world->Lesson.cliffReward = -100;
    const WorldRules rules = RulesOf(*world, {".44M", "C..."});
    // The step starts away from the cat's start at (1, 2), so being sent back there cannot be
    // mistaken for staying put.
    const StepOutcome o = rules.Step(S(*world, 1, 1), actRight, {});
    EXPECT_EQ(o.next, S(*world, 1, 2));
    EXPECT_EQ(o.reward, -100);
    EXPECT_FALSE(o.ends);
}

TEST(WorldRules, AHoleEndsTheEpisodeWithTheHoleReward)
{
    auto world = std::make_unique<World>();
    world->Lesson.holeReward = -3;
    const WorldRules rules = RulesOf(*world, {"C5M"});
    const StepOutcome o = rules.Step(S(*world, 1, 1), actRight, {});
    EXPECT_EQ(o.next, S(*world, 2, 1));
    EXPECT_EQ(o.reward, -3);
    EXPECT_TRUE(o.ends);
    EXPECT_TRUE(rules.Ends(S(*world, 2, 1)));
}

TEST(WorldRules, ARewardCellPaysItsOwnValueAndStaysPassable)
{
    auto world = std::make_unique<World>();
    world->Lesson.rewardValue[2][1] = 2.5;
    // The three rewards are for reaching the mouse, for bumping and for any other step.
    const WorldRules rules = RulesOf(*world, {"C6.M"}, StepRewards{1, -0.5, -1});
    const StepOutcome into = rules.Step(S(*world, 1, 1), actRight, {});
    EXPECT_EQ(into.next, S(*world, 2, 1));
    EXPECT_EQ(into.reward, 2.5);
    EXPECT_FALSE(into.ends);
    const StepOutcome on = rules.Step(S(*world, 2, 1), actRight, {});
    EXPECT_EQ(on.next, S(*world, 3, 1));
    // The cell pays on entry only: stepping off it earns the ordinary -1.
    EXPECT_EQ(on.reward, -1);
}

struct WindCase {
    const char* name;
    std::vector<std::string> rows;
    int wind; // of column 1
    int fromX, fromY, action, toX, toY;
};

void PrintTo(const WindCase& c, std::ostream* os) { *os << c.name; }

class WindTest : public testing::TestWithParam<WindCase> {};

TEST_P(WindTest, PushesUpByTheWindOfTheColumnMovedFrom)
{
    const WindCase c = GetParam();
    auto world = std::make_unique<World>();
    world->Lesson.wind[1] = std::uint8_t(c.wind);
    const WorldRules rules = RulesOf(*world, c.rows);
    // Wind in a single column is enough to make the world no longer plain.
    EXPECT_FALSE(rules.Plain());
    const StepOutcome o = rules.Step(S(*world, c.fromX, c.fromY), c.action, {});
    EXPECT_EQ(o.next, S(*world, c.toX, c.toY));
}

// The move is made first, then the wind of the column it started from pushes up cell by cell until
// something blocks it. From (1, 4) with wind 2, a move right reaches (2, 4) and is blown to (2,
// 2). A move left from (2, 4) ends at (1, 4), since column 2 has no wind. A bump still counts as a
// move: the cat stays at (1, 4) and is then pushed to (1, 3). Stop is not pushed at all.
INSTANTIATE_TEST_SUITE_P(
    Cases, WindTest,
    testing::Values(
        WindCase{"two_cells_up_after_a_move_out", {"...M", "....", "....", "C..."}, 2, 1, 4, actRight, 2, 2},
        WindCase{"the_column_entered_has_no_say", {"...M", "....", "....", "C..."}, 2, 2, 4, actLeft, 1, 4},
        WindCase{"stops_below_a_wall", {"M...", "#...", "....", "C..."}, 2, 1, 4, actUp, 1, 3},
        WindCase{"stop_is_no_move", {"...M", "....", "....", "C..."}, 2, 1, 4, actStop, 1, 4},
        WindCase{"stops_at_the_edge", {"...M", "....", "C...", "...."}, 2, 1, 3, actUp, 1, 1},
        WindCase{"one_cell_after_a_bump", {"...M", "....", "....", "C#.."}, 1, 1, 4, actRight, 1, 3}),
    NameOfCase{});

TEST(WorldRules, ASlipTurnsTheMoveToASideAsTheDrawsSay)
{
    auto world = std::make_unique<World>();
    world->Lesson.slip = 0.5;
    const WorldRules rules = RulesOf(*world, {"M..", ".C.", "..."});
    const std::int32_t s = S(*world, 2, 2);
    EXPECT_EQ(rules.Step(s, actDown, {0.7, 0.0}).next, S(*world, 2, 3)); // no slip
    // The first draw slips when it is below the slip, here 0.2 against 0.5. The second picks the
    // side: 0.3 turns the move clockwise, from down to left or from right to down, and 0.8 turns
    // it the other way.
    EXPECT_EQ(rules.Step(s, actDown, {0.2, 0.3}).next, S(*world, 1, 2));
    EXPECT_EQ(rules.Step(s, actDown, {0.2, 0.8}).next, S(*world, 3, 2));
    EXPECT_EQ(rules.Step(s, actRight, {0.2, 0.3}).next, S(*world, 2, 3));
    EXPECT_EQ(rules.Step(s, actRight, {0.2, 0.8}).next, S(*world, 2, 1));
    EXPECT_EQ(rules.Step(s, actStop, {0.0, 0.0}).next, s); // Stop never slips
}

TEST(WorldRules, TheSlipsChancesOverManySeededDrawsAreTheFrozenLakes)
{
    auto world = std::make_unique<World>();
    world->Lesson.slip = 2.0 / 3.0;
    // The cat stands in the middle of an open board, so the three possible moves end on three
    // different cells and can be counted apart.
    const WorldRules rules = RulesOf(*world, {"M..", ".C.", "..."});
    const std::int32_t s = S(*world, 2, 2);
    Xoshiro256 random(42);
    constexpr int draws = 300000;
    int up = 0, left = 0, right = 0;
    for (int k = 0; k < draws; ++k) {
        const std::int32_t n = rules.Step(s, actUp, rules.Draw(actUp, random)).next;
        up += n == S(*world, 2, 1);
        left += n == S(*world, 1, 2);
        right += n == S(*world, 3, 2);
    }
    // The three counts make up all draws, so no step stayed in place or went down.
    EXPECT_EQ(up + left + right, draws);
    // With a slip of 2/3 the move keeps its direction in 1/3 of the draws and each side gets half
    // of 2/3. The spread of such a share over 300000 draws is about 0.0009, well inside 0.005, and
    // the fixed seed repeats the same draws.
    for (const int count : {up, left, right})
        EXPECT_NEAR(double(count) / draws, 1.0 / 3.0, 0.005);

    WorldRules::Weighted outcomes[3];
    ASSERT_EQ(rules.Outcomes(s, actUp, outcomes), 3);
    EXPECT_DOUBLE_EQ(outcomes[0].chance + outcomes[1].chance + outcomes[2].chance, 1.0);
}

TEST(WorldRules, ThePlainWorldStepsAsTheNextTableAndDrawsNothing)
{
    auto world = std::make_unique<World>();
    const StepRewards rewards{1, -0.5, 0.25};
    const WorldRules rules = RulesOf(*world, {"#####", "#C.##", "#.#M#", "#####"}, rewards);
    ASSERT_TRUE(rules.Plain());
    ScriptedRandom random; // strict: any draw fails the test
    for (std::int32_t s = 1; s <= rules.CellCount(); ++s)
        for (int a = 0; a < ActionCount; ++a) {
            const StepOutcome o = rules.Step(s, a, rules.Draw(a, random));
            const std::int32_t n = rules.Next(s, a);
            EXPECT_EQ(o.next, n);
            EXPECT_EQ(o.ends, n == rules.Goal());
            // The goal is tested first, so a step that stays on it counts as reaching it, not as a
            // bump. Staying put by Stop is no bump either and earns the ordinary 0.25.
            EXPECT_EQ(o.reward, n == rules.Goal() ? 1 : (n == s && a != actStop) ? -0.5 : 0.25);
        }
    EXPECT_TRUE(random.draws.empty());
}

TEST(LessonWorld, SaysWhatAMzrFileWouldLose)
{
    auto world = std::make_unique<World>();
    LoadAscii(*world, {"C44.", "5..6", "...M"});
    EXPECT_FALSE(IsPlainWorld(world->Maze, world->Lesson));
    EXPECT_EQ(LessonLoss(world->Maze, world->Lesson),
              "A .mzr file holds walls, the mouse and the cat only: 2 cliff cells, 1 hole, 1 reward cell would be "
              "lost (those cells saved as empty). Save as a lesson file (.mzl) to keep them.");
    // Loading a board without lesson cells leaves only the settings to be lost, so the message has
    // to name those.
    LoadAscii(*world, {"C..M"});
    world->Lesson.wind[2] = 1;
    world->Lesson.slip = 0.1;
    EXPECT_NE(LessonLoss(world->Maze, world->Lesson).find("the wind, the slippery floor would be lost"),
              std::string::npos);
    // With the settings back at their defaults and no lesson cells on the board, nothing would be
    // lost and the message is empty.
    world->Lesson = {};
    EXPECT_EQ(LessonLoss(world->Maze, world->Lesson), "");
}

} // namespace
