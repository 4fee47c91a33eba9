// SPDX-License-Identifier: GPL-3.0-or-later
// The difference of two worlds, which an undo step holds: it holds only the
// bytes that changed, and putting its "before" or "after" bytes back gives
// either world byte for byte, whatever part changed.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "AsciiMaze.h"
#include "CaseNames.h"
#include "FileBytes.h"
#include "RobotCells.h"
#include "model/World.h"
#include "model/WorldDifference.h"
#include "model/WorldSnapshot.h"

namespace {

// Applies one change at a time to a sample world and checks the difference between a snapshot
// taken before and the world after. Sample builds the start, a Change pairs an edit with a cap on
// the size of its difference, and the parameterized test puts that difference into a world and
// into the snapshot, with SameWorld as the judge. Two more tests cover the large game tables and
// changes that must not count. The snapshot has to come from the unchanged world, as it is the
// side that gives the "before" bytes.
std::unique_ptr<World> Sample()
{
    auto w = std::make_unique<World>();
    LoadAscii(*w, {"######", "#C.#M#", "######"}, 14);
    for (int s = 0; s < TableRowCount; ++s)
        for (int a = 0; a < TableColumnCount; ++a) {
            // Row 0, column 0 becomes +0.0, so the SignOfZero case, which stores -0.0 there,
            // changes nothing but the sign.
            w->Tables.MouseTable[s][a] = s * 0.5 + a;
            w->Tables.CatTable[s][a] = -s - a * 0.25;
        }
    w->MazeReady = true;
    w->LearnerSpec.assign(1, 'q'); // GCC 12 warns falsely of overlapping copies on the assignment of a literal
    return w;
}

bool SameWorld(const World& a, const World& b)
{
    // The snapshot is taken from b and a is held against it; the lesson is compared by its bytes
    // as well.
    const auto snapshot = TakeSnapshot(b);
    return SameAsSnapshot(a, *snapshot) && SameBytes(a.Lesson, b.Lesson);
}

struct Change {
    const char* name;
    std::function<void(World&)> apply;
    std::size_t mostBytes; // what the difference may hold at most
};

// GoogleTest finds this by argument lookup and prints the case's name; without it a failure would
// show the struct as raw bytes.
void PrintTo(const Change& c, std::ostream* os) { *os << c.name; }

class DifferenceOfChange : public testing::TestWithParam<Change> {};

TEST_P(DifferenceOfChange, HoldsLittleAndPutsEitherWorldBack)
{
    const auto before = Sample();
    const auto after = std::make_unique<World>(*before);
    GetParam().apply(*after);
    const auto base = TakeSnapshot(*before);

    const WorldDifference difference = WorldDifference::Between(*base, *after);
    EXPECT_FALSE(difference.Empty());
    EXPECT_LE(difference.Bytes(), GetParam().mostBytes);

    // The difference holds changed bytes only, so it must go into a world that already agrees
    // everywhere else. A copy of the changed world does, and after PutBefore it still does, which
    // lets PutAfter follow on the same copy.
    const auto world = std::make_unique<World>(*after);
    difference.PutBefore(*world);
    EXPECT_TRUE(SameWorld(*world, *before));
    difference.PutAfter(*world);
    EXPECT_TRUE(SameWorld(*world, *after));

    // The base follows the same way, and then no difference is left.
    difference.PutAfter(*base);
    // Asked both ways round, so that the answer does not depend on whether the snapshot or the
    // world comes first.
    EXPECT_TRUE(WorldDifference::Between(*base, *after).Empty());
    EXPECT_TRUE(WorldDifference::Between(*after, *base).Empty());
}

// Each case must really alter Sample's world, since the test expects a difference that is not
// empty. Cell (3, 2) is empty there before Wall fills it, and the cat's column is 2 before Robot
// makes it 3.
INSTANTIATE_TEST_SUITE_P(Parts, DifferenceOfChange,
                         testing::Values(Change{"Wall", [](World& w) { PutCode(w, 3, 2, cellWall); }, 200},
                                         Change{"FarApartCells",
                                                [](World& w) {
                                                    PutCode(w, 1, 1, cellWall);
                                                    PutCode(w, 100, 100, cellWall);
                                                },
                                                300},
                                         Change{"FirstAndLastByte",
                                                [](World& w) {
                                                    // The width goes from 6 to 9. In the record these
                                                    // are the two ends, but the world keeps them in
                                                    // separate members, Maze and Extras.
                                                    w.Maze.XSize = 9;
                                                    w.Extras.Edit().Align2[6] = 1;
                                                },
                                                300},
                                         Change{"StoredTable",
                                                [](World& w) { w.Extras.Edit().StoredCatTable[2][1] = 1; }, 200},
                                         Change{"SignOfZero", [](World& w) { w.Tables.MouseTable[0][0] = -0.0; }, 200},
                                         Change{"NaN", [](World& w) { w.Tables.MouseTable[3500][4] = NAN; }, 200},
                                         Change{"Robot", [](World& w) { w.Robots.CatX = 3; }, 200},
                                         Change{"Ready", [](World& w) { w.MazeReady = false; }, 200},
                                         Change{"Wind", [](World& w) { w.Lesson.wind[4] = 2; }, 200},
                                         Change{"RewardValue", [](World& w) { w.Lesson.rewardValue[7][9] = 3.5; }, 200},
                                         Change{"Moves", [](World& w) { w.Lesson.moves = FourMoves; }, 200},
                                         Change{"WindNoise", [](World& w) { w.Lesson.windNoise = true; }, 200},
                                         Change{"CatOnAHole",
                                                [](World& w) {
                                                    w.RobotCells.On[2][1] = Robot::Cat;
                                                    PutCode(w, 2, 1, cellHole);
                                                },
                                                300},
                                         Change{"Learner", [](World& w) { w.LearnerSpec = "sarsa:epsilon=0.2"; }, 300},
                                         Change{"GameWorld",
                                                [](World& w) {
                                                    w.Lesson.game = true;
                                                    w.Lesson.randomStarts = true;
                                                },
                                                200},
                                         Change{"GameTablesMade",
                                                [](World& w) {
                                                    // The tables are made whole in this step, so their
                                                    // weights must be held in full: the cap allows 2 *
                                                    // 20 doubles, 320 bytes, for the two tables and 300
                                                    // for the rest.
                                                    w.Game.cells = 2;
                                                    w.Game.cat.assign(20, 0.5);
                                                    w.Game.mouse.assign(20, -0.5);
                                                },
                                                2 * std::size_t(20) * sizeof(double) + 300},
                                         Change{"WholeCatTable",
                                                [](World& w) {
                                                    // Every weight changes, so nothing can be spared:
                                                    // the cap has room for the whole table twice, once
                                                    // with its old values and once with its new ones.
                                                    for (int s = 0; s < TableRowCount; ++s)
                                                        for (int a = 0; a < TableColumnCount; ++a)
                                                            w.Tables.CatTable[s][a] += 1;
                                                },
                                                2 * sizeof(TQTable) + 200}),
                         NameOfCase{});

// The game's tables can be 40 MB each: a step that changes a few weights of
// them holds those, and a step that changes none holds nothing of them.
TEST(WorldDifference, OfTheGameTablesHoldsOnlyTheWeightsChanged)
{
    const auto before = Sample();
    before->Game.cells = 100;
    before->Game.cat.assign(GameTablesPart::WeightsFor(100), 0.25);
    before->Game.mouse.assign(GameTablesPart::WeightsFor(100), -0.25);
    const auto base = TakeSnapshot(*before);
    const auto after = std::make_unique<World>(*before);
    after->Game.cat[12345] = 1;
    after->Game.mouse[49999] = -1;
    after->Robots.CatX = 3;
    const WorldDifference difference = WorldDifference::Between(*base, *after);
    // Two weights far apart in two tables and the cat's column have to fit in 400 bytes, so
    // neither a whole table nor a long stretch of one can be in the difference.
    EXPECT_LE(difference.Bytes(), 400U);
    difference.PutBefore(*after);
    EXPECT_TRUE(SameWorld(*after, *before));
    difference.PutAfter(*after);
    EXPECT_EQ(after->Game.cat[12345], 1);
    EXPECT_EQ(after->Game.mouse[49999], -1);

    after->Game.cat[12345] = 0.25;
    after->Game.mouse[49999] = -0.25;
    // Taken before the cat moves, or there would be no change to measure. From here only its
    // column goes from 2 to 3, so the cap drops to 200 bytes although both sides carry the full
    // game tables.
    const auto moved = TakeSnapshot(*before);
    before->Robots.CatX = 3;
    EXPECT_LE(WorldDifference::Between(*moved, *before).Bytes(), 200U);
}

TEST(WorldDifference, OfEqualWorldsIsEmpty)
{
    const auto w = Sample();
    const auto base = TakeSnapshot(*w);
    EXPECT_TRUE(WorldDifference::Between(*base, *w).Empty());
    // What is not the maze's is no difference.
    w->Chase.MouseDir = 3;
    w->Chase.CatMoveResult = moveBlocked;
    EXPECT_TRUE(WorldDifference::Between(*base, *w).Empty());
}

} // namespace
