// SPDX-License-Identifier: GPL-3.0-or-later
// The questions of File/Export image...: the cell size offered and checked,
// the picture's kind by the name's ending, Cancel anywhere, and the
// refusals, which come before anything is drawn or written.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "AsciiMaze.h"
#include "CaseNames.h"
#include "ScriptedUi.h"
#include "commands/PictureExport.h"
#include "model/Errors.h"
#include "model/World.h"

namespace {

// One row of the table: the two scripted answers and what must come of them. cellSize and svg are
// read only when both answers are given and the row is not refused, so the other rows carry 0 and
// false as fillers.
struct PictureCase {
    const char* name;
    std::optional<std::string> size; // nullopt: Cancel
    std::optional<std::string> path; // nullopt: Cancel
    bool refused;
    int cellSize;
    bool svg;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// PictureCase.
void PrintTo(const PictureCase& c, std::ostream* os) { *os << c.name; }

class AskForPictureTest : public testing::TestWithParam<PictureCase> {};

TEST_P(AskForPictureTest, AsksChecksAndTells)
{
    const PictureCase& c = GetParam();
    auto w = std::make_unique<World>();
    LoadAscii(*w, {"####", "#CM#", "####"}, 17);
    ScriptedUi ui;
    // Both answers are queued in each case. A row that tests one answer gives a good value for the
    // other, so a refusal can have one cause only.
    ui.inputAnswers.push_back(c.size);
    ui.writeFileAnswers.push_back(c.path);
    if (c.refused) {
        EXPECT_THROW(AskForPicture(*w, ui), ERefused);
        return;
    }
    const std::optional<PictureRequest> request = AskForPicture(*w, ui);
    ASSERT_EQ(ui.inputCalls.size(), 1u);
    // The default is the cell size the maze was loaded with, 17, and not a fixed number.
    EXPECT_EQ(ui.inputCalls[0].defaultText, "17");
    // Cancel at either question gives an empty request and no exception.
    if (!c.size || !c.path) {
        EXPECT_FALSE(request);
        return;
    }
    ASSERT_TRUE(request);
    EXPECT_EQ(request->cellSize, c.cellSize);
    EXPECT_EQ(request->svg, c.svg);
    EXPECT_EQ(request->path, *c.path);
}

// The bounds are tested from both sides: 1 and 255 pass, 0 and 256 are refused. Spaces around a
// number are dropped, so " 5 " gives 5, and "png" is refused because the ending needs its dot.
INSTANTIATE_TEST_SUITE_P(Answers, AskForPictureTest,
                         testing::Values(PictureCase{"OwnSizePng", "17", "b.png", false, 17, false},
                                         PictureCase{"ChosenSizeSvg", " 5 ", "b.svg", false, 5, true},
                                         PictureCase{"EndingInCapitals", "255", "B.SVG", false, 255, true},
                                         PictureCase{"SmallestCells", "1", "b.Png", false, 1, false},
                                         PictureCase{"CancelledSize", std::nullopt, "b.png", false, 0, false},
                                         PictureCase{"CancelledName", "17", std::nullopt, false, 0, false},
                                         PictureCase{"SizeZero", "0", "b.png", true, 0, false},
                                         PictureCase{"SizeTooLarge", "256", "b.png", true, 0, false},
                                         PictureCase{"SizeNotANumber", "big", "b.png", true, 0, false},
                                         PictureCase{"SizeNegative", "-3", "b.png", true, 0, false},
                                         PictureCase{"OtherEnding", "17", "b.bmp", true, 0, false},
                                         PictureCase{"EndingOnly", "17", "png", true, 0, false}),
                         NameOfCase{});

TEST(AskForPicture, WithoutAMazeAsksNothing)
{
    auto w = std::make_unique<World>();
    ScriptedUi ui;
    EXPECT_THROW(AskForPicture(*w, ui), ERefused);
    // No event at all shows that the refusal comes before the first question.
    EXPECT_TRUE(ui.events.empty());
}

} // namespace
