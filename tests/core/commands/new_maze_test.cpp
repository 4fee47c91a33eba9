// SPDX-License-Identifier: GPL-3.0-or-later
// File/New and Build/Clear on a world, with scripted answers and draws.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "AsciiMaze.h"
#include "CaseNames.h"
#include "EditedWorld.h"
#include "FileBytes.h"
#include "RecordingCanvas.h"
#include "RobotCells.h"
#include "SameRecord.h"
#include "ScriptedRandom.h"
#include "ScriptedUi.h"
#include "TableHelpers.h"
#include "commands/BoardCommands.h"
#include "commands/Chase.h"
#include "commands/ChaseTimer.h"
#include "commands/NewMaze.h"
#include "model/Errors.h"
#include "model/World.h"

namespace {

using NewAnswers = std::vector<std::optional<std::string>>;

constexpr double kSentinel = 7.25;

// Records the board wipes into the user's event list, so a test sees them in
// order with the boxes and status texts.
class EventCanvas : public RecordingCanvas {
public:
    explicit EventCanvas(std::vector<std::string>& events) : events_(events) {}
    void Erase() override
    {
        events_.push_back("erase");
        RecordingCanvas::Erase();
    }

private:
    std::vector<std::string>& events_;
};

// The calls of a full redraw of 'w' as it stands.
std::vector<std::string> RedrawCalls(const World& w)
{
    RecordingCanvas rec;
    DrawBoard(w, rec);
    return rec.calls;
}

// The calls since the canvas was last wiped.
std::vector<std::string> CallsAfterLastErase(const RecordingCanvas& canvas)
{
    auto it = canvas.calls.end();
    while (it != canvas.calls.begin() && *(it - 1) != "Erase")
        --it;
    return {it, canvas.calls.end()};
}

void FillTables(World& w, double value)
{
    FillTable(w.Tables.MouseTable, value);
    FillTable(w.Tables.CatTable, value);
}

class NewMazeTest : public testing::Test {
protected:
    NewMazeTest() { random.strict = false; }

    void RunNew(const NewAnswers& answers)
    {
        ui.inputAnswers.assign(answers.begin(), answers.end());
        NewMaze(*w, *w, ui, random, canvas);
    }

    // Every box shown had the title and default that belong to its prompt.
    void ExpectBoxesAsTheyStand() const
    {
        static const std::map<std::string, std::pair<std::string, std::string>> boxes = {
            {"X grid size", {"Enter value <= 70 ", "35"}},
            {"Y grid size", {"Enter value <= 70", "27"}},
            {"Cell size", {"Enter value > 7", "20"}},
        };
        for (const auto& call : ui.inputCalls) {
            const auto box = boxes.find(call.prompt);
            ASSERT_NE(box, boxes.end()) << call.prompt;
            EXPECT_EQ(call.title, box->second.first) << call.prompt;
            EXPECT_EQ(call.defaultText, box->second.second) << call.prompt;
        }
    }

    std::unique_ptr<EditedWorld> w = std::make_unique<EditedWorld>();
    ScriptedUi ui;
    ScriptedRandom random;
    EventCanvas canvas{ui.events};
};

// The defaults give a 35 x 27 board of 20-pixel cells with a ring of walls,
// the working copy, the drawing and seeded rows 1..945; nothing else changes.
TEST_F(NewMazeTest, DefaultsBuildTheBorderedBoardAndSeedBothTables)
{
    for (int x = 0; x <= MaxGridIndex; ++x)
        for (int y = 0; y <= MaxGridIndex; ++y)
            PutCode(*w, x, y, cellMouse); // leftovers everywhere
    FillTables(*w, kSentinel);
    w->Robots.MouseX = 4, w->Robots.MouseY = 5, w->Robots.CatX = 6, w->Robots.CatY = 7;
    w->PlacingActive = true;
    w->PaintCode = 3;

    RunNew({"35", "27", "20"});

    const std::vector<std::string> expectedEvents = {
        "erase", "status:Creating an Mazora", "input:X grid size", "input:Y grid size", "input:Cell size", "erase"};
    EXPECT_EQ(ui.events, expectedEvents);
    ExpectBoxesAsTheyStand();

    const Terrain& m = w->Maze;
    EXPECT_EQ(m.XSize, 35);
    EXPECT_EQ(m.YSize, 27);
    EXPECT_EQ(m.CellSize, 20);
    EXPECT_EQ(w->BoardWidth, 700);
    EXPECT_EQ(w->BoardHeight, 540);
    for (int x = 0; x <= MaxGridIndex; ++x)
        for (int y = 0; y <= MaxGridIndex; ++y) {
            std::uint8_t expected = cellEmpty;
            if (x == 0 || y == 0)
                expected = cellMouse; // row 0 and column 0 are never touched
            else if (x <= 35 && y <= 27 && (x == 1 || x == 35 || y == 1 || y == 27))
                expected = cellWall;
            ASSERT_EQ(CodeAt(*w, x, y), expected) << x << "," << y;
        }
    EXPECT_TRUE(w->MazeReady);
    EXPECT_EQ(CallsAfterLastErase(canvas), RedrawCalls(*w));

    for (int s = 0; s < TableRowCount; ++s)
        for (const TQTable* table : {&w->Tables.MouseTable, &w->Tables.CatTable}) {
            const double* row = (*table)[s];
            EXPECT_EQ(row[5], kSentinel) << s;
            if (s == 0 || s > 945) {
                for (int a = 0; a < ActionCount; ++a)
                    ASSERT_EQ(row[a], kSentinel) << s;
                continue;
            }
            // Five multiples of 0.01, each at least the starting 0.01, with 95
            // additions among them, summing to 1.00.
            int additions = 0;
            double sum = 0;
            for (int a = 0; a < ActionCount; ++a) {
                const double hundredths = std::round(row[a] * 100);
                ASSERT_NEAR(row[a] * 100, hundredths, 1e-9) << s;
                ASSERT_GE(hundredths, 1) << s;
                additions += int(hundredths) - 1;
                sum += row[a];
            }
            ASSERT_EQ(additions, 95) << s;
            ASSERT_NEAR(sum, 1.0, 1e-9) << s;
        }

    EXPECT_EQ(w->Robots.MouseX, 4);
    EXPECT_EQ(w->Robots.MouseY, 5);
    EXPECT_EQ(w->Robots.CatX, 6);
    EXPECT_EQ(w->Robots.CatY, 7);
    EXPECT_TRUE(w->PlacingActive);
    EXPECT_EQ(w->PaintCode, 3);
}

// A 1 x 1 board is one wall cell; its one row takes 95 passes of two draws,
// the cat's first, and the cat's row decides when the row is done.
TEST_F(NewMazeTest, OneByOneBoardIsOneWallAndItsRowIsSeededCatFirst)
{
    random.strict = true;
    for (int pass = 0; pass < 95; ++pass) {
        random.integers.push_back(0); // cat
        random.integers.push_back(3); // mouse
    }
    RunNew({"1", "1", "20"});

    EXPECT_EQ(AsciiOf(*w), std::vector<std::string>{"#"});
    EXPECT_EQ(w->BoardWidth, 20);
    EXPECT_EQ(w->BoardHeight, 20);
    EXPECT_TRUE(random.integers.empty());
    EXPECT_NEAR(w->Tables.CatTable[1][0], 0.96, 1e-9);
    EXPECT_NEAR(w->Tables.MouseTable[1][3], 0.96, 1e-9);
    for (int a : {1, 2, 3, 4})
        EXPECT_EQ(w->Tables.CatTable[1][a], 0.01);
    for (int a : {0, 1, 2, 4})
        EXPECT_EQ(w->Tables.MouseTable[1][a], 0.01);
    EXPECT_EQ(w->Tables.CatTable[2][0], 0.0); // the row after the board is left alone
}

struct RefusalCase {
    const char* name;
    NewAnswers answers;
    std::vector<std::string> events; // boxes, messages, wipes and status texts
    std::int32_t xs, ys;
    std::uint8_t cs;
};

const std::string kStatus = "status:Creating an Mazora";
const std::string kTooMany = "message:A maze holds at most 3500 cells; 70 x 70 has 4900. Enter a smaller height.";

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class NewMazeRefusalTest : public NewMazeTest, public testing::WithParamInterface<RefusalCase> {};

// Sizes the maze cannot hold are asked for again: width outside 1..70 (the
// width box again, after a wipe and the status text), height outside 1..70 or
// more than 3500 cells (height and cell size again), cell size outside 4..255
// (the cell size again: below 4 a cell's square would be too small to see).
TEST_P(NewMazeRefusalTest, RefusedAnswerAsksAgain)
{
    const RefusalCase& c = GetParam();
    RunNew(c.answers);

    EXPECT_EQ(ui.events, c.events);
    ExpectBoxesAsTheyStand();
    EXPECT_TRUE(ui.inputAnswers.empty());
    EXPECT_EQ(w->Maze.XSize, c.xs);
    EXPECT_EQ(w->Maze.YSize, c.ys);
    EXPECT_EQ(w->Maze.CellSize, c.cs);
    EXPECT_EQ(w->BoardWidth, c.cs * c.xs);
    EXPECT_TRUE(w->MazeReady);
}

const std::vector<std::string> kWidthAgain = {
    "erase",           kStatus, "input:X grid size", "erase", kStatus, "input:X grid size", "input:Y grid size",
    "input:Cell size", "erase"};
const std::vector<std::string> kHeightAgain = {
    "erase",           kStatus, "input:X grid size", "input:Y grid size", "input:Cell size", "input:Y grid size",
    "input:Cell size", "erase"};
const std::string kCellSizeRange = "message:The cell size is a whole number from 4 to 255. Enter it again.";
const std::vector<std::string> kCellSizeAgain = {
    "erase",           kStatus,        "input:X grid size", "input:Y grid size",
    "input:Cell size", kCellSizeRange, "input:Cell size",   "erase"};
const std::vector<std::string> kNoRefusal = {"erase",           kStatus, "input:X grid size", "input:Y grid size",
                                             "input:Cell size", "erase"};

INSTANTIATE_TEST_SUITE_P(
    Answers, NewMazeRefusalTest,
    testing::Values(RefusalCase{"Width71", {"71", "35", "27", "20"}, kWidthAgain, 35, 27, 20},
                    RefusalCase{"Width0", {"0", "35", "27", "20"}, kWidthAgain, 35, 27, 20},
                    RefusalCase{"WidthMinus3", {"-3", "12", "27", "20"}, kWidthAgain, 12, 27, 20},
                    RefusalCase{"Height71", {"35", "71", "20", "27", "20"}, kHeightAgain, 35, 27, 20},
                    RefusalCase{"Height0", {"35", "0", "20", "9", "16"}, kHeightAgain, 35, 9, 16},
                    RefusalCase{"Board70By70",
                                {"70", "70", "20", "50", "10"},
                                {"erase", kStatus, "input:X grid size", "input:Y grid size", "input:Cell size",
                                 kTooMany, "input:Y grid size", "input:Cell size", "erase"},
                                70,
                                50,
                                10},
                    RefusalCase{"CellSize0", {"35", "27", "0", "20"}, kCellSizeAgain, 35, 27, 20},
                    RefusalCase{"CellSize300", {"35", "27", "300", "20"}, kCellSizeAgain, 35, 27, 20},
                    RefusalCase{"CellSize256", {"35", "27", "256", "255"}, kCellSizeAgain, 35, 27, 255},
                    RefusalCase{"CellSize1", {"35", "27", "1", "20"}, kCellSizeAgain, 35, 27, 20},
                    RefusalCase{"CellSize3", {"35", "27", "3", "4"}, kCellSizeAgain, 35, 27, 4},
                    RefusalCase{"CellSize4Accepted", {"35", "27", "4"}, kNoRefusal, 35, 27, 4},
                    RefusalCase{"CellSize5Accepted", {"35", "27", "5"}, kNoRefusal, 35, 27, 5},
                    RefusalCase{"LargestBoard70By50", {"70", "50", "20"}, kNoRefusal, 70, 50, 20},
                    RefusalCase{"BlanksAroundANumber", {" 12 ", "+9", "20"}, kNoRefusal, 12, 9, 20}),
    NameOfCase{});

struct AbandonCase {
    const char* name;
    NewAnswers answers;
    std::optional<std::string> error; // the failure's text; none for a Cancel
};

void PrintTo(const AbandonCase& c, std::ostream* os) { *os << c.name; }

class NewMazeAbandonTest : public NewMazeTest, public testing::WithParamInterface<AbandonCase> {};

// New empties nothing before all its answers are in. Cancel on any box, or
// an answer that is not an integer, leaves maze, sizes, working copy, tables
// and board as they were, and the board is drawn again.
TEST_P(NewMazeAbandonTest, CancelOrBadAnswerLeavesTheMazeAsItWas)
{
    const AbandonCase& c = GetParam();
    LoadAscii(*w, {"#####", "#M.C#", "#.#.#", "#####"}, 16);
    PutCode(*w, 3, 2, cellWall); // an edit since the last New
    w->MazeReady = false;
    FillTables(*w, kSentinel);
    const auto before = std::make_unique<EditedWorld>(*w);

    ui.inputAnswers.assign(c.answers.begin(), c.answers.end());
    std::optional<std::string> error;
    try {
        NewMaze(*w, *w, ui, random, canvas);
    } catch (const EConvertError& e) {
        error = e.what();
    }

    EXPECT_EQ(error, c.error);
    EXPECT_TRUE(ui.inputAnswers.empty());
    EXPECT_TRUE(SameRecord(*w, *before));
    EXPECT_TRUE(SameBytes(w->Tables.MouseTable, before->Tables.MouseTable));
    EXPECT_TRUE(SameBytes(w->Tables.CatTable, before->Tables.CatTable));
    EXPECT_EQ(w->BoardWidth, before->BoardWidth);
    EXPECT_EQ(w->BoardHeight, before->BoardHeight);
    EXPECT_FALSE(w->MazeReady);
    EXPECT_TRUE(random.draws.empty());
    EXPECT_EQ(CallsAfterLastErase(canvas), RedrawCalls(*w));
    EXPECT_FALSE(CallsAfterLastErase(canvas).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Answers, NewMazeAbandonTest,
    testing::Values(AbandonCase{"CancelWidth", {std::nullopt}, std::nullopt},
                    AbandonCase{"CancelHeight", {"35", std::nullopt}, std::nullopt},
                    AbandonCase{"CancelCellSize", {"35", "27", std::nullopt}, std::nullopt},
                    AbandonCase{"CancelAfterARefusal", {"35", "27", "300", std::nullopt}, std::nullopt},
                    AbandonCase{"CancelAfterTooManyCells", {"70", "70", "20", std::nullopt}, std::nullopt},
                    AbandonCase{"WidthAbc", {"abc"}, "'abc' is not a valid integer value"},
                    AbandonCase{"HeightEmpty", {"35", ""}, "'' is not a valid integer value"},
                    AbandonCase{"CellSizeDecimal", {"35", "27", "20.5"}, "'20.5' is not a valid integer value"},
                    AbandonCase{"WidthBeyond32Bits", {"4294967297"}, "'4294967297' is not a valid integer value"}),
    NameOfCase{});

// Cancel on any box puts back the status the maze had; a bad answer keeps
// "Creating an Mazora" beside its error.
TEST_P(NewMazeAbandonTest, CancelPutsBackTheStatusText)
{
    const AbandonCase& c = GetParam();
    LoadAscii(*w, {"#####", "#M.C#", "#####"});
    ui.status = "Distance=3";
    ui.inputAnswers.assign(c.answers.begin(), c.answers.end());
    try {
        NewMaze(*w, *w, ui, random, canvas);
    } catch (const EConvertError&) {
    }
    EXPECT_EQ(ui.status, c.error ? "Creating an Mazora" : "Distance=3");
}

// New keeps the latest answer, a bad one included.
TEST_F(NewMazeTest, InputTextHoldsTheLatestAnswer)
{
    ui.inputAnswers = {"35", "x7"};
    EXPECT_THROW(NewMaze(*w, *w, ui, random, canvas), EConvertError);
    EXPECT_EQ(w->InputText, "x7");
}

// A chase ticking while the boxes are open paints the previous board onto the
// wiped window; a smaller new board leaves none of those pixels beside it.
TEST_F(NewMazeTest, TicksDuringTheBoxesLeaveNothingBesideASmallerBoard)
{
    LoadAscii(*w, {"#########", "#M.....C#", "#.......#", "#########"});
    TestImage image(200, 100);
    DrawBoard(*w, image.canvas());
    PlainChaseTimer timer;
    timer.SetEnabled(true);
    bool ticking = false;
    ui.duringModal = [&] {
        if (ticking)
            return;
        ticking = true;
        for (int i = 0; i < 20; ++i)
            ChaseTick(*w, ChaseOptions{}, ui, random, timer, image.canvas()); // the cat walks at random
        ticking = false;
    };
    ui.inputAnswers = {"3", "2", "20"};

    NewMaze(*w, *w, ui, random, image.canvas());

    TestImage expected(200, 100);
    DrawBoard(*w, expected.canvas());
    EXPECT_TRUE(image == expected);
}

class ClearTest : public testing::Test {
protected:
    ClearTest()
    {
        LoadAscii(*w, {"#####", "#M.C#", "#.#.#", "#####"});
        PutCode(*w, 0, 2, cellWall); // outside the board, never touched
        FillTables(*w, kSentinel);
        w->PlacingActive = true;
        w->PaintCode = 2;
    }

    std::unique_ptr<EditedWorld> w = std::make_unique<EditedWorld>();
    ScriptedUi ui;
    RecordingCanvas canvas;
};

// Yes: the notice comes while the maze is still there, then every cell of
// 1..100 is emptied, border and robots included; nothing else changes.
TEST_F(ClearTest, YesSaysSoThenEmptiesTheGridAndRedraws)
{
    const auto before = std::make_unique<EditedWorld>(*w);
    std::optional<std::vector<std::string>> gridDuringNotice;
    ui.duringModal = [&] {
        if (ui.events.back() == "inform:Mazora is clear")
            gridDuringNotice = AsciiOf(*w);
    };
    ui.confirmAnswers = {true};
    ClearMaze(*w, ui, canvas);

    EXPECT_EQ(ui.confirmations, std::vector<std::string>{"Are you sure what to erase mazora?"});
    EXPECT_EQ(ui.informations, std::vector<std::string>{"Mazora is clear"});
    EXPECT_EQ(gridDuringNotice, AsciiOf(*before));
    EXPECT_EQ(AsciiOf(*w), (std::vector<std::string>{".....", ".....", ".....", "....."}));
    for (int x = 1; x <= MaxGridIndex; ++x)
        for (int y = 1; y <= MaxGridIndex; ++y)
            ASSERT_EQ(CodeAt(*w, x, y), cellEmpty);
    EXPECT_EQ(CodeAt(*w, 0, 2), cellWall);
    EXPECT_EQ(canvas.calls, RedrawCalls(*w));

    // Everything but the cells stays.
    Terrain cellsRestored = w->Maze;
    std::memcpy(cellsRestored.Cells, before->Maze.Cells, sizeof cellsRestored.Cells);
    EXPECT_TRUE(SameBytes(cellsRestored, before->Maze));
    EXPECT_TRUE(SameBytes(w->Extras, before->Extras));
    EXPECT_TRUE(SameBytes(w->Tables.CatTable, before->Tables.CatTable));
    EXPECT_TRUE(SameBytes(w->Tables.MouseTable, before->Tables.MouseTable));
    EXPECT_EQ(w->Robots.MouseX, before->Robots.MouseX);
    EXPECT_EQ(w->Robots.CatX, before->Robots.CatX);
    EXPECT_EQ(w->BoardWidth, before->BoardWidth);
    EXPECT_TRUE(w->MazeReady);
    EXPECT_TRUE(w->PlacingActive);
    EXPECT_EQ(w->PaintCode, 2);
}

// No: only the redraw.
TEST_F(ClearTest, NoOnlyRedraws)
{
    const auto before = std::make_unique<EditedWorld>(*w);
    ui.confirmAnswers = {false};
    ClearMaze(*w, ui, canvas);

    EXPECT_TRUE(ui.informations.empty());
    EXPECT_TRUE(SameRecord(*w, *before));
    EXPECT_EQ(canvas.calls, RedrawCalls(*w));
}

} // namespace

// The cell-size box asks for more than 7 and takes 4 to 255: a size it
// refuses is answered with the range it takes, and 5 is taken silently.
TEST_F(NewMazeTest, ARefusedCellSizeIsToldTheRangeTaken)
{
    RunNew({"35", "27", "2", "5"});
    EXPECT_EQ(ui.messages, std::vector<std::string>{"The cell size is a whole number from 4 to 255. Enter it again."});
    EXPECT_EQ(w->Maze.CellSize, 5);
    EXPECT_TRUE(w->MazeReady);
}
