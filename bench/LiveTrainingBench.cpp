// SPDX-License-Identifier: GPL-3.0-or-later
// Live training's costs: its steps beside the batch run's (the same steps,
// drawn from the same seed, recorded for the board, in the slices the
// window runs: 12 ms, the clock read every 1,024 steps; and in calls of
// 1,024 steps each, every call looking for edits of the maze), and one frame of the board on the largest board at cell
// size 20 with the value map, its arrows and the episode's trail, after
// 1, 1,000 and 100,000 steps since the last frame: the frame costs the same
// whatever the training speed.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "BenchMazes.h"
#include "commands/LiveTraining.h"
#include "learn/Trainer.h"
#include "model/Clock.h"
#include "model/RandomSource.h"

namespace {

using Clock = std::chrono::steady_clock;

// The window's slice: steps between two looks at the clock.
constexpr std::int64_t kChunk = 1024;
// The window's slice as fast as it can.
constexpr std::chrono::milliseconds kSlice{12};

void BM_LiveVsBatch(benchmark::State& state, std::unique_ptr<World> (*make)(), bool slices)
{
    const SteadyClock clock;
    const std::unique_ptr<World> seeded = make();
    auto world = std::make_unique<World>();
    std::int64_t steps = 0;
    double batchSeconds = 0, liveSeconds = 0;
    for (auto _ : state) {
        *world = *seeded;
        Xoshiro256 batchRandom(kTrainSeed);
        Trainer batch(*world, batchRandom);
        const auto b0 = Clock::now();
        if (const auto refusal = batch.Begin()) {
            state.SkipWithError(refusal->c_str());
            return;
        }
        while (!batch.Finished())
            batch.Run(std::int64_t(1) << 40);
        const auto b1 = Clock::now();
        steps = batch.TotalSteps();

        *world = *seeded;
        Xoshiro256 liveRandom(kTrainSeed);
        LiveTraining live(*world, liveRandom);
        QuietUi ui;
        const auto l0 = Clock::now();
        if (!live.Start(ui, LearnerSettings{})) {
            state.SkipWithError("live training did not start");
            return;
        }
        while (!live.Finished()) {
            if (slices)
                live.RunFor(RunBudget::Time(clock, kSlice, kChunk));
            else
                live.Run(kChunk);
        }
        const auto l1 = Clock::now();
        if (live.trainer()->TotalSteps() != steps) {
            state.SkipWithError("live training took other steps than the batch run");
            return;
        }
        batchSeconds += std::chrono::duration<double>(b1 - b0).count();
        liveSeconds += std::chrono::duration<double>(l1 - l0).count();
        state.SetIterationTime(std::chrono::duration<double>(l1 - l0).count());
    }
    state.counters["steps_per_run"] = double(steps);
    state.counters["live_steps_per_s"] = double(steps) * double(state.iterations()) / liveSeconds;
    state.counters["batch_steps_per_s"] = double(steps) * double(state.iterations()) / batchSeconds;
    // At least 0.9 is asked of live training in the window's slices.
    state.counters["live_vs_batch"] = batchSeconds / liveSeconds;
}

void BM_LiveFrame(benchmark::State& state, std::unique_ptr<World> (*make)())
{
    const std::int64_t stepsPerFrame = state.range(0);
    auto world = make();
    Xoshiro256 random(kTrainSeed);
    LiveTraining live(*world, random);
    QuietUi ui;
    if (!live.Start(ui, LearnerSettings{})) {
        state.SkipWithError("live training did not start");
        return;
    }
    BoardImage image(world->BoardWidth + 1, world->BoardHeight + 1);
    std::size_t trail = 0;
    for (auto _ : state) {
        state.PauseTiming();
        live.Run(stepsPerFrame);
        trail += live.Marks(false).trail.size();
        state.ResumeTiming();
        live.Draw(image.canvas, true, false);
        benchmark::DoNotOptimize(image.canvas.TakeDamage());
    }
    state.counters["trail_cells"] = double(trail) / double(state.iterations());
    state.counters["cells"] = double(world->Maze.XSize * world->Maze.YSize);
}

} // namespace

BENCHMARK_CAPTURE(BM_LiveVsBatch, default_35x27, &DefaultMaze, true)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK_CAPTURE(BM_LiveVsBatch, serpentine_70x50, &SerpentineMaze, true)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(2);
BENCHMARK_CAPTURE(BM_LiveVsBatch, default_35x27_calls_of_1024, &DefaultMaze, false)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
BENCHMARK_CAPTURE(BM_LiveVsBatch, serpentine_70x50_calls_of_1024, &SerpentineMaze, false)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(2);
BENCHMARK_CAPTURE(BM_LiveFrame, core_70x50_cs20, &SerpentineMaze)
    ->ArgName("steps_per_frame")
    ->Arg(1)
    ->Arg(1000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);
