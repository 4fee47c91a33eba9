// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/MazeCodec.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <string>

#include "model/Errors.h"
#include "model/Grid.h"

namespace {

// Field by field rather than one copy of the struct, so the file keeps its
// byte order and offsets whatever the host's. The callers size the buffer.
class Writer {
public:
    explicit Writer(std::uint8_t* out) : p_(out) {}

    void Byte(std::uint8_t b) { *p_++ = b; }
    void Bytes(const std::uint8_t* b, std::size_t n)
    {
        std::memcpy(p_, b, n);
        p_ += n;
    }
    // Lowest byte first: 300 becomes 2C 01 00 00. Going through the unsigned type gives a negative
    // number its two's complement bytes, so -1 becomes four FF bytes.
    void Int32(std::int32_t v)
    {
        const auto u = static_cast<std::uint32_t>(v);
        p_[0] = std::uint8_t(u);
        p_[1] = std::uint8_t(u >> 8);
        p_[2] = std::uint8_t(u >> 16);
        p_[3] = std::uint8_t(u >> 24);
        p_ += 4;
    }
    // Stores the bit pattern, not a rounded text or number, so each weight comes back exactly as
    // it was, negative zero included.
    void Double(double v)
    {
        const auto u = std::bit_cast<std::uint64_t>(v);
        p_[0] = std::uint8_t(u);
        p_[1] = std::uint8_t(u >> 8);
        p_[2] = std::uint8_t(u >> 16);
        p_[3] = std::uint8_t(u >> 24);
        p_[4] = std::uint8_t(u >> 32);
        p_[5] = std::uint8_t(u >> 40);
        p_[6] = std::uint8_t(u >> 48);
        p_[7] = std::uint8_t(u >> 56);
        p_ += 8;
    }
    // Writes all rows and columns whatever the board's size, row 0 included, which keeps the
    // fields after a table at fixed offsets.
    void Table(const TQTable& t)
    {
        for (int s = 0; s < TableRowCount; ++s)
            for (int a = 0; a < TableColumnCount; ++a)
                Double(t[s][a]);
    }

private:
    std::uint8_t* p_;
};

// The mirror of Writer: each call takes its bytes and moves on, so calls must come in the order
// the fields were written. It knows no end of its input; the caller must make sure that enough
// bytes are there.
class Reader {
public:
    explicit Reader(const std::uint8_t* in) : p_(in) {}

    std::uint8_t Byte() { return *p_++; }
    void Bytes(std::uint8_t* b, std::size_t n)
    {
        std::memcpy(b, p_, n);
        p_ += n;
    }
    std::int32_t Int32()
    {
        // Each byte is widened to unsigned before its shift. Left as int, a top byte of 80 hex or
        // more would be shifted into the sign bit.
        const std::uint32_t u =
            std::uint32_t(p_[0]) | std::uint32_t(p_[1]) << 8 | std::uint32_t(p_[2]) << 16 | std::uint32_t(p_[3]) << 24;
        p_ += 4;
        return static_cast<std::int32_t>(u);
    }
    double Double()
    {
        // The bytes are widened to 64 bits first, because shifting a 32-bit value by 32 or more is
        // undefined.
        const std::uint64_t u = std::uint64_t(p_[0]) | std::uint64_t(p_[1]) << 8 | std::uint64_t(p_[2]) << 16 |
                                std::uint64_t(p_[3]) << 24 | std::uint64_t(p_[4]) << 32 | std::uint64_t(p_[5]) << 40 |
                                std::uint64_t(p_[6]) << 48 | std::uint64_t(p_[7]) << 56;
        p_ += 8;
        return std::bit_cast<double>(u);
    }
    void Table(TQTable& t)
    {
        for (int s = 0; s < TableRowCount; ++s)
            for (int a = 0; a < TableColumnCount; ++a)
                t[s][a] = Double();
    }

private:
    const std::uint8_t* p_;
};

const std::string NotAMaze = "The file is not a maze: ";

void CheckSide(const char* side, std::int32_t size)
{
    if (!IsBoardSide(size))
        throw ERefused(NotAMaze + "its " + side + " " + std::to_string(size) + " is outside 1.." +
                       std::to_string(MaxGridIndex) + ".");
}

// Looks only at rows 1..rows, one for each board cell, and at the ActionCount entries of each. Row
// 0 and the rows past the board may hold anything, even NaN, without the file being refused.
// 'rows' must not exceed the table, which CheckMazeRecord settles first.
void CheckWeights(const char* owner, const TQTable& table, int rows)
{
    for (int s = 1; s <= rows; ++s)
        for (int a = 0; a < ActionCount; ++a)
            if (!std::isfinite(table[s][a]))
                throw ERefused(NotAMaze + "its " + owner + " table holds a weight that is not a finite number (row " +
                               std::to_string(s) + ", entry " + std::to_string(a) + ").");
}

} // namespace

// Does not check the record; it writes what it is given. The buffer gets its full size at once
// because Writer never grows it, so a field added here must also be counted in MazeRecordSize and
// read at the same place in DecodeMaze.
std::vector<std::uint8_t> EncodeMaze(const TMazeRecord& maze)
{
    std::vector<std::uint8_t> bytes(MazeRecordSize);
    Writer w(bytes.data());
    w.Int32(maze.XSize);
    w.Int32(maze.YSize);
    for (int x = 0; x < GridSize; ++x)
        w.Bytes(maze.Cells[x], GridSize);
    // The filler bytes are carried along too, so a decoded record encodes to the same bytes again.
    w.Bytes(maze.Align1, sizeof maze.Align1);
    w.Table(maze.StoredMouseTable);
    w.Table(maze.StoredCatTable);
    w.Byte(maze.CellSize);
    w.Bytes(maze.Align2, sizeof maze.Align2);
    return bytes;
}

// The caller owns the result and gets it only after every check has passed. Bytes after the first
// MazeRecordSize are ignored, so a longer file still opens.
std::unique_ptr<TMazeRecord> DecodeMaze(std::span<const std::uint8_t> bytes)
{
    // Has to come before the first read, since Reader would run past the end of a short buffer.
    if (bytes.size() < MazeRecordSize)
        throw EInOutError(100, "Read beyond end of file"); // the run-time library's code for it
    auto maze = std::make_unique<TMazeRecord>();
    Reader r(bytes.data()); // reads exactly MazeRecordSize bytes
    maze->XSize = r.Int32();
    maze->YSize = r.Int32();
    for (int x = 0; x < GridSize; ++x)
        r.Bytes(maze->Cells[x], GridSize);
    r.Bytes(maze->Align1, sizeof maze->Align1);
    r.Table(maze->StoredMouseTable);
    r.Table(maze->StoredCatTable);
    maze->CellSize = r.Byte();
    r.Bytes(maze->Align2, sizeof maze->Align2);
    // If this throws, the unique_ptr frees the half-accepted record on the way out.
    CheckMazeRecord(*maze);
    return maze;
}

// The order matters: sides within range keep the product below small, and a cell count within
// MaxStates keeps the weight checks inside the tables. CellSize is not tested, so any byte is
// accepted for it.
void CheckMazeRecord(const TMazeRecord& maze)
{
    CheckSide("width", maze.XSize);
    CheckSide("height", maze.YSize);
    const int cells = maze.XSize * maze.YSize; // both within 1..100 here
    // Sides that are each allowed can still be too many cells together: with a limit of 3500, 70 x
    // 50 just fits, while 71 x 50 makes 3550 and is refused.
    if (cells > MaxStates)
        throw ERefused(NotAMaze + "its " + std::to_string(maze.XSize) + " x " + std::to_string(maze.YSize) +
                       " board has " + std::to_string(cells) + " cells, more than the " + std::to_string(MaxStates) +
                       " its tables can hold.");
    CheckWeights("mouse", maze.StoredMouseTable, cells);
    CheckWeights("cat", maze.StoredCatTable, cells);
}
