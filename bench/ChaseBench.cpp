// SPDX-License-Identifier: GPL-3.0-or-later
// The chase at full speed: one tick with both robots walking, its cells
// painted into the board image; and the full "Refresh Image" of a 70 x 50
// board at cell size 20. Here over a PixelCanvas on a plain pixel buffer (the
// board image without the window); WindowBench.cpp times the window's own.
// The tick runs on a board split in two, so that the robots never meet and no
// tick of the measurement ends in a capture with its full redraws.

#include <benchmark/benchmark.h>

#include <memory>

#include "BenchMazes.h"
#include "commands/BoardCommands.h"
#include "commands/Chase.h"
#include "commands/ChaseTimer.h"
#include "model/RandomSource.h"
#include "model/StateNumbering.h"

namespace {

struct TickCounts {
    double mouseMoves = 0, catMoves = 0, captures = 0;
};

// What the ticks of a measurement do, counted on a copy of the same start:
// the share of ticks in which each robot really moved (and painted two cells).
TickCounts CountTicks(const World& start, const ChaseOptions& options, std::uint64_t seed, int ticks)
{
    auto world = std::make_unique<World>(start);
    BoardImage image(world->BoardWidth + 1, world->BoardHeight + 1);
    QuietUi ui;
    PlainChaseTimer timer;
    timer.SetEnabled(true);
    Xoshiro256 random(seed, [n = std::uint64_t(0)]() mutable { return ++n; });
    TickCounts c;
    for (int i = 0; i < ticks; ++i) {
        const int mx = world->Robots.MouseX, my = world->Robots.MouseY, cx = world->Robots.CatX,
                  cy = world->Robots.CatY;
        ChaseTick(*world, options, ui, random, timer, image.canvas);
        c.mouseMoves += (mx != world->Robots.MouseX || my != world->Robots.MouseY);
        c.catMoves += (cx != world->Robots.CatX || cy != world->Robots.CatY);
    }
    c.captures = ui.Messages();
    c.mouseMoves /= ticks;
    c.catMoves /= ticks;
    return c;
}

void BM_Tick(benchmark::State& state, ChaseOptions options)
{
    auto world = SplitMaze();
    LocateRobots(*world);
    const TickCounts counts = CountTicks(*world, options, 11, 100000);

    BoardImage image(world->BoardWidth + 1, world->BoardHeight + 1);
    DrawBoard(*world, image.canvas);
    image.canvas.TakeDamage();
    QuietUi ui;
    PlainChaseTimer timer;
    timer.SetEnabled(true);
    // The window reseeds from the clock at every tick; a counter keeps the
    // walk the same from run to run.
    Xoshiro256 random(11, [n = std::uint64_t(0)]() mutable { return ++n; });
    for (auto _ : state) {
        ChaseTick(*world, options, ui, random, timer, image.canvas);
        // What the window then repaints.
        benchmark::DoNotOptimize(image.canvas.TakeDamage());
    }
    if (ui.Messages() != 0)
        state.SkipWithError("a capture happened: the robots must not meet in this maze");
    state.counters["mouse_moves_per_tick"] = counts.mouseMoves;
    state.counters["cat_moves_per_tick"] = counts.catMoves;
}

ChaseOptions RandomCat()
{
    ChaseOptions o;
    o.SmartMouse = false;
    o.SmartCat = false;
    return o;
}

ChaseOptions WeightedCat()
{
    ChaseOptions o;
    o.SmartMouse = false;
    o.SmartCat = true;
    o.GreedCat = false;
    return o;
}

void BM_RefreshImage(benchmark::State& state, std::unique_ptr<World> (*make)())
{
    auto world = make();
    BoardImage image(world->BoardWidth + 1, world->BoardHeight + 1);
    for (auto _ : state) {
        DrawBoard(*world, image.canvas);
        benchmark::DoNotOptimize(image.canvas.TakeDamage());
    }
    state.counters["cells"] = double(world->Maze.XSize * world->Maze.YSize);
    state.counters["pixels"] = double(image.pixels.size());
}

} // namespace

BENCHMARK_CAPTURE(BM_Tick, core_random_cat_70x50, RandomCat())->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Tick, core_weighted_cat_70x50, WeightedCat())->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RefreshImage, core_70x50_cs20, &SerpentineMaze)->Unit(benchmark::kMillisecond);
// The default board, for how the cost grows with the board's size.
BENCHMARK_CAPTURE(BM_RefreshImage, core_35x27_cs20, &DefaultMaze)->Unit(benchmark::kMillisecond);
