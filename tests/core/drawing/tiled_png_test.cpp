// SPDX-License-Identifier: GPL-3.0-or-later
// The PNG writer: every pixel of the tiled picture read back from the file,
// with a palette for a picture of at most 256 colours and three bytes a
// pixel beyond; a sink that refuses and a source that throws stop it; a
// picture drawn band by band is the picture drawn whole.
#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "drawing/BandCanvas.h"
#include "drawing/TiledPixels.h"
#include "drawing/TiledPng.h"

namespace {

struct Decoded {
    int width = 0, height = 0;
    bool palette = false;
    std::vector<std::uint32_t> pixels; // 0xFFRRGGBB
};

// The file read back with libpng; empty when it is no PNG.
Decoded Decode(const std::vector<std::uint8_t>& png)
{
    Decoded out;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, png.data(), png.size()))
        return out;
    out.palette = (image.format & PNG_FORMAT_FLAG_COLORMAP) != 0;
    image.format = PNG_FORMAT_RGB;
    std::vector<std::uint8_t> rgb(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr))
        return out;
    out.width = int(image.width);
    out.height = int(image.height);
    for (std::size_t i = 0; i + 2 < rgb.size(); i += 3)
        out.pixels.push_back(0xFF000000u | std::uint32_t(rgb[i]) << 16 | std::uint32_t(rgb[i + 1]) << 8 | rgb[i + 2]);
    return out;
}

std::vector<std::uint8_t> Encoded(const TiledPixels& pixels, std::string* failure = nullptr)
{
    std::vector<std::uint8_t> png;
    const std::string said = WriteTiledPng(pixels, [&png](std::span<const std::uint8_t> bytes) {
        png.insert(png.end(), bytes.begin(), bytes.end());
        return true;
    });
    if (failure)
        *failure = said;
    return png;
}

struct PictureCase {
    const char* name;
    int width, height;
    int colours; // distinct colours, spread over the picture
    bool palette;
};

class TiledPng : public testing::TestWithParam<PictureCase> {};

TEST_P(TiledPng, EveryPixelReadsBack)
{
    const PictureCase& c = GetParam();
    TiledPixels pixels(c.width, c.height, 0xFFFFFFFFu);
    // Stripes of every colour, not on tile or band edges, and a few dots.
    for (int k = 1; k < c.colours; ++k) {
        const std::uint32_t colour = 0xFF000000u | std::uint32_t(k * 2654435761u & 0xFFFFFFu);
        const int x = (k * 7) % c.width;
        const int y = (k * 13) % c.height;
        pixels.Fill(x, y, x + 3, y + 2, colour);
    }
    std::string failure;
    const Decoded decoded = Decode(Encoded(pixels, &failure));
    EXPECT_EQ(failure, "");
    ASSERT_EQ(decoded.width, c.width);
    ASSERT_EQ(decoded.height, c.height);
    EXPECT_EQ(decoded.palette, c.palette);
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x)
            ASSERT_EQ(decoded.pixels[std::size_t(y) * std::size_t(c.width) + std::size_t(x)], pixels.At(x, y))
                << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(Pictures, TiledPng,
                         testing::Values(PictureCase{"OnePixel", 1, 1, 1, true},
                                         PictureCase{"TwoColours", 37, 21, 2, true},
                                         PictureCase{"AllOfAPalette", 300, 70, 256, true},
                                         PictureCase{"MoreThanAPalette", 300, 70, 257, false},
                                         PictureCase{"ManyBandsAndARest", 50, 16 * 5 + 3, 40, true}),
                         [](const testing::TestParamInfo<PictureCase>& info) { return info.param.name; });

TEST(TiledPngFailures, ARefusingSinkStopsTheEncoding)
{
    const TiledPixels pixels(40, 40, 0xFF102030u);
    int calls = 0;
    const std::string failure = WriteTiledPng(pixels, [&calls](std::span<const std::uint8_t>) {
        ++calls;
        return false;
    });
    EXPECT_EQ(failure, "the bytes could not be written");
    EXPECT_EQ(calls, 1);
}

TEST(TiledPngFailures, AnEmptyPictureIsRefused)
{
    EXPECT_EQ(Encoded(TiledPixels(0, 5, 0xFFFFFFFFu)).size(), 0u);
    std::string failure;
    Encoded(TiledPixels(7, 0, 0xFFFFFFFFu), &failure);
    EXPECT_EQ(failure, "the picture is empty");
}

TEST(TiledPngFailures, WhatTheSourceThrowsIsThrownOn)
{
    int asked = 0;
    const PngRows rows = [&asked](int, int, std::uint32_t* out) {
        if (++asked > 3)
            throw std::bad_alloc();
        out[0] = 0xFFFFFFFFu;
    };
    EXPECT_THROW(WritePng(1, 1000, rows, [](std::span<const std::uint8_t>) { return true; }), std::bad_alloc);
}

// Figures crossing the bands' edges, drawn band by band, make the picture
// drawn whole on one canvas.
TEST(BandedPng, TheBandsMakeThePictureDrawnWhole)
{
    const int width = 90, height = kPngDrawnRows * 2 + 57;
    const auto draw = [](Canvas& canvas) {
        canvas.Pen.Color = clBlack;
        canvas.Brush.Color = clBlue;
        canvas.Rectangle(5, kPngDrawnRows - 10, 60, kPngDrawnRows + 10);
        canvas.Brush.Color = clGreen;
        canvas.Rectangle(30, 3, 80, kPngDrawnRows * 2 + 40);
        canvas.MoveTo(0, 0);
        canvas.LineTo(89, kPngDrawnRows * 2 + 56);
        canvas.MoveTo(89, 1);
        canvas.LineTo(2, kPngDrawnRows + 1);
    };
    BandCanvas whole(width, height, clWhite, 0, height);
    draw(whole);
    std::vector<std::uint8_t> png;
    int bands = 0;
    const std::string failure = WriteBandedPng(
        width, height,
        [&](int top, int count) {
            ++bands;
            EXPECT_EQ(top % kPngDrawnRows, 0);
            EXPECT_LE(count, kPngDrawnRows);
            return std::make_unique<BandCanvas>(width, height, clWhite, top, count);
        },
        draw,
        [&png](std::span<const std::uint8_t> bytes) {
            png.insert(png.end(), bytes.begin(), bytes.end());
            return true;
        });
    EXPECT_EQ(failure, "");
    EXPECT_EQ(bands, 6); // three bands, once for the colours and once to encode
    EXPECT_EQ(Decode(png).pixels, Decode(Encoded(whole.Pixels())).pixels);
    EXPECT_EQ(Decode(png).height, height);
}

} // namespace
