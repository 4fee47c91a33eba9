// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/formats/AsciiGridFormat.h"

#include "model/Errors.h"

namespace {

// Translates between a maze record and text with one character per cell; character x of row y is
// Cells[x][y], both counted from 1. Decode takes the board's width from the first row and its
// height from the number of rows, and has both checked before the record is made. It then fills
// the cells row by row and stops at the first fault in reading order, naming its line and column.
// Encode walks the cells in the same order.
bool CodeOf(char c, std::uint8_t& code)
{
    switch (c) {
    case '.': code = cellEmpty; return true;
    case '#': code = cellWall; return true;
    case 'M': code = cellMouse; return true;
    case 'C': code = cellCat; return true;
    default: return false;
    }
}

} // namespace

std::unique_ptr<TMazeRecord> AsciiGridFormat::Decode(const std::string& text) const
{
    const std::vector<std::string> lines = SplitMazeLines(text);
    // SplitMazeLines has already dropped empty rows at the end, so a text of blank lines arrives
    // here as no lines at all.
    if (lines.empty() || lines[0].empty())
        ThrowTextFault(1, 1, "the grid's first row is empty; a row holds '#', '.', 'M' or 'C' for each cell");
    // Named as they are, however long; they fit an int once checked.
    CheckImportedBoardSize(std::int64_t(lines[0].size()), std::int64_t(lines.size()),
                           "a grid of " + std::to_string(lines[0].size()) + " x " + std::to_string(lines.size()) +
                               " cells");
    const int xs = int(lines[0].size());
    const int ys = int(lines.size());

    std::unique_ptr<TMazeRecord> maze = ImportedRecord(xs, ys);
    for (int y = 1; y <= ys; ++y) {
        const std::string& line = lines[std::size_t(y - 1)];
        // Stopping at the shorter of this row and the first keeps x on the board and reports a bad
        // character before a wrong length.
        for (int x = 1; x <= int(line.size()) && x <= xs; ++x) {
            std::uint8_t code = 0;
            if (!CodeOf(line[std::size_t(x - 1)], code)) {
                // Contest mazes are often shared as .txt files.
                const std::string hint = x == 1 && y == 1 && line[0] == 'o'
                                             ? " (a micromouse maze text starts so: give it the ending .maz)"
                                             : "";
                ThrowTextFault(y, x,
                               QuotedCharacter(line, std::size_t(x - 1)) +
                                   " is no cell; a cell is '#' wall, '.' empty, 'M' mouse or 'C' cat" + hint);
            }
            maze->Cells[x][y] = code;
        }
        // The column is the first missing or first surplus cell: with a first row of 5, a row of 3
        // is faulted at column 4, a row of 8 at column 6.
        if (int(line.size()) != xs)
            ThrowTextFault(y, std::min(int(line.size()), xs) + 1,
                           "the row has " + std::to_string(line.size()) + " cells, the first row " +
                               std::to_string(xs));
    }
    return maze;
}

std::string AsciiGridFormat::Encode(const TMazeRecord& maze) const
{
    CheckBoardToWrite(maze);
    // Indexed by cell code, so the order must follow the codes' values.
    static const char glyph[] = {'.', '#', 'M', 'C'};
    std::string text;
    for (int y = 1; y <= maze.YSize; ++y) {
        for (int x = 1; x <= maze.XSize; ++x) {
            const std::uint8_t code = maze.Cells[x][y];
            // Also guards the index into glyph below.
            if (code > cellCat)
                throw ERefused("The ASCII grid has no character for cell (" + std::to_string(x) + ", " +
                               std::to_string(y) + "), which holds code " + std::to_string(code) + ".");
            text += glyph[code];
        }
        text += '\n';
    }
    return text;
}
