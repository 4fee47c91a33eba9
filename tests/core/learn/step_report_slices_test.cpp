// SPDX-License-Identifier: GPL-3.0-or-later
// A recording run in slices of any size shows, after each slice, what the
// same run a step at a time shows after the same step: the last step's
// report (the Update panel), the episode and its steps (the status line)
// and the trail with the step each cell was last entered at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "AsciiMaze.h"
#include "CaseNames.h"
#include "FileBytes.h"
#include "TableHelpers.h"
#include "learn/LearnerSettings.h"
#include "learn/Trainer.h"
#include "model/World.h"

namespace {

// The only way to the mouse's half is the gap in the middle column, so the shortest episode by up,
// down, left and right takes 11 steps. Slices of 1, 2, 3 and 7 therefore cannot span a whole
// episode from its start.
const std::vector<std::string> kSlicedRooms = {"#########", "#C..#...#", "#.#...#.#",
                                               "#.#.##..#", "#...#..M#", "#########"};

struct RecordingSliceCase {
    const char* name;
    LearnerKind kind;
    double slip = 0;
};

void PrintTo(const RecordingSliceCase& c, std::ostream* os) { *os << c.name; }

// One complete recorded run with its own world and generator. The fixed seed makes two of these
// built from the same case draw the same numbers. The trainer is declared last, so it is destroyed
// before the world and generator it was built on.
struct SlicedRecordingRun {
    std::unique_ptr<World> world = std::make_unique<World>();
    Xoshiro256 random{11};
    std::unique_ptr<Trainer> trainer;

    explicit SlicedRecordingRun(const RecordingSliceCase& c)
    {
        LoadAscii(*world, kSlicedRooms);
        world->Lesson.slip = c.slip;
        FillTable(world->Tables.CatTable, 0.2);
        LearnerSettings settings = DefaultSettings(c.kind);
        settings.episodes = 40;
        trainer = std::make_unique<Trainer>(*world, random, settings);
        trainer->RecordSteps();
        EXPECT_FALSE(trainer->Begin());
    }
    // May dereference without a check because the constructor has called RecordSteps; a trainer
    // that does not record has a null recorder.
    const StepRecorder& Record() const { return *trainer->Recorder(); }
};

// Compares real numbers exactly, without tolerance, since both runs must do the same arithmetic in
// the same order. The step count in the trace tells where the runs first parted.
void ExpectSameStepReport(const StepReport& a, const StepReport& b, std::int64_t step)
{
    SCOPED_TRACE("after step " + std::to_string(step));
    EXPECT_EQ(a.any, b.any);
    EXPECT_EQ(a.s, b.s);
    EXPECT_EQ(a.a, b.a);
    EXPECT_EQ(a.greedy, b.greedy);
    EXPECT_EQ(a.reward, b.reward);
    EXPECT_EQ(a.next, b.next);
    EXPECT_EQ(a.updated, b.updated);
    EXPECT_EQ(a.updatedS, b.updatedS);
    EXPECT_EQ(a.updatedA, b.updatedA);
    EXPECT_EQ(a.oldQ, b.oldQ);
    EXPECT_EQ(a.target, b.target);
    EXPECT_EQ(a.newQ, b.newQ);
    EXPECT_EQ(a.targetAction, b.targetAction);
    EXPECT_EQ(a.planningUpdates, b.planningUpdates);
    EXPECT_EQ(a.planningPutOff, b.planningPutOff);
    EXPECT_EQ(a.atGoal, b.atGoal);
    EXPECT_EQ(a.episode, b.episode);
    EXPECT_EQ(a.stepInEpisode, b.stepInEpisode);
    EXPECT_EQ(a.endedEpisode, b.endedEpisode);
}

class SlicedRecording : public testing::TestWithParam<RecordingSliceCase> {};

TEST_P(SlicedRecording, ShowsWhatTheStepByStepRunShows)
{
    SlicedRecordingRun sliced(GetParam());
    SlicedRecordingRun stepped(GetParam());
    // Slices that end inside episodes, at their ends, and span several.
    const std::int64_t sizes[] = {1, 2, 7, 1024, 3, 300, 5000, 64};
    const int cells = sliced.trainer->Board().CellCount();
    std::int64_t total = 0;
    // A run with a single episode is asked for only that one; the others must complete two.
    const int episodes = std::min(2, sliced.trainer->Episodes());
    // Runs at least 60 rounds unless training finishes first, then goes on only while too few
    // episodes are done. The cap of 400 rounds keeps a learner that never gets there from hanging
    // the test.
    for (int round = 0;
         !sliced.trainer->Finished() && round < 400 && (round < 60 || sliced.trainer->EpisodesDone() < episodes);
         ++round) {
        const std::int64_t size = sizes[round % std::size(sizes)];
        // Every fifth round stops at the episode's end instead. As 5 and 8 share no factor, this
        // call meets each of the eight sizes in turn: round 4 takes size 3, round 9 size 2, round
        // 14 size 5000.
        const std::int64_t ran = round % 5 == 4 ? sliced.trainer->RunToEpisodeEnd(size) : sliced.trainer->Run(size);
        // The second run catches up by the steps actually taken, not by the size asked for, as a
        // slice can end early at an episode's end or when training finishes.
        for (std::int64_t k = 0; k < ran; ++k)
            ASSERT_EQ(stepped.trainer->Run(1), 1);
        total += ran;
        ExpectSameStepReport(sliced.Record().Last(), stepped.Record().Last(), total);
        ASSERT_EQ(sliced.Record().Episode(), stepped.Record().Episode()) << total;
        ASSERT_EQ(sliced.Record().StepsInEpisode(), stepped.Record().StepsInEpisode()) << total;
        ASSERT_EQ(sliced.Record().TrailStates(), stepped.Record().TrailStates()) << total;
        // Goes over every state and not just the trail, so a cell left over from an earlier
        // episode in one run would show. States count from 1; 0 is asked too and must get the same
        // answer from both.
        for (int s = 0; s <= cells; ++s)
            ASSERT_EQ(sliced.Record().EnteredAt(s), stepped.Record().EnteredAt(s)) << "state " << s << ", " << total;
        ASSERT_EQ(sliced.trainer->CurrentState(), stepped.trainer->CurrentState());
    }
    // Past the end of an episode (Plan's run has one).
    EXPECT_GE(sliced.trainer->EpisodesDone(), episodes);
    // The table is compared once at the end, since a difference in any slice would carry into the
    // later updates or remain in the weights.
    EXPECT_TRUE(SameBytes(sliced.world->Tables.CatTable, stepped.world->Tables.CatTable));
}

// The last two cases repeat Q-learning and sweeping on a slipping floor, where the moves
// themselves draw random numbers and slicing must not disturb that order either.
INSTANTIATE_TEST_SUITE_P(Learners, SlicedRecording,
                         testing::Values(RecordingSliceCase{"QLearning", LearnerKind::QLearning},
                                         RecordingSliceCase{"Sarsa", LearnerKind::Sarsa},
                                         RecordingSliceCase{"ExpectedSarsa", LearnerKind::ExpectedSarsa},
                                         RecordingSliceCase{"DoubleQ", LearnerKind::DoubleQ},
                                         RecordingSliceCase{"DynaQ", LearnerKind::DynaQ},
                                         RecordingSliceCase{"Sweep", LearnerKind::Sweep},
                                         RecordingSliceCase{"Plan", LearnerKind::Plan},
                                         RecordingSliceCase{"DynaQPlus", LearnerKind::DynaQPlus},
                                         RecordingSliceCase{"NStepSarsa", LearnerKind::NStepSarsa},
                                         RecordingSliceCase{"NStepExpectedSarsa", LearnerKind::NStepExpectedSarsa},
                                         RecordingSliceCase{"TreeBackup", LearnerKind::TreeBackup},
                                         RecordingSliceCase{"SarsaLambda", LearnerKind::SarsaLambda},
                                         RecordingSliceCase{"QLambda", LearnerKind::QLambda},
                                         RecordingSliceCase{"MonteCarlo", LearnerKind::MonteCarlo},
                                         RecordingSliceCase{"PolicyIteration", LearnerKind::PolicyIteration},
                                         RecordingSliceCase{"Reinforce", LearnerKind::Reinforce},
                                         RecordingSliceCase{"ActorCritic", LearnerKind::ActorCritic},
                                         RecordingSliceCase{"QLearningSlipping", LearnerKind::QLearning, 0.2},
                                         RecordingSliceCase{"SweepSlipping", LearnerKind::Sweep, 0.2}),
                         NameOfCase{});

} // namespace
