// SPDX-License-Identifier: GPL-3.0-or-later
// A run says what the cat's table holds: a policy learner's preferences and
// its critic's values (what the value map draws), or action values.
#include <gtest/gtest.h>

#include <memory>

#include "AsciiMaze.h"
#include "TableHelpers.h"
#include "learn/LearnerSettings.h"
#include "learn/TableReset.h"
#include "learn/Trainer.h"
#include "model/World.h"

namespace {

void TrainWith(World& world, const char* spec)
{
    LearnerSettings settings = *ParseLearnerSpec(spec).settings;
    settings.episodes = 20;
    Xoshiro256 random(5);
    Trainer trainer(world, random, settings);
    ASSERT_FALSE(trainer.Begin());
    while (!trainer.Finished())
        trainer.Run(50);
}

TEST(CriticValues, APolicyLearnersRunLeavesItsCriticInTheWorld)
{
    auto world = std::make_unique<World>();
    LoadAscii(*world, {"C..M"});
    FillTable(world->Tables.CatTable, 0.0);
    TrainWith(*world, "actor-critic");
    EXPECT_TRUE(world->CatHolds.preferences);
    ASSERT_EQ(world->CatHolds.values.size(), 5u);
    // Next to the mouse the critic has learned most.
    EXPECT_GT(world->CatHolds.values[3], world->CatHolds.values[1]);
    EXPECT_GT(world->CatHolds.values[3], 0);
    TrainWith(*world, "reinforce:baseline=off");
    EXPECT_TRUE(world->CatHolds.preferences);
    EXPECT_TRUE(world->CatHolds.values.empty()) << "no critic";
    TrainWith(*world, "q");
    EXPECT_FALSE(world->CatHolds.preferences);
    TrainWith(*world, "reinforce");
    EXPECT_EQ(world->CatHolds.values.size(), 5u);
    Xoshiro256 random(1);
    SeedTables(*world, random, ResetChoice::Cat);
    EXPECT_FALSE(world->CatHolds.preferences) << "a reset table holds no policy's preferences";
}

} // namespace
