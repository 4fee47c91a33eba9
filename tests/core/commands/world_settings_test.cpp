// Build/World: the lesson world's settings typed, refused or cancelled.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "AsciiMaze.h"
#include "RecordingCanvas.h"
#include "ScriptedUi.h"
#include "commands/WorldSettings.h"
#include "model/Errors.h"
#include "model/World.h"

namespace {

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
    for (const char* answer : {"0 1 2 0", "0,5", "-10", "-1"})
        ui.inputAnswers.push_back(answer);
    RecordingCanvas canvas;
    EditWorldSettings(*world, ui, canvas);
    EXPECT_EQ(world->Lesson.wind[2], 1);
    EXPECT_EQ(world->Lesson.wind[3], 2);
    EXPECT_EQ(world->Lesson.slip, 0.5);
    EXPECT_EQ(world->Lesson.cliffReward, -10);
    EXPECT_EQ(world->Lesson.holeReward, -1);
    ASSERT_EQ(ui.inputCalls.size(), 4u);
    EXPECT_EQ(ui.inputCalls[0].defaultText, "0 0 0 0");
    EXPECT_EQ(ui.inputCalls[2].defaultText, "-100");
}

struct BadCase {
    const char* name;
    std::vector<std::optional<std::string>> answers;
    bool throws;
};

void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }

class WorldSettingsRefusalTest : public testing::TestWithParam<BadCase> {};

TEST_P(WorldSettingsRefusalTest, ChangesNothing)
{
    const BadCase c = GetParam();
    auto world = Board();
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

INSTANTIATE_TEST_SUITE_P(
    Cases, WorldSettingsRefusalTest,
    testing::Values(BadCase{"wind_of_three", {"0 3 0 0"}, true}, BadCase{"too_few_winds", {"0 1"}, true},
                    BadCase{"too_many_winds", {"0 1 0 0 0"}, true}, BadCase{"wind_word", {"a b c d"}, true},
                    BadCase{"slip_above_one", {"0 1 0 0", "1.5"}, true},
                    BadCase{"slip_no_number", {"0 1 0 0", "much"}, true},
                    BadCase{"cancel_at_the_cliff", {"0 1 0 0", "0.5", std::nullopt}, false},
                    BadCase{"cancel_at_the_wind", {std::nullopt}, false}),
    [](const testing::TestParamInfo<BadCase>& info) { return std::string(info.param.name); });

} // namespace
