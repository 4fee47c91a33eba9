// SPDX-License-Identifier: GPL-3.0-or-later
// Build/World: the lesson world's settings typed, refused or cancelled.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "AsciiMaze.h"
#include "CaseNames.h"
#include "RecordingCanvas.h"
#include "ScriptedUi.h"
#include "commands/WorldSettings.h"
#include "model/Errors.h"
#include "model/World.h"

namespace {

// Checks the three ways the lesson settings of a world are set: typed answer by answer, parsed
// from a wind text, or handed over as a whole set. Tests start from a small board of four columns
// and two rows with the maze marked ready, except the parser's, which needs only a lesson, and the
// one for a world without a maze. Scripted answers go in through the fake user interface, and
// results are read back from the lesson, the recorded prompts and the canvas calls. Refused or
// cancelled input must leave the lesson as it was.
std::unique_ptr<World> Board()
{
    auto world = std::make_unique<World>();
    LoadAscii(*world, {"C...", "...M"});
    world->MazeReady = true;
    return world;
}

TEST(WorldSettings, TakesEveryAnswer)
{
    auto world = Board();
    ScriptedUi ui;
    // The answers are taken in prompt order: wind, slip, cliff reward, hole reward. The comma in
    // "0,5" is read as a decimal point, giving 0.5.
    for (const char* answer : {"0 1 2 0", "0,5", "-10", "-1"})
        ui.inputAnswers.push_back(answer);
    RecordingCanvas canvas;
    EditWorldSettings(*world, ui, canvas);
    EXPECT_EQ(world->Lesson.wind[2], 1);
    EXPECT_EQ(world->Lesson.wind[3], 2);
    EXPECT_EQ(world->Lesson.slip, 0.5);
    EXPECT_EQ(world->Lesson.cliffReward, -10);
    EXPECT_EQ(world->Lesson.holeReward, -1);
    // Stops the test here on a wrong count, since the next checks index into the calls.
    ASSERT_EQ(ui.inputCalls.size(), 4u);
    // Each prompt offers the value in force before the edit, here the untouched lesson's.
    EXPECT_EQ(ui.inputCalls[0].defaultText, "0 0 0 0");
    EXPECT_EQ(ui.inputCalls[2].defaultText, "-100");
}

struct BadCase {
    const char* name;
    std::vector<std::optional<std::string>> answers;
    bool throws;
};

// GoogleTest calls this to show a failing case by its name.
void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }

class WorldSettingsRefusalTest : public testing::TestWithParam<BadCase> {};

TEST_P(WorldSettingsRefusalTest, ChangesNothing)
{
    const BadCase c = GetParam();
    auto world = Board();
    // The typed winds that parse all start with 0, so this 1 exposes a partial write: had "0 1 0
    // 0" been stored before slip "1.5" was refused, wind[1] would be 0 and wind[2] would be 1.
    world->Lesson.wind[1] = 1;
    ScriptedUi ui;
    for (const auto& answer : c.answers)
        ui.inputAnswers.push_back(answer);
    RecordingCanvas canvas;
    if (c.throws)
        EXPECT_THROW(EditWorldSettings(*world, ui, canvas), MazoraError);
    else
        EditWorldSettings(*world, ui, canvas);
    EXPECT_EQ(world->Lesson.wind[1], 1);
    EXPECT_EQ(world->Lesson.wind[2], 0);
    EXPECT_EQ(world->Lesson.slip, 0);
    EXPECT_EQ(world->Lesson.cliffReward, -100);
}

INSTANTIATE_TEST_SUITE_P(Cases, WorldSettingsRefusalTest,
                         testing::Values(BadCase{"wind_of_three", {"0 3 0 0"}, true},
                                         BadCase{"too_few_winds", {"0 1"}, true},
                                         BadCase{"too_many_winds", {"0 1 0 0 0"}, true},
                                         BadCase{"wind_word", {"a b c d"}, true},
                                         BadCase{"slip_above_one", {"0 1 0 0", "1.5"}, true},
                                         BadCase{"slip_no_number", {"0 1 0 0", "much"}, true},
                                         BadCase{"cancel_at_the_cliff", {"0 1 0 0", "0.5", std::nullopt}, false},
                                         BadCase{"cancel_at_the_wind", {std::nullopt}, false}),
                         NameOfCase{});

} // namespace

namespace {

struct WindText {
    const char* name;
    const char* text;
    bool reads;
    // Counted from 0, so column x is at index x - 1.
    std::vector<int> wind; // columns 1..4 when it reads
};

void PrintTo(const WindText& c, std::ostream* os) { *os << c.name; }

class WindDigitsTest : public testing::TestWithParam<WindText> {};

TEST_P(WindDigitsTest, ReadsOneDigitPerColumnOrNothing)
{
    const WindText c = GetParam();
    LessonWorld lesson;
    lesson.wind[1] = 2;
    lesson.wind[5] = 1; // beyond the board's four columns: kept
    const LessonWorld before = lesson;
    // An empty result means the text was read; otherwise it holds the message for the user.
    const std::optional<std::string> wrong = ReadWindDigits(c.text, 4, lesson);
    if (!c.reads) {
        ASSERT_TRUE(wrong.has_value());
        EXPECT_EQ(*wrong,
                  std::string("The wind is 4 digits, one per column, each 0, 1 or 2: '") + c.text + "' is not.");
        EXPECT_TRUE(lesson == before);
        return;
    }
    // The message is dereferenced only when the check fails, so an empty optional is not read on
    // success.
    EXPECT_FALSE(wrong.has_value()) << *wrong;
    for (int x = 1; x <= 4; ++x)
        EXPECT_EQ(lesson.wind[std::size_t(x)], c.wind[std::size_t(x - 1)]) << "column " << x;
    EXPECT_EQ(lesson.wind[5], 1);
    std::string digits;
    for (const int w : c.wind)
        digits += char('0' + w);
    // Writing back gives bare digits whatever blanks were typed: " 0 1 2 0 " returns as "0120".
    EXPECT_EQ(WindDigits(lesson, 4), digits);
}

// "012" and "01200" fail on their count alone, while "0130", "-120" and "0a20" have four
// characters and fail on one of them.
INSTANTIATE_TEST_SUITE_P(Cases, WindDigitsTest,
                         testing::Values(WindText{"digits", "0120", true, {0, 1, 2, 0}},
                                         WindText{"blanks_between", " 0 1 2 0 ", true, {0, 1, 2, 0}},
                                         WindText{"tab", "01\t21", true, {0, 1, 2, 1}},
                                         WindText{"too_few", "012", false, {}},
                                         WindText{"too_many", "01200", false, {}}, WindText{"three", "0130", false, {}},
                                         WindText{"sign", "-120", false, {}}, WindText{"letter", "0a20", false, {}},
                                         WindText{"empty", "", false, {}}),
                         NameOfCase{});

// A whole set handed to the board of four columns, as the World tab does.
class WorldSetTest : public testing::Test {
protected:
    std::unique_ptr<World> world = Board();
    ScriptedUi ui;
    RecordingCanvas canvas;
    // Copies from world, so it must stay declared after it: members are initialised in declaration
    // order.
    LessonWorld edited = world->Lesson;
};

TEST_F(WorldSetTest, PutsAWholeSetInPlaceAndRedraws)
{
    edited.wind[3] = 2;
    edited.slip = 0.25;
    SetWorldSettings(*world, edited, ui, canvas);
    EXPECT_TRUE(world->Lesson == edited);
    // The board is drawn again with the wind's marks in their colour.
    bool windDrawn = false;
    for (const std::string& call : canvas.calls)
        windDrawn = windDrawn || call.find(RecordingCanvas::ColorText(clWind)) != std::string::npos;
    EXPECT_TRUE(windDrawn);
}

TEST_F(WorldSetTest, RefusesASetOutOfRange)
{
    edited.wind[2] = 3;
    EXPECT_THROW(SetWorldSettings(*world, edited, ui, canvas), ERefused);
    // Back in range, so that the second refusal can come only from the slip.
    edited.wind[2] = 0;
    edited.slip = 1.5;
    EXPECT_THROW(SetWorldSettings(*world, edited, ui, canvas), ERefused);
    EXPECT_TRUE(world->Lesson == LessonWorld{});
}

TEST(WorldSettings, SetWithoutAMazeSaysSo)
{
    // Not made by Board(), so no maze is ready: the call reports through the status text instead
    // of throwing, and the slip stays 0.
    World world;
    ScriptedUi ui;
    RecordingCanvas canvas;
    LessonWorld edited;
    edited.slip = 0.5;
    SetWorldSettings(world, edited, ui, canvas);
    EXPECT_EQ(world.Lesson.slip, 0);
    EXPECT_EQ(ui.status, "Select New in menu File");
}

} // namespace
