// SPDX-License-Identifier: GPL-3.0-or-later
// The text maze formats: the micromouse maze text and the ASCII grid, their
// mapping onto the board and their refusals with line and column.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "AsciiMaze.h"
#include "CaseNames.h"
#include "Refusals.h"
#include "model/Errors.h"
#include "model/MazeCodec.h"
#include "model/Paths.h"
#include "model/RecordCells.h"
#include "model/World.h"
#include "model/formats/AsciiGridFormat.h"
#include "model/formats/MicromouseFormat.h"

namespace {

std::string Lines(const std::vector<std::string>& rows)
{
    std::string text;
    for (const auto& row : rows)
        text += row + "\n";
    return text;
}

// The "line L, column C: " a refusal starts with; empty when it is no text fault.
std::string FaultPlace(const TextMazeFormat& format, const std::string& text)
{
    try {
        format.Decode(text);
    } catch (const ERefused& e) {
        const std::string what = e.what();
        const auto colon = what.find(": ");
        return what.rfind("line ", 0) == 0 && colon != std::string::npos ? what.substr(0, colon) : "(no place) " + what;
    }
    return "(accepted)";
}

const std::string kMicromouse2x2 = Lines({
    "o---o---o",
    "| S     |",
    "o   o---o",
    "|     G |",
    "o---o---o",
});

// A 16 x 16 contest-style maze: start in the bottom left corner, four goal
// cells in the centre, entered from above.
const std::string kMicromouse16x16 = R"(o---o---o---o---o---o---o---o---o---o---o---o---o---o---o---o---o
|                           |       |       |   |       |       |
o   o---o---o---o---o   o   o   o   o   o   o   o   o   o   o   o
|   |                   |       |   |   |   |       |       |   |
o---o   o---o---o---o---o---o---o   o   o   o---o   o---o---o   o
|       |           |           |       |       |       |   |   |
o   o---o   o---o---o   o   o   o---o---o---o   o---o   o   o   o
|   |       |           |   |       |           |           |   |
o   o   o---o   o---o---o   o---o   o   o---o---o---o---o---o   o
|   |   |       |       |       |   |       |           |       |
o   o   o   o---o---o   o---o   o---o---o   o   o---o   o   o   o
|   |   |           |   |       |           |       |       |   |
o   o   o---o---o   o   o   o   o   o---o---o---o   o---o---o   o
|   |           |       |   |   |                   |       |   |
o   o---o   o---o---o   o   o   o---o---o---o---o---o   o   o   o
|       |   |           |   | G   G             |       |       |
o   o   o   o   o---o---o   o   o   o---o---o   o   o---o---o---o
|   |   |   |           |   | G   G         |       |           |
o   o   o   o   o---o---o   o---o---o---o   o---o---o---o   o   o
|   |   |   |   |           |           |       |           |   |
o   o   o   o   o   o---o---o   o---o   o---o   o   o---o---o   o
|   |   |       |       |       |   |   |       |       |   |   |
o---o   o   o---o---o   o   o---o   o   o   o---o---o   o   o   o
|       |       |   |       |       |   |           |   |       |
o   o---o---o   o   o---o---o   o---o   o---o---o   o   o   o---o
|   |       |   |       |       |           |   |       |   |   |
o   o   o   o   o   o   o   o---o   o---o   o   o---o---o   o   o
|   |   |   |       |       |       |                   |   |   |
o   o   o   o---o---o---o   o   o   o---o---o---o   o---o   o   o
|   |   |   |           |   |   |   |           |   |       |   |
o   o   o   o   o---o   o   o   o---o   o---o   o---o   o---o   o
| S |   |           |       |               |                   |
o---o---o---o---o---o---o---o---o---o---o---o---o---o---o---o---o
)";

} // namespace

// Cell (i, j) goes to board cell (2i + 2, 2j + 2); posts and closed walls are
// walls, openings empty; the cat stands on S, the mouse on G.
TEST(MicromouseFormat, TwoByTwoMapsOntoAFiveByFiveBoard)
{
    const auto maze = MicromouseFormat().Decode(kMicromouse2x2);
    EXPECT_EQ(AsciiOfRecord(*maze), (std::vector<std::string>{
                                        "#####",
                                        "#C..#",
                                        "#.###",
                                        "#..M#",
                                        "#####",
                                    }));
    EXPECT_NO_THROW(CheckMazeRecord(*maze));
}

TEST(MicromouseFormat, SixteenBySixteenContestMaze)
{
    const auto maze = MicromouseFormat().Decode(kMicromouse16x16);
    ASSERT_EQ(maze->XSize, 33);
    ASSERT_EQ(maze->YSize, 33);
    // S in cell (0, 15), the bottom left corner.
    EXPECT_EQ(maze->Cells[2][32], cellCat);
    // Of the four centre goals, (8, 7) is the fewest steps from S.
    EXPECT_EQ(maze->Cells[18][16], cellMouse);
    for (const auto& [x, y] : {std::pair{16, 16}, {16, 18}, {18, 18}})
        EXPECT_EQ(maze->Cells[x][y], cellEmpty) << x << "," << y;
    EXPECT_EQ(ShortestPathLength(TerrainOf(*maze), 2, 32, 18, 16), 144);
    // The wall right of S (line 32, column 5) and the opening above it (line 31, columns 2..4).
    EXPECT_EQ(maze->Cells[3][32], cellWall);
    EXPECT_EQ(maze->Cells[2][31], cellEmpty);
    for (int k = 1; k <= 33; k += 2)
        EXPECT_EQ(maze->Cells[k][k], cellWall) << "post " << k;
    // Written back, the text is the same but for the goals without the mouse.
    std::vector<std::string> expected = SplitMazeLines(kMicromouse16x16);
    expected[15][30] = expected[17][30] = expected[17][34] = ' ';
    EXPECT_EQ(MicromouseFormat().Encode(*maze), Lines(expected));
}

struct MouseCase {
    const char* name;
    std::vector<std::string> text;
    int mouseX, mouseY;
};
void PrintTo(const MouseCase& c, std::ostream* os) { *os << c.name; }

class MicromouseMouse : public testing::TestWithParam<MouseCase> {};

// The mouse goes on the goal nearest to S by the maze's way, the first in
// reading order (top row first) when two are as near or none is reachable.
TEST_P(MicromouseMouse, GoesOnTheNearestGoal)
{
    const auto maze = MicromouseFormat().Decode(Lines(GetParam().text));
    int mice = 0;
    for (int x = 1; x <= maze->XSize; ++x)
        for (int y = 1; y <= maze->YSize; ++y)
            mice += maze->Cells[x][y] == cellMouse;
    EXPECT_EQ(mice, 1);
    EXPECT_EQ(maze->Cells[GetParam().mouseX][GetParam().mouseY], cellMouse);
}

INSTANTIATE_TEST_SUITE_P(
    Goals, MicromouseMouse,
    testing::Values(
        MouseCase{"tie_goes_to_the_top_row", {"o---o---o", "| S   G |", "o   o   o", "| G     |", "o---o---o"}, 4, 2},
        MouseCase{"nearer_by_the_way_wins_over_reading_order",
                  {"o---o---o", "| S | G |", "o   o   o", "| G     |", "o---o---o"},
                  2,
                  4},
        MouseCase{"tie_in_one_row_goes_left", {"o---o---o---o", "| G   S   G |", "o---o---o---o"}, 2, 2},
        MouseCase{
            "none_reachable_takes_the_first", {"o---o---o", "| S | G |", "o---o   o", "| G | G |", "o---o---o"}, 4, 2}),
    NameOfCase{});

struct FaultCase {
    const char* name;
    bool micromouse; // otherwise the ASCII grid
    std::string text;
    const char* place;
};
void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class BrokenText : public testing::TestWithParam<FaultCase> {};

// A text that breaks its format is refused with the line and column of its first fault.
TEST_P(BrokenText, IsRefusedWithLineAndColumn)
{
    const FaultCase& c = GetParam();
    if (c.micromouse)
        EXPECT_EQ(FaultPlace(MicromouseFormat(), c.text), c.place);
    else
        EXPECT_EQ(FaultPlace(AsciiGridFormat(), c.text), c.place);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, BrokenText,
    testing::Values(
        FaultCase{"mm_empty_file", true, "", "line 1, column 1"},
        FaultCase{"mm_only_blank_lines", true, "\n  \n\n", "line 1, column 1"},
        FaultCase{"mm_first_line_length", true, "o---o--\n", "line 1, column 8"},
        FaultCase{"mm_post_missing", true, "o---x---o\n| S   G |\no---o---o\n", "line 1, column 5"},
        FaultCase{"mm_half_wall", true, "o---o---o\n| S   G |\no-- o---o\n| G     |\no---o---o\n", "line 3, column 4"},
        FaultCase{"mm_wall_of_other_signs", true, "o---o---o\n| S   G |\no===o---o\n", "line 3, column 2"},
        FaultCase{"mm_outer_wall_open_above", true, "o   o---o\n| S   G |\no---o---o\n", "line 1, column 2"},
        FaultCase{"mm_outer_wall_open_below", true, "o---o---o\n| S   G |\no---o   o\n", "line 3, column 6"},
        FaultCase{"mm_outer_wall_open_left", true, "o---o---o\n  S   G |\no---o---o\n", "line 2, column 1"},
        FaultCase{"mm_right_wall_missing", true, "o---o---o\n| S   G  \no---o---o\n", "line 2, column 8"},
        FaultCase{"mm_wall_sign_in_cell_row", true, "o---o---o\n| S - G |\no---o---o\n", "line 2, column 5"},
        FaultCase{"mm_unknown_mark", true, "o---o---o\n| X   G |\no---o---o\n", "line 2, column 3"},
        FaultCase{"mm_two_marks_in_a_cell", true, "o---o---o\n|SG     |\no---o---o\n", "line 2, column 3"},
        FaultCase{"mm_second_start", true, "o---o---o\n| S   S |\no---o---o\n| G     |\no---o---o\n",
                  "line 2, column 7"},
        FaultCase{"mm_tab_in_cell", true, "o---o---o\n| S \t G |\no---o---o\n", "line 2, column 5"},
        FaultCase{"mm_short_line", true, "o---o---o\n| S   G |\no   o\n| G     |\no---o---o\n", "line 3, column 6"},
        FaultCase{"mm_fault_before_the_early_end", true, "o---o---o\n| S   G |\no-x\n| G     |\no---o---o\n",
                  "line 3, column 3"},
        FaultCase{"mm_second_start_off_centre", true, "o---o---o\n| S  S  |\no---o---o\n| G     |\no---o---o\n",
                  "line 2, column 6"},
        FaultCase{"mm_long_line", true, "o---o---o\n| S   G |   |\no---o---o\n", "line 2, column 10"},
        FaultCase{"mm_ends_after_a_cell_row", true, "o---o---o\n| S   G |\no   o   o\n| G     |\n", "line 5, column 1"},
        FaultCase{"mm_one_line", true, "o---o---o\n", "line 2, column 1"},
        FaultCase{"mm_blank_line_inside", true, "o---o---o\n\no---o---o\n", "line 2, column 1"},
        FaultCase{"ascii_empty_file", false, "", "line 1, column 1"},
        FaultCase{"ascii_unknown_cell", false, "####\n#CX#\n####\n", "line 2, column 3"},
        FaultCase{"ascii_digit", false, "####\n#C7#\n####\n", "line 2, column 3"},
        FaultCase{"ascii_short_row", false, "####\n#C\n####\n", "line 2, column 3"},
        FaultCase{"ascii_long_row", false, "####\n#CM##\n####\n", "line 2, column 5"},
        FaultCase{"ascii_blank_line_inside", false, "####\n\n####\n", "line 2, column 1"}),
    NameOfCase{});

struct NamedCharacterCase {
    const char* name;
    std::string cell; // the text of the one cell that is no cell
    const char* named;
};
void PrintTo(const NamedCharacterCase& c, std::ostream* os) { *os << c.name; }

class CharacterNamed : public testing::TestWithParam<NamedCharacterCase> {};

// The refusal names the character that is no cell so that it reads: a
// NUL byte would end the message, a control byte would go raw to a
// terminal, and half a UTF-8 letter shows as no letter at all.
TEST_P(CharacterNamed, InTheRefusalOfAnAsciiGrid)
{
    const NamedCharacterCase& c = GetParam();
    const std::string refusal = RefusalOf([&] { AsciiGridFormat().Decode("####\n#C" + c.cell + "M#\n####\n"); });
    EXPECT_NE(refusal.find(std::string("line 2, column 3: ") + c.named + " is no cell;"), std::string::npos) << refusal;
    EXPECT_EQ(refusal.find('\0'), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Characters, CharacterNamed,
    testing::Values(NamedCharacterCase{"letter", "X", "'X'"},
                    NamedCharacterCase{"nul", std::string(1, '\0'), "the byte 0x00"},
                    NamedCharacterCase{"control", "\x01", "the byte 0x01"},
                    NamedCharacterCase{"delete", "\x7f", "the byte 0x7F"}, NamedCharacterCase{"tab", "\t", "a tab"},
                    NamedCharacterCase{"utf8_letter", "\xC3\xB6", "'\xC3\xB6'"},
                    NamedCharacterCase{"utf8_three_bytes", "\xE2\x82\xAC", "'\xE2\x82\xAC'"},
                    NamedCharacterCase{"lone_continuation", "\x80", "the byte 0x80"},
                    NamedCharacterCase{"cut_utf8", "\xC3", "the byte 0xC3"},
                    NamedCharacterCase{"byte_order_mark", "\xEF\xBB\xBF", "a byte order mark (U+FEFF)"},
                    NamedCharacterCase{"no_break_space", "\xC2\xA0", "the invisible character U+00A0"},
                    NamedCharacterCase{"zero_width_space", "\xE2\x80\x8B", "the invisible character U+200B"}),
    [](const auto& info) { return std::string(info.param.name); });

// A file that starts with two byte order marks: the first is skipped, the second named.
TEST(AsciiGridFormat, NamesASecondByteOrderMark)
{
    const std::string refusal =
        RefusalOf([] { AsciiGridFormat().Decode("\xEF\xBB\xBF\xEF\xBB\xBF####\n#CM#\n####\n"); });
    EXPECT_NE(refusal.find("line 1, column 1: a byte order mark (U+FEFF) is no cell"), std::string::npos) << refusal;
}

// A board too large is described by its real sizes, however large.
TEST(TextMazeFormats, ABoardTooLargeIsNamedByItsSizes)
{
    EXPECT_NE(RefusalOf([] {
                  AsciiGridFormat().Decode(std::string(1000000, '#') + "\n");
              }).find("a grid of 1000000 x 1 cells needs a board of 1000000 x 1 = 1000000 cells"),
              std::string::npos);
    std::string wide = "o";
    for (int i = 0; i < 200000; ++i)
        wide += "---o";
    EXPECT_NE(RefusalOf([&] { MicromouseFormat().Decode(wide + "\n"); }).find("The maze of 200000 x 1 cells"),
              std::string::npos);
}

// A missing S or G has no place; the refusal says what is missing.
TEST(MicromouseFormat, NeedsAStartAndAGoal)
{
    EXPECT_NE(RefusalOf([] { MicromouseFormat().Decode("o---o---o\n|     G |\no---o---o\n"); }).find("no start cell"),
              std::string::npos);
    EXPECT_NE(RefusalOf([] { MicromouseFormat().Decode("o---o---o\n| S     |\no---o---o\n"); }).find("no goal cell"),
              std::string::npos);
}

// Windows line ends and blanks after a line's last sign are no fault.
TEST(MicromouseFormat, AcceptsCarriageReturnsAndTrailingBlanks)
{
    std::string text;
    for (const std::string& line : SplitMazeLines(kMicromouse2x2))
        text += line + "  \r\n";
    text += "\r\n\n";
    EXPECT_EQ(MicromouseFormat().Encode(*MicromouseFormat().Decode(text)), kMicromouse2x2);
}

// Editors that save "UTF-8 with BOM" (Windows Notepad) start the text with
// the bytes EF BB BF: they are no part of the maze, in either format.
TEST(TextFormats, AcceptAByteOrderMarkAtTheStart)
{
    const std::string bom = "\xEF\xBB\xBF";
    EXPECT_EQ(MicromouseFormat().Encode(*MicromouseFormat().Decode(bom + kMicromouse2x2)), kMicromouse2x2);
    const std::string grid = "#####\n#C.M#\n#####\n";
    EXPECT_EQ(AsciiGridFormat().Encode(*AsciiGridFormat().Decode(bom + grid)), grid);
    // Only at the very start: anywhere else the bytes are a fault in their place.
    EXPECT_EQ(FaultPlace(AsciiGridFormat(), "#####\n" + bom + "C.M#\n#####\n"), "line 2, column 1");
}

std::string ClosedMicromouse(int n, int m)
{
    std::string text;
    std::string post = "o", cells = "|";
    std::string marked = "|";
    for (int i = 0; i < n; ++i) {
        post += "---o";
        cells += "   |";
        marked += i == 0 ? " S |" : i == 1 ? " G |" : "   |";
    }
    text = post + "\n";
    for (int j = 0; j < m; ++j)
        text += (j == 0 ? marked : cells) + "\n" + post + "\n";
    return text;
}

// A board the program cannot hold is refused, saying so; the largest that fits is taken.
TEST(TextFormats, RefuseBoardsBeyondTheLimits)
{
    const std::string halfSize = RefusalOf([] { MicromouseFormat().Decode(ClosedMicromouse(32, 32)); });
    EXPECT_NE(halfSize.find("32 x 32 cells"), std::string::npos) << halfSize;
    EXPECT_NE(halfSize.find("65 x 65 = 4225"), std::string::npos) << halfSize;
    EXPECT_NE(halfSize.find("3500"), std::string::npos) << halfSize;
    EXPECT_NE(RefusalOf([] { MicromouseFormat().Decode(ClosedMicromouse(50, 1)); }).find("101 x 3"), std::string::npos);
    EXPECT_EQ(MicromouseFormat().Decode(ClosedMicromouse(29, 29))->XSize, 59);

    const std::vector<std::string> wide(3, std::string(101, '#'));
    EXPECT_NE(RefusalOf([&] { AsciiGridFormat().Decode(Lines(wide)); }).find("101 x 3"), std::string::npos);
    const std::vector<std::string> full(50, std::string(70, '.'));
    EXPECT_EQ(AsciiGridFormat().Decode(Lines(full))->YSize, 50);
    const std::vector<std::string> over(50, std::string(71, '.'));
    EXPECT_NE(RefusalOf([&] { AsciiGridFormat().Decode(Lines(over)); }).find("3550"), std::string::npos);
}

// An imported board gets a cell size that fits a window and even tables.
TEST(TextFormats, ImportedBoardsGetCellSizeAndEvenTables)
{
    const auto small = AsciiGridFormat().Decode("###\n#C#\n#M#\n###\n");
    EXPECT_EQ(small->CellSize, 20);
    const auto contest = MicromouseFormat().Decode(kMicromouse16x16);
    EXPECT_EQ(contest->CellSize, 18);
    EXPECT_EQ(AsciiGridFormat().Decode(Lines(std::vector<std::string>(50, std::string(70, '.'))))->CellSize, 11);
    for (int s = 1; s <= 33 * 33; ++s)
        for (int a = 0; a < ActionCount; ++a) {
            ASSERT_EQ(contest->StoredCatTable[s][a], 0.2);
            ASSERT_EQ(contest->StoredMouseTable[s][a], 0.2);
        }
    EXPECT_EQ(contest->StoredCatTable[33 * 33 + 1][0], 0.0);
}

struct BoardCase {
    const char* name;
    std::vector<std::string> board;
};
void PrintTo(const BoardCase& c, std::ostream* os) { *os << c.name; }

class AsciiRoundTrip : public testing::TestWithParam<BoardCase> {};

// Board to text and back gives the same cells; the text is the picture itself.
TEST_P(AsciiRoundTrip, KeepsEveryCell)
{
    const auto maze = RecordOf(GetParam().board);
    const std::string text = AsciiGridFormat().Encode(*maze);
    EXPECT_EQ(text, Lines(GetParam().board));
    EXPECT_EQ(AsciiOfRecord(*AsciiGridFormat().Decode(text)), GetParam().board);
}

INSTANTIATE_TEST_SUITE_P(Boards, AsciiRoundTrip,
                         testing::Values(BoardCase{"one_cell", {"#"}}, BoardCase{"no_robots", {"....", "...."}},
                                         BoardCase{"two_mice", {"#####", "#M.M#", "#.C.#", "#####"}},
                                         BoardCase{"open_edge", {"..#", "C.M"}}),
                         NameOfCase{});

// A record whose sizes are no board's is refused by both texts, never read beyond the grid.
TEST(TextFormats, RefuseToWriteSizesBeyondABoard)
{
    auto maze = std::make_unique<TMazeRecord>();
    for (const auto& [xs, ys] : {std::pair{0, 5}, {5, -1}, {101, 3}, {61, 61}}) {
        maze->XSize = xs;
        maze->YSize = ys;
        EXPECT_THROW(AsciiGridFormat().Encode(*maze), ERefused) << xs << " x " << ys;
        EXPECT_THROW(MicromouseFormat().Encode(*maze), ERefused) << xs << " x " << ys;
    }
}

// Contest mazes come as .txt files: read as a grid, the refusal says what they are.
TEST(AsciiGridFormat, TellsAMicromouseTextByItsFirstPost)
{
    EXPECT_NE(RefusalOf([] { AsciiGridFormat().Decode(kMicromouse2x2); }).find("give it the ending .maz"),
              std::string::npos);
    EXPECT_EQ(RefusalOf([] { AsciiGridFormat().Decode("#o#\n"); }).find("ending .maz"), std::string::npos);
}

TEST(AsciiGridFormat, RefusesCodesWithoutACharacter)
{
    auto maze = RecordOf({"###", "#7#", "###"});
    EXPECT_NE(RefusalOf([&] { AsciiGridFormat().Encode(*maze); }).find("cell (2, 2), which holds code 7"),
              std::string::npos);
}

class MicromouseRoundTrip : public testing::TestWithParam<BoardCase> {};

// A board of the micromouse shape goes to text and back unchanged.
TEST_P(MicromouseRoundTrip, KeepsEveryCell)
{
    const auto maze = RecordOf(GetParam().board);
    EXPECT_EQ(AsciiOfRecord(*MicromouseFormat().Decode(MicromouseFormat().Encode(*maze))), GetParam().board);
}

INSTANTIATE_TEST_SUITE_P(Boards, MicromouseRoundTrip,
                         testing::Values(BoardCase{"two_by_two", {"#####", "#C..#", "#.###", "#..M#", "#####"}},
                                         BoardCase{"three_by_one", {"#######", "#M.C..#", "#######"}}),
                         NameOfCase{});

class MicromouseExport : public testing::TestWithParam<BoardCase> {};

// A board that has not the micromouse shape is refused before a sign is written.
TEST_P(MicromouseExport, RefusesBoardsOfOtherShapes)
{
    const auto maze = RecordOf(GetParam().board);
    EXPECT_NE(RefusalOf([&] { MicromouseFormat().Encode(*maze); }).find("cannot be written as a micromouse maze"),
              std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Boards, MicromouseExport,
                         testing::Values(BoardCase{"even_width", {"####", "#CM#", "####"}},
                                         BoardCase{"post_not_wall", {"#####", "#C.M#", "#...#", "#...#", "#####"}},
                                         BoardCase{"open_outer_wall", {"#####", "#C.M.", "#####"}},
                                         BoardCase{"wall_on_a_cell", {"#####", "#C#M#", "#.#.#", "###.#", "#####"}},
                                         BoardCase{"robot_between_cells", {"#####", "#.CM#", "#####"}},
                                         BoardCase{"no_cat", {"#####", "#M..#", "#####"}},
                                         BoardCase{"two_cats", {"#####", "#C.C#", "##.##", "#M..#", "#####"}},
                                         BoardCase{"no_mouse", {"#####", "#C..#", "#####"}}),
                         NameOfCase{});
