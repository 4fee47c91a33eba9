// SPDX-License-Identifier: GPL-3.0-or-later
// The step rules of the trainer's one step loop: the plain world's moves and
// rewards on worked cases, and the lesson world's rules giving the same
// steps on a plain board, so that which rules a run takes never changes a
// plain run.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>

#include "AsciiMaze.h"
#include "CaseNames.h"
#include "ScriptedRandom.h"
#include "learn/StepRules.h"
#include "learn/TrainingBoard.h"
#include "model/RandomSource.h"
#include "model/StateNumbering.h"
#include "model/World.h"

namespace {

constexpr StepRewards kStepRewards{2.0, -0.25, -0.125};

struct PlainCase {
    const char* name;
    int x, y;
    std::uint8_t action;
    int nextX, nextY;
    double reward;
    bool ends;
};

std::ostream& operator<<(std::ostream& out, const PlainCase& c) { return out << c.name; }

class PlainStepsTest : public testing::TestWithParam<PlainCase> {};

// C.#
// ..M
TEST_P(PlainStepsTest, MovesAndPaysByTheWallsAndTheMouse)
{
    const PlainCase& c = GetParam();
    auto world = std::make_unique<World>();
    LoadAscii(*world, {"C.#", "..M"});
    const Terrain& maze = world->Maze;
    const TrainingBoard board(maze, world->Lesson, world->Robots.MouseX, world->Robots.MouseY, world->Robots.CatX,
                              world->Robots.CatY, kStepRewards);
    const std::int32_t start = StateOf(maze, 1, 1);
    const PlainSteps rules(board, kStepRewards, start);
    ScriptedRandom random; // the plain world draws nothing
    const StepOutcome o = rules.Take(StateOf(maze, std::uint8_t(c.x), std::uint8_t(c.y)), c.action, random);
    EXPECT_EQ(o.next, StateOf(maze, std::uint8_t(c.nextX), std::uint8_t(c.nextY)));
    EXPECT_EQ(o.reward, c.reward);
    EXPECT_EQ(o.ends, c.ends);
    EXPECT_EQ(rules.Start(), start);
}

const PlainCase kPlainCases[] = {
    {"AStepOntoAnEmptyCell", 1, 1, actRight, 2, 1, -0.125, false},
    {"IntoAWallIsABump", 2, 1, actRight, 2, 1, -0.25, false},
    {"OffTheBoardIsABump", 1, 1, actUp, 1, 1, -0.25, false},
    {"StopIsAStepNotABump", 1, 1, actStop, 1, 1, -0.125, false},
    {"OntoTheMouseEndsTheEpisode", 2, 2, actRight, 3, 2, 2.0, true},
    {"UpOntoAnEmptyCell", 2, 2, actUp, 2, 1, -0.125, false},
};
INSTANTIATE_TEST_SUITE_P(Cases, PlainStepsTest, testing::ValuesIn(kPlainCases), NameOfCase{});

// On a board without wind, slip or lesson cells both rules give the same
// step from every state by every action.
TEST(StepRules, TheLessonWorldsRulesOnAPlainBoardAreThePlainOnes)
{
    auto world = std::make_unique<World>();
    LoadAscii(*world, {"C.#.", "..#.", "#..M"});
    const Terrain& maze = world->Maze;
    const TrainingBoard board(maze, world->Lesson, world->Robots.MouseX, world->Robots.MouseY, world->Robots.CatX,
                              world->Robots.CatY, kStepRewards);
    ASSERT_TRUE(board.Plain());
    const std::int32_t start = StateOf(maze, 1, 1);
    const PlainSteps plain(board, kStepRewards, start);
    const LessonSteps lesson(board, start);
    Xoshiro256 random(3);
    for (std::int32_t s = 1; s <= board.CellCount(); ++s)
        for (std::uint8_t a = 0; a < ActionCount; ++a) {
            const StepOutcome p = plain.Take(s, a, random);
            const StepOutcome l = lesson.Take(s, a, random);
            EXPECT_EQ(p.next, l.next) << s << " " << int(a);
            EXPECT_EQ(p.reward, l.reward) << s << " " << int(a);
            EXPECT_EQ(p.ends, l.ends) << s << " " << int(a);
        }
    EXPECT_EQ(lesson.Start(), plain.Start());
}

// A floor that slips draws for a move (one real, and one for the side when
// it slips) and none for Stop.
TEST(StepRules, TheLessonWorldDrawsTheSlipOfAMove)
{
    auto world = std::make_unique<World>();
    LoadAscii(*world, {"...", "C.M", "..."});
    world->Lesson.slip = 0.5;
    const Terrain& maze = world->Maze;
    const TrainingBoard board(maze, world->Lesson, world->Robots.MouseX, world->Robots.MouseY, world->Robots.CatX,
                              world->Robots.CatY, kStepRewards);
    const LessonSteps rules(board, StateOf(maze, 1, 2));
    const std::int32_t middle = StateOf(maze, 2, 2);
    ScriptedRandom random;
    random.reals = {0.25, 0.75, 0.75};
    // Slips (0.25 < 0.5) to the second side of Right: Up.
    EXPECT_EQ(rules.Take(middle, actRight, random).next, StateOf(maze, 2, 1));
    // Does not slip: onto the mouse.
    const StepOutcome o = rules.Take(middle, actRight, random);
    EXPECT_EQ(o.next, StateOf(maze, 3, 2));
    EXPECT_TRUE(o.ends);
    EXPECT_EQ(rules.Take(middle, actStop, random).next, middle);
    EXPECT_TRUE(random.reals.empty());
    EXPECT_EQ(random.draws.size(), 3u);
}

} // namespace
