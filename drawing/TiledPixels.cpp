// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/TiledPixels.h"

#include <algorithm>
#include <new>

#include "drawing/PixelRects.h"

namespace {

// Keeps a picture as an index of tiles, where an entry is either an opaque colour or the number of
// a pixel block in a pool of chunks. Fill and Write go tile by tile: a tile only partly recoloured
// gets a block through Split, and a fill that covers a tile whole gives its block back. Stored
// pixels get alpha 0xFF, which keeps colours and block numbers apart in the index. New chunks come
// only from EnsureFreeBlocks, which checks the limit, so Grow can reserve what it needs before it
// touches the picture.
constexpr std::uint32_t kOpaque = 0xFF000000u;

// Rounds up without the overflow that pixels + side - 1 could run into: with a side of 8, 8 pixels
// need one tile and 9 need two.
int TilesFor(int pixels, int side) { return pixels <= 0 ? 0 : (pixels - 1) / side + 1; }

} // namespace

TiledPixels::TiledPixels(int width, int height, std::uint32_t colour) { Reset(width, height, colour); }

// Counts capacities and whole chunks, not just what is in use, because the limit is held against
// this figure. One chunk is 4096 blocks of 256 bytes, 1 MiB, and needs 16 KiB more in the free
// list.
std::size_t TiledPixels::MemoryUsed() const
{
    return tiles_.capacity() * sizeof(std::uint32_t) + chunks_.size() * BlocksPerChunk * sizeof(Block) +
           freeBlocks_.capacity() * sizeof(std::uint32_t);
}

void TiledPixels::Reset(int width, int height, std::uint32_t colour)
{
    ++changes_;
    width = std::max(width, 0);
    height = std::max(height, 0);
    const int across = TilesFor(width, TileSide), down = TilesFor(height, TileSide);
    const std::size_t count = std::size_t(across) * std::size_t(down);
    // Everything goes first, so the new index alone must fit the limit.
    tiles_ = {};
    chunks_.clear();
    freeBlocks_ = {};
    blocksMade_ = 0;
    blocksInUse_ = 0;
    // The sizes are zero before anything can throw, so a failure leaves a valid empty picture and
    // not sizes without an index behind them. The old picture is lost by then, unlike in Grow.
    width_ = height_ = tilesAcross_ = tilesDown_ = 0;
    if (count * sizeof(std::uint32_t) > limit_)
        throw std::bad_alloc();
    tiles_.assign(count, colour | kOpaque);
    width_ = width;
    height_ = height;
    tilesAcross_ = across;
    tilesDown_ = down;
}

void TiledPixels::Grow(int width, int height, std::uint32_t colour)
{
    colour |= kOpaque;
    // Neither side ever shrinks: asking for 5 x 30 on a 10 x 10 picture gives 10 x 30.
    const int newWidth = std::max(width, width_), newHeight = std::max(height, height_);
    if (newWidth == width_ && newHeight == height_)
        return;
    ++changes_;
    const int across = TilesFor(newWidth, TileSide), down = TilesFor(newHeight, TileSide);
    // The index changes only with the number of tiles: growing from 17 to 20 columns stays at
    // three tiles across.
    if (across != tilesAcross_ || down != tilesDown_) {
        const std::size_t count = std::size_t(across) * std::size_t(down);
        // The old and the new index exist side by side during the copy, so both must fit the
        // limit.
        if (MemoryUsed() + count * sizeof(std::uint32_t) > limit_)
            throw std::bad_alloc();
        std::vector<std::uint32_t> grown(count, colour);
        // Copied row by row, since a tile's place in the index depends on how many tiles lie
        // across.
        for (int ty = 0; ty < tilesDown_; ++ty)
            std::copy_n(tiles_.begin() + std::ptrdiff_t(ty) * tilesAcross_, tilesAcross_,
                        grown.begin() + std::ptrdiff_t(ty) * across);
        // The old edge tiles may each need a block for the new pixels beside
        // them: had before anything changes, so that nothing below can fail.
        EnsureFreeBlocks(std::size_t(tilesAcross_) + std::size_t(tilesDown_));
        tiles_ = std::move(grown);
        tilesAcross_ = across;
        tilesDown_ = down;
    } else {
        EnsureFreeBlocks(std::size_t(tilesAcross_) + std::size_t(tilesDown_));
    }
    // Fill clips to width_ and height_, so the new size must be in place before it is called. From
    // 10 x 10 to 20 x 12, the first fill covers columns 10..19 of rows 0..9 and the second rows
    // 10..11 over the full width.
    const int oldWidth = width_, oldHeight = height_;
    width_ = newWidth;
    height_ = newHeight;
    // The pixels of the old edge tiles beyond the old picture hold anything.
    Fill(oldWidth, 0, newWidth, oldHeight, colour);
    Fill(0, oldHeight, newWidth, newHeight, colour);
}

// Block 5000 is block 904 of chunk 1. Adding a chunk moves no existing one, so the pointer stays
// good until Reset.
std::uint32_t* TiledPixels::BlockAt(std::uint32_t number) const
{
    return chunks_[number / BlocksPerChunk][number % BlocksPerChunk];
}

void TiledPixels::EnsureFreeBlocks(std::size_t count)
{
    // Blocks on hand are those given back plus those of the chunks that were never handed out.
    while (freeBlocks_.size() + (chunks_.size() * BlocksPerChunk - blocksMade_) < count) {
        if (MemoryUsed() + BlocksPerChunk * (sizeof(Block) + sizeof(std::uint32_t)) > limit_)
            throw std::bad_alloc();
        const std::size_t capacity = (chunks_.size() + 1) * BlocksPerChunk;
        // The list of free blocks can hold every block, so giving one back never allocates.
        freeBlocks_.reserve(capacity);
        chunks_.reserve(chunks_.size() + 1);
        // The pixels are left uninitialised, because NewBlock fills every block it hands out.
        chunks_.push_back(std::make_unique_for_overwrite<Block[]>(BlocksPerChunk));
    }
}

std::uint32_t TiledPixels::NewBlock(std::uint32_t colour)
{
    EnsureFreeBlocks(1);
    std::uint32_t number = 0;
    // Blocks given back are used first, so blocksMade_ rises only when the list is empty, and each
    // number below it is either in use or on the list.
    if (!freeBlocks_.empty()) {
        number = freeBlocks_.back();
        freeBlocks_.pop_back();
    } else {
        number = blocksMade_++;
    }
    ++blocksInUse_;
    std::fill_n(BlockAt(number), TilePixels, colour);
    return number;
}

// The caller must overwrite the tile's entry straight after, or two tiles could come to share the
// block. The push needs no memory, as EnsureFreeBlocks reserved room for every block.
void TiledPixels::FreeBlock(std::uint32_t number)
{
    freeBlocks_.push_back(number);
    --blocksInUse_;
}

std::uint32_t* TiledPixels::Split(int tx, int ty)
{
    // The reference survives NewBlock, which may grow the pool but leaves the index alone. If
    // NewBlock throws, the entry still holds its colour.
    std::uint32_t& entry = Entry(tx, ty);
    if (IsColour(entry))
        entry = NewBlock(entry);
    return BlockAt(entry);
}

void TiledPixels::Fill(int x1, int y1, int x2, int y2, std::uint32_t colour)
{
    colour |= kOpaque;
    const PixelRect area = ClipToPicture({x1, y1, x2, y2}, width_, height_);
    if (area.Empty())
        return;
    // Counted before the tiles are touched, so a fill that throws midway still marks copies as
    // stale.
    ++changes_;
    for (int ty = area.Top / TileSide; ty <= (area.Bottom - 1) / TileSide; ++ty) {
        const int top = ty * TileSide;
        const int ly1 = std::max(area.Top - top, 0), ly2 = std::min(area.Bottom - top, TileSide);
        // A fill that covers every pixel of the tile inside the picture makes it one colour.
        const bool allRows = ly1 == 0 && ly2 >= std::min(TileSide, height_ - top);
        for (int tx = area.Left / TileSide; tx <= (area.Right - 1) / TileSide; ++tx) {
            const int left = tx * TileSide;
            const int lx1 = std::max(area.Left - left, 0), lx2 = std::min(area.Right - left, TileSide);
            std::uint32_t& entry = Entry(tx, ty);
            // In a picture 20 pixels wide the third tile has left = 16, so covering its 4 columns
            // is enough. The unused rest of the tile then takes the colour too, which is why Grow
            // has to fill the new pixels of old edge tiles.
            if (allRows && lx1 == 0 && lx2 >= std::min(TileSide, width_ - left)) {
                if (!IsColour(entry))
                    FreeBlock(entry);
                entry = colour;
                continue;
            }
            // A partial fill in the tile's own colour needs no block. A block number never equals
            // an opaque colour, so tiles with blocks go on.
            if (entry == colour)
                continue;
            std::uint32_t* block = Split(tx, ty);
            for (int ly = ly1; ly < ly2; ++ly)
                std::fill_n(block + std::ptrdiff_t(ly) * TileSide + lx1, lx2 - lx1, colour);
        }
    }
}

std::uint32_t TiledPixels::At(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return 0;
    const std::uint32_t entry = Entry(x / TileSide, y / TileSide);
    if (IsColour(entry))
        return entry;
    return BlockAt(entry)[(y % TileSide) * TileSide + x % TileSide];
}

bool TiledPixels::AllOf(int x1, int y1, int x2, int y2, std::uint32_t colour) const
{
    colour |= kOpaque;
    if (x1 < 0 || y1 < 0 || x2 > width_ || y2 > height_ || x2 <= x1 || y2 <= y1)
        return false;
    for (int ty = y1 / TileSide; ty <= (y2 - 1) / TileSide; ++ty) {
        const int top = ty * TileSide;
        const int ly1 = std::max(y1 - top, 0), ly2 = std::min(y2 - top, TileSide);
        for (int tx = x1 / TileSide; tx <= (x2 - 1) / TileSide; ++tx) {
            const std::uint32_t entry = Entry(tx, ty);
            if (IsColour(entry)) {
                if (entry != colour)
                    return false;
                continue;
            }
            const int left = tx * TileSide;
            const int lx1 = std::max(x1 - left, 0), lx2 = std::min(x2 - left, TileSide);
            // A block has to be compared pixel by pixel: partial fills can make all its pixels
            // equal without turning the tile back into a colour.
            const std::uint32_t* block = BlockAt(entry);
            for (int ly = ly1; ly < ly2; ++ly)
                for (int lx = lx1; lx < lx2; ++lx)
                    if (block[ly * TileSide + lx] != colour)
                        return false;
        }
    }
    return true;
}

void TiledPixels::Read(int x, int y, int w, int h, std::uint32_t* out, std::ptrdiff_t stride,
                       std::uint32_t outside) const
{
    if (w <= 0 || h <= 0)
        return;
    const PixelRect whole{x, y, x + w, y + h};
    const PixelRect inside = ClipToPicture(whole, width_, height_);
    const auto [x1, y1, x2, y2] = inside;
    // Needed only when part of the area is outside; otherwise the loop below writes every pixel of
    // 'out'.
    if (inside != whole)
        for (int row = 0; row < h; ++row)
            std::fill_n(out + row * stride, w, outside);
    if (x2 <= x1 || y2 <= y1)
        return;
    for (int py = y1; py < y2; ++py) {
        std::uint32_t* line = out + std::ptrdiff_t(py - y) * stride; // column x
        const int ty = py / TileSide, ly = py % TileSide;
        const int lastTile = (x2 - 1) / TileSide;
        for (int tx = x1 / TileSide; tx <= lastTile; ++tx) {
            const int left = tx * TileSide;
            const std::uint32_t entry = Entry(tx, ty);
            if (IsColour(entry)) {
                // A run of tiles of one colour is one fill.
                while (tx < lastTile && Entry(tx + 1, ty) == entry)
                    ++tx;
                // tx is now the last tile of the run while left still belongs to its first. With
                // x1 = 3, x2 = 20 and tiles 0..2 alike, the one fill covers columns 3..19.
                const int from = std::max(x1, left), to = std::min(x2, tx * TileSide + TileSide);
                std::fill(line + (from - x), line + (to - x), entry);
            } else {
                const int from = std::max(x1, left), to = std::min(x2, left + TileSide);
                const std::uint32_t* src = BlockAt(entry) + std::ptrdiff_t(ly) * TileSide;
                std::copy(src + (from - left), src + (to - left), line + (from - x));
            }
        }
    }
}

void TiledPixels::Write(int x, int y, int w, int h, const std::uint32_t* in, std::ptrdiff_t stride)
{
    const auto [x1, y1, x2, y2] = ClipToPicture({x, y, x + w, y + h}, width_, height_);
    if (x2 <= x1 || y2 <= y1)
        return;
    ++changes_;
    for (int ty = y1 / TileSide; ty <= (y2 - 1) / TileSide; ++ty) {
        const int top = ty * TileSide;
        const int fromY = std::max(y1, top), toY = std::min(y2, top + TileSide);
        for (int tx = x1 / TileSide; tx <= (x2 - 1) / TileSide; ++tx) {
            const int left = tx * TileSide;
            const int fromX = std::max(x1, left), toX = std::min(x2, left + TileSide);
            std::uint32_t& entry = Entry(tx, ty);
            if (IsColour(entry)) {
                // Pixels that keep the tile's colour need no block.
                bool same = true;
                for (int py = fromY; py < toY && same; ++py) {
                    const std::uint32_t* src = in + std::ptrdiff_t(py - y) * stride; // column x
                    for (int px = fromX; px < toX && same; ++px)
                        same = (src[px - x] | kOpaque) == entry;
                }
                if (same)
                    continue;
            }
            // A tile written whole keeps its block even when its new pixels are all alike; only
            // Fill and Reset give blocks back.
            std::uint32_t* block = Split(tx, ty);
            for (int py = fromY; py < toY; ++py) {
                const std::uint32_t* src = in + std::ptrdiff_t(py - y) * stride; // column x
                for (int px = fromX; px < toX; ++px)
                    block[(py - top) * TileSide + (px - left)] = src[px - x] | kOpaque;
            }
        }
    }
}
