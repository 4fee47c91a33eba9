// The undo history's cost per step: the two snapshots of a step and the
// comparison that decides whether there is one, on the 70 x 50 board.

#include <benchmark/benchmark.h>

#include <memory>

#include "BenchMazes.h"
#include "model/World.h"
#include "model/WorldSnapshot.h"

namespace {

// A step that changed one cell: snapshot before, the change, the comparison,
// the snapshot after.
void BM_UndoStep(benchmark::State& state)
{
    const std::unique_ptr<World> world = BlankMaze(70, 50);
    int x = 2;
    for (auto _ : state) {
        const auto before = TakeSnapshot(*world);
        world->Maze.Cells[x][3] ^= 1;
        const bool changed = !SameAsSnapshot(*world, *before);
        auto after = TakeSnapshot(*world);
        benchmark::DoNotOptimize(changed);
        benchmark::DoNotOptimize(after.get());
        x = x % 60 + 2;
    }
}

// Undo itself: a snapshot put back.
void BM_UndoRestore(benchmark::State& state)
{
    const std::unique_ptr<World> world = BlankMaze(70, 50);
    const auto snapshot = TakeSnapshot(*world);
    for (auto _ : state) {
        RestoreSnapshot(*world, *snapshot);
        benchmark::ClobberMemory();
    }
}

} // namespace

BENCHMARK(BM_UndoStep)->Name("BM_Undo/step_70x50")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UndoRestore)->Name("BM_Undo/restore_70x50")->Unit(benchmark::kMicrosecond);
