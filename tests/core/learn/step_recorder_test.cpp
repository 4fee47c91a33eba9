// SPDX-License-Identifier: GPL-3.0-or-later
// The recorded run: recording changes no step of any learner; each step's
// report gives the update as the table saw it (the worked corridor), planning
// updates counted apart; the trail holds the episode's cells; a run stops at
// an episode's end when asked and follows the maze as it is edited.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "AsciiMaze.h"
#include "CaseNames.h"
#include "FileBytes.h"
#include "RobotCells.h"
#include "ScriptedRandom.h"
#include "TableHelpers.h"
#include "learn/LearnerSettings.h"
#include "learn/StepExplanation.h"
#include "learn/Trainer.h"
#include "model/StateNumbering.h"
#include "model/World.h"

namespace {

const std::vector<std::string> kRoom = {"#######", "#C....#", "#.##..#", "#....M#", "#######"};

struct KindCase {
    const char* name;
    LearnerKind kind;
};

void PrintTo(const KindCase& c, std::ostream* os) { *os << c.name; }

class RecordingTest : public testing::TestWithParam<KindCase> {};

// The same seed, the same settings: the table and every episode's steps are
// the same with and without the record.
TEST_P(RecordingTest, ChangesNoStep)
{
    auto run = [&](bool record) {
        auto world = std::make_unique<World>();
        LoadAscii(*world, kRoom);
        FillTable(world->Tables.CatTable, 0.2);
        LearnerSettings settings = DefaultSettings(GetParam().kind);
        settings.episodes = 60;
        Xoshiro256 random(42);
        Trainer trainer(*world, random, settings);
        if (record)
            trainer.RecordSteps();
        EXPECT_FALSE(trainer.Begin());
        while (!trainer.Finished())
            trainer.Run(7); // slices that end inside episodes
        EXPECT_EQ(trainer.Recorder() != nullptr, record);
        return std::make_pair(std::move(world), trainer.EpisodeSteps());
    };
    const auto [plain, plainSteps] = run(false);
    const auto [recorded, recordedSteps] = run(true);
    EXPECT_EQ(plainSteps, recordedSteps);
    EXPECT_TRUE(SameBytes(plain->Tables.CatTable, recorded->Tables.CatTable));
}

INSTANTIATE_TEST_SUITE_P(Learners, RecordingTest,
                         testing::Values(KindCase{"QLearning", LearnerKind::QLearning},
                                         KindCase{"Sarsa", LearnerKind::Sarsa},
                                         KindCase{"ExpectedSarsa", LearnerKind::ExpectedSarsa},
                                         KindCase{"DoubleQ", LearnerKind::DoubleQ},
                                         KindCase{"DynaQ", LearnerKind::DynaQ}, KindCase{"Sweep", LearnerKind::Sweep},
                                         KindCase{"Plan", LearnerKind::Plan}),
                         NameOfCase{});

// C..M, learning rate 0.5, discount 0.9, rows 0 but row 2's Right 0.4;
// epsilon 1, so each action is one scripted integer.
struct RecorderCorridor {
    std::unique_ptr<World> world = std::make_unique<World>();
    ScriptedRandom random;
    std::unique_ptr<Trainer> trainer;

    explicit RecorderCorridor(LearnerKind kind, int planning = 0)
    {
        LoadAscii(*world, {"C..M"});
        FillTable(world->Tables.CatTable, 0.0);
        world->Tables.CatTable[2][actRight] = 0.4;
        LearnerSettings settings;
        settings.kind = kind;
        settings.alpha = 0.5;
        settings.gamma = 0.9;
        settings.explore = Exploration::Epsilon;
        settings.epsilon = 1;
        settings.planning = planning;
        settings.episodes = 3;
        random.strict = false;
        trainer = std::make_unique<Trainer>(*world, random, settings);
        trainer->RecordSteps();
        EXPECT_FALSE(trainer->Begin());
    }
    const StepReport& Step(std::uint8_t action)
    {
        random.reals.push_back(0.0);
        random.integers.push_back(action);
        EXPECT_EQ(trainer->Run(1), 1);
        return trainer->Recorder()->Last();
    }
};

TEST(StepReport, GivesTheUpdateAsTheTableSawIt)
{
    RecorderCorridor c(LearnerKind::QLearning);
    // From 1 Right to 2: target 0 + 0.9 * 0.4, new 0 + 0.5 * 0.36.
    const StepReport& first = c.Step(actRight);
    EXPECT_EQ(first.s, 1);
    EXPECT_EQ(first.a, actRight);
    EXPECT_TRUE(first.greedy) << "Right ties the row's zeros";
    EXPECT_EQ(first.next, 2);
    EXPECT_EQ(first.reward, 0.0);
    ASSERT_TRUE(first.updated);
    EXPECT_DOUBLE_EQ(first.oldQ, 0.0);
    EXPECT_DOUBLE_EQ(first.target, 0.36);
    EXPECT_DOUBLE_EQ(first.newQ, 0.18);
    EXPECT_DOUBLE_EQ(c.world->Tables.CatTable[1][actRight], 0.18);
    EXPECT_EQ(first.planningUpdates, 0);
    EXPECT_EQ(first.episode, 1);
    EXPECT_EQ(first.stepInEpisode, 1);

    // From 2 Left: not greedy (Right has 0.4); back to 1, whose best is 0.18.
    const StepReport& second = c.Step(actLeft);
    EXPECT_FALSE(second.greedy);
    EXPECT_EQ(second.next, 1);
    EXPECT_DOUBLE_EQ(second.target, 0.9 * 0.18);
    EXPECT_DOUBLE_EQ(second.newQ, 0.5 * 0.9 * 0.18);

    // Into the wall beside the board (Left from 1): a bump, s' = s.
    const StepReport& bump = c.Step(actLeft);
    EXPECT_EQ(bump.next, bump.s);
    EXPECT_EQ(bump.reward, -0.5);

    c.Step(actRight);
    const StepReport& last = c.Step(actRight);
    c.Step(actRight);
    const StepReport& goal = c.trainer->Recorder()->Last();
    EXPECT_TRUE(goal.atGoal);
    EXPECT_TRUE(goal.endedEpisode);
    EXPECT_DOUBLE_EQ(goal.target, 1.0) << "the reward alone at the mouse";
    EXPECT_EQ(&last, &goal) << "one report, the last step's";
    EXPECT_EQ(c.trainer->Recorder()->Episode(), 2);
    EXPECT_EQ(c.trainer->CurrentState(), c.trainer->StartState());
}

TEST(StepReport, CountsDynaQsPlanningApart)
{
    RecorderCorridor c(LearnerKind::DynaQ, 3);
    // The action, then the pair each planning update draws: the one tried.
    c.random.reals.push_back(0.0);
    c.random.integers.assign({actRight, 0, 0, 0});
    ASSERT_EQ(c.trainer->Run(1), 1);
    const StepReport& step = c.trainer->Recorder()->Last();
    EXPECT_EQ(step.planningUpdates, 3);
    // The report is the real update; planning moved the same weight on.
    EXPECT_DOUBLE_EQ(step.newQ, 0.18);
    EXPECT_DOUBLE_EQ(c.world->Tables.CatTable[1][actRight], 0.3375);
}

// Prioritized sweeping exploring by untried pairs puts its planning off and
// the panel says so; exploring any other way it plans at every step and
// the panel counts the updates.
TEST(StepReport, SaysWhenSweepingPutsItsPlanningOff)
{
    for (const Exploration explore : {Exploration::Untried, Exploration::Epsilon}) {
        auto world = std::make_unique<World>();
        LoadAscii(*world, {"C..M"});
        FillTable(world->Tables.CatTable, 0.0);
        LearnerSettings settings = DefaultSettings(LearnerKind::Sweep);
        settings.explore = explore;
        Xoshiro256 random(3);
        Trainer trainer(*world, random, settings);
        trainer.RecordSteps();
        ASSERT_FALSE(trainer.Begin());
        ASSERT_EQ(trainer.Run(1), 1);
        const StepReport& step = trainer.Recorder()->Last();
        const std::string text = ExplainStep(step, trainer.TrainedMaze(), trainer.Settings());
        const bool untried = explore == Exploration::Untried;
        EXPECT_EQ(step.planningPutOff, untried);
        EXPECT_EQ(text.find("put off") != std::string::npos, untried) << text;
        EXPECT_EQ(text.find("planning updates: ") != std::string::npos, !untried) << text;
    }
}

TEST(StepReport, ExplainsTheNumbers)
{
    RecorderCorridor c(LearnerKind::QLearning);
    const StepReport& step = c.Step(actRight);
    const std::string text = ExplainStep(step, c.trainer->TrainedMaze(), c.trainer->Settings());
    for (const char* part : {"s = 1 (1, 1)", "a = Right, greedy", "r = 0", "s' = 2 (2, 1)", "old Q(s, a) = 0", "= 0.36",
                             "= 0.18", "max Q(s'"})
        EXPECT_NE(text.find(part), std::string::npos) << part << " in\n" << text;
    EXPECT_EQ(ExplainStep(StepReport{}, c.trainer->TrainedMaze(), c.trainer->Settings()), "No step yet.");
}

// SARSA's target uses the next action, chosen with this step: the panel
// names it; Q-learning's target uses none.
TEST(StepReport, NamesTheNextActionWhereTheTargetUsesIt)
{
    RecorderCorridor sarsa(LearnerKind::Sarsa);
    // Right, then a' = Left, chosen as the step learns.
    sarsa.random.reals.assign({0.0, 0.0});
    sarsa.random.integers.assign({actRight, actLeft});
    ASSERT_EQ(sarsa.trainer->Run(1), 1);
    const StepReport& step = sarsa.trainer->Recorder()->Last();
    ASSERT_EQ(step.a, actRight);
    ASSERT_EQ(step.targetAction, int(actLeft));
    const std::string text = ExplainStep(step, sarsa.trainer->TrainedMaze(), sarsa.trainer->Settings());
    EXPECT_NE(text.find("a' = Left"), std::string::npos) << text;
    // Row 2's Left is 0: the target is 0 + 0.9·0.
    EXPECT_NE(text.find("= 0 + 0.9\xc2\xb7"
                        "0 = 0\n"),
              std::string::npos)
        << text;
    RecorderCorridor q(LearnerKind::QLearning);
    const StepReport& greedy = q.Step(actRight);
    EXPECT_EQ(greedy.targetAction, -1);
    const std::string qText = ExplainStep(greedy, q.trainer->TrainedMaze(), q.trainer->Settings());
    EXPECT_EQ(qText.find("a' ="), std::string::npos) << qText;
    EXPECT_NE(qText.find("= 0 + 0.9\xc2\xb7"
                         "0.4 = 0.36\n"),
              std::string::npos)
        << qText;
}

// The whole update with its numbers: alpha and gamma by value, a negative
// old weight subtracted as a plus, the separator the caller gives.
TEST(StepReport, WritesTheUpdateWithItsNumbersAndNoDoubleMinus)
{
    auto world = std::make_unique<World>();
    LoadAscii(*world, {"C..M"});
    LearnerSettings settings = DefaultSettings(LearnerKind::Sarsa);
    settings.alpha = 0.5;
    settings.gamma = 1;
    StepReport step;
    step.any = true;
    step.s = 1;
    step.a = actUp;
    step.next = 1;
    step.reward = -1;
    step.updated = true;
    step.updatedS = 1;
    step.updatedA = actUp;
    step.oldQ = -3.06;
    step.target = -4.06;
    step.newQ = -3.56;
    step.targetAction = actDown;
    step.episode = 1;
    step.stepInEpisode = 4;
    const std::string text = ExplainStep(step, world->Maze, settings, ',');
    for (const char* part :
         {"a' = Down", "target = r + \xce\xb3\xc2\xb7Q(s', a'), \xce\xb3 = 1\n",
          "    = -1 + 1\xc2\xb7(-3,06) = -4,06\n", "old + \xce\xb1\xc2\xb7(target \xe2\x88\x92 old), \xce\xb1 = 0,5\n",
          "    = -3,06 + 0,5\xc2\xb7(-4,06 + 3,06) = -3,56"})
        EXPECT_NE(text.find(part), std::string::npos) << part << " in\n" << text;
    EXPECT_EQ(text.find("\xe2\x88\x92 -"), std::string::npos) << text;
    EXPECT_EQ(text.find('.'), std::string::npos) << text;
    // A positive old weight is subtracted as it stands.
    step.oldQ = 0.25;
    EXPECT_NE(ExplainStep(step, world->Maze, settings).find("(-4.06 \xe2\x88\x92 0.25)"), std::string::npos);
}

TEST(StepTrail, HoldsTheEpisodesCellsOnceEach)
{
    RecorderCorridor c(LearnerKind::QLearning);
    c.Step(actRight); // 2
    c.Step(actLeft);  // 1
    c.Step(actRight); // 2
    const StepRecorder& record = *c.trainer->Recorder();
    EXPECT_EQ(record.TrailStates(), (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(record.EnteredAt(1), 2);
    EXPECT_EQ(record.EnteredAt(2), 3);
    EXPECT_EQ(record.EnteredAt(3), -1);
    EXPECT_EQ(record.EnteredAt(99999), -1);
    c.Step(actRight);
    c.Step(actRight); // the mouse: a new episode from the start
    EXPECT_EQ(record.TrailStates(), (std::vector<std::int32_t>{1}));
    EXPECT_EQ(record.StepsInEpisode(), 0);
}

// A run of the default learner begun on the room, tables at 0.2.
struct RoomRun {
    std::unique_ptr<World> world = std::make_unique<World>();
    Xoshiro256 random;
    std::unique_ptr<Trainer> trainer;

    explicit RoomRun(std::uint64_t seed) : random(seed)
    {
        LoadAscii(*world, kRoom);
        FillTable(world->Tables.CatTable, 0.2);
        trainer = std::make_unique<Trainer>(*world, random, LearnerSettings{});
        EXPECT_FALSE(trainer->Begin());
    }
};

TEST(RunToEpisodeEnd, StopsWhereTheEpisodeEnds)
{
    RoomRun run(7);
    Trainer& trainer = *run.trainer;
    for (int e = 1; e <= 5; ++e) {
        const std::int64_t done = trainer.RunToEpisodeEnd(std::int64_t(1) << 40);
        ASSERT_EQ(trainer.EpisodesDone(), e);
        EXPECT_EQ(done, trainer.EpisodeSteps().back());
        EXPECT_EQ(trainer.CurrentState(), trainer.StartState());
    }
    // A budget that ends first ends the call there.
    EXPECT_EQ(trainer.RunToEpisodeEnd(1), 1);
    EXPECT_EQ(trainer.EpisodesDone(), 5);
}

TEST(FollowMaze, TakesWallsMouseAndCatAsEdited)
{
    RoomRun run(3);
    Trainer& trainer = *run.trainer;
    const std::unique_ptr<World>& world = run.world;
    const Terrain& m = world->Maze;
    const std::int32_t start = StateOf(m, 2, 2);
    ASSERT_EQ(trainer.Board().Next(start, actRight), StateOf(m, 3, 2));
    trainer.Run(3);

    // A wall on the right of the start: the next steps bump into it.
    PutCode(*world, 3, 2, cellWall);
    ASSERT_TRUE(trainer.FollowMaze());
    EXPECT_EQ(trainer.Board().Next(start, actRight), start);
    EXPECT_EQ(trainer.TrainedMaze().Cells[3][2], cellWall);

    // The mouse moved: a new goal and the episode again from the start.
    PutCode(*world, 6, 4, cellEmpty);
    PutCode(*world, 5, 2, cellMouse);
    ASSERT_TRUE(trainer.FollowMaze());
    EXPECT_EQ(trainer.Board().Goal(), StateOf(m, 5, 2));
    EXPECT_EQ(trainer.CurrentState(), start);
    trainer.RunToEpisodeEnd(std::int64_t(1) << 40);
    EXPECT_EQ(trainer.EpisodesDone(), 1);

    // The cat moved: the next episode starts on its new cell.
    PutCode(*world, 2, 2, cellEmpty);
    PutCode(*world, 2, 4, cellCat);
    ASSERT_TRUE(trainer.FollowMaze());
    trainer.RunToEpisodeEnd(std::int64_t(1) << 40);
    EXPECT_EQ(trainer.StartState(), StateOf(m, 2, 4));
    EXPECT_EQ(trainer.CurrentState(), StateOf(m, 2, 4));

    // No mouse, or another size: nothing is taken.
    PutCode(*world, 5, 2, cellEmpty);
    EXPECT_FALSE(trainer.FollowMaze());
    EXPECT_EQ(trainer.Board().Goal(), StateOf(m, 5, 2));
    PutCode(*world, 5, 2, cellMouse);
    world->Maze.XSize = 6;
    EXPECT_FALSE(trainer.FollowMaze());
}

} // namespace
