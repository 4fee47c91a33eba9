// SPDX-License-Identifier: GPL-3.0-or-later
// "Show" of the grid with 3501 rows (the cat's table of a 70 x 50 maze:
// the header and 3500 rows of five weights) and "Update" back, in the core:
// the texts only. WindowBench.cpp times the window's, with its model.

#include <benchmark/benchmark.h>

#include <memory>

#include "BenchMazes.h"
#include "commands/TableCommands.h"
#include "learn/TableGrid.h"

namespace {

using MazeMaker = std::unique_ptr<World> (*)();

void BM_Show(benchmark::State& state, MazeMaker make)
{
    auto world = make();
    TableGrid grid;
    for (auto _ : state) {
        ShowTable(*world, grid, ShownTable::Cat);
        benchmark::DoNotOptimize(grid.Cell(5, 3500).data());
    }
    state.counters["rows"] = double(grid.RowCount());
}

void BM_Update(benchmark::State& state, MazeMaker make)
{
    auto world = make();
    TableGrid grid;
    ShowTable(*world, grid, ShownTable::Cat);
    for (auto _ : state) {
        UpdateTable(*world, grid, [] { return ShownTable::Cat; });
        benchmark::DoNotOptimize(world->Tables.CatTable.W[3500][4]);
    }
    state.counters["rows"] = double(grid.RowCount() - 1);
}

} // namespace

BENCHMARK_CAPTURE(BM_Show, core_3501_rows, &SerpentineMaze)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Update, core_3500_rows, &SerpentineMaze)->Unit(benchmark::kMillisecond);
// The default maze's 945 rows, for how the cost grows with the maze's size.
BENCHMARK_CAPTURE(BM_Show, core_946_rows, &DefaultMaze)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Update, core_945_rows, &DefaultMaze)->Unit(benchmark::kMillisecond);
