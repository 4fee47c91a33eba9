// SPDX-License-Identifier: GPL-3.0-or-later
// Playing a recording at its bound: a run on the 70 x 50 serpentine with one
// changed row a step, as many steps as 64 MiB hold (about 580,000), read and
// checked whole, then played through in the window's chunks. Counters: the
// steps, the file's MiB, the seconds to read it and the nanoseconds a step.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "BenchMazes.h"
#include "commands/RecordingPlayback.h"
#include "learn/LessonFile.h"
#include "learn/RunRecording.h"
#include "model/Grid.h"
#include "model/StateNumbering.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::int64_t kPlaybackChunk = 1024;

// A walk back and forth along the free cells, each step changing the row it left.
std::vector<std::uint8_t> RecordingAtTheBound(const World& world)
{
    const Terrain& maze = world.Maze;
    std::vector<std::int32_t> free;
    for (std::int32_t s = 1; s <= maze.XSize * maze.YSize; ++s)
        if (maze.Cells[StateX(maze, s)][StateY(maze, s)] != cellWall)
            free.push_back(s);
    const int states = maze.XSize * maze.YSize;
    RecordingWriter writer(EncodeLesson(world, false), states, std::vector<double>(std::size_t(states) * 5, 0.0));
    for (std::size_t k = 0; !writer.Cut(); ++k) {
        const std::int32_t s = free[k % free.size()], next = free[(k + 1) % free.size()];
        writer.Add(RecordedStep{s, actRight, -1.0, next, int(k / 10000) + 1, k % 10000 == 9999, false, {}});
        writer.AddChange(RecordedChange{s, {}, {0, 0, 0, -double(k), 0}});
    }
    return writer.Bytes();
}

void BM_RecordingPlayback(benchmark::State& state)
{
    const std::unique_ptr<World> seeded = SerpentineMaze();
    const std::vector<std::uint8_t> bytes = RecordingAtTheBound(*seeded);
    auto world = std::make_unique<World>();
    double readSeconds = 0, playSeconds = 0;
    std::int64_t steps = 0;
    for (auto _ : state) {
        const auto r0 = Clock::now();
        Recording recording = DecodeRecording(bytes);
        const auto r1 = Clock::now();
        TakeRecordedWorld(*world, recording);
        RecordingPlayback playback(*world);
        playback.Begin(std::move(recording), "bench.mzrun");
        const auto p0 = Clock::now();
        while (!playback.Finished())
            playback.Run(kPlaybackChunk);
        const auto p1 = Clock::now();
        steps = playback.Played();
        readSeconds += std::chrono::duration<double>(r1 - r0).count();
        playSeconds += std::chrono::duration<double>(p1 - p0).count();
        state.SetIterationTime(std::chrono::duration<double>(p1 - r0).count());
    }
    const auto runs = double(state.iterations());
    state.counters["steps"] = double(steps);
    state.counters["MiB"] = double(bytes.size()) / (1 << 20);
    state.counters["read_s"] = readSeconds / runs;
    state.counters["ns_per_step"] = playSeconds / runs / double(steps) * 1e9;
}

} // namespace

BENCHMARK(BM_RecordingPlayback)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
