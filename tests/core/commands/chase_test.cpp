// SPDX-License-Identifier: GPL-3.0-or-later
// Start, Stop and the chase tick, with scripted chance and a recorded canvas.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "AsciiMaze.h"
#include "CaseNames.h"
#include "MoveCalls.h"
#include "RecordingCanvas.h"
#include "RobotCells.h"
#include "ScriptedRandom.h"
#include "ScriptedUi.h"
#include "commands/BoardCommands.h"
#include "commands/Chase.h"
#include "model/Errors.h"
#include "model/RandomSource.h"
#include "model/StateNumbering.h"
#include "model/World.h"

namespace {

using Log = std::vector<std::string>;

// Canvas calls, timer changes and messages in one log, so their order shows.
class LoggingCanvas final : public RecordingCanvas {
public:
    explicit LoggingCanvas(Log& log) : log_(log) {}
    void Rectangle(int x1, int y1, int x2, int y2) override
    {
        RecordingCanvas::Rectangle(x1, y1, x2, y2);
        log_.push_back(calls.back());
    }
    void MoveTo(int x, int y) override
    {
        RecordingCanvas::MoveTo(x, y);
        log_.push_back(calls.back());
    }
    void LineTo(int x, int y) override
    {
        RecordingCanvas::LineTo(x, y);
        log_.push_back(calls.back());
    }

private:
    Log& log_;
};

class LoggingTimer final : public ChaseTimer {
public:
    explicit LoggingTimer(Log& log) : log_(log) {}
    void SetInterval(std::uint32_t ms) override
    {
        interval_ = ms;
        log_.push_back("interval " + std::to_string(ms));
    }
    std::uint32_t Interval() const override { return interval_; }
    void SetEnabled(bool on) override
    {
        enabled_ = on;
        log_.push_back(on ? "timer on" : "timer off");
    }
    bool Enabled() const override { return enabled_; }

    std::uint32_t interval_ = 100;
    bool enabled_ = false;

private:
    Log& log_;
};

// The interior of cell (x, y) at CellSize 20, as the move step paints it.
std::string Cell(int x, int y, const char* brush)
{
    return Rect((x - 1) * 20 + 1, (y - 1) * 20 + 1, x * 20, y * 20, brush);
}

// The calls of a full redraw of the board in 'picture'.
Log RedrawOf(const std::vector<std::string>& picture)
{
    auto w = std::make_unique<World>();
    LoadAscii(*w, picture);
    RecordingCanvas canvas;
    DrawBoard(*w, canvas);
    return canvas.calls;
}

Log Concat(std::initializer_list<Log> parts)
{
    Log all;
    for (const Log& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

class ChaseTest : public testing::Test {
protected:
    ChaseTest()
    {
        ui.duringModal = [this] { log.push_back("message " + ui.messages.back()); };
    }

    void Tick() { ChaseTick(*w, options, ui, random, timer, canvas); }

    std::unique_ptr<World> w = std::make_unique<World>();
    Log log;
    ScriptedUi ui;
    ScriptedRandom random;
    LoggingCanvas canvas{log};
    LoggingTimer timer{log};
    ChaseOptions options; // as the window starts: "Smart mouse" ticked, the cat at random
};

// --- The distance text ---

struct DistanceCase {
    const char* name;
    int mouseX, mouseY, catX, catY;
    char separator;
    const char* text;
};

void PrintTo(const DistanceCase& c, std::ostream* os) { *os << c.name; }

class DistanceTest : public ChaseTest, public testing::WithParamInterface<DistanceCase> {};

// "Distance=" and FloatToStr: up to 15 significant digits, no trailing zeros,
// the user's decimal separator.
TEST_P(DistanceTest, ShowsTheDistanceBeforeAnyMove)
{
    const DistanceCase& c = GetParam();
    LoadAscii(*w, {"..........", "..........", "..........", "..........", "..........", "..........", "..........",
                   "..........", "..........", ".........."});
    PutCode(*w, c.mouseX, c.mouseY, cellMouse);
    PutCode(*w, c.catX, c.catY, cellCat);
    w->Robots.MouseX = c.mouseX;
    w->Robots.MouseY = c.mouseY;
    w->Robots.CatX = c.catX;
    w->Robots.CatY = c.catY;
    options.SmartCat = true;
    options.GreedCat = true; // a row of zeros: the cat stops, nothing is drawn
    ui.decimalSeparator = c.separator;

    Tick();
    EXPECT_EQ(ui.statusHistory, std::vector<std::string>{c.text});
}

INSTANTIATE_TEST_SUITE_P(Texts, DistanceTest,
                         testing::Values(DistanceCase{"Whole", 3, 4, 6, 8, '.', "Distance=5"},
                                         DistanceCase{"Root2", 4, 4, 5, 5, '.', "Distance=1.4142135623731"},
                                         DistanceCase{"Comma", 4, 4, 5, 5, ',', "Distance=1,4142135623731"},
                                         DistanceCase{"Across", 1, 1, 10, 10, '.', "Distance=12.7279220613579"}),
                         NameOfCase{});

// --- Captures ---

const std::vector<std::string> kCatRoom = {"#######", "#.....#", "#..C..#", "#.....#", "#######"};

// Found at the start of a tick: red mark, Stop (redraw, timer off), the
// message, a redraw, and the rest of the tick still runs: with "Smart mouse"
// ticked the second test finds the capture again, then the cat walks on.
TEST_F(ChaseTest, CaptureAtTheStartOfATickStopsShowsTheMessageAndTheTickGoesOn)
{
    LoadAscii(*w, kCatRoom);
    w->Robots.MouseX = w->Robots.CatX; // the cat stepped onto the mouse last tick
    w->Robots.MouseY = w->Robots.CatY;
    w->Chase.CatMoveResult = moveCaught;
    w->Chase.CatDir = actRight;
    timer.enabled_ = true;
    random.reals = {0.5};

    Tick();

    const Log redraw = RedrawOf(kCatRoom);
    EXPECT_EQ(log, Concat({{Cell(4, 3, kRed)},
                           redraw,
                           {"timer off", "message Mouse is Dead"},
                           redraw,
                           {Cell(4, 3, kRed)},
                           redraw,
                           {"timer off", Cell(5, 3, kBlue), Cell(4, 3, kWhite)}}));
    EXPECT_EQ(ui.statusHistory, std::vector<std::string>{"Distance=0"});
    EXPECT_EQ(ui.messages, std::vector<std::string>{"Mouse is Dead"});
    EXPECT_FALSE(timer.Enabled());
    EXPECT_EQ(w->Robots.CatX, 5);
    EXPECT_EQ(w->Robots.MouseX, 4);
    EXPECT_EQ(w->Chase.CatMoveResult, moveDone);
    EXPECT_EQ(random.draws, (std::vector<std::string>{"R", "u"}));
}

// After a capture found at the start, the mouse's cell holds the cat's code:
// the mouse is nowhere on the board and does not move, so the cat moves only
// on its own turn.
TEST_F(ChaseTest, AfterACaptureTheMouseWhoseCodeIsGoneDoesNotMove)
{
    LoadAscii(*w, kCatRoom);
    w->Robots.MouseX = w->Robots.CatX;
    w->Robots.MouseY = w->Robots.CatY;
    w->Chase.MouseDir = actDown;
    w->Chase.CatDir = actRight;
    options.SmartMouse = false;
    random.reals = {0.5};

    Tick();

    EXPECT_EQ(ui.messages, std::vector<std::string>{"Mouse is Dead"});
    EXPECT_EQ(AsciiOf(*w), (std::vector<std::string>{"#######", "#.....#", "#...C.#", "#.....#", "#######"}));
    EXPECT_EQ(w->Robots.MouseX, 4);
    EXPECT_EQ(w->Robots.MouseY, 3);
    EXPECT_EQ(w->Robots.CatX, 5);
    EXPECT_EQ(w->Robots.CatY, 3);
    EXPECT_EQ(random.draws, (std::vector<std::string>{"R", "u"}));
}

// The mouse stepping onto the cat is caught as the cat's step onto it is:
// red mark, Stop, "Mouse is Dead", a redraw; it does not enter the cat's
// cell, both robots stay on the board, and the cat does not move after it.
TEST_F(ChaseTest, TheMouseSteppingOntoTheCatIsCaught)
{
    const std::vector<std::string> picture = {"#####", "#MC.#", "#####"};
    LoadAscii(*w, picture);
    w->Chase.MouseDir = actRight;
    w->Chase.CatDir = actRight;
    options.SmartMouse = false;
    timer.enabled_ = true;
    random.reals = {0.5, 0.5};

    Tick();

    const Log redraw = RedrawOf(picture);
    EXPECT_EQ(log, Concat({{Cell(3, 2, kRed)}, redraw, {"timer off", "message Mouse is Dead"}, redraw}));
    EXPECT_EQ(ui.messages, std::vector<std::string>{"Mouse is Dead"});
    EXPECT_FALSE(timer.Enabled());
    EXPECT_EQ(AsciiOf(*w), picture);
    EXPECT_EQ(w->Robots.MouseX, 2);
    EXPECT_EQ(w->Robots.CatX, 3);
    EXPECT_EQ(w->Chase.MouseMoveResult, moveCaught);
    EXPECT_EQ(w->Chase.CatMoveResult, moveDone);
    EXPECT_EQ(random.draws, (std::vector<std::string>{"R", "u"}));
}

struct ClearedCase {
    const char* name;
    bool smartMouse;
    std::vector<std::string> before; // the maze at Start
    std::vector<std::string> edited; // the maze after the user's clicks
    std::vector<std::string> after;  // the maze after one tick
};

void PrintTo(const ClearedCase& c, std::ostream* os) { *os << c.name; }

class ClearedRobotTest : public ChaseTest, public testing::WithParamInterface<ClearedCase> {};

// A robot's cell cleared during the chase: that robot does not move and its
// old position moves no other code; placed again anywhere, it moves from there.
TEST_P(ClearedRobotTest, ARobotMovesOnlyFromACellHoldingItsCode)
{
    const ClearedCase& c = GetParam();
    LoadAscii(*w, c.before);
    StartChase(*w, "50", timer, canvas);
    auto edited = std::make_unique<World>();
    LoadAscii(*edited, c.edited);
    std::memcpy(w->Maze.Cells, edited->Maze.Cells, sizeof w->Maze.Cells);
    w->RobotCells = edited->RobotCells;
    options.SmartMouse = c.smartMouse;
    w->Chase.MouseDir = w->Chase.CatDir = actRight;
    random.reals = {0.5, 0.5};

    Tick();

    EXPECT_EQ(AsciiOf(*w), c.after);
    EXPECT_TRUE(ui.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ClearedRobotTest,
    testing::Values(
        // The cat's old position would have moved the empty code onto the mouse.
        ClearedCase{"CatClearedBesideTheMouse", true, {"#CM.#"}, {"#.M.#"}, {"#.M.#"}},
        ClearedCase{"MouseClearedBesideTheCat", false, {"#MC..#"}, {"#.C..#"}, {"#..C.#"}},
        ClearedCase{"CatPlacedAgainElsewhere", true, {"#C...M#"}, {"#..C.M#"}, {"#...CM#"}},
        ClearedCase{"MousePlacedAgainElsewhere", false, {"#M..#", "#..C#"}, {"#...#", "#M.C#"}, {"#...#", "#.MC#"}}),
    NameOfCase{});

// A tick without a capture paints the two cells of the move and nothing else.
TEST_F(ChaseTest, AQuietTickRepaintsOnlyTheTwoCellsOfTheMove)
{
    LoadAscii(*w, kCatRoom);
    TestImage image(200, 120);
    DrawBoard(*w, image.canvas());
    image.canvas().TakeDamage();
    w->Chase.CatDir = actRight;
    random.reals = {0.5};

    ChaseTick(*w, options, ui, random, timer, image.canvas());

    const PixelRect damage = image.canvas().TakeDamage();
    EXPECT_EQ(damage.Left, 61);
    EXPECT_EQ(damage.Top, 41);
    EXPECT_EQ(damage.Right, 100);
    EXPECT_EQ(damage.Bottom, 60);
    EXPECT_EQ(image.At(82, 42), clBlue);
    EXPECT_EQ(image.At(62, 42), clWhite);
}

// --- The random walk ---

struct WalkCase {
    const char* name;
    std::uint8_t lastResult, dirBefore;
    std::vector<double> reals;
    std::vector<std::int32_t> integers;
    std::vector<std::string> draws;
    std::uint8_t dirAfter;
};

void PrintTo(const WalkCase& c, std::ostream* os) { *os << c.name; }

class RandomWalkTest : public ChaseTest, public testing::WithParamInterface<WalkCase> {};

// Blocked: a new direction without a real drawn. Otherwise a real, and a new
// direction only above 0.8.
TEST_P(RandomWalkTest, DrawsInTheOrderTheRuleNamesAndMovesThatWay)
{
    const WalkCase& c = GetParam();
    LoadAscii(*w, {"#####", "#M..#", "#.C.#", "#...#", "#####"});
    w->Chase.CatMoveResult = c.lastResult;
    w->Chase.CatDir = c.dirBefore;
    random.reals.assign(c.reals.begin(), c.reals.end());
    random.integers.assign(c.integers.begin(), c.integers.end());

    Tick();

    EXPECT_EQ(random.draws, c.draws);
    EXPECT_EQ(w->Chase.CatDir, c.dirAfter);
    const int dx[] = {0, -1, 0, 1}, dy[] = {1, 0, -1, 0};
    EXPECT_EQ(w->Robots.CatX, 3 + dx[c.dirAfter]);
    EXPECT_EQ(w->Robots.CatY, 3 + dy[c.dirAfter]);
}

INSTANTIATE_TEST_SUITE_P(
    Rule, RandomWalkTest,
    testing::Values(WalkCase{"BlockedDrawsADirectionWithoutAReal", moveBlocked, actUp, {}, {3}, {"R", "i4"}, actRight},
                    WalkCase{"BlockedMayDrawTheSameDirection", moveBlocked, actLeft, {}, {1}, {"R", "i4"}, actLeft},
                    WalkCase{"DoneKeepsItsWayBelow08", moveDone, actDown, {0.5}, {}, {"R", "u"}, actDown},
                    WalkCase{"DoneKeepsItsWayAt08", moveDone, actUp, {0.8}, {}, {"R", "u"}, actUp},
                    WalkCase{"DoneTurnsAbove08", moveDone, actUp, {0.81}, {0}, {"R", "u", "i4"}, actDown},
                    WalkCase{"CaughtKeepsItsWay", moveCaught, actLeft, {0.3}, {}, {"R", "u"}, actLeft},
                    WalkCase{"CaughtTurnsAbove08", moveCaught, actLeft, {0.9}, {3}, {"R", "u", "i4"}, actRight}),
    NameOfCase{});

// The mouse walks first, by its own status; then the cat by its own.
TEST_F(ChaseTest, TheMouseDrawsBeforeTheCatEachByItsOwnStatus)
{
    LoadAscii(*w, {"#######", "#.M...#", "#...C.#", "#######"});
    options.SmartMouse = false;
    w->Chase.MouseMoveResult = moveBlocked;
    w->Chase.MouseDir = actUp;
    w->Chase.CatMoveResult = moveDone;
    w->Chase.CatDir = actRight;
    random.integers = {actLeft};
    random.reals = {0.1};

    Tick();

    EXPECT_EQ(random.draws, (std::vector<std::string>{"R", "i4", "u"}));
    EXPECT_EQ(AsciiOf(*w), (std::vector<std::string>{"#######", "#M....#", "#....C#", "#######"}));
    EXPECT_EQ(w->Chase.MouseMoveResult, moveDone);
}

// A cat walled in on all sides reseeds at every tick from a clock that does
// not move (a burst within one clock unit): it must not push the same wall
// tick after tick.
TEST_F(ChaseTest, ABurstOfTicksWithinOneClockUnitStillDrawsDifferentDirections)
{
    LoadAscii(*w, {"#####", "#M#.#", "##C##", "#.#.#", "#####"});
    Xoshiro256 clockSeeded(7, [] { return std::uint64_t(1234567); });
    std::set<int> directions;
    for (int i = 0; i < 32; ++i) {
        ChaseTick(*w, options, ui, clockSeeded, timer, canvas);
        EXPECT_EQ(w->Chase.CatMoveResult, moveBlocked);
        directions.insert(w->Chase.CatDir);
    }
    EXPECT_GE(directions.size(), 2u);
}

// The generator itself: each reseed with an unchanged clock reading still
// leaves new numbers.
TEST(RandomizeBurst, EqualClockReadingsNeverReplayASequence)
{
    Xoshiro256 random(99, [] { return std::uint64_t(42); });
    std::set<double> reals;
    std::set<int> directions;
    for (int i = 0; i < 64; ++i) {
        random.Randomize();
        reals.insert(random.Random());
        random.Randomize();
        directions.insert(random.Random(4));
    }
    EXPECT_EQ(reals.size(), 64u);
    EXPECT_GE(directions.size(), 2u);
}

// --- The smart cat ---

struct SmartCase {
    const char* name;
    bool greed;
    std::array<double, 5> row;
    std::vector<double> reals;
    std::vector<std::string> draws;
    int catX, catY;
};

void PrintTo(const SmartCase& c, std::ostream* os) { *os << c.name; }

class SmartCatTest : public ChaseTest, public testing::WithParamInterface<SmartCase> {};

// Row StateOf(CatX, CatY): greedy with "Greed cat", otherwise weighted with
// one real; a row that sums below zero matches no weighted comparison and
// goes the greedy way.
TEST_P(SmartCatTest, FollowsItsRowOfCatTable)
{
    const SmartCase& c = GetParam();
    LoadAscii(*w, {"#####", "#M..#", "#.C.#", "#...#", "#####"});
    options.SmartCat = true;
    options.GreedCat = c.greed;
    const int s = 3 + (3 - 1) * 5;
    for (int a = 0; a < 5; ++a)
        w->Tables.CatTable[s][a] = c.row[a];
    w->Tables.CatTable[s][5] = 1e300; // never read
    random.reals.assign(c.reals.begin(), c.reals.end());

    Tick();

    EXPECT_EQ(random.draws, c.draws);
    EXPECT_EQ(w->Robots.CatX, c.catX);
    EXPECT_EQ(w->Robots.CatY, c.catY);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, SmartCatTest,
    testing::Values(SmartCase{"GreedyDrawsNothing", true, {0.1, 0.2, 0.3, 0.9, 0.1}, {}, {"R"}, 4, 3},
                    SmartCase{"GreedyTieWithStopStays", true, {0.5, 0.2, 0.3, 0.5, 0.5}, {}, {"R"}, 3, 3},
                    SmartCase{"WeightedDrawsOneReal", false, {0.1, 0.2, 0.3, 0.4, 0}, {0.5}, {"R", "u"}, 3, 2},
                    SmartCase{"WeightedAtU0TakesDown", false, {0, 1, 0, 0, 0}, {0.0}, {"R", "u"}, 3, 4},
                    SmartCase{"NegativeSumFallsBackToGreedy", false, {-2, 0.5, 0, 0, 0}, {0.5}, {"R", "u"}, 2, 3}),
    NameOfCase{});

// Off the board (its border opened) the cat's state has no row: the smart
// cat walks at random until it is back, then follows its table again.
TEST_F(ChaseTest, ASmartCatOffTheBoardWalksAtRandomUntilItIsBack)
{
    LoadAscii(*w, {"##.##", "#M..#", "#...#", "#...#", "#####"});
    PutCode(*w, 3, 0, cellCat); // on row 0, above the opened gap
    w->Robots.CatX = 3;
    w->Robots.CatY = 0;
    w->Chase.CatMoveResult = moveDone;
    w->Chase.CatDir = actUp;
    options.SmartCat = true;
    options.GreedCat = true;
    w->Tables.CatTable[3][actDown] = 1; // the gap's row: Down
    random.reals = {0.9};
    random.integers = {actDown};

    Tick();
    EXPECT_EQ(random.draws, (std::vector<std::string>{"R", "u", "i4"}));
    EXPECT_EQ(w->Robots.CatY, 1);
    EXPECT_EQ(w->Chase.CatDir, actDown);

    Tick(); // back on the board: greedy, nothing drawn
    EXPECT_EQ(random.draws, (std::vector<std::string>{"R", "u", "i4", "R"}));
    EXPECT_EQ(w->Robots.CatY, 2);
}

// Below the last row the numbering gives a state beyond the board's cells.
TEST_F(ChaseTest, ASmartCatBelowTheBoardHasNoRowEither)
{
    LoadAscii(*w, {"#####", "#M..#", "#...#", "##.##"});
    PutCode(*w, 3, 5, cellCat);
    w->Robots.CatX = 3;
    w->Robots.CatY = 5;
    w->Chase.CatMoveResult = moveBlocked;
    options.SmartCat = true;
    random.integers = {actUp};

    Tick();
    EXPECT_EQ(random.draws, (std::vector<std::string>{"R", "i4"}));
    EXPECT_EQ(w->Robots.CatY, 4);
}

// Beside the board the numbering names another cell: column 0 of row 3 reads
// as the last cell of row 2, and column XSize+1 as the first of the next row.
TEST_F(ChaseTest, ASmartCatBesideTheBoardDoesNotFollowAnotherCellsRow)
{
    for (const int catX : {0, 6}) {
        LoadAscii(*w, {"#####", "#M...", "....#", "#...#", "#####"});
        PutCode(*w, catX, catX == 0 ? 3 : 2, cellCat);
        w->Robots.CatX = catX;
        w->Robots.CatY = catX == 0 ? 3 : 2;
        w->Chase.CatMoveResult = moveBlocked;
        options.SmartCat = true;
        options.GreedCat = true;
        const int named = StateOf(w->Maze, catX, w->Robots.CatY);
        ASSERT_TRUE(IsBoardState(w->Maze, named));
        w->Tables.CatTable[named][actUp] = 1; // the other cell's row would say Up
        random.draws.clear();
        random.integers = {catX == 0 ? actRight : actLeft};

        Tick();
        EXPECT_EQ(random.draws, (std::vector<std::string>{"R", "i4"})) << catX;
        EXPECT_EQ(w->Robots.CatX, catX == 0 ? 1 : 5) << catX;
    }
}

// --- Start and Stop ---

const std::vector<std::string> kChaseRoom = {"#######", "#M....#", "#..C..#", "#.....#", "#######"};

struct SpeedCase {
    const char* text;
    std::uint32_t interval;
};

void PrintTo(const SpeedCase& c, std::ostream* os) { *os << "speed \"" << c.text << "\""; }

class StartTest : public ChaseTest, public testing::WithParamInterface<SpeedCase> {};

// 10000 / speed, halves to even; then the timer on, then the redraw.
TEST_P(StartTest, SetsTheIntervalStartsTheTimerAndRedraws)
{
    LoadAscii(*w, kChaseRoom);
    w->Robots.CatX = w->Robots.CatY = 0; // Start locates the robots again

    StartChase(*w, GetParam().text, timer, canvas);

    EXPECT_EQ(log, Concat({{"interval " + std::to_string(GetParam().interval), "timer on"}, RedrawOf(kChaseRoom)}));
    EXPECT_TRUE(timer.Enabled());
    EXPECT_EQ(w->Robots.CatX, 4);
    EXPECT_EQ(w->Robots.CatY, 3);
}

INSTANTIATE_TEST_SUITE_P(Speeds, StartTest,
                         testing::Values(SpeedCase{"1", 10000}, SpeedCase{"50", 200}, SpeedCase{"32", 312},
                                         SpeedCase{"7", 1429}, SpeedCase{"4000", 2}, SpeedCase{"10000", 1},
                                         SpeedCase{" 50 ", 200}, SpeedCase{"+9999", 1}));

struct IntervalCase {
    std::int32_t speed;
    std::uint32_t interval;
};

class IntervalTest : public testing::TestWithParam<IntervalCase> {};

// The interval's arithmetic over every speed: halves to even, taken as
// unsigned 32 bits (Start accepts only 1..10000 of these).
TEST_P(IntervalTest, IsTenThousandBySpeedRoundedHalfToEven)
{
    EXPECT_EQ(IntervalForSpeed(GetParam().speed), GetParam().interval);
}

INSTANTIATE_TEST_SUITE_P(Speeds, IntervalTest,
                         testing::Values(IntervalCase{1, 10000}, IntervalCase{32, 312}, IntervalCase{4000, 2},
                                         IntervalCase{20000, 0}, IntervalCase{30000, 0}, IntervalCase{2147483647, 0},
                                         IntervalCase{-1, 4294957296u}, IntervalCase{-3, 4294963963u},
                                         IntervalCase{-20000, 0}, IntervalCase{-2147483647 - 1, 0}));

struct BadSpeedCase {
    const char* name;
    const char* text;
    const char* message;
};

void PrintTo(const BadSpeedCase& c, std::ostream* os) { *os << c.name; }

class StartRefusesTest : public ChaseTest, public testing::WithParamInterface<BadSpeedCase> {};

// A bad speed fails after the robots were located; the timer keeps its
// interval and state and nothing is drawn.
TEST_P(StartRefusesTest, LocatesTheRobotsAndLeavesTheTimer)
{
    LoadAscii(*w, kChaseRoom);
    w->Robots.CatX = w->Robots.CatY = 0;
    timer.interval_ = 50;
    timer.enabled_ = true;

    try {
        StartChase(*w, GetParam().text, timer, canvas);
        FAIL() << "no error";
    } catch (const MazoraError& e) {
        EXPECT_EQ(std::string(e.what()), GetParam().message);
    }
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(timer.Interval(), 50u);
    EXPECT_TRUE(timer.Enabled());
    EXPECT_EQ(w->Robots.CatX, 4);
    EXPECT_EQ(w->Robots.CatY, 3);
}

const char* const kSpeedRange = "Movement speed must be between 1 and 10000";

INSTANTIATE_TEST_SUITE_P(
    Texts, StartRefusesTest,
    testing::Values(BadSpeedCase{"Zero", "0", "Floating point division by zero"},
                    BadSpeedCase{"Letters", "abc", "'abc' is not a valid integer value"},
                    BadSpeedCase{"Empty", "", "'' is not a valid integer value"},
                    BadSpeedCase{"Fraction", "2.5", "'2.5' is not a valid integer value"},
                    BadSpeedCase{"BeyondInt32", "2147483648", "'2147483648' is not a valid integer value"},
                    BadSpeedCase{"JustAbove", "10001", kSpeedRange}, BadSpeedCase{"RoundsToZero", "20000", kSpeedRange},
                    BadSpeedCase{"Largest", "2147483647", kSpeedRange}, BadSpeedCase{"MinusOne", "-1", kSpeedRange},
                    BadSpeedCase{"MinusFive", "-5", kSpeedRange}, BadSpeedCase{"Smallest", "-2147483648", kSpeedRange}),
    NameOfCase{});

struct MissingCase {
    const char* name;
    std::vector<std::string> maze; // empty: no maze at all
    const char* message;
};

void PrintTo(const MissingCase& c, std::ostream* os) { *os << c.name; }

class StartNeedsTest : public ChaseTest, public testing::WithParamInterface<MissingCase> {};

// Without a maze or without a robot Start says what is missing and starts
// nothing: the timer keeps its state, nothing is drawn, no tick reports a
// capture of robots that are not there.
TEST_P(StartNeedsTest, SaysWhatIsMissingAndStartsNothing)
{
    const MissingCase& c = GetParam();
    w->Maze.CellSize = 20;
    if (!c.maze.empty())
        LoadAscii(*w, c.maze);
    try {
        StartChase(*w, "50", timer, canvas);
        FAIL() << "no error";
    } catch (const MazoraError& e) {
        EXPECT_EQ(std::string(e.what()), c.message);
    }
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(timer.Enabled());
    EXPECT_EQ(timer.Interval(), 100u);
}

INSTANTIATE_TEST_SUITE_P(
    Mazes, StartNeedsTest,
    testing::Values(MissingCase{"NoMaze", {}, "Select New in menu File"},
                    MissingCase{"NoMouse", {"#C..#"}, "Place the mouse on the maze with Build/Robot1"},
                    MissingCase{"NoCat", {"#M..#"}, "Place the cat on the maze with Build/Robot2"},
                    MissingCase{
                        "NoRobot", {"#...#"}, "Place the mouse (Build/Robot1) and the cat (Build/Robot2) on the maze"}),
    NameOfCase{});

TEST(IntervalForSpeed, ZeroIsAFloatingPointDivisionByZero) { EXPECT_THROW(IntervalForSpeed(0), EZeroDivide); }

// Stop: the redraw first, then the timer off; in either state.
TEST_F(ChaseTest, StopRedrawsThenTurnsTheTimerOff)
{
    LoadAscii(*w, kCatRoom);
    timer.enabled_ = true;
    StopChase(*w, timer, canvas);
    EXPECT_EQ(log, Concat({RedrawOf(kCatRoom), {"timer off"}}));

    log.clear();
    StopChase(*w, timer, canvas);
    EXPECT_EQ(log, Concat({RedrawOf(kCatRoom), {"timer off"}}));
    EXPECT_FALSE(timer.Enabled());
}

// With all four positions at 0 (no robot ever found) a tick finds them equal,
// and a move from (0, 0) toward -1 has no cell. Start never runs such a
// chase; a tick of one touches nothing outside the grid all the same.
TEST_F(ChaseTest, WithoutRobotsATickReportsTheCaptureAndTouchesNoCellOutside)
{
    w->Maze.CellSize = 20;
    timer.enabled_ = true;
    w->Chase.CatDir = actLeft;
    random.reals = {0.5};

    Tick();

    EXPECT_EQ(ui.messages, std::vector<std::string>{"Mouse is Dead"});
    EXPECT_EQ(w->Chase.CatMoveResult, moveCaught);
    EXPECT_EQ(w->Robots.CatX, 0);
    EXPECT_FALSE(timer.Enabled());
}

} // namespace

namespace {

// --- The lesson world in the chase ---

struct WorldChaseCase {
    const char* name;
    int wind; // of column 3, the cat's
    double slip;
    std::vector<double> reals;
    std::vector<std::string> draws;
    int catX, catY;
};

void PrintTo(const WorldChaseCase& c, std::ostream* os) { *os << c.name; }

class WorldChaseTest : public ChaseTest, public testing::WithParamInterface<WorldChaseCase> {};

// The greedy cat at (3, 3) goes Right; the floor and the wind act as in
// training, one move step at a time.
TEST_P(WorldChaseTest, TheCatMeetsTheSlipAndTheWind)
{
    const WorldChaseCase& c = GetParam();
    LoadAscii(*w, {"#####", "#M..#", "#.C.#", "#...#", "#####"});
    w->Lesson.wind[3] = std::uint8_t(c.wind);
    w->Lesson.slip = c.slip;
    options.SmartCat = true;
    options.GreedCat = true;
    const int s = 3 + (3 - 1) * 5;
    for (int a = 0; a < 5; ++a)
        w->Tables.CatTable[s][a] = a == actRight ? 1.0 : 0.0;
    random.reals.assign(c.reals.begin(), c.reals.end());

    Tick();

    EXPECT_EQ(random.draws, c.draws);
    EXPECT_EQ(w->Robots.CatX, c.catX);
    EXPECT_EQ(w->Robots.CatY, c.catY);
    EXPECT_EQ(CodeAt(*w, c.catX, c.catY), cellCat);
}

INSTANTIATE_TEST_SUITE_P(
    Worlds, WorldChaseTest,
    testing::Values(WorldChaseCase{"PlainDrawsNothing", 0, 0.0, {}, {"R"}, 4, 3},
                    WorldChaseCase{"WindOfTheColumnMovedFrom", 1, 0.0, {}, {"R"}, 4, 2},
                    WorldChaseCase{"WindStopsAtTheWall", 2, 0.0, {}, {"R"}, 4, 2},
                    WorldChaseCase{"NoSlipThisTime", 0, 0.5, {0.7}, {"R", "u"}, 4, 3},
                    WorldChaseCase{"SlipsToTheSecondSide", 0, 0.5, {0.2, 0.8}, {"R", "u", "u"}, 3, 2},
                    WorldChaseCase{"SlipsToTheFirstSide", 0, 0.5, {0.2, 0.3}, {"R", "u", "u"}, 3, 4}),
    NameOfCase{});

struct EdgeCase {
    const char* name;
    int windColumn, wind; // a wind makes the world a lesson world
    int catX;             // on row 2; the greedy cat goes Right
    int endX, endY;
};

void PrintTo(const EdgeCase& c, std::ostream* os) { *os << c.name; }

class EdgeChaseTest : public ChaseTest, public testing::WithParamInterface<EdgeCase> {};

// A board drawn without border walls, as the textbook's worlds are: in a
// lesson world its edge stops the cat's move and the wind's push as in
// training; the plain world keeps its open border.
TEST_P(EdgeChaseTest, TheBoardsEdgeStopsTheCatInALessonWorldOnly)
{
    const EdgeCase& c = GetParam();
    LoadAscii(*w, {"M...", "....", "...."});
    PutCode(*w, c.catX, 2, cellCat);
    w->Robots.CatX = c.catX;
    w->Robots.CatY = 2;
    w->Lesson.wind[std::size_t(c.windColumn)] = std::uint8_t(c.wind);
    options.SmartCat = true;
    options.GreedCat = true;
    const int s = c.catX + (2 - 1) * 4;
    for (int a = 0; a < 5; ++a)
        w->Tables.CatTable[s][a] = a == actRight ? 1.0 : 0.0;

    Tick();

    EXPECT_EQ(w->Robots.CatX, c.endX);
    EXPECT_EQ(w->Robots.CatY, c.endY);
    EXPECT_EQ(CodeAt(*w, c.endX, c.endY), cellCat);
}

INSTANTIATE_TEST_SUITE_P(Edges, EdgeChaseTest,
                         testing::Values(EdgeCase{"WindStopsAtTheTopEdge", 2, 2, 2, 3, 1},
                                         EdgeCase{"MoveStopsAtTheRightEdge", 1, 1, 4, 4, 2},
                                         EdgeCase{"PlainWorldKeepsItsOpenBorder", 1, 0, 4, 5, 2}),
                         NameOfCase{});

} // namespace

namespace {

// --- The cat meets cliffs, holes and reward cells ---

// The board in LoadAscii's alphabet, the lesson codes as their digits.
std::vector<std::string> Picture(const World& w)
{
    std::vector<std::string> rows;
    for (int y = 1; y <= w.Maze.YSize; ++y) {
        std::string row;
        for (int x = 1; x <= w.Maze.XSize; ++x) {
            const std::uint8_t code = CodeAt(w, x, y);
            row += code == cellEmpty   ? '.'
                   : code == cellWall  ? '#'
                   : code == cellMouse ? 'M'
                   : code == cellCat   ? 'C'
                                       : char('0' + code);
        }
        rows.push_back(row);
    }
    return rows;
}

struct LessonCellCase {
    const char* name;
    std::vector<std::string> before; // the greedy cat at (3, 4) goes Right
    int wind;                        // of column 3, the cat's
    int startX, startY;              // the cat's start cell
    std::vector<std::string> after;
    int catX, catY;
    std::uint8_t catResult;
    std::vector<std::string> messages;
    bool running;         // the timer after the tick
    std::uint8_t beneath; // the kind kept under the cat
};

void PrintTo(const LessonCellCase& c, std::ostream* os) { *os << c.name; }

class LessonCellChaseTest : public ChaseTest, public testing::WithParamInterface<LessonCellCase> {};

TEST_P(LessonCellChaseTest, TheCellWhereTheMoveEndsDecides)
{
    const LessonCellCase& c = GetParam();
    LoadAscii(*w, c.before);
    w->Lesson.wind[3] = std::uint8_t(c.wind);
    w->Lesson.rewardValue[4][2] = 2.5;
    w->Lesson.rewardValue[4][3] = 2.5;
    w->Lesson.rewardValue[4][4] = 2.5;
    w->Robots.CatStartX = c.startX;
    w->Robots.CatStartY = c.startY;
    timer.enabled_ = true;
    options.SmartCat = true;
    options.GreedCat = true;
    for (int s = 1; s <= 7 * 6; ++s)
        for (int a = 0; a < 5; ++a)
            w->Tables.CatTable[s][a] = a == actRight ? 1.0 : 0.0;

    Tick();

    EXPECT_EQ(Picture(*w), c.after);
    EXPECT_EQ(w->Robots.CatX, c.catX);
    EXPECT_EQ(w->Robots.CatY, c.catY);
    EXPECT_EQ(w->Chase.CatMoveResult, c.catResult);
    EXPECT_EQ(ui.messages, c.messages);
    EXPECT_EQ(timer.Enabled(), c.running);
    EXPECT_EQ(KindBeneathCat(*w, w->Robots.CatX, w->Robots.CatY), c.beneath);
    // No value is lost on the way.
    EXPECT_EQ(w->Lesson.rewardValue[4][2], 2.5);
    EXPECT_EQ(w->Lesson.rewardValue[4][3], 2.5);
    EXPECT_EQ(w->Lesson.rewardValue[4][4], 2.5);
}

const std::vector<std::string> kCliffAhead = {"#######", "#M....#", "#.....#", "#.C4..#", "#.....#", "#######"};
const std::vector<std::string> kHoleAhead = {"#######", "#M....#", "#.....#", "#.C5..#", "#.....#", "#######"};

INSTANTIATE_TEST_SUITE_P(
    Cells, LessonCellChaseTest,
    testing::Values(LessonCellCase{"CliffSendsTheCatToItsStart",
                                   kCliffAhead,
                                   0,
                                   2,
                                   5,
                                   {"#######", "#M....#", "#.....#", "#..4..#", "#C....#", "#######"},
                                   2,
                                   5,
                                   moveDone,
                                   {},
                                   true,
                                   cellEmpty},
                    LessonCellCase{"CliffWithTheMouseOnTheStartIsACapture",
                                   kCliffAhead,
                                   0,
                                   2,
                                   2,
                                   {"#######", "#C....#", "#.....#", "#..4..#", "#.....#", "#######"},
                                   2,
                                   2,
                                   moveCaught,
                                   {},
                                   true,
                                   cellEmpty},
                    LessonCellCase{"CliffWithAWallOnTheStartKeepsTheCatWhereItWas",
                                   kCliffAhead,
                                   0,
                                   1,
                                   1,
                                   {"#######", "#M....#", "#.....#", "#.C4..#", "#.....#", "#######"},
                                   3,
                                   4,
                                   moveDone,
                                   {},
                                   true,
                                   cellEmpty},
                    LessonCellCase{"CliffWithAHoleOnTheStartKeepsTheCatWhereItWas",
                                   {"#######", "#M....#", "#.....#", "#.C4..#", "#5....#", "#######"},
                                   0,
                                   2,
                                   5,
                                   {"#######", "#M....#", "#.....#", "#.C4..#", "#5....#", "#######"},
                                   3,
                                   4,
                                   moveDone,
                                   {},
                                   true,
                                   cellEmpty},
                    LessonCellCase{"CliffSendsTheCatOntoTheRewardCellItStartedOn",
                                   {"#######", "#M....#", "#.....#", "#.C4..#", "#6....#", "#######"},
                                   0,
                                   2,
                                   5,
                                   {"#######", "#M....#", "#.....#", "#..4..#", "#C....#", "#######"},
                                   2,
                                   5,
                                   moveDone,
                                   {},
                                   true,
                                   cellReward},
                    LessonCellCase{"HoleEndsTheChaseAndTheCatGoesToItsStart",
                                   kHoleAhead,
                                   0,
                                   2,
                                   5,
                                   {"#######", "#M....#", "#.....#", "#..5..#", "#C....#", "#######"},
                                   2,
                                   5,
                                   moveDone,
                                   {"The cat fell into a hole."},
                                   false,
                                   cellEmpty},
                    LessonCellCase{"HoleWithTheMouseOnTheStartSendsTheCatWhereItWas",
                                   kHoleAhead,
                                   0,
                                   2,
                                   2,
                                   {"#######", "#M....#", "#.....#", "#.C5..#", "#.....#", "#######"},
                                   3,
                                   4,
                                   moveDone,
                                   {"The cat fell into a hole."},
                                   false,
                                   cellEmpty},
                    LessonCellCase{"RewardCellKeepsTheCat",
                                   {"#######", "#M....#", "#.....#", "#.C6..#", "#.....#", "#######"},
                                   0,
                                   2,
                                   5,
                                   {"#######", "#M....#", "#.....#", "#..C..#", "#.....#", "#######"},
                                   4,
                                   4,
                                   moveDone,
                                   {},
                                   true,
                                   cellReward},
                    LessonCellCase{"WindCarriesTheCatOntoACliff",
                                   {"#######", "#M....#", "#..4..#", "#.C...#", "#.....#", "#######"},
                                   1,
                                   2,
                                   5,
                                   {"#######", "#M....#", "#..4..#", "#.....#", "#C....#", "#######"},
                                   2,
                                   5,
                                   moveDone,
                                   {},
                                   true,
                                   cellEmpty},
                    LessonCellCase{"WindCarriesTheCatOffTheCliffItEntered",
                                   kCliffAhead,
                                   1,
                                   2,
                                   5,
                                   {"#######", "#M....#", "#..C..#", "#..4..#", "#.....#", "#######"},
                                   4,
                                   3,
                                   moveDone,
                                   {},
                                   true,
                                   cellEmpty},
                    LessonCellCase{"WindCarriesTheCatAcrossACliff",
                                   {"#######", "#M....#", "#..4..#", "#.C...#", "#.....#", "#######"},
                                   2,
                                   2,
                                   5,
                                   {"#######", "#M.C..#", "#..4..#", "#.....#", "#.....#", "#######"},
                                   4,
                                   2,
                                   moveDone,
                                   {},
                                   true,
                                   cellEmpty},
                    LessonCellCase{"WindCarriesTheCatIntoAHole",
                                   {"#######", "#M....#", "#..5..#", "#.C...#", "#.....#", "#######"},
                                   1,
                                   2,
                                   5,
                                   {"#######", "#M....#", "#..5..#", "#.....#", "#C....#", "#######"},
                                   2,
                                   5,
                                   moveDone,
                                   {"The cat fell into a hole."},
                                   false,
                                   cellEmpty},
                    LessonCellCase{"WindCarriesTheCatAcrossAHoleOntoARewardCell",
                                   {"#######", "#M.6..#", "#..5..#", "#.C...#", "#.....#", "#######"},
                                   2,
                                   2,
                                   5,
                                   {"#######", "#M.C..#", "#..5..#", "#.....#", "#.....#", "#######"},
                                   4,
                                   2,
                                   moveDone,
                                   {},
                                   true,
                                   cellReward},
                    LessonCellCase{"WindCarriesTheCatOntoARewardCell",
                                   {"#######", "#M....#", "#..6..#", "#.C...#", "#.....#", "#######"},
                                   1,
                                   2,
                                   5,
                                   {"#######", "#M....#", "#..C..#", "#.....#", "#.....#", "#######"},
                                   4,
                                   3,
                                   moveDone,
                                   {},
                                   true,
                                   cellReward}),
    NameOfCase{});

// The capture a cliff's way back leads to is the next tick's, as when the cat
// steps onto the mouse.
TEST_F(ChaseTest, ACliffThatSendsTheCatOntoTheMouseCatchesIt)
{
    LoadAscii(*w, {"######", "#M.C4#", "######"});
    w->Robots.CatStartX = 2;
    w->Robots.CatStartY = 2;
    timer.enabled_ = true;
    options.SmartCat = true;
    options.GreedCat = true;
    for (int a = 0; a < 5; ++a)
        w->Tables.CatTable[4 + 6][a] = a == actRight ? 1.0 : 0.0;
    Tick();
    Tick();
    EXPECT_EQ(ui.messages, std::vector<std::string>{"Mouse is Dead"});
    EXPECT_EQ(Picture(*w), (std::vector<std::string>{"######", "#C..4#", "######"}));
}

// Start keeps the cat's cell as the one a cliff sends it back to.
TEST_F(ChaseTest, StartKeepsTheCatsCellAsItsStart)
{
    LoadAscii(*w, {"#####", "#M..#", "#..C#", "#####"});
    StartChase(*w, "10", timer, canvas);
    EXPECT_EQ(w->Robots.CatStartX, 4);
    EXPECT_EQ(w->Robots.CatStartY, 3);
}

// The cat walks over a reward cell and off it: the cell, its kind and its
// value are as they were, and the cell is painted as the full redraw paints it.
TEST_F(ChaseTest, ARewardCellOutlivesTheCatCrossingIt)
{
    LoadAscii(*w, {"#######", "#M....#", "#.C6..#", "#.....#", "#######"});
    w->Lesson.rewardValue[4][3] = -7.25;
    options.SmartCat = true;
    options.GreedCat = true;
    for (int s = 1; s <= 7 * 5; ++s)
        for (int a = 0; a < 5; ++a)
            w->Tables.CatTable[s][a] = a == actRight ? 1.0 : 0.0;
    Tick();
    EXPECT_EQ(CodeAt(*w, 4, 3), cellCat);
    log.clear();
    canvas.calls.clear();
    Tick();
    EXPECT_EQ(Picture(*w), (std::vector<std::string>{"#######", "#M....#", "#..6C.#", "#.....#", "#######"}));
    EXPECT_EQ(w->Lesson.rewardValue[4][3], -7.25);
    EXPECT_EQ(KindBeneathCat(*w, 5, 3), cellEmpty);
    // The left cell: its inside white, then its square and sign as a redraw
    // paints them.
    auto lone = std::make_unique<World>();
    LoadAscii(*lone, {"#######", "#M....#", "#..6C.#", "#.....#", "#######"});
    RecordingCanvas redraw;
    DrawBoard(*lone, redraw);
    const auto square = std::find(redraw.calls.begin(), redraw.calls.end(), Square(4, 3, "255,215,0"));
    ASSERT_GE(redraw.calls.end() - square, 5);
    const Log sign(square, square + 5); // the square and the plus's two strokes
    const Log painted = canvas.calls;
    EXPECT_EQ(painted, Concat({{Cell(5, 3, kBlue), Cell(4, 3, kWhite)}, sign}));
}

// --- The mouse treats the lesson cells as walls ---

struct MouseBlockedCase {
    const char* name;
    std::vector<std::string> picture; // the mouse at (2, 2) walks Right
};

void PrintTo(const MouseBlockedCase& c, std::ostream* os) { *os << c.name; }

class MouseBlockedTest : public ChaseTest, public testing::WithParamInterface<MouseBlockedCase> {};

TEST_P(MouseBlockedTest, TheMouseTreatsTheCellAsAWall)
{
    const MouseBlockedCase& c = GetParam();
    LoadAscii(*w, c.picture);
    options.SmartMouse = false;
    options.SmartCat = true;
    options.GreedCat = true;
    for (int s = 1; s <= 5 * 4; ++s)
        for (int a = 0; a < 5; ++a)
            w->Tables.CatTable[s][a] = a == actStop ? 1.0 : 0.0;
    w->Chase.MouseMoveResult = moveBlocked;
    random.integers = {actRight};
    Tick();
    EXPECT_EQ(w->Chase.MouseMoveResult, moveBlocked);
    EXPECT_EQ(Picture(*w), c.picture);
    EXPECT_EQ(w->Robots.MouseX, 2);
    EXPECT_EQ(w->Robots.MouseY, 2);
}

INSTANTIATE_TEST_SUITE_P(Kinds, MouseBlockedTest,
                         testing::Values(MouseBlockedCase{"Cliff", {"#####", "#M4.#", "#..C#", "#####"}},
                                         MouseBlockedCase{"Hole", {"#####", "#M5.#", "#..C#", "#####"}},
                                         MouseBlockedCase{"RewardCell", {"#####", "#M6.#", "#..C#", "#####"}}),
                         NameOfCase{});

// The cat standing on a reward cell: the mouse walking into it is caught as
// it is by any cat, and the reward cell waits beneath the cat.
TEST_F(ChaseTest, TheMouseWalkingIntoTheCatOnARewardCellIsCaught)
{
    LoadAscii(*w, {"#####", "#MC.#", "#...#", "#####"});
    PutBeneathCat(*w, cellReward, 3, 2);
    options.SmartMouse = false;
    w->Chase.MouseMoveResult = moveBlocked;
    random.integers = {actRight};
    Tick();
    EXPECT_EQ(ui.messages, std::vector<std::string>{"Mouse is Dead"});
    EXPECT_EQ(Picture(*w), (std::vector<std::string>{"#####", "#MC.#", "#...#", "#####"}));
    EXPECT_EQ(KindBeneathCat(*w, 3, 2), cellReward);
}

} // namespace
