// SPDX-License-Identifier: GPL-3.0-or-later
// The trainer's one step loop takes the same steps whichever way it is
// instantiated: with the program's generator by its own type or any other
// random source, recording or not, in the plain world and in lesson worlds,
// in one call or in slices that end inside episodes.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "AsciiMaze.h"
#include "CaseNames.h"
#include "FileBytes.h"
#include "RobotCells.h"
#include "TableHelpers.h"
#include "learn/LearnerSettings.h"
#include "learn/Trainer.h"
#include "model/LessonWorld.h"
#include "model/RandomSource.h"
#include "model/World.h"

namespace {

// The program's generator behind the interface only, so the loop cannot
// call it by its own type.
class ForwardedRandom : public RandomSource {
public:
    // Seeded like a bare Xoshiro256 it gives the same numbers, since every call goes straight to
    // the inner generator.
    explicit ForwardedRandom(std::uint64_t seed) : inner_(seed) {}
    void Randomize() override { inner_.Randomize(); }
    double Random() override { return inner_.Random(); }
    std::int32_t Random(std::int32_t n) override { return inner_.Random(n); }

private:
    Xoshiro256 inner_;
};

// A zero in slip, windColumn or cliffX turns that feature off. Cells are counted from 1, so 0 is
// never a real column.
struct LoopCase {
    const char* name;
    LearnerKind kind;
    double slip;
    int windColumn; // 0: no wind
    std::uint8_t cliffX;
};

std::ostream& operator<<(std::ostream& out, const LoopCase& c) { return out << c.name; }

// Holds the world itself because the trainer that worked on it is gone when RunOnce returns, and
// the test still compares its table.
struct RunResult {
    std::unique_ptr<World> world;
    std::vector<std::int64_t> steps;
    std::vector<double> rewards;
    bool plain = false;
};

// Builds everything afresh, world, generator and trainer, so that runs share no state and differ
// only in the three arguments.
RunResult RunOnce(const LoopCase& c, bool forwarded, bool record, std::int64_t slice)
{
    RunResult out;
    out.world = std::make_unique<World>();
    LoadAscii(*out.world, {"#######", "#C....#", "#.##..#", "#....M#", "#######"});
    FillTable(out.world->Tables.CatTable, 0.2);
    out.world->Lesson.slip = c.slip;
    if (c.windColumn != 0)
        out.world->Lesson.wind[std::size_t(c.windColumn)] = 1;
    if (c.cliffX != 0) {
        PutCode(*out.world, c.cliffX, 4, cellCliff);
    }
    LearnerSettings settings = DefaultSettings(c.kind);
    settings.episodes = 40;
    Xoshiro256 own(11);
    ForwardedRandom other(11);
    // The cast gives both branches one type, without which the conditional would not compile. The
    // result is a reference, so the trainer draws from the chosen generator itself and not from a
    // copy.
    RandomSource& random = forwarded ? static_cast<RandomSource&>(other) : own;
    Trainer trainer(*out.world, random, settings);
    if (record)
        trainer.RecordSteps();
    EXPECT_FALSE(trainer.Begin());
    while (!trainer.Finished())
        trainer.Run(slice);
    out.steps = trainer.EpisodeSteps();
    out.rewards = trainer.EpisodeRewards();
    out.plain = trainer.PlainWorld();
    return out;
}

class StepLoopTest : public testing::TestWithParam<LoopCase> {};

TEST_P(StepLoopTest, EveryInstantiationTakesTheSameSteps)
{
    const LoopCase& c = GetParam();
    const RunResult reference = RunOnce(c, false, false, std::int64_t(1) << 40);
    // Guards the comparisons below: a reference that stopped early or recorded nothing could
    // otherwise agree with equally short runs.
    ASSERT_EQ(reference.steps.size(), 40u);
    // One lesson feature is enough to make the world not plain, so the cases cover both kinds of
    // world.
    EXPECT_EQ(reference.plain, c.slip == 0 && c.windColumn == 0 && c.cliffX == 0);
    // Eight runs in all. The first repeats the reference's own arguments and so shows that a run
    // is repeatable at all. Slices of 7 force the loop to leave and resume in the middle of
    // episodes.
    for (const bool forwarded : {false, true})
        for (const bool record : {false, true})
            for (const std::int64_t slice : {std::int64_t(1) << 40, std::int64_t(7)}) {
                SCOPED_TRACE(testing::Message()
                             << "forwarded " << forwarded << ", record " << record << ", slice " << slice);
                const RunResult run = RunOnce(c, forwarded, record, slice);
                EXPECT_EQ(run.steps, reference.steps);
                EXPECT_EQ(run.rewards, reference.rewards);
                // Compared byte by byte: a single draw or update out of order would leave a
                // different table even if the step counts happened to agree.
                EXPECT_TRUE(SameBytes(run.world->Tables.CatTable, reference.world->Tables.CatTable));
            }
}

// The numbers after the kind are slip, wind column and cliff column. The cliff at column 3 lies in
// row 4, the mouse's own row.
const LoopCase kLoopCases[] = {
    {"PlainQLearning", LearnerKind::QLearning, 0, 0, 0},         {"PlainSarsa", LearnerKind::Sarsa, 0, 0, 0},
    {"SlipperyQLearning", LearnerKind::QLearning, 0.2, 0, 0},    {"WindyDoubleQ", LearnerKind::DoubleQ, 0, 5, 0},
    {"CliffExpectedSarsa", LearnerKind::ExpectedSarsa, 0, 0, 3}, {"SlipperyDynaQ", LearnerKind::DynaQ, 0.2, 0, 0},
};
INSTANTIATE_TEST_SUITE_P(Cases, StepLoopTest, testing::ValuesIn(kLoopCases), NameOfCase{});

} // namespace
