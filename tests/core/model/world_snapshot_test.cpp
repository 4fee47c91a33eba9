// SPDX-License-Identifier: GPL-3.0-or-later
// The undo history's snapshots: taking one and putting it back gives every
// byte of the maze, the trainer's copy, the tables, the robots and the
// board's size; anything else of the world stays as it is.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "AsciiMaze.h"
#include "CaseNames.h"
#include "FileBytes.h"
#include "RobotCells.h"
#include "SameRecord.h"
#include "model/World.h"
#include "model/WorldSnapshot.h"

namespace {

std::unique_ptr<World> SnapshotSample()
{
    auto w = std::make_unique<World>();
    LoadAscii(*w, {"######", "#C.#M#", "######"}, 14);
    for (int s = 0; s < TableRowCount; ++s)
        for (int a = 0; a < TableColumnCount; ++a) {
            w->Tables.MouseTable[s][a] = s * 0.5 + a;
            w->Tables.CatTable[s][a] = -s - a * 0.25;
        }
    w->MazeReady = true;
    return w;
}

struct SnapshotCase {
    const char* name;
    std::function<void(World&)> apply;
};

void PrintTo(const SnapshotCase& c, std::ostream* os) { *os << c.name; }

class SnapshotChange : public testing::TestWithParam<SnapshotCase> {};

// Each part a step may change is seen as a difference and put back.
TEST_P(SnapshotChange, IsSeenAndPutBack)
{
    const auto w = SnapshotSample();
    const auto original = std::make_unique<World>(*w);
    const auto snapshot = TakeSnapshot(*w);
    EXPECT_TRUE(SameAsSnapshot(*w, *snapshot));
    GetParam().apply(*w);
    EXPECT_FALSE(SameAsSnapshot(*w, *snapshot));
    RestoreSnapshot(*w, *snapshot);
    EXPECT_TRUE(SameAsSnapshot(*w, *snapshot));
    EXPECT_TRUE(SameRecord(*w, *original));
    EXPECT_TRUE(SameBytes(w->Tables.MouseTable, original->Tables.MouseTable));
    EXPECT_TRUE(SameBytes(w->Tables.CatTable, original->Tables.CatTable));
    EXPECT_EQ(w->Robots.CatX, original->Robots.CatX);
    EXPECT_EQ(w->Robots.MouseY, original->Robots.MouseY);
    EXPECT_EQ(w->BoardWidth, original->BoardWidth);
    EXPECT_EQ(w->MazeReady, original->MazeReady);
}

INSTANTIATE_TEST_SUITE_P(Parts, SnapshotChange,
                         testing::Values(SnapshotCase{"Wall", [](World& w) { PutCode(w, 3, 2, cellWall); }},
                                         SnapshotCase{"Size", [](World& w) { w.Maze.XSize = 9; }},
                                         SnapshotCase{"CellSize", [](World& w) { w.Maze.CellSize = 30; }},
                                         SnapshotCase{"StoredTable",
                                                      [](World& w) { w.Extras.Edit().StoredCatTable[2][1] = 1; }},
                                         SnapshotCase{"CatWeight", [](World& w) { w.Tables.CatTable[5][3] += 1e-12; }},
                                         SnapshotCase{"SignOfZero", [](World& w) { w.Tables.MouseTable[0][0] = -0.0; }},
                                         SnapshotCase{"MouseRow", [](World& w) { w.Tables.MouseTable[3500][4] = NAN; }},
                                         SnapshotCase{"Robot", [](World& w) { w.Robots.CatX = 3; }},
                                         SnapshotCase{"Board", [](World& w) { w.BoardHeight = 1; }},
                                         SnapshotCase{"Ready", [](World& w) { w.MazeReady = false; }}),
                         NameOfCase{});

// The chase's directions are not the maze's (the file name and placing
// mode are the EditSession's, beside the world, out of the snapshot's reach).
TEST(WorldSnapshot, LeavesWhatIsNotTheMazes)
{
    const auto w = SnapshotSample();
    const auto snapshot = TakeSnapshot(*w);
    w->Chase.CatDir = 3;
    EXPECT_TRUE(SameAsSnapshot(*w, *snapshot));
    RestoreSnapshot(*w, *snapshot);
    EXPECT_EQ(w->Chase.CatDir, 3);
}

} // namespace
