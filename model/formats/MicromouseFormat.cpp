// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/formats/MicromouseFormat.h"

#include <algorithm>
#include <optional>

#include "model/Errors.h"
#include "model/Paths.h"
#include "model/RecordCells.h"

namespace {

// Converts between the micromouse text and a board on which each post, wall segment and maze cell
// has a board cell of its own. Decode takes the width from the first line, has the board's size
// checked, and hands the lines in turn to ReadPostRow and ReadCellRow, which write walls and
// openings into the record and gather the start and goals in Marks. The robots are placed after
// the last line, because the mouse's cell depends on distances through the finished maze. Encode
// checks the whole board against this shape before it writes a character.
struct Cell {
    int x, y; // board cell
};

// Board cell of maze cell (i, j).
Cell BoardCellOf(int i, int j) { return {2 * i + 2, 2 * j + 2}; }

// One line of the text, read column by column from the left: the first
// column beyond its end is where the line ends too early.
class Line {
public:
    Line(const std::string& text, int number, std::size_t width) : text_(text), number_(number), width_(width) {}

    int Number() const { return number_; }
    // Columns count from 1. SplitMazeLines cuts blanks at a line's end, but a valid line ends in a
    // post or an outer wall, so a short line is a fault and is never padded. Reading from the left
    // makes the reported column the first missing one.
    char At(int column) const
    {
        if (std::size_t(column) > text_.size())
            ThrowTextFault(number_, int(text_.size()) + 1,
                           "the line ends early: every line of this maze has " + std::to_string(width_) +
                               " characters");
        return text_[std::size_t(column - 1)];
    }

private:
    // A reference, so the string must outlive the Line; Decode's list of lines does.
    const std::string& text_;
    int number_;
    std::size_t width_;
};

// Post row 'line' (1-based) setting board row y: "o---o   o".
void ReadPostRow(const Line& row, int n, bool outer, TMazeRecord& maze)
{
    const int line = row.Number();
    // One line of text is one board row, so the numbers agree; only the columns are scaled, four
    // characters to two board cells.
    const int y = line;
    for (int i = 0; i <= n; ++i) {
        // Post i stands in text column 4i + 1 and board column 2i + 1: for i = 2, column 9 and x =
        // 5.
        const int postColumn = 4 * i + 1;
        if (row.At(postColumn) != 'o')
            ThrowTextFault(line, postColumn, "a post 'o' belongs here");
        maze.Cells[2 * i + 1][y] = cellWall;
        // The last post has no wall segment to its right; reading on would go past the line's
        // width.
        if (i == n)
            break;
        const char first = row.At(postColumn + 1);
        if (first != '-' && first != ' ')
            ThrowTextFault(line, postColumn + 1, "a wall \"---\" or an opening of three blanks belongs here");
        // The first character decides between wall and opening, and the other two must repeat it.
        for (int k = 1; k < 3; ++k)
            if (row.At(postColumn + 1 + k) != first)
                ThrowTextFault(line, postColumn + 1 + k,
                               "a wall is \"---\" and an opening three blanks, nothing between");
        if (first == ' ' && outer)
            ThrowTextFault(line, postColumn + 1, "the outer wall is open here; it must be \"---\"");
        maze.Cells[2 * i + 2][y] = first == '-' ? cellWall : cellEmpty;
    }
}

struct Marks {
    std::optional<Cell> start;
    std::vector<Cell> goals; // in reading order
};

// Cell row 'line' (1-based) setting board row y: "|   | S |".
void ReadCellRow(const Line& row, int n, TMazeRecord& maze, Marks& marks)
{
    const int line = row.Number();
    const int y = line;
    const int j = (line - 2) / 2;
    for (int i = 0; i <= n; ++i) {
        const int wallColumn = 4 * i + 1;
        const char wall = row.At(wallColumn);
        if (wall != '|' && wall != ' ')
            ThrowTextFault(line, wallColumn, "a wall '|' or an opening ' ' belongs here");
        if (wall == ' ' && (i == 0 || i == n))
            ThrowTextFault(line, wallColumn, "the outer wall is open here; it must be '|'");
        maze.Cells[2 * i + 1][y] = wall == '|' ? cellWall : cellEmpty;
        if (i == n)
            break;
        char mark = ' ';
        int markColumn = 0;
        // The mark may stand in any of the three columns, so "S  " reads like " S ". A second
        // letter is refused even if it repeats the first, since mark is no longer blank.
        for (int k = 1; k <= 3; ++k) {
            const char c = row.At(wallColumn + k);
            if (c == ' ')
                continue;
            if ((c != 'S' && c != 'G') || mark != ' ')
                ThrowTextFault(line, wallColumn + k,
                               "a cell holds blanks and at most one mark, 'S' for the start or 'G' for a goal");
            mark = c;
            markColumn = wallColumn + k;
        }
        // Nothing is written to the maze cell itself here: it keeps its value from the fresh
        // record until Decode puts a robot on it.
        const Cell cell = BoardCellOf(i, j);
        if (mark == 'S') {
            if (marks.start)
                ThrowTextFault(line, markColumn, "a second start cell 'S'; a maze has one");
            marks.start = cell;
        } else if (mark == 'G') {
            marks.goals.push_back(cell);
        }
    }
}

} // namespace

std::unique_ptr<TMazeRecord> MicromouseFormat::Decode(const std::string& text) const
{
    const std::vector<std::string> lines = SplitMazeLines(text);
    if (lines.empty())
        ThrowTextFault(1, 1, "the file holds no maze; it starts with a post row such as \"o---o---o\"");
    const std::size_t width = lines[0].size();
    // Accepts 4n + 1 characters for at least one cell: 5, 9, 13 and so on. The cap on the reported
    // column keeps the cast to int in range for a huge first line.
    if (width < 5 || width % 4 != 1)
        ThrowTextFault(1, int(std::min<std::size_t>(width, 100000)) + 1,
                       "a post row is 'o' and then \"---o\" or \"   o\" for each cell; this one has " +
                           std::to_string(width) + " characters");
    const std::size_t cellsAcross = (width - 1) / 4;
    // The board checked here holds every line read below; a text of one or two
    // lines is checked as one row of cells.
    const std::size_t cellsDown = std::max<std::size_t>(lines.size() / 2, 1);
    // For example, 33 lines of 65 characters are 16 x 16 cells and need a 33 x 33 board. The sizes
    // stay in 64 bits until this check has passed; n and m are cast to int after it.
    CheckImportedBoardSize(2 * std::int64_t(cellsAcross) + 1, 2 * std::int64_t(cellsDown) + 1,
                           std::to_string(cellsAcross) + " x " + std::to_string(cellsDown) + " cells");
    const int n = int(cellsAcross);
    const int m = int(cellsDown);

    std::unique_ptr<TMazeRecord> maze = ImportedRecord(2 * n + 1, 2 * m + 1);
    Marks marks;
    for (std::size_t r = 0; r < lines.size(); ++r) {
        const Line row(lines[r], int(r) + 1, width);
        // r counts from 0, so post rows have even r. The first and last lines are held to a closed
        // outer wall.
        if (r % 2 == 0)
            ReadPostRow(row, n, r == 0 || r + 1 == lines.size(), *maze);
        else
            ReadCellRow(row, n, *maze, marks);
        // Tested after the row is read, so a fault inside the maze's width is reported first.
        // Lines that are too short have already failed in Line::At.
        if (lines[r].size() > width)
            ThrowTextFault(int(r) + 1, int(width) + 1,
                           "the line goes on past the outer wall: every line of this maze has " +
                               std::to_string(width) + " characters");
    }
    // An even count means the last line was a cell row. Once this has passed, fewer than three
    // lines can only mean a single one.
    if (lines.size() % 2 == 0)
        ThrowTextFault(int(lines.size()) + 1, 1,
                       "the maze ends after a cell row; a post row such as \"o---o\" closes it");
    if (lines.size() < 3)
        ThrowTextFault(2, 1, "the maze ends after its first line; a cell row and a post row belong below it");
    if (!marks.start)
        throw ERefused("The maze has no start cell: put 'S' in the cell where the cat starts.");
    if (marks.goals.empty())
        throw ERefused("The maze has no goal cell: put 'G' in the cell where the mouse waits.");

    maze->Cells[marks.start->x][marks.start->y] = cellCat;
    const DistanceMap distance(TerrainOf(*maze), marks.start->x, marks.start->y);
    Cell mouse = marks.goals.front();
    std::optional<int> best;
    // The strict comparison keeps the earlier goal on a tie: distances 9, 4, 4 choose the second
    // goal. Goals without a distance are passed over, and if none has one, mouse stays the first
    // goal in reading order.
    for (const Cell& goal : marks.goals) {
        const std::optional<int> d = distance.At(goal.x, goal.y);
        if (d && (!best || *d < *best)) {
            best = d;
            mouse = goal;
        }
    }
    // Only the chosen goal becomes a mouse. The record keeps no trace of the others, so encoding
    // it again does not bring them back.
    maze->Cells[mouse.x][mouse.y] = cellMouse;
    return maze;
}

std::string MicromouseFormat::Encode(const TMazeRecord& maze) const
{
    CheckBoardToWrite(maze);
    const int xs = maze.XSize, ys = maze.YSize;
    // Always throws, and the checks below rely on it not returning.
    auto refuse = [](const std::string& why) {
        throw ERefused("The board cannot be written as a micromouse maze: " + why + ".");
    };
    auto at = [](int x, int y) {
        std::string text(1, '(');
        text.append(std::to_string(x)).append(", ").append(std::to_string(y)).push_back(')');
        return text;
    };
    if (xs < 3 || ys < 3 || xs % 2 == 0 || ys % 2 == 0)
        refuse("its sizes must be odd and at least 3, and they are " + std::to_string(xs) + " x " + std::to_string(ys));
    int cats = 0, mice = 0;
    for (int x = 1; x <= xs; ++x)
        for (int y = 1; y <= ys; ++y) {
            const std::uint8_t code = maze.Cells[x][y];
            // Parity tells what a board cell stands for: both coordinates odd is a post, both even
            // a maze cell, one of each the place between two maze cells.
            const bool post = x % 2 == 1 && y % 2 == 1;
            const bool cell = x % 2 == 0 && y % 2 == 0;
            const bool outer = x == 1 || y == 1 || x == xs || y == ys;
            if ((post || outer) && code != cellWall)
                refuse("cell " + at(x, y) + " is a post or on the outer wall and must be a wall");
            if (cell && code != cellEmpty && code != cellMouse && code != cellCat)
                refuse("cell " + at(x, y) + " is a maze cell and must be empty or hold a robot");
            if (!cell && !post && code != cellEmpty && code != cellWall)
                refuse("cell " + at(x, y) + " lies between two maze cells and must be a wall or empty");
            // Each comparison adds 0 or 1. Several mice are allowed and each is written as G,
            // though Decode would then place just one of them.
            cats += code == cellCat;
            mice += code == cellMouse;
        }
    if (cats != 1)
        refuse("the start S is the cat's cell, so the board needs exactly one cat (it has " + std::to_string(cats) +
               ")");
    if (mice < 1)
        refuse("the goal G is the mouse's cell, so the board needs a mouse");

    std::string text;
    // The checks above leave few codes possible in each place, so a simple test picks the text.
    // Odd columns give one character and even columns three: a board 5 wide makes lines of 3 + 2 *
    // 3 = 9.
    for (int y = 1; y <= ys; ++y) {
        for (int x = 1; x <= xs; ++x) {
            const std::uint8_t code = maze.Cells[x][y];
            if (y % 2 == 1)
                text += x % 2 == 1 ? "o" : (code == cellWall ? "---" : "   ");
            else if (x % 2 == 1)
                text += code == cellWall ? '|' : ' ';
            else
                text += code == cellCat ? " S " : code == cellMouse ? " G " : "   ";
        }
        text += '\n';
    }
    return text;
}
