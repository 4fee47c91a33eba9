// SPDX-License-Identifier: GPL-3.0-or-later
// The tiled picture: every pixel what a flat buffer given the same writes
// holds, blocks only where a tile has two colours, a memory limit that
// refuses rather than grows, and the board drawn through it pixel for pixel
// as the pixel canvas draws it.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <new>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "AsciiMaze.h"
#include "CaseNames.h"
#include "RecordingCanvas.h"
#include "drawing/BoardDrawing.h"
#include "drawing/TiledCanvas.h"
#include "drawing/TiledPixels.h"
#include "model/World.h"

namespace {

constexpr std::uint32_t kGrey = 0xFFF0F0F0u;
constexpr int kSide = TiledPixels::TileSide;

// The flat reference: what every write means, pixel by pixel.
struct Flat {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;

    void Reset(int w, int h, std::uint32_t c)
    {
        width = w;
        height = h;
        pixels.assign(std::size_t(w) * std::size_t(h), c);
    }
    void Grow(int w, int h, std::uint32_t c)
    {
        Flat grown;
        grown.Reset(std::max(w, width), std::max(h, height), c);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                grown.Set(x, y, At(x, y));
        *this = grown;
    }
    std::uint32_t At(int x, int y) const { return pixels[std::size_t(y) * width + x]; }
    void Set(int x, int y, std::uint32_t c)
    {
        if (x >= 0 && y >= 0 && x < width && y < height)
            pixels[std::size_t(y) * width + x] = c;
    }
    void Fill(int x1, int y1, int x2, int y2, std::uint32_t c)
    {
        for (int y = y1; y < y2; ++y)
            for (int x = x1; x < x2; ++x)
                Set(x, y, c);
    }
};

::testing::AssertionResult Same(const TiledPixels& tiled, const Flat& flat)
{
    if (tiled.Width() != flat.width || tiled.Height() != flat.height)
        return ::testing::AssertionFailure() << "size " << tiled.Width() << "x" << tiled.Height() << ", expected "
                                             << flat.width << "x" << flat.height;
    for (int y = 0; y < flat.height; ++y)
        for (int x = 0; x < flat.width; ++x)
            if (tiled.At(x, y) != flat.At(x, y))
                return ::testing::AssertionFailure() << "pixel " << x << "," << y << " is " << std::hex
                                                     << tiled.At(x, y) << ", expected " << flat.At(x, y);
    // Read gives the same, also for an area reaching past every edge.
    std::vector<std::uint32_t> read(std::size_t(flat.width + 6) * std::size_t(flat.height + 6));
    tiled.Read(-3, -3, flat.width + 6, flat.height + 6, read.data(), flat.width + 6, 0xFF123456u);
    for (int y = -3; y < flat.height + 3; ++y)
        for (int x = -3; x < flat.width + 3; ++x) {
            const bool inside = x >= 0 && y >= 0 && x < flat.width && y < flat.height;
            const std::uint32_t expected = inside ? flat.At(x, y) : 0xFF123456u;
            if (read[std::size_t(y + 3) * (flat.width + 6) + std::size_t(x + 3)] != expected)
                return ::testing::AssertionFailure() << "Read at " << x << "," << y;
        }
    return ::testing::AssertionSuccess();
}

struct RandomWrites {
    const char* name;
    int width, height;
    unsigned seed;
    friend void PrintTo(const RandomWrites& c, std::ostream* os) { *os << c.name; }
};

class TiledPixelsRandom : public testing::TestWithParam<RandomWrites> {};

// Fills (inside, across the edges, outside, whole tiles and single pixels),
// writes of patches, growth and resets in random order, each checked
// against the flat reference.
TEST_P(TiledPixelsRandom, HoldsWhatAFlatBufferHolds)
{
    const RandomWrites& c = GetParam();
    std::mt19937 random(c.seed);
    auto between = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    const std::uint32_t colours[] = {0xFFFFFFFFu, 0xFF000000u, 0xFF008000u, 0xFF0000FFu, kGrey};
    auto colour = [&] { return colours[between(0, 4)]; };

    TiledPixels tiled(c.width, c.height, kGrey);
    Flat flat;
    flat.Reset(c.width, c.height, kGrey);
    ASSERT_TRUE(Same(tiled, flat));
    for (int step = 0; step < 400; ++step) {
        const int kind = between(0, 19);
        if (kind < 14) {
            const int x1 = between(-10, flat.width + 5), y1 = between(-10, flat.height + 5);
            const int x2 = x1 + between(-2, kind < 4 ? 3 : flat.width),
                      y2 = y1 + between(-2, kind < 4 ? 3 : flat.height);
            const std::uint32_t col = colour();
            tiled.Fill(x1, y1, x2, y2, col);
            flat.Fill(x1, y1, x2, y2, col);
        } else if (kind < 18) {
            const int w = between(1, 20), h = between(1, 20);
            const int x = between(-5, flat.width), y = between(-5, flat.height);
            std::vector<std::uint32_t> patch(std::size_t(w) * std::size_t(h));
            for (auto& p : patch)
                p = between(0, 3) == 0 ? colour() : (colour() & 0x00FFFFFFu); // alpha is set either way
            tiled.Write(x, y, w, h, patch.data(), w);
            for (int py = 0; py < h; ++py)
                for (int px = 0; px < w; ++px)
                    flat.Set(x + px, y + py, patch[std::size_t(py) * w + px] | 0xFF000000u);
        } else if (kind == 18) {
            const int w = flat.width + between(0, 13), h = flat.height + between(0, 13);
            const std::uint32_t col = colour();
            tiled.Grow(w, h, col);
            flat.Grow(w, h, col);
        } else {
            const int w = between(0, c.width), h = between(0, c.height);
            const std::uint32_t col = colour();
            tiled.Reset(w, h, col);
            flat.Reset(w, h, col);
        }
        ASSERT_TRUE(Same(tiled, flat)) << "after step " << step << " (kind " << kind << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, TiledPixelsRandom,
                         testing::Values(RandomWrites{"OneTile", kSide, kSide, 1},
                                         RandomWrites{"PartTilesAtBothEdges", 3 * kSide + 3, 2 * kSide + 5, 2},
                                         RandomWrites{"SmallerThanATile", 5, 3, 3}, RandomWrites{"Wide", 97, 11, 4},
                                         RandomWrites{"Square", 61, 61, 5}),
                         NameOfCase{});

// A fill that covers a tile whole gives its block back; one colour anywhere
// needs no block at all.
TEST(TiledPixels, BlocksOnlyWhereATileHoldsTwoColours)
{
    TiledPixels tiled(10 * kSide, 10 * kSide, kGrey);
    EXPECT_EQ(tiled.BlockTiles(), 0u);
    tiled.Fill(0, 0, 10 * kSide, 10 * kSide, 0xFFFFFFFFu);
    EXPECT_EQ(tiled.BlockTiles(), 0u);
    // A one-pixel line down column 3 of the tiles and across row 5.
    tiled.Fill(3 * kSide + 2, 0, 3 * kSide + 3, 10 * kSide, 0xFF000000u);
    tiled.Fill(0, 5 * kSide + 7, 10 * kSide, 5 * kSide + 8, 0xFF000000u);
    EXPECT_EQ(tiled.BlockTiles(), 19u);
    tiled.Fill(0, 0, 10 * kSide, 10 * kSide, 0xFFFFFFFFu);
    EXPECT_EQ(tiled.BlockTiles(), 0u);
    EXPECT_TRUE(tiled.AllOf(0, 0, 10 * kSide, 10 * kSide, 0xFFFFFFFFu));
}

TEST(TiledPixels, AllOfSeesEveryPixelAndNothingOutside)
{
    TiledPixels tiled(40, 30, 0xFFFFFFFFu);
    EXPECT_TRUE(tiled.AllOf(0, 0, 40, 30, 0xFFFFFFFFu));
    EXPECT_FALSE(tiled.AllOf(0, 0, 41, 30, 0xFFFFFFFFu)); // reaches outside
    EXPECT_FALSE(tiled.AllOf(5, 5, 5, 9, 0xFFFFFFFFu));   // empty
    tiled.Fill(17, 13, 18, 14, 0xFFFF0000u);
    EXPECT_FALSE(tiled.AllOf(10, 10, 20, 20, 0xFFFFFFFFu));
    EXPECT_TRUE(tiled.AllOf(18, 10, 30, 20, 0xFFFFFFFFu));
    EXPECT_TRUE(tiled.AllOf(17, 13, 18, 14, 0xFFFF0000u));
}

// Beyond the memory limit a write fails with std::bad_alloc and leaves the
// tiles it has not reached as they were; a new index beyond it is refused
// before anything changes.
TEST(TiledPixels, TheMemoryLimitRefusesInsteadOfGrowing)
{
    TiledPixels tiled(64 * kSide, 64 * kSide, 0xFFFFFFFFu);
    tiled.SetMemoryLimit(tiled.MemoryUsed() + 1000);
    EXPECT_THROW(tiled.Fill(1, 1, 2, 2, 0xFF000000u), std::bad_alloc);
    EXPECT_TRUE(tiled.AllOf(0, 0, 64 * kSide, 64 * kSide, 0xFFFFFFFFu));
    EXPECT_NO_THROW(tiled.Fill(0, 0, kSide, kSide, 0xFF000000u)); // a whole tile needs no block
    EXPECT_EQ(tiled.At(3, 3), 0xFF000000u);

    EXPECT_THROW(tiled.Grow(100000, 100000, kGrey), std::bad_alloc);
    EXPECT_EQ(tiled.Width(), 64 * kSide);
    EXPECT_EQ(tiled.At(3, 3), 0xFF000000u);
    EXPECT_EQ(tiled.At(kSide, 0), 0xFFFFFFFFu);
}

// The board through the tiled canvas is the pixel canvas's board, pixel for
// pixel, for cell sizes on and off the tile grid.
class TiledCanvasBoard : public testing::TestWithParam<int> {};

TEST_P(TiledCanvasBoard, DrawsThePixelCanvasPicture)
{
    const int cs = GetParam();
    auto w = std::make_unique<World>();
    LoadAscii(*w, {"#######", "#M...4#", "#.##..#", "#...C.#", "#######"}, std::uint8_t(cs));
    const int width = 7 * cs + 9, height = 5 * cs + 7;
    TestImage flat(width, height);
    TiledPixels pixels(width, height, kGrey);
    TiledCanvas tiled(pixels);
    tiled.SetBackground(TColor{240, 240, 240});
    for (Canvas* canvas : {static_cast<Canvas*>(&flat.canvas()), static_cast<Canvas*>(&tiled)}) {
        canvas->Erase();
        PaintBoard(*w, *canvas);
        PaintCellNumbers(*w, *canvas);
        canvas->Pen.Color = clRed;
        canvas->MoveTo(1, height - 2);
        canvas->LineTo(width - 3, 2); // a slanted line across many tiles
    }
    EXPECT_EQ(tiled.Damage(), flat.canvas().Damage());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            ASSERT_EQ(tiled.PixelAt(x, y), flat.At(x, y)) << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(CellSizes, TiledCanvasBoard, testing::Values(1, 7, 8, 13, 20, 64),
                         [](const auto& info) { return "Cell" + std::to_string(info.param); });

// The largest board New makes, 70 x 50 cells of 255 pixels (17851 x 12751,
// 910 MB as one flat buffer), drawn whole, takes a small part of that.
TEST(TiledCanvasBoard, TheLargestNewBoardTakesATenthOfAFlatBuffer)
{
    auto w = std::make_unique<World>();
    std::vector<std::string> rows(50, std::string(70, '.'));
    rows.front() = rows.back() = std::string(70, '#');
    for (auto& row : rows)
        row.front() = row.back() = '#';
    rows[1][1] = 'C';
    rows[48][68] = 'M';
    LoadAscii(*w, rows, 255);
    TiledPixels pixels(70 * 255 + 1, 50 * 255 + 1, kGrey);
    TiledCanvas canvas(pixels);
    PaintBoard(*w, canvas);
    const std::size_t flatBytes = std::size_t(pixels.Width()) * std::size_t(pixels.Height()) * 4;
    EXPECT_LT(pixels.MemoryUsed(), flatBytes / 10) << pixels.MemoryUsed() << " bytes";
    EXPECT_EQ(canvas.PixelAt(67 * 255 + 100, 48 * 255 + 100), clWhite); // an empty cell far away
    EXPECT_EQ(canvas.PixelAt(68 * 255 + 100, 48 * 255 + 100), clGreen); // the mouse
    EXPECT_EQ(canvas.PixelAt(70 * 255, 30 * 255 + 7), clBlack);         // the last grid line
}

} // namespace
