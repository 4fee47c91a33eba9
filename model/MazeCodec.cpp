#include "model/MazeCodec.h"

#include <bit>
#include <cmath>
#include <string>

#include "model/Errors.h"

namespace {

// Field by field rather than one copy of the struct, so the file keeps its
// byte order and offsets whatever the host's.
class Writer {
public:
    explicit Writer(std::vector<std::uint8_t>& out) : out_(out) {}

    void Byte(std::uint8_t b) { out_.push_back(b); }
    void Bytes(const std::uint8_t* p, std::size_t n) { out_.insert(out_.end(), p, p + n); }
    void Int32(std::int32_t v) { Unsigned(static_cast<std::uint32_t>(v), 4); }
    void Double(double v) { Unsigned(std::bit_cast<std::uint64_t>(v), 8); }

    void Table(const TQTable& t)
    {
        for (int s = 0; s < TableRowCount; ++s)
            for (int a = 0; a < TableColumnCount; ++a)
                Double(t[s][a]);
    }

private:
    void Unsigned(std::uint64_t v, int width)
    {
        for (int i = 0; i < width; ++i)
            out_.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }

    std::vector<std::uint8_t>& out_;
};

class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> in) : in_(in) {}

    std::uint8_t Byte() { return in_[pos_++]; }
    void Bytes(std::uint8_t* p, std::size_t n)
    {
        for (std::size_t i = 0; i < n; ++i)
            p[i] = in_[pos_++];
    }
    std::int32_t Int32() { return static_cast<std::int32_t>(static_cast<std::uint32_t>(Unsigned(4))); }
    double Double() { return std::bit_cast<double>(Unsigned(8)); }

    void Table(TQTable& t)
    {
        for (int s = 0; s < TableRowCount; ++s)
            for (int a = 0; a < TableColumnCount; ++a)
                t[s][a] = Double();
    }

private:
    std::uint64_t Unsigned(int width)
    {
        std::uint64_t v = 0;
        for (int i = 0; i < width; ++i)
            v |= std::uint64_t(in_[pos_++]) << (8 * i);
        return v;
    }

    std::span<const std::uint8_t> in_;
    std::size_t pos_ = 0;
};

const std::string NotAMaze = "The file is not a maze: ";

void CheckSide(const char* side, std::int32_t size)
{
    if (size < 1 || size > MaxGridIndex)
        throw ERefused(NotAMaze + "its " + side + " " + std::to_string(size) + " is outside 1.." +
                       std::to_string(MaxGridIndex) + ".");
}

void CheckWeights(const char* owner, const TQTable& table, int rows)
{
    for (int s = 1; s <= rows; ++s)
        for (int a = 0; a < ActionCount; ++a)
            if (!std::isfinite(table[s][a]))
                throw ERefused(NotAMaze + "its " + owner + " table holds a weight that is not a finite number (row " +
                               std::to_string(s) + ", entry " + std::to_string(a) + ").");
}

} // namespace

std::vector<std::uint8_t> EncodeMaze(const TMazeRecord& maze)
{
    std::vector<std::uint8_t> bytes;
    bytes.reserve(MazeRecordSize);
    Writer w(bytes);
    w.Int32(maze.XSize);
    w.Int32(maze.YSize);
    for (int x = 0; x < GridSize; ++x)
        w.Bytes(maze.Cells[x], GridSize);
    w.Bytes(maze.Align1, sizeof maze.Align1);
    w.Table(maze.StoredMouseTable);
    w.Table(maze.StoredCatTable);
    w.Byte(maze.CellSize);
    w.Bytes(maze.Align2, sizeof maze.Align2);
    return bytes;
}

std::unique_ptr<TMazeRecord> DecodeMaze(std::span<const std::uint8_t> bytes)
{
    if (bytes.size() < MazeRecordSize)
        throw EInOutError(100, "Read beyond end of file"); // the run-time library's code for it
    auto maze = std::make_unique<TMazeRecord>();
    Reader r(bytes.first(MazeRecordSize));
    maze->XSize = r.Int32();
    maze->YSize = r.Int32();
    for (int x = 0; x < GridSize; ++x)
        r.Bytes(maze->Cells[x], GridSize);
    r.Bytes(maze->Align1, sizeof maze->Align1);
    r.Table(maze->StoredMouseTable);
    r.Table(maze->StoredCatTable);
    maze->CellSize = r.Byte();
    r.Bytes(maze->Align2, sizeof maze->Align2);
    CheckMazeRecord(*maze);
    return maze;
}

void CheckMazeRecord(const TMazeRecord& maze)
{
    CheckSide("width", maze.XSize);
    CheckSide("height", maze.YSize);
    const int cells = maze.XSize * maze.YSize; // both within 1..100 here
    if (cells > MaxStates)
        throw ERefused(NotAMaze + "its " + std::to_string(maze.XSize) + " x " + std::to_string(maze.YSize) +
                       " board has " + std::to_string(cells) + " cells, more than the " +
                       std::to_string(MaxStates) + " its tables can hold.");
    CheckWeights("mouse", maze.StoredMouseTable, cells);
    CheckWeights("cat", maze.StoredCatTable, cells);
}
