// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A tiled picture (TiledPixels) as a PNG file, encoded a band of rows at a
// time with libpng's row writer: what is held besides the tiles is one band
// of rows, never the whole picture, so any board that fits in tiles can be
// written. PNG is lossless: a picture of at most 256 colours (every board)
// gets a palette of its own colours, a byte a pixel; any other three bytes
// a pixel. zlib's fastest level keeps a large board quick.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "drawing/TiledPixels.h"

#include <memory>

class BandCanvas;
class Canvas;

// PNG's own bound on a picture's rows and columns: 2^31 - 1.
inline constexpr std::int64_t kPngMaxSide = 2147483647;

// Takes the file's bytes as they come; false stops the encoding.
using PngSink = std::function<bool(std::span<const std::uint8_t>)>;

// Gives rows top..top+count-1 of the picture, 'width' pixels each, one
// after the other into 'out'. Asked for the bands in order from the top,
// twice over: once for the picture's colours, once to encode them.
using PngRows = std::function<void(int top, int count, std::uint32_t* out)>;

// The rows of one band: with the widest board (3500 cells of 255 pixels) a
// band stays within a few megabytes.
inline constexpr int kPngBandRows = 16;

// Encodes a picture of width x height pixels, given by 'rows', into 'sink'.
// An empty picture, a sink that answers false or an encoder that fails
// answers the reason; "" when all the bytes were taken. What 'rows' throws
// is thrown on, the encoder given back first.
std::string WritePng(int width, int height, const PngRows& rows, const PngSink& sink);

// WritePng of the whole tiled picture, or of its width x height pixels at
// the top left ('outside' beyond its edge) when they are given.
std::string WriteTiledPng(const TiledPixels& pixels, const PngSink& sink);
std::string WriteTiledPng(const TiledPixels& pixels, int width, int height, std::uint32_t outside, const PngSink& sink);

// The rows drawn at a time by WriteBandedPng: a band of the widest board
// holds a few megabytes of tiles.
inline constexpr int kPngDrawnRows = 16 * kPngBandRows;

// Makes the canvas of a band: the picture's rows top..top+count-1.
using BandMaker = std::function<std::unique_ptr<BandCanvas>(int top, int count)>;

// WritePng of the picture 'draw' makes, drawn a band of kPngDrawnRows rows
// at a time on a new canvas of each band (the whole drawing again for each,
// as the encoder asks for them): no more than a band's tiles is ever held.
std::string WriteBandedPng(int width, int height, const BandMaker& makeBand, const std::function<void(Canvas&)>& draw,
                           const PngSink& sink);
