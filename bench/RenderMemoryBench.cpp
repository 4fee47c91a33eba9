// SPDX-License-Identifier: GPL-3.0-or-later
// The peak memory of drawing the largest board, the 70 x 50 serpentine maze
// at 255 pixels a cell (17851 x 12751 pixels), into a PNG file: mazora-render
// run as a process (bands of tiles, libpng's row writer), beside the flat
// picture drawn whole and encoded as one (QImageCanvas and Qt's PNG writer),
// in a child process of its own, at the largest size the flat way was let
// draw (8331 x 5951, 49.6 million pixels). Reported as counters, never
// asserted.

#ifdef MAZORA_BENCH_CLI
#include <benchmark/benchmark.h>

#include <QSize>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "BenchMazes.h"
#include "cli/PngPicture.h"
#include "cli/QImageCanvas.h"
#include "commands/BoardCommands.h"
#include "model/MazeCodec.h"
#include "model/MazeFile.h"
#include "model/World.h"

extern char** environ;

namespace {

std::string SerpentineFile(int cellSize)
{
    auto world = SerpentineMaze();
    world->Maze.CellSize = std::uint8_t(cellSize);
    const std::vector<std::uint8_t> bytes = EncodeMaze(*MazeRecordOf(*world));
    char folder[] = "/tmp/mazora-bench-XXXXXX";
    if (!::mkdtemp(folder))
        return {};
    std::string path = std::string(folder) + "/serpentine.mzr";
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return {};
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
    return path;
}

double MiB(long kilobytes) { return double(kilobytes) / 1024.0; }

// mazora-render on the largest board; its peak resident memory.
void BM_RenderLargestBoardPeakMemory(benchmark::State& state)
{
    const std::string maze = SerpentineFile(255);
    const std::string picture = maze + ".png";
    long peak = 0;
    for (auto _ : state) {
        const char* argv[] = {MAZORA_RENDER_TOOL, maze.c_str(), picture.c_str(), nullptr};
        pid_t child = 0;
        if (posix_spawn(&child, MAZORA_RENDER_TOOL, nullptr, nullptr, const_cast<char**>(argv), environ) != 0) {
            state.SkipWithError("mazora-render could not be started");
            return;
        }
        int status = 0;
        rusage usage{};
        ::wait4(child, &status, 0, &usage);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("mazora-render failed");
            return;
        }
        peak = usage.ru_maxrss;
    }
    state.counters["peak_MiB"] = MiB(peak);
    state.counters["pixels_M"] = 17851.0 * 12751.0 / 1e6;
    std::remove(picture.c_str());
    std::remove(maze.c_str());
}

// The flat way: the whole picture in one QImage, encoded whole, in a child
// so that its peak is its own.
void BM_RenderFlatPicturePeakMemory(benchmark::State& state)
{
    long peak = 0;
    for (auto _ : state) {
        const pid_t child = ::fork();
        if (child == 0) {
            auto world = SerpentineMaze();
            world->Maze.CellSize = 119;
            world->BoardWidth = 119 * world->Maze.XSize;
            world->BoardHeight = 119 * world->Maze.YSize;
            QImageCanvas canvas(QSize(world->BoardWidth + 1, world->BoardHeight + 1), clWhite);
            DrawBoard(*world, canvas);
            const auto png = EncodePng(canvas.Image(), kPngFastQuality);
            ::_exit(png && !png->isEmpty() ? 0 : 1);
        }
        int status = 0;
        rusage usage{};
        ::wait4(child, &status, 0, &usage);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the flat picture could not be made");
            return;
        }
        peak = usage.ru_maxrss;
    }
    state.counters["peak_MiB"] = MiB(peak);
    state.counters["pixels_M"] = 8331.0 * 5951.0 / 1e6;
}

} // namespace

BENCHMARK(BM_RenderLargestBoardPeakMemory)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderFlatPicturePeakMemory)->Iterations(1)->Unit(benchmark::kMillisecond);
#endif
