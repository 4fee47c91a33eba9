// SPDX-License-Identifier: GPL-3.0-or-later
// The record's extras are shared by the world's copies until one changes
// them, and an undo step that changes them puts back exactly the bytes it
// changed in whichever copy it is put into.
#include <gtest/gtest.h>

#include <memory>

#include "model/RecordExtras.h"
#include "model/World.h"
#include "model/WorldDifference.h"
#include "model/WorldSnapshot.h"

namespace {

TEST(SharedExtras, ACopyChangedIsNoLongerSharedAndTheOtherKeepsItsBytes)
{
    auto world = std::make_unique<World>();
    world->Extras.Edit().StoredCatTable[7][2] = 0.5;
    auto copy = std::make_unique<World>(*world);
    EXPECT_TRUE(copy->Extras.SameAs(world->Extras));

    copy->Extras.Edit().StoredCatTable[7][2] = -1.0;
    EXPECT_FALSE(copy->Extras.SameAs(world->Extras));
    EXPECT_EQ(world->Extras->StoredCatTable[7][2], 0.5);
    EXPECT_EQ(copy->Extras->StoredCatTable[7][2], -1.0);
}

TEST(SharedExtras, NewWorldsHoldZeroesAndChangingOneLeavesTheOthers)
{
    auto a = std::make_unique<World>();
    auto b = std::make_unique<World>();
    a->Extras.Edit().Align2[6] = 0x5A;
    EXPECT_EQ(b->Extras->Align2[6], 0);
    EXPECT_EQ(std::make_unique<World>()->Extras->Align2[6], 0);
}

TEST(SharedExtras, SameBytesInTwoCopiesAreTheSameExtras)
{
    auto a = std::make_unique<World>();
    auto b = std::make_unique<World>();
    a->Extras.Edit().StoredMouseTable[3][1] = 2.0;
    b->Extras.Edit().StoredMouseTable[3][1] = 2.0;
    EXPECT_TRUE(SameExtras(*a->Extras, *b->Extras));
    b->Extras.Edit().StoredMouseTable[3][1] = -0.0;
    a->Extras.Edit().StoredMouseTable[3][1] = 0.0;
    EXPECT_FALSE(SameExtras(*a->Extras, *b->Extras)); // a zero's sign counts
}

// The base of the history shares the world's extras; a step that changes
// them holds only the changed bytes, and undoing it into the world leaves
// the base's copy as it was.
TEST(SharedExtras, AStepHoldsTheChangedBytesOnly)
{
    auto world = std::make_unique<World>();
    world->Extras.Edit().StoredCatTable[12][3] = 1.25;
    const auto base = TakeSnapshot(*world);
    EXPECT_TRUE(base->Extras.SameAs(world->Extras));

    world->Extras.Edit().StoredCatTable[12][3] = 4.0;
    const WorldDifference step = WorldDifference::Between(*base, *world);
    EXPECT_FALSE(step.Empty());
    EXPECT_LT(step.Bytes(), std::size_t{200});

    step.PutBefore(*world);
    EXPECT_TRUE(SameAsSnapshot(*world, *base));
    EXPECT_EQ(base->Extras->StoredCatTable[12][3], 1.25);
    step.PutAfter(*world);
    EXPECT_EQ(world->Extras->StoredCatTable[12][3], 4.0);
    EXPECT_EQ(base->Extras->StoredCatTable[12][3], 1.25);
}

} // namespace
