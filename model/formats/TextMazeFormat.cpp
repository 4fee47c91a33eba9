// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/formats/TextMazeFormat.h"

#include <algorithm>

#include "model/Conversions.h"
#include "model/Errors.h"
#include "model/FileWriter.h"
#include "model/MazeCodec.h"
#include "model/MazeFile.h"

// Holds what the text formats share. Read loads a file up to a size limit, passes it to the
// format's Decode and checks the resulting record, while Bytes turns the text from Encode into
// bytes. A decoder splits its text with SplitMazeLines, passes the sizes to
// CheckImportedBoardSize, and only then asks ImportedRecord for a record to fill. Faults with a
// place in the text leave through ThrowTextFault as ERefused, with line and column counted from 1.
std::unique_ptr<TMazeRecord> TextMazeFormat::Read(FileSystem& files, const std::string& path) const
{
    // One byte more than the limit tells a file at the limit from a larger one.
    const std::vector<std::uint8_t> bytes = ReadFileBytes(files, path, MaxMazeTextBytes + 1);
    if (bytes.size() > MaxMazeTextBytes)
        throw ERefused("The file is larger than any " + Description() + " of a board Mazora can hold (" +
                       std::to_string(MaxMazeTextBytes / 1024) + " KiB).");
    std::unique_ptr<TMazeRecord> maze = Decode(std::string(bytes.begin(), bytes.end()));
    CheckMazeRecord(*maze);
    return maze;
}

std::vector<std::uint8_t> TextMazeFormat::Bytes(const TMazeRecord& maze) const
{
    const std::string text = Encode(maze);
    return {text.begin(), text.end()};
}

// Empty lines are removed only at the end. Those in between stay, so an index plus 1 is still the
// line's number in the file.
std::vector<std::string> SplitMazeLines(const std::string& text)
{
    std::vector<std::string> lines;
    // The byte order mark some editors write before a UTF-8 text.
    static const std::string kByteOrderMark = "\xEF\xBB\xBF";
    std::size_t start = text.compare(0, kByteOrderMark.size(), kByteOrderMark) == 0 ? kByteOrderMark.size() : 0;
    // The test is <= so that the piece after a final newline is taken too. It is empty and is
    // dropped below; start then becomes size + 1 and ends the loop.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        // The carriage return goes first, because blanks may stand before it.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        while (!line.empty() && (line.back() == ' ' || line.back() == '\t'))
            line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    while (!lines.empty() && lines.back().empty())
        lines.pop_back();
    return lines;
}

std::string QuotedCharacter(const std::string& line, std::size_t at)
{
    // Gives 0 beyond the line's end, so no index reads outside the string.
    const auto byte = [&line](std::size_t i) { return i < line.size() ? static_cast<unsigned char>(line[i]) : 0u; };
    const unsigned char first = static_cast<unsigned char>(byte(at));
    if (first >= 0x20 && first < 0x7f)
        return std::string("'") + char(first) + "'";
    if (first == '\t')
        return "a tab";
    // A UTF-8 sequence of two to four bytes, each continuation 10xxxxxx.
    const std::size_t length = (first & 0xe0) == 0xc0 ? 2 : (first & 0xf0) == 0xe0 ? 3 : (first & 0xf8) == 0xf0 ? 4 : 0;
    // Lead bytes 0xC0 and 0xC1 could only begin overlong forms of ASCII, so they count as broken
    // and are named as bytes below.
    bool whole = length > 0 && first >= 0xc2 && at + length <= line.size();
    for (std::size_t i = 1; whole && i < length; ++i)
        whole = (byte(at + i) & 0xc0) == 0x80;
    if (whole) {
        // Letters that show nothing are named: a quote of them looks empty.
        std::uint32_t point = first & (0x7f >> length);
        // Each continuation byte adds six bits: C2 A0 starts with 2, and 2 << 6 | 0x20 gives 0xA0,
        // the no-break space.
        for (std::size_t i = 1; i < length; ++i)
            point = (point << 6) | (byte(at + i) & 0x3f);
        if (point == 0xfeff)
            return "a byte order mark (U+FEFF)";
        if (point == 0xa0 || point == 0xad || (point >= 0x2000 && point <= 0x200f) ||
            (point >= 0x2028 && point <= 0x202f) || (point >= 0x2060 && point <= 0x2064) || point == 0x3000) {
            static const char hex[] = "0123456789ABCDEF";
            std::string name = "the invisible character U+";
            // Four digits are enough, as every code point named here lies below 0x10000.
            for (int shift = 12; shift >= 0; shift -= 4)
                name += hex[(point >> shift) & 15];
            return name;
        }
        std::string quoted = "'";
        quoted.append(line, at, length);
        quoted += '\'';
        return quoted;
    }
    static const char digits[] = "0123456789ABCDEF";
    return std::string("the byte 0x") + digits[first >> 4] + digits[first & 15];
}

void ThrowTextFault(int line, int column, const std::string& what)
{
    throw ERefused("line " + std::to_string(line) + ", column " + std::to_string(column) + ": " +
                   ShortenQuotations(what));
}

void ThrowTextFault(int line, int column, const ComposedText& what)
{
    // A sentence whose quotation is shortened is shown as its English, which
    // holds the shortened one.
    const std::string english = what.English();
    // This call picks the string overload, which throws, so the lines below run only for a
    // sentence that needs no shortening.
    if (ShortenQuotations(english) != english)
        ThrowTextFault(line, column, english);
    ComposedText text("line %1, column %2: ", {Number(line), Number(column)});
    text += what;
    throw ERefused(text);
}

// Tests upper limits only: CheckBoardToWrite rules out sizes below 1 itself, and the decoders
// refuse an empty first line before they call this.
void CheckImportedBoardSize(std::int64_t xs, std::int64_t ys, const std::string& mazeSize)
{
    if (xs <= MaxGridIndex && ys <= MaxGridIndex && xs * ys <= MaxStates)
        return;
    throw ERefused("The maze of " + mazeSize + " needs a board of " + std::to_string(xs) + " x " + std::to_string(ys) +
                   " = " + std::to_string(xs * ys) + " cells; Mazora holds at most " + std::to_string(MaxStates) +
                   " cells and " + std::to_string(MaxGridIndex) + " in a row or a column.");
}

void CheckBoardToWrite(const TMazeRecord& maze)
{
    if (maze.XSize < 1 || maze.YSize < 1)
        throw ERefused("There is no board to write: its sizes are " + std::to_string(maze.XSize) + " x " +
                       std::to_string(maze.YSize) + ".");
    CheckImportedBoardSize(maze.XSize, maze.YSize,
                           "a board of " + std::to_string(maze.XSize) + " x " + std::to_string(maze.YSize) + " cells");
}

// Both sizes must be at least 1, since they are divisors here, and must have passed
// CheckImportedBoardSize, since the loop writes a table row for each of the xs * ys states.
std::unique_ptr<TMazeRecord> ImportedRecord(int xs, int ys)
{
    auto maze = std::make_unique<TMazeRecord>();
    maze->XSize = xs;
    maze->YSize = ys;
    // The largest cell that fits the board into 800 x 600, held within 8 to 20: a 33 x 33 board
    // gives min(24, 18) = 18, a 5 x 5 board 120, cut to 20.
    maze->CellSize = std::uint8_t(std::clamp(std::min(800 / xs, 600 / ys), 8, 20));
    // States count from 1, and every action of a state starts with the same weight, so no
    // direction is preferred.
    for (int s = 1; s <= xs * ys; ++s)
        for (int a = 0; a < ActionCount; ++a) {
            maze->StoredMouseTable[s][a] = 0.2;
            maze->StoredCatTable[s][a] = 0.2;
        }
    return maze;
}
