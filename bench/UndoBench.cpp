// SPDX-License-Identifier: GPL-3.0-or-later
// The undo history's cost per step on the 70 x 50 board: the difference a
// step finds and keeps (its size is the counter "step_bytes"), and Undo
// putting it back. The history keeps one copy of the world (its base); a
// step is the difference from it.

#include <benchmark/benchmark.h>

#include <memory>

#include "BenchMazes.h"
#include "model/World.h"
#include "model/WorldDifference.h"
#include "model/WorldSnapshot.h"

namespace {

// A wall click: one cell changed, its difference found and the base moved on.
void BM_UndoStep(benchmark::State& state)
{
    const std::unique_ptr<World> world = BlankMaze(70, 50);
    const auto base = TakeSnapshot(*world);
    int x = 2;
    std::size_t bytes = 0;
    for (auto _ : state) {
        world->Maze.Cells[x][3] ^= 1;
        const WorldDifference step = WorldDifference::Between(*base, *world);
        step.PutAfter(*base);
        bytes = step.Bytes();
        benchmark::DoNotOptimize(bytes);
        x = x % 60 + 2;
    }
    state.counters["step_bytes"] = double(bytes);
}

// Q-Learn: every used row of the cat's table changed.
void BM_UndoTableStep(benchmark::State& state)
{
    const std::unique_ptr<World> world = BlankMaze(70, 50);
    const auto base = TakeSnapshot(*world);
    std::size_t bytes = 0;
    for (auto _ : state) {
        for (int s = 1; s <= 70 * 50; ++s)
            for (int a = 0; a < TableColumnCount; ++a)
                world->Tables.CatTable[s][a] += 0.5;
        const WorldDifference step = WorldDifference::Between(*base, *world);
        step.PutAfter(*base);
        bytes = step.Bytes();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["step_bytes"] = double(bytes);
}

// A wall click in a game world of 1000 free cells: the game's two tables
// (40 MB each) are compared, but the step keeps nothing of them.
void BM_UndoStepBesideGameTables(benchmark::State& state)
{
    const std::unique_ptr<World> world = BlankMaze(70, 50);
    world->Game.cells = 1000;
    world->Game.cat.assign(GameTablesPart::WeightsFor(1000), 0.25);
    world->Game.mouse = world->Game.cat;
    const auto base = TakeSnapshot(*world);
    int x = 2;
    std::size_t bytes = 0;
    for (auto _ : state) {
        world->Maze.Cells[x][3] ^= 1;
        const WorldDifference step = WorldDifference::Between(*base, *world);
        step.PutAfter(*base);
        bytes = step.Bytes();
        benchmark::DoNotOptimize(bytes);
        x = x % 60 + 2;
    }
    state.counters["step_bytes"] = double(bytes);
}

// Undo itself: a wall click's difference put back.
void BM_UndoRestore(benchmark::State& state)
{
    const std::unique_ptr<World> world = BlankMaze(70, 50);
    const auto base = TakeSnapshot(*world);
    world->Maze.Cells[5][3] ^= 1;
    const WorldDifference step = WorldDifference::Between(*base, *world);
    bool before = true;
    for (auto _ : state) {
        if (before)
            step.PutBefore(*world);
        else
            step.PutAfter(*world);
        before = !before;
        benchmark::ClobberMemory();
    }
}

} // namespace

BENCHMARK(BM_UndoStep)->Name("BM_Undo/wall_click_step_70x50")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UndoTableStep)->Name("BM_Undo/table_step_70x50")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UndoStepBesideGameTables)
    ->Name("BM_Undo/wall_click_step_beside_game_tables_1000_cells")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UndoRestore)->Name("BM_Undo/restore_70x50")->Unit(benchmark::kMicrosecond);
