// SPDX-License-Identifier: GPL-3.0-or-later
// The value map's cost: a full redraw with the map (colour and mark in every
// empty cell) and its colour bar, on the largest board the tables cover.
#include <benchmark/benchmark.h>

#include <memory>

#include "BenchMazes.h"
#include "drawing/BoardDrawing.h"
#include "drawing/PolicyOverlay.h"
#include "drawing/ValueLegend.h"

namespace {

void BM_ValueMapFrame(benchmark::State& state, std::unique_ptr<World> (*make)())
{
    auto world = make();
    LegendPlace legend;
    legend.left = 1;
    legend.top = world->BoardHeight + 11;
    legend.textWidth = [](const std::string& text) { return 7 * int(text.size()); };
    BoardImage image(world->BoardWidth + 1, legend.top + LegendHeight(legend) + 10);
    for (auto _ : state) {
        PaintBoard(*world, image.canvas);
        DrawPolicyOverlay(*world, image.canvas);
        DrawValueLegend(BestWeightRange(*world), image.canvas, legend);
        benchmark::DoNotOptimize(image.canvas.TakeDamage());
    }
    state.counters["cells"] = double(world->Maze.XSize * world->Maze.YSize);
}

} // namespace

BENCHMARK_CAPTURE(BM_ValueMapFrame, core_70x50_cs20, &SerpentineMaze)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ValueMapFrame, core_35x27_cs20, &DefaultMaze)->Unit(benchmark::kMillisecond);
