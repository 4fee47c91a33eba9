// SPDX-License-Identifier: GPL-3.0-or-later
// Many chase ticks over random lesson worlds (walls, cliffs, holes, reward
// cells, wind, a slippery floor, any of the robots' options), started again
// after each hole and capture: no lesson cell is ever lost or moved (the one
// under the cat counts), no value changes, the cat stays one cat on its cell,
// the board keeps the picture of a full redraw, and a lesson file saved at
// any tick holds the same world.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <random>
#include <string>

#include "AsciiMaze.h"
#include "RecordingCanvas.h"
#include "RobotCells.h"
#include "ScriptedUi.h"
#include "commands/BoardCommands.h"
#include "commands/Chase.h"
#include "learn/LessonFile.h"
#include "model/RandomSource.h"
#include "model/StateNumbering.h"
#include "model/World.h"

namespace {

constexpr int kXs = 10, kYs = 8, kCs = 12;

// The board's cells by kind, the one beneath the cat counted where it lies.
struct Census {
    std::array<int, LastCellCode + 1> count{};
    std::array<std::array<std::uint8_t, kYs + 1>, kXs + 1> kind{};
    friend bool operator==(const Census&, const Census&) = default;
};

Census LessonCensus(const World& w)
{
    Census c;
    for (int x = 1; x <= kXs; ++x)
        for (int y = 1; y <= kYs; ++y) {
            const std::uint8_t beneath = KindBeneathCat(w, x, y);
            const std::uint8_t code = CodeAt(w, x, y);
            const std::uint8_t lesson = beneath != cellEmpty ? beneath : IsLessonKind(code) ? code : cellEmpty;
            c.kind[std::size_t(x)][std::size_t(y)] = lesson;
            ++c.count[lesson];
        }
    return c;
}

int CatsOnTheBoard(const World& w)
{
    int cats = 0;
    for (int x = 1; x <= kXs; ++x)
        for (int y = 1; y <= kYs; ++y)
            cats += CodeAt(w, x, y) == cellCat;
    return cats;
}

// A bordered board with random inner cells, the cat and the mouse on two
// empty ones, random wind and slip, random tables.
void RandomLessonWorld(World& w, std::mt19937& g)
{
    std::vector<std::string> rows(kYs, std::string(kXs, '#'));
    std::uniform_int_distribution<int> pick(0, 99);
    for (int y = 1; y < kYs - 1; ++y)
        for (int x = 1; x < kXs - 1; ++x) {
            const int p = pick(g);
            rows[std::size_t(y)][std::size_t(x)] = p < 8 ? '#' : p < 16 ? '4' : p < 21 ? '5' : p < 31 ? '6' : '.';
        }
    rows[2][2] = 'C';
    rows[std::size_t(kYs - 3)][std::size_t(kXs - 3)] = 'M';
    LoadAscii(w, rows, kCs);
    for (int x = 1; x <= kXs; ++x) {
        w.Lesson.wind[std::size_t(x)] = std::uint8_t(pick(g) % 3);
        for (int y = 1; y <= kYs; ++y)
            w.Lesson.rewardValue[std::size_t(x)][std::size_t(y)] = pick(g) - 50;
    }
    w.Lesson.slip = pick(g) < 50 ? 0.0 : 0.4;
    std::uniform_real_distribution<double> weight(-1.0, 1.0);
    for (int s = 0; s < TableRowCount; ++s)
        for (int a = 0; a < ActionCount; ++a)
            w.Tables.CatTable[s][a] = weight(g);
}

// After a capture, as the user does: the mouse on some empty cell.
void PlaceTheMouseAgain(World& w, std::mt19937& g)
{
    for (;;) {
        const int x = 2 + int(g() % (kXs - 2)), y = 2 + int(g() % (kYs - 2));
        if (CodeAt(w, x, y) == cellEmpty) {
            PutCode(w, x, y, cellMouse);
            return;
        }
    }
}

class ChaseLessonWorldSoak : public testing::TestWithParam<int> {};

TEST_P(ChaseLessonWorldSoak, KeepsTheWorldWhole)
{
    std::mt19937 g{std::uint32_t(GetParam())};
    auto w = std::make_unique<World>();
    RandomLessonWorld(*w, g);
    const auto values = w->Lesson.rewardValue;
    const Census start = LessonCensus(*w);
    TestImage image(kXs * kCs + 1, kYs * kCs + 1);
    ScriptedUi ui;
    Xoshiro256 random(std::uint64_t(GetParam()), [] { return std::uint64_t(0); });
    PlainChaseTimer timer;
    StartChase(*w, "10000", timer, image.canvas());

    for (int tick = 0; tick < 3000; ++tick) {
        ChaseOptions options;
        options.SmartMouse = g() % 2 == 0;
        options.SmartCat = g() % 3 != 0;
        options.GreedCat = g() % 2 == 0;
        ChaseTick(*w, options, ui, random, timer, image.canvas());
        ASSERT_EQ(LessonCensus(*w), start) << "after tick " << tick;
        ASSERT_EQ(w->Lesson.rewardValue, values) << "after tick " << tick;
        ASSERT_EQ(CatsOnTheBoard(*w), 1) << "after tick " << tick;
        ASSERT_EQ(CodeAt(*w, w->Robots.CatX, w->Robots.CatY), cellCat) << "after tick " << tick;
        TestImage redrawn(kXs * kCs + 1, kYs * kCs + 1);
        DrawBoard(*w, redrawn.canvas());
        ASSERT_TRUE(image == redrawn) << "after tick " << tick;
        if (tick % 97 == 0) {
            const Lesson saved = DecodeLesson(EncodeLesson(*w, false));
            auto back = std::make_unique<World>();
            TakeLesson(*back, saved);
            ASSERT_EQ(LessonCensus(*back), start) << "saved after tick " << tick;
        }
        if (!timer.Enabled()) {
            if (!FindRobot(*w, Robot::Mouse))
                PlaceTheMouseAgain(*w, g); // the cat's code took the mouse's cell
            StartChase(*w, "10000", timer, image.canvas());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, ChaseLessonWorldSoak, testing::Range(1, 13));

} // namespace
