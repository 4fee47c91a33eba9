// SPDX-License-Identifier: GPL-3.0-or-later
// The chase as a game: the board of joint states, and who wins from where,
// on small boards worked by hand (a corridor, rings, rooms, a tree).
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AsciiMaze.h"
#include "CaseNames.h"
#include "RobotCells.h"
#include "learn/GameBoard.h"
#include "learn/GameSolution.h"
#include "learn/GameTraining.h"
#include "model/MazeGenerator.h"
#include "model/RandomSource.h"
#include "model/StateNumbering.h"
#include "model/World.h"

namespace {

std::optional<GameBoard> Board(const std::vector<std::string>& rows, std::string& error)
{
    auto world = std::make_unique<World>();
    LoadAscii(*world, rows);
    return MakeGameBoard(world->Maze, world->Robots.CatX, world->Robots.CatY, world->Robots.MouseX,
                         world->Robots.MouseY, error);
}

struct VerdictCase {
    const char* name;
    std::vector<std::string> rows;
    std::string verdict;
};

void PrintTo(const VerdictCase& c, std::ostream* os) { *os << c.name; }

class GameVerdictTest : public testing::TestWithParam<VerdictCase> {};

} // namespace

TEST_P(GameVerdictTest, SaysWhoWinsFromTheDrawnPlaces)
{
    std::string error;
    const std::optional<GameBoard> board = Board(GetParam().rows, error);
    ASSERT_TRUE(board) << error;
    const GameSolution solution(*board);
    EXPECT_EQ(GameVerdict(*board, solution), GetParam().verdict);
}

INSTANTIATE_TEST_SUITE_P(
    Boards, GameVerdictTest,
    testing::Values(
        // The mouse can only wait at the corridor's end: the cat walks up in
        // three moves (the mouse moves first each tick, and stays).
        VerdictCase{"Corridor", {"C..M"}, "The cat catches the mouse within 3 moves."},
        // Side by side with the mouse to move: it runs to the corridor's end
        // and is caught there.
        VerdictCase{"CorridorSideBySide", {"CM.."}, "The cat catches the mouse within 3 moves."},
        // A ring of eight cells round a wall: the mouse keeps to the far side.
        VerdictCase{"Ring3x3", {"C..", ".#.", "..M"}, "The mouse can escape for ever from here."},
        // The smallest ring, four cells: moving away along it always works.
        VerdictCase{"Ring2x2", {"C.", ".M"}, "The mouse can escape for ever from here."},
        // A tree: the cat walks toward the mouse and corners it in a dead end.
        VerdictCase{"Tree", {"#####", "#C..#", "#.#.#", "#.#M#", "#####"}, "The cat catches the mouse within 4 moves."},
        // A dead end the mouse is in already: the cat blocks its only way out.
        VerdictCase{"DeadEnd", {"####", "#CM#", "####"}, "The cat catches the mouse within 1 move."},
        // A long loop round a block of walls: the mouse keeps its distance.
        VerdictCase{"LongLoop",
                    {"#######", "#C....#", "#.###.#", "#....M#", "#######"},
                    "The mouse can escape for ever from here."},
        // An open room: with one cat, a mouse that moves well is never caught.
        VerdictCase{"Room", {"#####", "#C..#", "#...#", "#..M#", "#####"}, "The mouse can escape for ever from here."}),
    NameOfCase{});

// Turns count both robots' moves; the cat's moves are every second turn of
// a tick that starts with the mouse.
TEST(GameSolution, CountsBothRobotsTurns)
{
    std::string error;
    const std::optional<GameBoard> board = Board({"C..M"}, error);
    ASSERT_TRUE(board) << error;
    const GameSolution solution(*board);
    const std::int32_t cat = board->CatStart(), mouse = board->MouseStart();
    // Mouse, cat, mouse, cat, mouse, cat: caught on the sixth turn.
    EXPECT_EQ(solution.TurnsToCaptureMouseToMove(cat, mouse), 6);
    // With the cat to move first it needs its three moves and the mouse's two turns between.
    EXPECT_EQ(solution.TurnsToCaptureCatToMove(cat, mouse), 5);
    EXPECT_EQ(solution.CatMovesToCapture(cat, mouse), 3);
    // Beside the mouse with the cat to move: one turn.
    EXPECT_EQ(solution.TurnsToCaptureCatToMove(board->CellAt(3, 1), mouse), 1);
}

TEST(GameBoard, MovesBumpAtWallsAndLessonCellsStopOnlyTheMouse)
{
    std::string error;
    // '4' is a cliff: floor for the cat, a wall for the mouse.
    const std::optional<GameBoard> board = Board({"C4M"}, error);
    ASSERT_TRUE(board) << error;
    ASSERT_EQ(board->Cells(), 3);
    const std::int32_t left = board->CellAt(1, 1), middle = board->CellAt(2, 1), right = board->CellAt(3, 1);
    EXPECT_EQ(board->CatNext(left, actRight), middle);
    EXPECT_EQ(board->CatNext(left, actLeft), left); // off the board: a bump
    EXPECT_EQ(board->CatNext(left, actStop), left);
    EXPECT_EQ(board->MouseNext(right, actLeft), right); // the cliff stops the mouse
    EXPECT_EQ(board->MouseNext(right, actDown), right);
}

struct RefusedCase {
    const char* name;
    std::vector<std::string> rows;
    std::string error;
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class GameBoardRefusalTest : public testing::TestWithParam<RefusedCase> {};

TEST_P(GameBoardRefusalTest, SaysWhy)
{
    std::string error;
    EXPECT_FALSE(Board(GetParam().rows, error));
    EXPECT_EQ(error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Boards, GameBoardRefusalTest,
    testing::Values(
        RefusedCase{"NoMouse", {"C.."}, "A game needs the cat and the mouse each on a free cell of the board."},
        // 40 x 26 = 1040 free cells: past the bound of a million joint states.
        RefusedCase{"TooLarge",
                    [] {
                        std::vector<std::string> rows(26, std::string(40, '.'));
                        rows[0][0] = 'C';
                        rows[25][39] = 'M';
                        return rows;
                    }(),
                    "A game holds at most 1000 free cells (a million joint states); this board has more."}),
    NameOfCase{});

// --- Self-play ---

namespace {

std::unique_ptr<World> PerfectMaze(int side, std::uint64_t seed)
{
    auto world = std::make_unique<World>();
    std::vector<std::string> rows(std::size_t(side), std::string(std::size_t(side), '#'));
    Xoshiro256 random(seed);
    // A maze without loops from the model's generator, the cat and the mouse in opposite corners.
    LoadAscii(*world, rows);
    GenerateMaze(*world, random);
    PutCode(*world, 2, 2, cellCat);
    PutCode(*world, side - 1, side - 1, cellMouse);
    LocateRobots(*world);
    return world;
}

} // namespace

// The minimax targets on a row of three cells, the cat on the left, the
// mouse on the right, by hand: rows of the tables set, every answer weighed.
TEST(GameMinimax, TargetsTakeTheOthersBestAnswer)
{
    std::string error;
    const std::optional<GameBoard> board = Board({"C.M"}, error);
    ASSERT_TRUE(board) << error;
    GameTables tables(*board);
    const auto row = [&](std::vector<double>& table, int c, int m) {
        return table.data() + std::size_t(c * 3 + m) * ActionCount;
    };
    double* cat12 = row(tables.cat, 1, 2);
    cat12[actDown] = 0.3;
    cat12[actLeft] = 0.1;
    cat12[actRight] = 0.8;
    double* mouse12 = row(tables.mouse, 1, 2);
    for (const auto& [a, v] :
         {std::pair{actDown, -0.7}, {actLeft, -0.6}, {actUp, -0.5}, {actRight, -0.9}, {actStop, -0.8}})
        mouse12[a] = v;
    row(tables.mouse, 0, 2)[actStop] = 0.2;
    GameLearning s;
    s.gamma = 0.9;
    s.goal = 1;
    s.step = 0;
    // The cat steps to the middle: the mouse steps onto it (the cat gains 1)
    // or stays (0.9 times the cat's best there, 0.8): it stays.
    EXPECT_DOUBLE_EQ(MinimaxCatTarget(*board, tables, 1, 2, s), 0.9 * 0.8);
    // The mouse stays on the right with the cat on the left: the cat steps
    // to the middle (0.9 times the mouse's best there, -0.5) or stays (0.9 *
    // 0.2): it steps.
    EXPECT_DOUBLE_EQ(MinimaxMouseTarget(*board, tables, 0, 2, s), 0.9 * -0.5);
    // Beside the mouse the cat's answer is the capture.
    EXPECT_DOUBLE_EQ(MinimaxMouseTarget(*board, tables, 1, 2, s), -1.0);
}

class GameLearningTest : public testing::TestWithParam<GameBackup> {};

TEST_P(GameLearningTest, OnAPerfectMazeTheLearnedCatCatchesPlansMouse)
{
    const std::unique_ptr<World> world = PerfectMaze(9, 5);
    std::string error;
    const std::optional<GameBoard> board = MakeGameBoard(world->Maze, world->Robots.CatX, world->Robots.CatY,
                                                         world->Robots.MouseX, world->Robots.MouseY, error);
    ASSERT_TRUE(board) << error;
    const GameSolution solution(*board);
    const std::optional<int> exact = solution.CatMovesToCapture(board->CatStart(), board->MouseStart());
    ASSERT_TRUE(exact) << "a maze without loops is the cat's";
    GameTables tables(*board);
    GameLearning settings;
    settings.backup = GetParam();
    settings.episodes = 20000;
    settings.randomStarts = true;
    Xoshiro256 random(7);
    const GameEpisodes run = TrainGameBySelfPlay(*board, tables, settings, random);
    EXPECT_EQ(run.captured + run.drawn, settings.episodes);
    const std::optional<std::int64_t> moves =
        PlayGame(*board, tables, solution, GamePlayer::Table, GamePlayer::Plan, 1000);
    ASSERT_TRUE(moves) << "the learned cat never caught Plan's mouse";
    EXPECT_GE(*moves, *exact); // Plan's mouse puts the capture off as long as any mouse can
    // And Plan's cat against Plan's mouse takes exactly the solution's moves.
    EXPECT_EQ(PlayGame(*board, tables, solution, GamePlayer::Plan, GamePlayer::Plan, 1000), *exact);
}

TEST_P(GameLearningTest, OnALoopTheLearnedMouseKeepsAway)
{
    std::string error;
    const std::optional<GameBoard> board =
        Board({"#######", "#C....#", "#.###.#", "#.###.#", "#....M#", "#######"}, error);
    ASSERT_TRUE(board) << error;
    const GameSolution solution(*board);
    ASSERT_FALSE(solution.CatMovesToCapture(board->CatStart(), board->MouseStart()));
    GameTables tables(*board);
    GameLearning settings;
    settings.backup = GetParam();
    settings.episodes = 3000;
    settings.stepLimit = 200;
    settings.randomStarts = true;
    Xoshiro256 random(11);
    TrainGameBySelfPlay(*board, tables, settings, random);
    // The learned mouse against the learned cat and against Plan's cat.
    EXPECT_FALSE(PlayGame(*board, tables, solution, GamePlayer::Table, GamePlayer::Table, 500));
    EXPECT_FALSE(PlayGame(*board, tables, solution, GamePlayer::Plan, GamePlayer::Table, 500));
}

INSTANTIATE_TEST_SUITE_P(Backups, GameLearningTest, testing::Values(GameBackup::Independent, GameBackup::Minimax),
                         [](const auto& info) {
                             return std::string(info.param == GameBackup::Minimax ? "Minimax" : "Independent");
                         });
