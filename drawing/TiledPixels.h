// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture of 32-bit pixels (0xAARRGGBB, alpha always 0xFF) kept as square
// tiles of TileSide pixels, each either one colour (four bytes) or its own
// block of pixels, made only when a tile gets a second colour and given back
// when a fill covers the tile whole. A board is mostly large areas of one
// colour (the white field, the cell insides) with thin grid lines between,
// so a board of 70 x 50 cells of 255 pixels (227 million pixels) keeps well
// under a tenth of what one flat buffer needs, and it costs no more to draw.
//
// Every write is clipped to the picture. Blocks come from a pool that may
// hold at most MemoryLimit() bytes; a write that needs more, or whose memory
// the system refuses, throws std::bad_alloc and leaves the picture as it was
// before that tile.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class TiledPixels {
public:
    static constexpr int TileSide = 8;
    static constexpr std::size_t DefaultMemoryLimit = std::size_t(512) << 20;

    TiledPixels() = default;
    TiledPixels(int width, int height, std::uint32_t colour);

    int Width() const { return width_; }
    int Height() const { return height_; }

    // A picture of width x height (negative sizes count as 0), all 'colour'.
    void Reset(int width, int height, std::uint32_t colour);
    // Grows the picture to at least width x height, keeping every pixel it
    // has; the new ones are 'colour'. On std::bad_alloc the picture is as it was.
    void Grow(int width, int height, std::uint32_t colour);

    // Fills columns x1..x2-1, rows y1..y2-1, clipped.
    void Fill(int x1, int y1, int x2, int y2, std::uint32_t colour);
    // The pixel at (x, y); 0 outside the picture.
    std::uint32_t At(int x, int y) const;
    // Whether every pixel of columns x1..x2-1, rows y1..y2-1 is 'colour'; an
    // area that is empty or reaches outside the picture is not.
    bool AllOf(int x1, int y1, int x2, int y2, std::uint32_t colour) const;
    // Copies the w x h pixels at (x, y) into 'out' (rows 'stride' pixels
    // apart); pixels outside the picture become 'outside'.
    void Read(int x, int y, int w, int h, std::uint32_t* out, std::ptrdiff_t stride, std::uint32_t outside) const;
    // Writes the w x h pixels of 'in' (rows 'stride' pixels apart) at (x, y),
    // clipped; alpha is set to 0xFF.
    void Write(int x, int y, int w, int h, const std::uint32_t* in, std::ptrdiff_t stride);

    void SetMemoryLimit(std::size_t bytes) { limit_ = bytes; }
    std::size_t MemoryLimit() const { return limit_; }
    // The bytes the picture holds: the tile index and every block in use or free.
    std::size_t MemoryUsed() const;
    // Counts every change of the picture, so a copy can tell it is stale.
    std::uint64_t Changes() const { return changes_; }
    // The tiles that hold a block of their own.
    std::size_t BlockTiles() const { return blocksInUse_; }

private:
    static constexpr int TilePixels = TileSide * TileSide;
    static constexpr int BlocksPerChunk = 4096;
    using Block = std::uint32_t[TilePixels];

    // A tile's entry is its colour (alpha 0xFF) or, below 0xFF000000, the
    // number of its block.
    static bool IsColour(std::uint32_t entry) { return entry >= 0xFF000000u; }

    std::uint32_t& Entry(int tx, int ty) { return tiles_[std::size_t(ty) * tilesAcross_ + tx]; }
    std::uint32_t Entry(int tx, int ty) const { return tiles_[std::size_t(ty) * tilesAcross_ + tx]; }
    std::uint32_t* BlockAt(std::uint32_t number) const;
    // Makes sure 'count' blocks can be had without allocating.
    void EnsureFreeBlocks(std::size_t count);
    std::uint32_t NewBlock(std::uint32_t colour);
    void FreeBlock(std::uint32_t number);
    // The block of tile (tx, ty), made from its colour when it has none.
    std::uint32_t* Split(int tx, int ty);

    int width_ = 0, height_ = 0;
    int tilesAcross_ = 0, tilesDown_ = 0;
    std::vector<std::uint32_t> tiles_;
    std::vector<std::unique_ptr<Block[]>> chunks_;
    std::vector<std::uint32_t> freeBlocks_;
    std::uint32_t blocksMade_ = 0;
    std::size_t blocksInUse_ = 0;
    std::size_t limit_ = DefaultMemoryLimit;
    std::uint64_t changes_ = 0;
};
