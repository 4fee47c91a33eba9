// SPDX-License-Identifier: GPL-3.0-or-later
// The PNG encoding of a large board: the 70 x 50 serpentine maze drawn at 60
// pixels a cell (4201 x 3001 pixels), encoded as Qt does by default (three
// bytes a pixel, its zlib level), with a palette at that level, with a
// palette at zlib's fastest level, and as the tool and File/Export image do
// (libpng's row writer from the tiles, a palette, zlib's fastest level). The
// pixels are the same in all four.

#ifdef MAZORA_BENCH_CLI
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QSize>

#include "BenchMazes.h"
#include "cli/PngPicture.h"
#include "cli/QImageCanvas.h"
#include "drawing/BoardDrawing.h"
#include "drawing/TiledPixels.h"
#include "drawing/TiledPng.h"

namespace {

QImage LargeBoardPicture()
{
    auto world = SerpentineMaze();
    world->Maze.CellSize = 60;
    world->BoardWidth = 60 * world->Maze.XSize;
    world->BoardHeight = 60 * world->Maze.YSize;
    QImageCanvas canvas(QSize(world->BoardWidth + 1, world->BoardHeight + 1), clWhite);
    PaintBoard(*world, canvas);
    return canvas.Image();
}

void BM_EncodePng(benchmark::State& state, int quality)
{
    const QImage picture = LargeBoardPicture();
    std::int64_t bytes = 0;
    for (auto _ : state) {
        const auto png = EncodePng(picture, quality);
        bytes = png ? png->size() : 0;
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["png_bytes"] = double(bytes);
    state.SetItemsProcessed(std::int64_t(state.iterations()) * picture.width() * picture.height());
}

void BM_EncodePngAsQtDoes(benchmark::State& state)
{
    const QImage picture = LargeBoardPicture();
    std::int64_t bytes = 0;
    for (auto _ : state) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter(&buffer, "PNG").write(picture);
        bytes = png.size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["png_bytes"] = double(bytes);
    state.SetItemsProcessed(std::int64_t(state.iterations()) * picture.width() * picture.height());
}

void BM_EncodeTiledPng(benchmark::State& state)
{
    const QImage picture = LargeBoardPicture();
    TiledPixels pixels(picture.width(), picture.height(), 0xFFFFFFFFu);
    pixels.Write(0, 0, picture.width(), picture.height(), reinterpret_cast<const std::uint32_t*>(picture.constBits()),
                 picture.bytesPerLine() / 4);
    std::size_t bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        WriteTiledPng(pixels, [&bytes](std::span<const std::uint8_t> chunk) {
            bytes += chunk.size();
            return true;
        });
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["png_bytes"] = double(bytes);
    state.SetItemsProcessed(std::int64_t(state.iterations()) * picture.width() * picture.height());
}

} // namespace

BENCHMARK(BM_EncodePngAsQtDoes)->Name("BM_EncodePng/qt_plain_4201x3001")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_EncodePng, palette_qt_level_4201x3001, -1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_EncodePng, palette_fastest_4201x3001, kPngFastQuality)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EncodeTiledPng)->Name("BM_EncodePng/tool_tiled_libpng_4201x3001")->Unit(benchmark::kMillisecond);
#endif
