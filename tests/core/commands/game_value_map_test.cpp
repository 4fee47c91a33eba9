// SPDX-License-Identifier: GPL-3.0-or-later
// What the window shows and plays of a game world: the game's numbering of
// the board whatever the robots do, the value map of one robot's table seen
// with the other where it stands, the chase's greedy moves from the tables,
// and the board with both robots where live training has them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AsciiMaze.h"
#include "commands/GameChase.h"
#include "commands/GameValueMap.h"
#include "drawing/BoardDrawing.h"
#include "drawing/BoardLook.h"
#include "drawing/PixelCanvas.h"
#include "drawing/PolicyOverlay.h"
#include "model/ActionRules.h"
#include "model/World.h"

namespace {

const std::vector<std::string> kMapRoom = {"#######", "#C....#", "#.##..#", "#...M.#", "#######"};

std::unique_ptr<World> MapGameWorld(const std::vector<std::string>& rows)
{
    auto world = std::make_unique<World>();
    LoadAscii(*world, rows);
    world->Lesson.game = true;
    return world;
}

// Weights that name their joint state: the cat's row of (c, m) has its best, c * 100 + m, at action
// (c + m) % 5, the mouse's 10000 - (c * 100 + m) at (c + 2m) % 5; every other weight -1.
void MapNamingTables(World& w, int cells)
{
    w.Game.cells = cells;
    w.Game.cat.assign(GameTablesPart::WeightsFor(cells), -1.0);
    w.Game.mouse = w.Game.cat;
    for (int c = 0; c < cells; ++c)
        for (int m = 0; m < cells; ++m) {
            const std::size_t j = (std::size_t(c) * std::size_t(cells) + std::size_t(m)) * ActionCount;
            w.Game.cat[j + std::size_t((c + m) % ActionCount)] = c * 100 + m;
            w.Game.mouse[j + std::size_t((c + 2 * m) % ActionCount)] = 10000 - (c * 100 + m);
        }
}

TColor MapPixelOf(const PixelCanvas& canvas, int cs, int x, int y)
{
    return canvas.PixelAt((x - 1) * cs + 3, (y - 1) * cs + 3); // inside the square, off the arrow
}

} // namespace

TEST(GameValueMap, NumbersTheBoardAsTheGameDoesWhereverTheRobotsStand)
{
    const auto world = MapGameWorld(kMapRoom);
    std::string error;
    const std::optional<GameBoard> game = MakeGameBoard(world->Maze, world->Robots.CatX, world->Robots.CatY,
                                                        world->Robots.MouseX, world->Robots.MouseY, error);
    ASSERT_TRUE(game) << error;
    // Both robots on one cell, as at a capture: the numbering stays.
    world->Robots.MouseX = world->Robots.CatX;
    world->Robots.MouseY = world->Robots.CatY;
    const std::optional<GameBoard> numbered = GameNumberingOf(*world);
    ASSERT_TRUE(numbered);
    ASSERT_EQ(numbered->Cells(), game->Cells());
    for (int x = 0; x <= 8; ++x)
        for (int y = 0; y <= 6; ++y)
            EXPECT_EQ(numbered->CellAt(x, y), game->CellAt(x, y)) << x << "," << y;
    world->Lesson.game = false;
    EXPECT_FALSE(GameNumberingOf(*world));
}

// Each empty cell c of the cat's map shows the row (c, the mouse's cell):
// its greedy arrow's shade on the ramp of the rows shown; the mouse's map
// the row (the cat's cell, m). The other robot's cell and walls keep the board.
TEST(GameValueMap, EachCellShowsTheRowOfItsJointStateWithTheOtherWhereItStands)
{
    const auto world = MapGameWorld(kMapRoom);
    const GameBoard board = *GameNumberingOf(*world);
    MapNamingTables(*world, board.Cells());
    const int cs = world->Maze.CellSize;
    for (const GameSide side : {GameSide::Cat, GameSide::Mouse}) {
        std::vector<std::uint32_t> pixels(std::size_t(world->BoardWidth) * std::size_t(world->BoardHeight));
        PixelCanvas canvas(pixels.data(), world->BoardWidth, world->BoardHeight, world->BoardWidth, clWhite);
        PaintBoard(*world, canvas);
        const GameMapView view = GameMapViewOf(*world, board, side);
        DrawGameValueMap(BoardLook(*world), canvas, board, view);
        const std::optional<WeightRange> range = GameWeightRange(*world, board, view);
        ASSERT_TRUE(range);
        const std::int32_t cat = board.CellAt(world->Robots.CatX, world->Robots.CatY);
        const std::int32_t mouse = board.CellAt(world->Robots.MouseX, world->Robots.MouseY);
        EXPECT_EQ(view.other, side == GameSide::Cat ? mouse : cat);
        for (std::int32_t cell = 0; cell < board.Cells(); ++cell) {
            const int x = board.X(cell), y = board.Y(cell);
            if (cell == cat || cell == mouse) {
                EXPECT_EQ(MapPixelOf(canvas, cs, x, y), RobotColor(cell == cat ? Robot::Cat : Robot::Mouse));
                continue;
            }
            const int c = side == GameSide::Cat ? cell : cat, m = side == GameSide::Cat ? mouse : cell;
            const double best = side == GameSide::Cat ? c * 100 + m : 10000 - (c * 100 + m);
            const auto mark = GameCellMark(BoardLook(*world), board, view, x, y, range);
            ASSERT_TRUE(mark);
            EXPECT_EQ(mark->action, side == GameSide::Cat ? (c + m) % ActionCount : (c + 2 * m) % ActionCount);
            EXPECT_EQ(MapPixelOf(canvas, cs, x, y), PolicyShade(best, *range)) << x << "," << y;
        }
    }
}

TEST(GameValueMap, TablesOfAnotherBoardShowNothing)
{
    const auto world = MapGameWorld(kMapRoom);
    const GameBoard board = *GameNumberingOf(*world);
    MapNamingTables(*world, board.Cells() - 1);
    EXPECT_FALSE(GameTablesFit(*world, board));
    EXPECT_FALSE(GameCellMark(BoardLook(*world), board, GameMapViewOf(*world, board, GameSide::Cat), 3, 2, {}));
    EXPECT_FALSE(GameCatAction(*world));
    EXPECT_FALSE(GameMouseAction(*world));
}

TEST(GameChase, EachRobotTakesTheGreedyActionOfItsRowNow)
{
    const auto world = MapGameWorld(kMapRoom);
    const GameBoard board = *GameNumberingOf(*world);
    MapNamingTables(*world, board.Cells());
    const std::int32_t c = board.CellAt(world->Robots.CatX, world->Robots.CatY);
    const std::int32_t m = board.CellAt(world->Robots.MouseX, world->Robots.MouseY);
    EXPECT_EQ(GameCatAction(*world), std::uint8_t((c + m) % ActionCount));
    EXPECT_EQ(GameMouseAction(*world), std::uint8_t((c + 2 * m) % ActionCount));
    world->Lesson.game = false;
    EXPECT_FALSE(GameCatAction(*world));
}

// Live training's board: both robots on the cells the run has them, their
// own cells showing the ground beneath.
TEST(GameBoardLook, ShowsBothRobotsMoved)
{
    const auto world = MapGameWorld(kMapRoom);
    const BoardLook look(*world, 4, 2, 2, 3);
    EXPECT_EQ(look.RobotAt(4, 2), Robot::Cat);
    EXPECT_EQ(look.RobotAt(2, 3), Robot::Mouse);
    EXPECT_EQ(look.RobotAt(2, 2), Robot::None);
    EXPECT_EQ(look.RobotAt(5, 4), Robot::None);
    EXPECT_TRUE(look.Empty(5, 4));
    // The cat on the mouse's own cell shows the cat there.
    const BoardLook swapped(*world, 5, 4, 2, 2);
    EXPECT_EQ(swapped.RobotAt(5, 4), Robot::Cat);
    EXPECT_EQ(swapped.RobotAt(2, 2), Robot::Mouse);
}
