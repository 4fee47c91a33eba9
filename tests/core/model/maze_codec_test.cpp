// SPDX-License-Identifier: GPL-3.0-or-later
// The .mzr image: every field at its offset, little-endian; everything the
// program cannot hold refused with a message naming the problem.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "CaseNames.h"
#include "FileBytes.h"
#include "model/Errors.h"
#include "model/MazeCodec.h"

namespace {

// The layout adds up: 8 bytes of sizes, 101 x 101 cells up to 10209, 7 alignment bytes up to
// 10216, then two tables of 3501 rows of 48 bytes each. The cell size follows at 346312, and 7
// more alignment bytes end the image at 346320.
constexpr std::size_t kMouseTable = 10216;
constexpr std::size_t kCatTable = 178264;
constexpr std::size_t kCellSize = 346312;

// The cells lie column by column: one step in x moves 101 bytes, one in y a single byte. Cell
// (100, 100) is at 10208, the last byte before the alignment.
std::size_t CellAt(int x, int y) { return 8 + 101 * std::size_t(x) + y; }
// A row is six doubles, entries 0..5.
std::size_t WeightAt(std::size_t table, int s, int a) { return table + 48 * std::size_t(s) + 8 * std::size_t(a); }

// Shifts out the lowest byte first, so the image is the same whatever the byte order of the
// machine. Nothing checks the range: at + width must lie within the vector.
void PutLe(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint64_t v, int width)
{
    for (int i = 0; i < width; ++i)
        bytes[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}
// The cast to unsigned keeps the two's complement bits, so -2 becomes FE FF FF FF.
void PutInt32(std::vector<std::uint8_t>& b, std::size_t at, std::int32_t v) { PutLe(b, at, std::uint32_t(v), 4); }
void PutDouble(std::vector<std::uint8_t>& b, std::size_t at, double v)
{
    PutLe(b, at, std::bit_cast<std::uint64_t>(v), 8);
}

// A file image built by hand, byte by byte: an xs x ys board whose rows
// 1..xs*ys, entries 0..4, hold 0.2 in both tables.
std::vector<std::uint8_t> ImageOf(std::int32_t xs, std::int32_t ys)
{
    std::vector<std::uint8_t> b(346320, 0);
    PutInt32(b, 0, xs);
    PutInt32(b, 4, ys);
    b[kCellSize] = 20;
    // Worked out in 64 bits because the refused sizes would overflow 32, such as 10 x -2147483648.
    // A product of zero or less fills no row, and the bound of 3500 below keeps a width of
    // 2147483647 inside the tables.
    const std::int64_t rows = std::int64_t(xs) * ys;
    for (int s = 1; s <= rows && s <= 3500; ++s)
        for (int a = 0; a < 5; ++a) {
            PutDouble(b, WeightAt(kMouseTable, s, a), 0.2);
            PutDouble(b, WeightAt(kCatTable, s, a), 0.2);
        }
    return b;
}

// Comparing bits tells what == on doubles cannot: a NaN differs even from itself, and -0.0 equals
// 0.0.
std::uint64_t Bits(double v) { return std::bit_cast<std::uint64_t>(v); }

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();
// A NaN with a payload, to see that unused weights travel bit for bit.
const double kOddNaN = std::bit_cast<double>(std::uint64_t{0x7FF4000000C0FFEE});

TEST(MazeCodec, DecodeTakesEveryFieldFromItsOffset)
{
    auto b = ImageOf(7, 5);
    PutInt32(b, 0, 7);
    b[CellAt(3, 4)] = 3;
    // Far outside the 7 x 5 board, to show that the whole grid is read and not just the board.
    b[CellAt(100, 100)] = 9;
    b[CellAt(0, 0)] = 1;
    // The first and last of the seven alignment bytes; 346313 and 346319 below are the same for
    // the second group.
    b[10209] = 0xA1;
    b[10215] = 0xA7;
    // Row 35 is the last of the 7 x 5 board.
    PutDouble(b, WeightAt(kMouseTable, 35, 4), -0.125);
    PutDouble(b, WeightAt(kCatTable, 1, 0), 1e300);
    b[kCellSize] = 33;
    b[346313] = 0xB1;
    b[346319] = 0xB7;

    const auto maze = DecodeMaze(b);
    EXPECT_EQ(maze->XSize, 7);
    EXPECT_EQ(maze->YSize, 5);
    EXPECT_EQ(maze->Cells[3][4], 3);
    // The mirrored cell is still empty, so x and y are not swapped.
    EXPECT_EQ(maze->Cells[4][3], 0);
    EXPECT_EQ(maze->Cells[100][100], 9);
    EXPECT_EQ(maze->Cells[0][0], 1);
    EXPECT_EQ(maze->Align1[0], 0xA1);
    EXPECT_EQ(maze->Align1[6], 0xA7);
    EXPECT_EQ(maze->StoredMouseTable[35][4], -0.125);
    EXPECT_EQ(maze->StoredMouseTable[35][3], 0.2);
    EXPECT_EQ(maze->StoredCatTable[1][0], 1e300);
    EXPECT_EQ(maze->CellSize, 33);
    EXPECT_EQ(maze->Align2[0], 0xB1);
    EXPECT_EQ(maze->Align2[6], 0xB7);
}

// The parts no command uses (alignment, row 0, entry 5, rows beyond the board)
// are carried through exactly, non-finite values and NaN payloads included.
TEST(MazeCodec, EncodeGivesBackTheDecodedImageByteForByte)
{
    auto b = ImageOf(4, 3);
    // The sum is cut to a byte, which gives seven different values starting at 0xA1; a shifted or
    // reordered byte would show.
    for (std::size_t i = 10209; i < 10216; ++i)
        b[i] = static_cast<std::uint8_t>(0xC0 + i);
    for (std::size_t i = 346313; i < 346320; ++i)
        b[i] = static_cast<std::uint8_t>(0xD0 + i);
    PutDouble(b, WeightAt(kMouseTable, 0, 0), kOddNaN);
    PutDouble(b, WeightAt(kCatTable, 5, 5), kInf);
    PutDouble(b, WeightAt(kCatTable, 13, 2), -kInf); // the first row beyond 4 x 3
    // The very last weight of the mouse table, whose eight bytes end where the cat table begins.
    // Its sign bit is all that tells it from the zero around it.
    PutDouble(b, WeightAt(kMouseTable, 3500, 5), -0.0);
    b[CellAt(57, 99)] = 200;

    const auto maze = DecodeMaze(b);
    EXPECT_EQ(Bits(maze->StoredMouseTable[0][0]), Bits(kOddNaN));
    EXPECT_EQ(EncodeMaze(*maze), b);
}

TEST(MazeCodec, EncodeWritesSignedSizesLittleEndian)
{
    auto maze = DecodeMaze(ImageOf(1, 1));
    // Set after decoding, since DecodeMaze would refuse both sizes. EncodeMaze writes them without
    // checking their range.
    maze->XSize = 0x01020304;
    maze->YSize = -2;
    const auto b = EncodeMaze(*maze);
    ASSERT_EQ(b.size(), 346320u);
    EXPECT_EQ((std::vector<std::uint8_t>{b.begin(), b.begin() + 8}),
              (std::vector<std::uint8_t>{0x04, 0x03, 0x02, 0x01, 0xFE, 0xFF, 0xFF, 0xFF}));
}

// Only the first record counts; fewer bytes than one record is the platform's end-of-file error.
TEST(MazeCodec, LengthOfTheInput)
{
    // One byte too many is dropped: encoding the result gives the plain 346320 bytes.
    auto longer = ImageOf(5, 5);
    longer.push_back(0xEE);
    EXPECT_EQ(EncodeMaze(*DecodeMaze(longer)), ImageOf(5, 5));

    // One byte short, the two sizes alone, and nothing at all.
    for (std::size_t size : {std::size_t{346319}, std::size_t{8}, std::size_t{0}}) {
        auto shorter = ImageOf(5, 5);
        shorter.resize(size);
        try {
            DecodeMaze(shorter);
            ADD_FAILURE() << size << " bytes were accepted";
        } catch (const EInOutError& e) {
            // A short file is an input error with a code, a different type from the ERefused that
            // wrong contents give.
            EXPECT_STREQ(e.what(), "Read beyond end of file") << size;
            EXPECT_EQ(e.Code(), 100);
        }
    }
}

struct BoundaryCase {
    std::string name;
    std::int32_t xs, ys;
};
void PrintTo(const BoundaryCase& c, std::ostream* os) { *os << c.name; }

class AcceptedBoards : public testing::TestWithParam<BoundaryCase> {};

TEST_P(AcceptedBoards, AreDecoded)
{
    const auto& c = GetParam();
    const auto maze = DecodeMaze(ImageOf(c.xs, c.ys));
    EXPECT_EQ(maze->XSize, c.xs);
    EXPECT_EQ(maze->YSize, c.ys);
}

// The edges of what is allowed: both sides at 1, each side at 100, and boards of exactly 3500
// cells (100 x 35, 70 x 50). 59 x 59 is 3481 cells, the largest square that fits.
INSTANTIATE_TEST_SUITE_P(MazeCodec, AcceptedBoards,
                         testing::Values(BoundaryCase{"OneCell", 1, 1}, BoundaryCase{"Widest", 100, 35},
                                         BoundaryCase{"Tallest", 35, 100}, BoundaryCase{"Full70By50", 70, 50},
                                         BoundaryCase{"FullSquarish", 59, 59}),
                         NameOfCase{});

struct RefusedCase {
    std::string name;
    std::int32_t xs, ys;
    // Zero can mean none because offset 0 belongs to the width and is never a weight.
    std::size_t badAt; // a weight to spoil, 0 for none
    double badValue;
    std::string message;
};
void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class RefusedFiles : public testing::TestWithParam<RefusedCase> {};

// Sizes outside the grid or beyond the tables, and weights that are not
// numbers, must never reach the maze.
TEST_P(RefusedFiles, AreRefusedWithTheirReason)
{
    const auto& c = GetParam();
    auto b = ImageOf(c.xs, c.ys);
    if (c.badAt != 0)
        PutDouble(b, c.badAt, c.badValue);
    try {
        DecodeMaze(b);
        ADD_FAILURE() << "accepted";
    } catch (const ERefused& e) {
        EXPECT_EQ(std::string(e.what()), c.message);
        EXPECT_EQ(ErrorBoxText(e.what()), c.message); // complete as it stands
    }
}

// Each size case breaks one rule only: 60 x 60 and 48 x 73 have both sides within 1..100, so just
// their cell count refuses them. The lowest height is written as a difference because 2147483648
// does not fit an int. On the 4 x 3 board the rows in use are 1..12, so row 12, entry 4 is the
// last weight checked and row 1, entry 0 the first.
INSTANTIATE_TEST_SUITE_P(
    MazeCodec, RefusedFiles,
    testing::Values(
        RefusedCase{"Width101", 101, 10, 0, 0, "The file is not a maze: its width 101 is outside 1..100."},
        RefusedCase{"WidthZero", 0, 10, 0, 0, "The file is not a maze: its width 0 is outside 1..100."},
        RefusedCase{"WidthNegative", -5, 10, 0, 0, "The file is not a maze: its width -5 is outside 1..100."},
        RefusedCase{"HugeWidth", 2147483647, 1, 0, 0,
                    "The file is not a maze: its width 2147483647 is outside 1..100."},
        RefusedCase{"Height101", 10, 101, 0, 0, "The file is not a maze: its height 101 is outside 1..100."},
        RefusedCase{"HeightNegative", 10, -2147483647 - 1, 0, 0,
                    "The file is not a maze: its height -2147483648 is outside 1..100."},
        RefusedCase{"SixtyBySixty", 60, 60, 0, 0,
                    "The file is not a maze: its 60 x 60 board has 3600 cells, more than the 3500 its tables can "
                    "hold."},
        RefusedCase{"JustBeyondTheTables", 48, 73, 0, 0,
                    "The file is not a maze: its 48 x 73 board has 3504 cells, more than the 3500 its tables can "
                    "hold."},
        RefusedCase{"NaNInMouseTable", 4, 3, WeightAt(kMouseTable, 7, 2), kNaN,
                    "The file is not a maze: its mouse table holds a weight that is not a finite number (row 7, "
                    "entry 2)."},
        RefusedCase{"InfinityInLastCatRow", 4, 3, WeightAt(kCatTable, 12, 4), kInf,
                    "The file is not a maze: its cat table holds a weight that is not a finite number (row 12, "
                    "entry 4)."},
        RefusedCase{"MinusInfinityInFirstCatRow", 4, 3, WeightAt(kCatTable, 1, 0), -kInf,
                    "The file is not a maze: its cat table holds a weight that is not a finite number (row 1, "
                    "entry 0)."}),
    NameOfCase{});

// A NaN where no command looks (row 0, entry 5, beyond the board) is no reason to refuse.
TEST(MazeCodec, NonFiniteValuesOutsideTheBoardRowsAreAccepted)
{
    // Each weight lies just outside the checked range of rows 1..12 and entries 0..4: row 0, entry
    // 5 of a used row, and row 13.
    auto b = ImageOf(4, 3);
    PutDouble(b, WeightAt(kMouseTable, 0, 2), kNaN);
    PutDouble(b, WeightAt(kCatTable, 6, 5), kNaN);
    PutDouble(b, WeightAt(kCatTable, 13, 0), kInf);
    EXPECT_NO_THROW(DecodeMaze(b));
}

std::vector<std::uint8_t> SeedFile(const std::string& name)
{
    // The folder is built in at compile time, so the test does not depend on the directory it is
    // run from.
    return ReadBytes(std::string(MAZORA_SOURCE_DIR) + "/fuzz/corpus/maze_loader_fuzz/" + name);
}

// The fuzzer's seeds are written by a script of their own (fuzz/make_corpus.py),
// field by field: a second writer of the format, read here as it meant.
TEST(MazeCodec, ReadsTheFilesOfAnotherWriter)
{
    const auto small = DecodeMaze(SeedFile("valid_5x4.mzr"));
    EXPECT_EQ(small->XSize, 5);
    EXPECT_EQ(small->YSize, 4);
    EXPECT_EQ(small->Cells[1][1], cellWall);
    EXPECT_EQ(small->Cells[2][2], cellMouse);
    EXPECT_EQ(small->Cells[4][3], cellCat);
    EXPECT_EQ(small->Cells[3][2], cellEmpty);
    EXPECT_EQ(small->StoredMouseTable[20][4], 0.2);
    // The seed's cat weights follow (row % 7 + entry + 1) / 20, here 8 / 20 = 0.4. They differ
    // between neighbours, so a wrong row or entry would show, which the even 0.2 of the mouse
    // table could not do.
    EXPECT_EQ(small->StoredCatTable[13][1], (13 % 7 + 1 + 1) / 20.0);
    // The board has 5 x 4 = 20 cells, so row 21 is the first one unused.
    EXPECT_EQ(small->StoredCatTable[21][0], 0.0);
    EXPECT_EQ(small->CellSize, 20);

    const auto full = SeedFile("full_70x50_longer.mzr");
    // One byte longer than an image, so this also reads a file with a surplus byte. Row 3500 below
    // is the last row of the table, with 5 / 20 = 0.25 expected.
    ASSERT_EQ(full.size(), 346321u);
    EXPECT_EQ(DecodeMaze(full)->StoredCatTable[3500][4], (3500 % 7 + 4 + 1) / 20.0);

    EXPECT_THROW(DecodeMaze(SeedFile("width_101.mzr")), ERefused);
    try {
        DecodeMaze(SeedFile("nan_weight.mzr"));
        ADD_FAILURE() << "accepted";
    } catch (const ERefused& e) {
        EXPECT_EQ(std::string(e.what()), "The file is not a maze: its cat table holds a weight that is not a "
                                         "finite number (row 37, entry 2).");
    }
}

} // namespace
