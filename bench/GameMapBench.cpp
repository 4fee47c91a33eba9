// SPDX-License-Identifier: GPL-3.0-or-later
// The chase game's value map: what a chase tick costs the window when the
// other robot moves (every cell painted again from the game tables, with the
// board's numbering and the range worked out afresh), and the chase's greedy
// move from the tables, on the largest game board (31 x 31 free cells, 961:
// near the bound of 1000).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "BenchMazes.h"
#include "commands/GameChase.h"
#include "commands/GameValueMap.h"
#include "drawing/BoardDrawing.h"
#include "model/MazeFile.h"
#include "model/StateNumbering.h"
#include "model/World.h"

namespace {

std::unique_ptr<World> LargestGameRoom()
{
    auto world = std::make_unique<World>();
    TMazeRecord record{};
    record.XSize = 33;
    record.YSize = 33;
    record.CellSize = 20;
    for (int x = 1; x <= 33; ++x)
        for (int y = 1; y <= 33; ++y)
            record.Cells[x][y] = (x == 1 || y == 1 || x == 33 || y == 33) ? cellWall : cellEmpty;
    record.Cells[2][2] = cellCat;
    record.Cells[32][32] = cellMouse;
    TakeMazeRecord(*world, record);
    LocateRobots(*world);
    world->BoardWidth = 33 * 20;
    world->BoardHeight = 33 * 20;
    world->MazeReady = true;
    world->Lesson.game = true;
    const int n = GameNumberingOf(*world)->Cells();
    world->Game.cells = n;
    world->Game.cat.resize(GameTablesPart::WeightsFor(n));
    for (std::size_t k = 0; k < world->Game.cat.size(); ++k)
        world->Game.cat[k] = double(k % 977) / 977.0;
    world->Game.mouse = world->Game.cat;
    return world;
}

void BM_GameMapAfterAMove(benchmark::State& state)
{
    auto world = LargestGameRoom();
    BoardImage image(world->BoardWidth + 1, world->BoardHeight + 1);
    PaintBoard(*world, image.canvas);
    if (GameMapViewOf(*world, *GameNumberingOf(*world), GameSide::Cat).other < 0)
        state.SkipWithError("no mouse on the board");
    for (auto _ : state) {
        const std::optional<GameBoard> board = GameNumberingOf(*world);
        DrawGameValueMap(BoardLook(*world), image.canvas, *board, GameMapViewOf(*world, *board, GameSide::Cat));
        benchmark::DoNotOptimize(image.canvas.TakeDamage());
    }
    state.counters["cells"] = double(GameNumberingOf(*world)->Cells());
}

void BM_GameChaseMove(benchmark::State& state)
{
    auto world = LargestGameRoom();
    for (auto _ : state)
        benchmark::DoNotOptimize(GameCatAction(*world));
}

} // namespace

BENCHMARK(BM_GameMapAfterAMove)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GameChaseMove)->Unit(benchmark::kMicrosecond);
