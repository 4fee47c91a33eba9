// SPDX-License-Identifier: GPL-3.0-or-later
// The move step's report: what changed, for whoever paints it.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "AsciiMaze.h"
#include "CaseNames.h"
#include "chase/MoveRobot.h"
#include "model/World.h"

namespace {

// One row of the table: a small board, the step asked of MoveRobot on it, and the report that must
// come back. Cells count from 1 at the top left and y grows downwards, so in {"M..", "...", "..C"}
// the mouse is at (1, 1) and the cat at (3, 3).
struct ReportCase {
    const char* name;
    std::vector<std::string> picture;
    // The cell the step starts from. It need not hold a robot or lie on the picture:
    // NoMarkOffTheBoard starts at (4, 3) on a board three cells wide.
    int x, y;
    std::uint8_t action;
    MoveReport expected;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in its
// messages instead of the struct's raw bytes.
void PrintTo(const ReportCase& c, std::ostream* os) { *os << c.name; }

// Builds the expected report from what differs between cases. Left is not set here, and the test
// does not compare it.
MoveReport Report(std::uint8_t result, std::uint8_t code, bool moved, bool marked, int fromX, int fromY, int toX,
                  int toY)
{
    MoveReport r;
    r.Result = result;
    // True for every case, even for (4, 3) beside the 3x3 picture: the report counts a cell as on
    // the grid though it is off the drawn board.
    r.OnGrid = true;
    r.Code = code;
    r.Moved = moved;
    r.Marked = marked;
    r.FromX = fromX;
    r.FromY = fromY;
    r.ToX = toX;
    r.ToY = toY;
    return r;
}

class MoveReportTest : public testing::TestWithParam<ReportCase> {};

TEST_P(MoveReportTest, SaysWhatChanged)
{
    const ReportCase& c = GetParam();
    auto w = std::make_unique<World>();
    LoadAscii(*w, c.picture);
    // The casts narrow int to a byte, so a case's coordinates must stay within 0 to 255.
    const MoveReport r = MoveRobot(*w, std::uint8_t(c.x), std::uint8_t(c.y), c.action);
    EXPECT_EQ(r.Result, c.expected.Result);
    EXPECT_EQ(r.OnGrid, c.expected.OnGrid);
    // Code is that of the robot that steps, not of what it meets: in CatOntoMouseIsCaught it is
    // cellCat. An empty starting cell gives cellEmpty.
    EXPECT_EQ(r.Code, c.expected.Code);
    EXPECT_EQ(r.Moved, c.expected.Moved);
    EXPECT_EQ(r.Marked, c.expected.Marked);
    EXPECT_EQ(r.FromX, c.expected.FromX);
    EXPECT_EQ(r.FromY, c.expected.FromY);
    // The target counts only when something moved. WallBlocks and StopChangesNothing pass 0, 0 as
    // fillers, which are never compared.
    if (c.expected.Moved) {
        EXPECT_EQ(r.ToX, c.expected.ToX);
        EXPECT_EQ(r.ToY, c.expected.ToY);
    }
}

// Result alone does not tell whether the board changed: moveDone comes with a move
// (MouseMovesRight, (1, 1) to (2, 1)), with no change at all (StopChangesNothing) and with a mark
// but no move (CaughtMarksACellOfTheBoard). Hence Moved and Marked are checked apart from it.
INSTANTIATE_TEST_SUITE_P(Steps, MoveReportTest,
                         testing::Values(ReportCase{"MouseMovesRight",
                                                    {"M..", "...", "..C"},
                                                    1,
                                                    1,
                                                    actRight,
                                                    Report(moveDone, cellMouse, true, false, 1, 1, 2, 1)},
                                         ReportCase{"CatMovesUp",
                                                    {"M..", "...", "..C"},
                                                    3,
                                                    3,
                                                    actUp,
                                                    Report(moveDone, cellCat, true, false, 3, 3, 3, 2)},
                                         ReportCase{"WallBlocks",
                                                    {"M#.", "...", "..C"},
                                                    1,
                                                    1,
                                                    actRight,
                                                    Report(moveBlocked, cellMouse, false, false, 1, 1, 0, 0)},
                                         ReportCase{"StopChangesNothing",
                                                    {"M..", "...", "..C"},
                                                    1,
                                                    1,
                                                    actStop,
                                                    Report(moveDone, cellMouse, false, false, 1, 1, 0, 0)},
                                         ReportCase{"CatOntoMouseIsCaught",
                                                    {"MC.", "...", "..."},
                                                    2,
                                                    1,
                                                    actLeft,
                                                    Report(moveCaught, cellCat, true, false, 2, 1, 1, 1)},
                                         ReportCase{"CaughtMarksACellOfTheBoard",
                                                    {"M..", "...", "..C"},
                                                    3,
                                                    3,
                                                    actCaught,
                                                    Report(moveDone, cellCat, false, true, 3, 3, 0, 0)},
                                         ReportCase{"NoMarkOffTheBoard",
                                                    {"M..", "...", "..C"},
                                                    4,
                                                    3,
                                                    actCaught,
                                                    Report(moveDone, cellEmpty, false, false, 4, 3, 0, 0)}),
                         NameOfCase{});

} // namespace
