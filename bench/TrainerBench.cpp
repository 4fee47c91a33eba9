// SPDX-License-Identifier: GPL-3.0-or-later
// "Q-Learn": the trainer's full run of 2000 episodes, beside a reference loop
// that does the same arithmetic on plain arrays with nothing around it, in
// the same process, one run of each in turn (BM_StepLoop): the ratio of the
// two per step is what the trainer's step loop costs beyond the plain loop
// of the same rule (budget 1.05), and pairing the runs keeps a machine
// shared with other work from favouring either. The same run on a floor
// that slips times the lesson world's step rules.

#include <benchmark/benchmark.h>

#include <chrono>

#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <numeric>
#include <vector>

#include "BenchMazes.h"
#include "learn/Trainer.h"
#include "model/RandomSource.h"
#include "model/StateNumbering.h"

namespace {

using MazeMaker = std::unique_ptr<World> (*)();

// The next state of every state and action, as the trainer sees the board:
// a wall or the board's edge keeps the cat where it is, the mouse's cell can
// always be entered, Stop stays.
std::vector<std::int32_t> NextStates(const Terrain& maze, std::int32_t goal)
{
    const int xs = maze.XSize, ys = maze.YSize;
    std::vector<std::int32_t> next(std::size_t(xs * ys + 1) * ActionCount, 0);
    const int dx[4] = {0, -1, 0, 1}, dy[4] = {1, 0, -1, 0};
    for (int y = 1; y <= ys; ++y)
        for (int x = 1; x <= xs; ++x) {
            const std::int32_t s = x + (y - 1) * xs;
            for (int a = 0; a < 4; ++a) {
                const int tx = x + dx[a], ty = y + dy[a];
                const std::int32_t t = tx + (ty - 1) * xs;
                const bool open =
                    tx >= 1 && tx <= xs && ty >= 1 && ty <= ys && (t == goal || maze.Cells[tx][ty] != cellWall);
                next[std::size_t(s) * ActionCount + a] = open ? t : s;
            }
            next[std::size_t(s) * ActionCount + actStop] = s;
        }
    return next;
}

struct Reference {
    std::int64_t steps = 0;
};

// One run of the same rule, inlined, on a plain copy of the table:
//   u1 < 0.5: greedy (the lowest best of 0..3 above Stop, else Stop);
//   otherwise, on a row with no weight below zero and a sum above zero,
//   weighted with a second draw, and on any other row one of the four moves
//   evenly; next state from the array; the target is 1 at
//   the mouse, else the reward (-0.5 for a bump) plus 0.99 times the best of
//   the next row; w[a] += 0.1 * (target - w[a]); the cat moves on.
// No step limit and no overflow check: those are the program's own costs.
Reference ReferenceRun(double (*q)[TableColumnCount], const std::int32_t* next, std::int32_t start, std::int32_t goal,
                       Xoshiro256& random, int episodes)
{
    Reference out;
    std::uint8_t a = actStop;
    for (int e = 0; e < episodes; ++e) {
        std::int32_t s = start;
        do {
            double* const w = q[s];
            const auto greedy = [w] {
                std::uint8_t best = 4;
                for (std::uint8_t i = 0; i < 5; ++i)
                    if (w[i] > w[best])
                        best = i;
                return best;
            };
            if (random.Random() < 0.5) {
                a = greedy();
            } else if (w[0] >= 0 && w[1] >= 0 && w[2] >= 0 && w[3] >= 0 && w[4] >= 0 &&
                       w[0] + w[1] + w[2] + w[3] + w[4] > 0) {
                const double r = (w[0] + w[1] + w[2] + w[3] + w[4]) * random.Random();
                double c = w[0];
                if (r <= c)
                    a = 0;
                else if (r <= (c += w[1]))
                    a = 1;
                else if (r <= (c += w[2]))
                    a = 2;
                else if (r <= (c += w[3]))
                    a = 3;
                else
                    a = 4;
            } else {
                a = std::uint8_t(random.Random(4));
            }
            const std::int32_t n = next[std::size_t(s) * ActionCount + a];
            double target = 1.0;
            if (n != goal) {
                const double* const nw = q[n];
                double m = nw[0];
                for (int i = 1; i < 5; ++i)
                    if (nw[i] > m)
                        m = nw[i];
                target = ((n == s && a != actStop) ? -0.5 : 0.0) + 0.99 * m;
            }
            w[a] = w[a] + 0.1 * (target - w[a]);
            s = n;
            ++out.steps;
        } while (s != goal);
    }
    return out;
}

void BM_Trainer(benchmark::State& state, MazeMaker make)
{
    const std::unique_ptr<World> seeded = make();
    auto world = std::make_unique<World>();
    std::int64_t steps = 0;
    for (auto _ : state) {
        state.PauseTiming();
        *world = *seeded;
        Xoshiro256 random(kTrainSeed);
        Trainer trainer(*world, random);
        state.ResumeTiming();
        if (const auto refusal = trainer.Begin()) {
            state.SkipWithError(refusal->c_str());
            return;
        }
        while (!trainer.Finished())
            trainer.Run(std::int64_t(1) << 40);
        benchmark::DoNotOptimize(world->Tables.CatTable.W[1][0]);
        state.PauseTiming();
        const auto& per = trainer.EpisodeSteps();
        steps = std::accumulate(per.begin(), per.end(), std::int64_t(0));
        state.ResumeTiming();
    }
    state.counters["steps_per_run"] = double(steps);
    state.counters["steps_per_s"] =
        benchmark::Counter(double(steps) * double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["ns_per_step"] = benchmark::Counter(double(steps) * double(state.iterations()),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The default maze on a floor that slips one move in ten: every step goes
// through the lesson world's step function and its draws.
std::unique_ptr<World> SlipperyDefaultMaze()
{
    std::unique_ptr<World> world = DefaultMaze();
    world->Lesson.slip = 0.1;
    return world;
}

void BM_Reference(benchmark::State& state, MazeMaker make)
{
    const std::unique_ptr<World> seeded = make();
    const Terrain& maze = seeded->Maze;
    // The same start and goal as the trainer's run.
    auto probe = std::make_unique<World>(*seeded);
    LocateRobots(*probe);
    const std::int32_t start = StateOf(maze, std::uint8_t(probe->Robots.CatX), std::uint8_t(probe->Robots.CatY));
    const std::int32_t goal = StateOf(maze, std::uint8_t(probe->Robots.MouseX), std::uint8_t(probe->Robots.MouseY));
    const std::vector<std::int32_t> next = NextStates(maze, goal);
    auto table = std::make_unique<TQTable>();

    // Same numbers, same table: the reference must do exactly the trainer's
    // work. Checked once per maze, not at every repetition.
    static std::map<MazeMaker, bool> same;
    if (const auto [it, fresh] = same.try_emplace(make, false); fresh) {
        auto trained = std::make_unique<World>(*seeded);
        Xoshiro256 random(kTrainSeed);
        Trainer trainer(*trained, random);
        trainer.Begin();
        while (!trainer.Finished())
            trainer.Run(std::int64_t(1) << 40);
        *table = seeded->Tables.CatTable;
        Xoshiro256 again(kTrainSeed);
        ReferenceRun(table->W, next.data(), start, goal, again, Trainer::EpisodesPerRun);
        // Bit for bit: a table of doubles only, no padding, and -0.0 or a NaN must count too.
        // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison)
        it->second = std::memcmp(table.get(), &trained->Tables.CatTable, sizeof(TQTable)) == 0;
    }
    if (!same[make]) {
        state.SkipWithError("the reference loop does not learn the trainer's table");
        return;
    }

    std::int64_t steps = 0;
    for (auto _ : state) {
        state.PauseTiming();
        *table = seeded->Tables.CatTable;
        Xoshiro256 random(kTrainSeed);
        state.ResumeTiming();
        steps = ReferenceRun(table->W, next.data(), start, goal, random, Trainer::EpisodesPerRun).steps;
        benchmark::DoNotOptimize(table->W[1][0]);
    }
    state.counters["steps_per_run"] = double(steps);
    state.counters["steps_per_s"] =
        benchmark::Counter(double(steps) * double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["ns_per_step"] = benchmark::Counter(double(steps) * double(state.iterations()),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

double SecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The trainer's run and the reference loop's, in turn, from the same seeded
// world and generator; the ratio of their times, summed over the
// repetition's pairs. The first of each pair alternates, so that neither
// always starts on a cache the other warmed.
void BM_StepLoop(benchmark::State& state, MazeMaker make)
{
    const std::unique_ptr<World> seeded = make();
    auto probe = std::make_unique<World>(*seeded);
    LocateRobots(*probe);
    const Terrain& maze = seeded->Maze;
    const std::int32_t start = StateOf(maze, std::uint8_t(probe->Robots.CatX), std::uint8_t(probe->Robots.CatY));
    const std::int32_t goal = StateOf(maze, std::uint8_t(probe->Robots.MouseX), std::uint8_t(probe->Robots.MouseY));
    const std::vector<std::int32_t> next = NextStates(maze, goal);
    auto world = std::make_unique<World>();
    auto table = std::make_unique<TQTable>();

    double trainerSeconds = 0, referenceSeconds = 0;
    std::int64_t trainerSteps = 0, referenceSteps = 0;
    bool trainerFirst = true;
    for (auto _ : state) {
        double pair = 0;
        for (int half = 0; half < 2; ++half) {
            if ((half == 0) == trainerFirst) {
                *world = *seeded;
                Xoshiro256 random(kTrainSeed);
                const auto begun = std::chrono::steady_clock::now();
                Trainer trainer(*world, random);
                if (const auto refusal = trainer.Begin()) {
                    state.SkipWithError(refusal->c_str());
                    return;
                }
                while (!trainer.Finished())
                    trainer.Run(std::int64_t(1) << 40);
                benchmark::DoNotOptimize(world->Tables.CatTable.W[1][0]);
                const double seconds = SecondsSince(begun);
                trainerSeconds += seconds;
                pair += seconds;
                trainerSteps += trainer.TotalSteps();
            } else {
                *table = seeded->Tables.CatTable;
                Xoshiro256 random(kTrainSeed);
                const auto begun = std::chrono::steady_clock::now();
                referenceSteps +=
                    ReferenceRun(table->W, next.data(), start, goal, random, Trainer::EpisodesPerRun).steps;
                benchmark::DoNotOptimize(table->W[1][0]);
                const double seconds = SecondsSince(begun);
                referenceSeconds += seconds;
                pair += seconds;
            }
        }
        trainerFirst = !trainerFirst;
        state.SetIterationTime(pair);
    }
    // Both ran last from the same start: the same table, bit for bit.
    // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison)
    if (trainerSteps != referenceSteps || std::memcmp(table.get(), &world->Tables.CatTable, sizeof(TQTable)) != 0) {
        state.SkipWithError("the reference loop does not learn the trainer's table");
        return;
    }
    state.counters["trainer_ns_per_step"] = 1e9 * trainerSeconds / double(trainerSteps);
    state.counters["reference_ns_per_step"] = 1e9 * referenceSeconds / double(referenceSteps);
    state.counters["ratio"] = trainerSeconds / referenceSeconds;
}

} // namespace

BENCHMARK_CAPTURE(BM_StepLoop, default_35x27, &DefaultMaze)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK_CAPTURE(BM_StepLoop, serpentine_70x50, &SerpentineMaze)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK_CAPTURE(BM_Trainer, default_35x27, &DefaultMaze)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Reference, default_35x27, &DefaultMaze)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Trainer, serpentine_70x50, &SerpentineMaze)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Reference, serpentine_70x50, &SerpentineMaze)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Trainer, slippery_default_35x27, &SlipperyDefaultMaze)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
