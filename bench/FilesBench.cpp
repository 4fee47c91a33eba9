// SPDX-License-Identifier: GPL-3.0-or-later
// Save and Open of one maze file (346,320 bytes) in a temporary folder: the
// file steps alone (WriteMazeFile with its write, sync and rename;
// ReadMazeFile with its checks), and the whole commands, whose redraw of the
// 70 x 50 board at cell size 20 goes into a PixelCanvas.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "BenchMazes.h"
#include "commands/FileCommands.h"
#include "model/EditSession.h"
#include "model/MazeFile.h"

namespace {

// A fresh folder under the system's temporary folder, removed at the end.
class TempFolder {
public:
    TempFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "mazora-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()))
            path_ = pattern;
    }
    ~TempFolder()
    {
        std::error_code ignored;
        if (!path_.empty())
            std::filesystem::remove_all(path_, ignored);
    }
    bool Ok() const { return !path_.empty(); }
    std::string File(const char* name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

void BM_WriteMazeFile(benchmark::State& state)
{
    TempFolder folder;
    auto world = SerpentineMaze();
    const std::string path = folder.File("bench.mzr");
    const std::unique_ptr<TMazeRecord> record = MazeRecordOf(*world);
    for (auto _ : state)
        WriteMazeFile(RealFileSystem(), path, *record);
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(MazeRecordSize));
}

void BM_ReadMazeFile(benchmark::State& state)
{
    TempFolder folder;
    auto world = SerpentineMaze();
    const std::string path = folder.File("bench.mzr");
    WriteMazeFile(RealFileSystem(), path, *MazeRecordOf(*world));
    for (auto _ : state) {
        std::unique_ptr<TMazeRecord> maze = ReadMazeFile(RealFileSystem(), path);
        benchmark::DoNotOptimize(maze.get());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(MazeRecordSize));
}

void BM_SaveMaze(benchmark::State& state)
{
    TempFolder folder;
    auto world = SerpentineMaze();
    QuietUi ui;
    ui.SetFileName(folder.File("bench.mzr"));
    BoardImage image(world->BoardWidth + 1, world->BoardHeight + 1);
    EditSession session;
    for (auto _ : state)
        SaveMaze(*world, session, ui, image.canvas, RealFileSystem());
}

void BM_OpenMaze(benchmark::State& state)
{
    TempFolder folder;
    auto world = SerpentineMaze();
    const std::string path = folder.File("bench.mzr");
    WriteMazeFile(RealFileSystem(), path, *MazeRecordOf(*world));
    QuietUi ui;
    ui.SetFileName(path);
    BoardImage image(world->BoardWidth + 1, world->BoardHeight + 1);
    EditSession session;
    for (auto _ : state)
        OpenMaze(*world, session, ui, image.canvas, RealFileSystem());
}

} // namespace

BENCHMARK(BM_WriteMazeFile)->Name("BM_Save/file_only")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReadMazeFile)->Name("BM_Open/file_only")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SaveMaze)->Name("BM_Save/command_70x50")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OpenMaze)->Name("BM_Open/command_70x50")->Unit(benchmark::kMillisecond)->UseRealTime();
