// SPDX-License-Identifier: GPL-3.0-or-later
// Learning in a lesson world: Plan's values on a small slippery corridor
// against values worked by hand, episodes that end in holes, and until
// learned meaning Plan's optimal policy where the world is not
// deterministic.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "AsciiMaze.h"
#include "CaseNames.h"
#include "RobotCells.h"
#include "learn/LearnerSettings.h"
#include "learn/Trainer.h"
#include "model/ActionRules.h"
#include "model/Paths.h"
#include "model/StateNumbering.h"
#include "model/World.h"

namespace {

// C.M with slip 1/2, discount 0.9, goal 1, bumps and steps 0. A move slips
// to a side (off the one-row board: the cat stays) with chance 1/2:
//   V2 = Q(2,R) = 1/2 * 1 + 1/2 * 0.9 * V2            = 10/11
//   V1 = Q(1,R) = 1/2 * 0.9 * V2 + 1/2 * 0.9 * V1     = 90/121
//   Q(2,Down) = 1/2 * 0.9 V2 + 1/4 * 1 + 1/4 * 0.9 V1
//   Q(2,Left) = 1/2 * 0.9 V1 + 1/2 * 0.9 V2;  Q(2,Stop) = 0.9 V2
TEST(PlanInALessonWorld, GivesTheValuesWorkedByHandOnASlipperyCorridor)
{
    auto world = std::make_unique<World>();
    LoadAscii(*world, {"C.M"});
    world->Lesson.slip = 0.5;
    LearnerSettings settings = DefaultSettings(LearnerKind::Plan);
    settings.gamma = 0.9;
    settings.goal = 1;
    settings.bump = 0;
    settings.step = 0;
    Xoshiro256 random(1);
    Trainer trainer(*world, random, settings);
    ASSERT_FALSE(trainer.Begin());
    const double v2 = 10.0 / 11.0, v1 = 90.0 / 121.0;
    const auto& q = world->Tables.CatTable;
    EXPECT_NEAR(q[2][actRight], v2, 1e-9);
    EXPECT_NEAR(q[1][actRight], v1, 1e-9);
    EXPECT_NEAR(q[2][actDown], 0.45 * v2 + 0.25 + 0.225 * v1, 1e-9);
    EXPECT_NEAR(q[2][actUp], 0.45 * v2 + 0.25 + 0.225 * v1, 1e-9);
    EXPECT_NEAR(q[2][actLeft], 0.45 * v1 + 0.45 * v2, 1e-9);
    EXPECT_NEAR(q[2][actStop], 0.9 * v2, 1e-9);
    EXPECT_NEAR(q[1][actLeft], 0.9 * v1, 1e-9);
}

TEST(LearningInALessonWorld, EveryEpisodeEndsAtTheMouseOrInAHole)
{
    auto world = std::make_unique<World>();
    LoadAscii(*world, {"5.5.", ".C.5", "5..M"});
    world->Lesson.holeReward = -1;
    LearnerSettings settings = DefaultSettings(LearnerKind::QLearning);
    settings.explore = Exploration::Epsilon;
    settings.epsilon = 0.5;
    settings.goal = 1;
    settings.bump = 0;
    settings.step = 0;
    settings.episodes = 300;
    Xoshiro256 random(5);
    Trainer trainer(*world, random, settings);
    ASSERT_FALSE(trainer.Begin());
    while (!trainer.Finished())
        trainer.Run(1000);
    ASSERT_EQ(trainer.EpisodeRewards().size(), 300u);
    int holes = 0;
    for (const double r : trainer.EpisodeRewards()) {
        EXPECT_TRUE(r == 1 || r == -1) << r;
        holes += r == -1;
    }
    EXPECT_GT(holes, 0);
    EXPECT_EQ(trainer.EpisodesCut(), 0);
}

TEST(LearningInALessonWorld, ACliffCostsItsRewardAndTheWalkGoesOnFromTheStart)
{
    auto world = std::make_unique<World>();
    LoadAscii(*world, {"....", "C44M"});
    LearnerSettings settings = DefaultSettings(LearnerKind::Sarsa);
    settings.goal = -1;
    settings.bump = -1;
    settings.step = -1;
    settings.episodes = 200;
    Xoshiro256 random(3);
    Trainer trainer(*world, random, settings);
    ASSERT_FALSE(trainer.Begin());
    while (!trainer.Finished())
        trainer.Run(1000);
    // Each step pays -1 or, into the cliff, -100: the sum and the steps
    // of an episode say how often it fell.
    for (std::size_t e = 0; e < trainer.EpisodeRewards().size(); ++e) {
        const double extra = -trainer.EpisodeRewards()[e] - double(trainer.EpisodeSteps()[e]);
        EXPECT_GE(extra, 0);
        EXPECT_EQ(std::fmod(extra, 99.0), 0.0);
    }
    EXPECT_EQ(trainer.EpisodeRewards().back(), -5); // up, three right, down
}

struct ReachCase {
    const char* name;
    std::vector<std::string> rows; // 4 cliff, 5 hole
    std::vector<int> wind;         // from column 1
    double slip;
    bool trains;
};
void PrintTo(const ReachCase& c, std::ostream* os) { *os << c.name; }

class MouseOutOfReach : public testing::TestWithParam<ReachCase> {};

// A world in which no action and no outcome leads the cat to the mouse,
// though the walls let it through, is refused as walls are, and nothing is
// learned or changed; otherwise every episode would end at the step limit,
// and until learned would call any table learned.
TEST_P(MouseOutOfReach, IsRefusedBeforeAnyEpisode)
{
    const ReachCase& c = GetParam();
    auto world = std::make_unique<World>();
    LoadAscii(*world, c.rows);
    for (std::size_t x = 0; x < c.wind.size(); ++x)
        world->Lesson.wind[x + 1] = std::uint8_t(c.wind[x]);
    world->Lesson.slip = c.slip;
    const auto before = std::make_unique<World>(*world);
    LearnerSettings settings = DefaultSettings(LearnerKind::QLearning);
    settings.init = TableStart::Zero;
    settings.untilLearned = true;
    settings.cap = 50;
    Xoshiro256 random(1);
    Trainer trainer(*world, random, settings);
    const std::optional<std::string> refusal = trainer.Begin();
    if (c.trains) {
        EXPECT_FALSE(refusal) << *refusal;
        return;
    }
    ASSERT_TRUE(refusal);
    EXPECT_EQ(*refusal, "The cat cannot reach the mouse in this world, whatever it does (the wind, cliffs or holes "
                        "are in the way): nothing was learned.");
    for (int s = 1; s <= world->Maze.XSize * world->Maze.YSize; ++s)
        for (int a = 0; a < 5; ++a)
            EXPECT_EQ(world->Tables.CatTable.W[s][a], before->Tables.CatTable.W[s][a]);
}

INSTANTIATE_TEST_SUITE_P(Worlds, MouseOutOfReach,
                         testing::Values(ReachCase{"wind_everywhere", {"....", "....", "C..M"}, {2, 2, 2, 2}, 0, false},
                                         ReachCase{"hole_across", {"C5M"}, {}, 0, false},
                                         ReachCase{"cliff_across", {"C4M"}, {}, 0, false},
                                         ReachCase{"holes_across_a_slippery_floor", {"C.5.", "..5M"}, {}, 0.5, false},
                                         ReachCase{"wind_with_a_way", {"....", "C..M"}, {0, 1, 0, 0}, 0, true},
                                         ReachCase{"slippery_floor", {"C.M"}, {}, 0.5, true},
                                         ReachCase{"hole_beside_the_way", {"C.M", ".5."}, {}, 0, true}),
                         [](const testing::TestParamInfo<ReachCase>& info) { return std::string(info.param.name); });

// Until learned in a world that is not deterministic: the run ends when the
// greedy action is one of Plan's optimal actions on every reachable cell.
TEST(UntilLearnedInALessonWorld, EndsWhenTheGreedyPolicyIsPlansOptimalOne)
{
    const auto load = [](World& world) {
        LoadAscii(world, {"C...", ".5.5", "...5", "5..M"});
        world.Lesson.slip = 0.2;
    };
    auto world = std::make_unique<World>();
    load(*world);
    LearnerSettings settings = DefaultSettings(LearnerKind::QLearning);
    settings.explore = Exploration::Epsilon;
    settings.epsilon = 0.3;
    settings.alpha = 0.2;
    settings.gamma = 0.9;
    settings.bump = 0;
    settings.untilLearned = true;
    settings.cap = 50000;
    Xoshiro256 random(11);
    Trainer trainer(*world, random, settings);
    ASSERT_FALSE(trainer.Begin());
    while (!trainer.Finished())
        trainer.Run(100000);
    ASSERT_TRUE(trainer.Learned());
    EXPECT_FALSE(trainer.PlainWorld());

    auto planned = std::make_unique<World>();
    load(*planned);
    LearnerSettings plan = settings;
    plan.kind = LearnerKind::Plan;
    plan.untilLearned = false;
    Trainer planner(*planned, random, plan);
    ASSERT_FALSE(planner.Begin());
    // Every cell that is not a hole is reachable here.
    for (int s = 1; s <= 16; ++s) {
        if (CodeAt(*planned, (s - 1) % 4 + 1, (s - 1) / 4 + 1) == cellHole || s == 16)
            continue;
        const double* best = planned->Tables.CatTable[s];
        const int greedy = GreedyAction(world->Tables.CatTable[s]);
        EXPECT_NEAR(best[greedy], planned->Tables.CatTable[s][GreedyAction(best)], 1e-9) << "state " << s;
    }
}

} // namespace

// The model-based learners with their defaults (exploring by the pairs they
// have not tried) learn until learned in each kind of lesson world: the
// textbook's windy grid, a cliff beside the shortest way, holes. On a
// slippery floor their model keeps the last outcome of each pair, so their
// values are never Plan's exact ones: there they train, every episode
// ending at the mouse or in a hole.
struct LessonCase {
    const char* name;
    LearnerKind kind;
    std::vector<std::string> rows;
    int wind = 0;      // the push of columns 4..6 (1-based)
    double slip = 0.0; // the floor's
};

void PrintTo(const LessonCase& c, std::ostream* os) { *os << c.name; }

class ModelLearnersInLessonWorlds : public testing::TestWithParam<LessonCase> {};

TEST_P(ModelLearnersInLessonWorlds, LearnThereAndEndEveryEpisode)
{
    const LessonCase c = GetParam();
    auto world = std::make_unique<World>();
    LoadAscii(*world, c.rows);
    for (int x = 4; x <= 6; ++x)
        world->Lesson.wind[std::size_t(x)] = std::uint8_t(c.wind);
    world->Lesson.slip = c.slip;
    world->Lesson.holeReward = -1;
    LearnerSettings settings = DefaultSettings(c.kind);
    settings.untilLearned = c.slip == 0;
    settings.cap = 20000;
    settings.episodes = 300;
    Xoshiro256 random(7);
    Trainer trainer(*world, random, settings);
    ASSERT_FALSE(trainer.Begin());
    while (!trainer.Finished())
        trainer.Run(1'000'000);
    EXPECT_FALSE(trainer.PlainWorld());
    EXPECT_EQ(trainer.EpisodesCut(), 0);
    if (settings.untilLearned)
        EXPECT_TRUE(trainer.Learned()) << trainer.EpisodesDone() << " episodes";
    else
        EXPECT_EQ(trainer.EpisodesDone(), 300);
}

const std::vector<std::string> kWindy = {"..........", "..........", "..........", "C.......M.",
                                         "..........", "..........", ".........."};
const std::vector<std::string> kCliff = {"........", "........", "C444444M"};
const std::vector<std::string> kHoles = {"C..5....", ".5.5.55.", ".5...5..", "...5..5M"};

INSTANTIATE_TEST_SUITE_P(Worlds, ModelLearnersInLessonWorlds,
                         testing::Values(LessonCase{"DynaQWindy", LearnerKind::DynaQ, kWindy, 1},
                                         LessonCase{"SweepWindy", LearnerKind::Sweep, kWindy, 1},
                                         LessonCase{"DynaQCliff", LearnerKind::DynaQ, kCliff},
                                         LessonCase{"SweepCliff", LearnerKind::Sweep, kCliff},
                                         LessonCase{"DynaQHoles", LearnerKind::DynaQ, kHoles},
                                         LessonCase{"SweepHoles", LearnerKind::Sweep, kHoles},
                                         LessonCase{"DynaQSlip", LearnerKind::DynaQ, kHoles, 0, 0.1},
                                         LessonCase{"SweepSlip", LearnerKind::Sweep, kHoles, 0, 0.1}),
                         NameOfCase{});

namespace {

struct ShortestCase {
    const char* name;
    std::vector<std::string> maze;
    int windColumn; // 0: no wind
    int walls, world;
};

std::ostream& operator<<(std::ostream& out, const ShortestCase& c) { return out << c.name; }

class ShortestWayInTheWorld : public testing::TestWithParam<ShortestCase> {};

// One shortest way for every place that shows it: the learning curve, the
// status bar and the comparison ask the trainer; a cliff and the wind
// lengthen the walls' way.
TEST_P(ShortestWayInTheWorld, IsTheTrainersAndNotTheWalls)
{
    const ShortestCase& c = GetParam();
    auto world = std::make_unique<World>();
    LoadAscii(*world, c.maze);
    if (c.windColumn > 0)
        world->Lesson.wind[std::size_t(c.windColumn)] = 1;
    LocateRobots(*world);
    const RobotPlaces& r = world->Robots;
    EXPECT_EQ(ShortestPathLength(world->Maze, r.CatX, r.CatY, r.MouseX, r.MouseY), std::optional<int>(c.walls));
    Xoshiro256 random(1);
    Trainer trainer(*world, random, DefaultSettings(LearnerKind::QLearning));
    ASSERT_FALSE(trainer.Begin());
    EXPECT_EQ(trainer.ShortestPath(), c.world);
}

INSTANTIATE_TEST_SUITE_P(Cases, ShortestWayInTheWorld,
                         testing::Values(ShortestCase{"Plain", {"C..M"}, 0, 3, 3},
                                         ShortestCase{"RoundTheCliff", {"....", "C44M"}, 0, 3, 5},
                                         ShortestCase{"AgainstTheWind", {"...", "C.M"}, 2, 2, 3}),
                         NameOfCase{});

} // namespace
