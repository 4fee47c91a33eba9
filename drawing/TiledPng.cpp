// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/TiledPng.h"

#include <png.h>

#include "drawing/BandCanvas.h"

#include <algorithm>
#include <array>
#include <csetjmp>
#include <exception>
#include <vector>

namespace {

// Encodes a picture as PNG with libpng, asking a source for its rows one band at a time, so that
// the whole picture need not be in memory. WritePng goes through the source twice: PaletteOf
// collects the colours, then Encode sends the rows as palette indices or, beyond 256 colours, as
// RGB. The source must therefore give the same pixels both times. libpng's failures jump back into
// Encode, while an exception from the source during encoding is kept in Encoding and thrown again
// after the clean-up. The other writers only supply sources: a tiled picture, or bands drawn on
// demand.
constexpr std::uint32_t kOutside = 0xFF000000u;

// The picture's colours when it has at most 256, read a band at a time;
// empty when it has more.
std::vector<std::uint32_t> PaletteOf(int width, int height, const PngRows& source, std::vector<std::uint32_t>& band)
{
    std::vector<std::uint32_t> palette;
    for (int y = 0; y < height; y += kPngBandRows) {
        const int rows = std::min(kPngBandRows, height - y);
        source(y, rows, band.data());
        std::uint32_t last = 0;
        bool haveLast = false;
        for (std::size_t i = 0; i < std::size_t(width) * std::size_t(rows); ++i) {
            const std::uint32_t colour = band[i];
            // A pixel like the one before it skips the linear search of the palette.
            if (haveLast && colour == last)
                continue;
            if (std::find(palette.begin(), palette.end(), colour) == palette.end()) {
                // The 257th colour ends the pass at once, and the empty result makes Encode write
                // RGB.
                if (palette.size() == 256)
                    return {};
                palette.push_back(colour);
            }
            last = colour;
            haveLast = true;
        }
    }
    return palette;
}

struct Encoding {
    const PngSink* sink = nullptr;
    bool sinkRefused = false;
    std::string failure;
    std::exception_ptr thrown; // by the rows' source
};

void TakeBytes(png_structp png, png_bytep data, png_size_t length)
{
    auto* encoding = static_cast<Encoding*>(png_get_io_ptr(png));
    if (!(*encoding->sink)(std::span<const std::uint8_t>(data, length))) {
        // Noted first, because png_error does not return: it goes through OnError to the setjmp in
        // Encode.
        encoding->sinkRefused = true;
        png_error(png, "the bytes could not be taken");
    }
}

// Keeps libpng from using its default flush, which would treat the Encoding pointer as a FILE.
void NoFlush(png_structp) {}

void OnError(png_structp png, png_const_charp message)
{
    auto* encoding = static_cast<Encoding*>(png_get_error_ptr(png));
    // Stored in WritePng's Encoding, which outlives the jump.
    encoding->failure = message ? message : "the PNG encoder failed";
    png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}

// The rows of each band converted into 'rows' (a byte a pixel with the
// palette, else three) and handed to libpng. Holds no object with a
// destructor between setjmp and the longjmp of a failure.
// The rows of a band from the source; false, with what it threw kept, when
// it throws.
bool TakeBand(const PngRows& source, int top, int count, std::uint32_t* out, Encoding& encoding)
{
    try {
        source(top, count, out);
        return true;
    } catch (...) {
        // Kept so that Encode can return normally and WritePng can free libpng's structures before
        // the exception goes on.
        encoding.thrown = std::current_exception();
        return false;
    }
}

bool Encode(png_structp png, png_infop info, int width, int height, const PngRows& source,
            const std::vector<std::uint32_t>& palette, std::vector<std::uint32_t>& band, std::vector<png_byte>& rows,
            Encoding& encoding)
{
    // A failure in a libpng call below resumes here with a value other than zero. The vectors
    // belong to WritePng, so the jump passes over none of their destructors.
    if (setjmp(png_jmpbuf(png)))
        return false;
    const bool indexed = !palette.empty();
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8,
                 indexed ? PNG_COLOR_TYPE_PALETTE : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    std::array<png_color, 256> colours{};
    // The casts keep the low byte: 0xFF336699 gives 0x33, 0x66 and 0x99.
    for (std::size_t k = 0; k < palette.size(); ++k)
        colours[k] = png_color{png_byte(palette[k] >> 16), png_byte(palette[k] >> 8), png_byte(palette[k])};
    if (indexed)
        png_set_PLTE(png, info, colours.data(), int(palette.size()));
    // zlib's fastest level, which gives up some size for speed.
    png_set_compression_level(png, 1);
    png_write_info(png, info);
    const std::size_t rowBytes = std::size_t(width) * (indexed ? 1 : 3);
    for (int y = 0; y < height; y += kPngBandRows) {
        const int count = std::min(kPngBandRows, height - y);
        if (!TakeBand(source, y, count, band.data(), encoding))
            return false;
        for (int r = 0; r < count; ++r) {
            const std::uint32_t* from = band.data() + std::size_t(r) * std::size_t(width);
            png_byte* to = rows.data() + std::size_t(r) * rowBytes;
            if (indexed) {
                // last is always palette[lastIndex], so the search runs only where the colour
                // changes along the row.
                std::uint32_t last = palette[0];
                png_byte lastIndex = 0;
                for (int x = 0; x < width; ++x) {
                    if (from[x] != last) {
                        last = from[x];
                        lastIndex = png_byte(std::find(palette.begin(), palette.end(), last) - palette.begin());
                    }
                    to[x] = lastIndex;
                }
            } else {
                for (std::ptrdiff_t x = 0; x < width; ++x) {
                    to[3 * x] = png_byte(from[x] >> 16);
                    to[3 * x + 1] = png_byte(from[x] >> 8);
                    to[3 * x + 2] = png_byte(from[x]);
                }
            }
            png_write_row(png, to);
        }
    }
    png_write_end(png, nullptr);
    return true;
}

} // namespace

std::string WritePng(int width, int height, const PngRows& source, const PngSink& sink)
{
    if (width <= 0 || height <= 0)
        return "the picture is empty";
    // One band's buffer serves both passes; the last band may use only part of it.
    std::vector<std::uint32_t> band(std::size_t(width) * kPngBandRows);
    const std::vector<std::uint32_t> palette = PaletteOf(width, height, source, band);
    std::vector<png_byte> rows(std::size_t(width) * kPngBandRows * (palette.empty() ? 3 : 1));

    Encoding encoding;
    encoding.sink = &sink;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &encoding, OnError, OnWarning);
    if (!png)
        return "the PNG encoder could not be made";
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return "the PNG encoder could not be made";
    }
    png_set_write_fn(png, &encoding, TakeBytes, NoFlush);
    const bool done = Encode(png, info, width, height, source, palette, band, rows, encoding);
    png_destroy_write_struct(&png, &info);
    // Only now, since throwing before the structures are destroyed would leak them.
    if (encoding.thrown)
        std::rethrow_exception(encoding.thrown);
    if (done)
        return "";
    // Asked before the encoder's own message, because a refusal also sets failure on its way
    // through png_error.
    if (encoding.sinkRefused)
        return "the bytes could not be written";
    return encoding.failure.empty() ? "the PNG encoder failed" : encoding.failure;
}

std::string WriteTiledPng(const TiledPixels& pixels, const PngSink& sink)
{
    return WriteTiledPng(pixels, pixels.Width(), pixels.Height(), kOutside, sink);
}

// The size may differ from the picture's: a larger one shows 'outside' to the right and below, a
// smaller one crops.
std::string WriteTiledPng(const TiledPixels& pixels, int width, int height, std::uint32_t outside, const PngSink& sink)
{
    return WritePng(
        width, height,
        [&pixels, width, outside](int top, int count, std::uint32_t* out) {
            pixels.Read(0, top, width, count, out, width, outside);
        },
        sink);
}

std::string WriteBandedPng(int width, int height, const BandMaker& makeBand, const std::function<void(Canvas&)>& draw,
                           const PngSink& sink)
{
    std::unique_ptr<BandCanvas> canvas;
    const PngRows rows = [&](int top, int count, std::uint32_t* out) {
        // Draws only when the rows asked for are not all in the band at hand. The second pass
        // starts again at row 0, so a band may be drawn twice, and 'draw' must give the same
        // result each time.
        if (!canvas || top < canvas->BandTop() || top + count > canvas->BandTop() + canvas->Pixels().Height()) {
            // Rounds down to a multiple of kPngDrawnRows: were that 512, row 1100 would give 1100
            // - 76 = 1024. A request must not run past its drawn band, so kPngDrawnRows has to be
            // a multiple of kPngBandRows.
            const int bandTop = top - top % kPngDrawnRows;
            // Frees the old band before the new one is made, so that two are never held at once.
            canvas.reset();
            canvas = makeBand(bandTop, std::min(kPngDrawnRows, height - bandTop));
            draw(*canvas);
        }
        canvas->Pixels().Read(0, top - canvas->BandTop(), width, count, out, width, kOutside);
    };
    return WritePng(width, height, rows, sink);
}
