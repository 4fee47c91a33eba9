// SPDX-License-Identifier: GPL-3.0-or-later
#include "AsciiMaze.h"

#include <cstring>
#include <memory>
#include <stdexcept>

#include "model/MazeFile.h"
#include "model/RecordCells.h"
#include "model/StateNumbering.h"
#include "model/World.h"

// Turns text pictures into boards and boards back into pictures, so tests can state and compare
// mazes as rows of characters. A picture goes into a World cell by cell, and reading back walks
// the same cells by the size stored there. The record versions pass through a temporary World, so
// both directions share one alphabet and the limit of 100 cells a side.
void LoadAscii(World& world, const std::vector<std::string>& rows, std::uint8_t cellSize)
{
    if (rows.empty() || rows.size() > 100 || rows[0].empty() || rows[0].size() > 100)
        throw std::invalid_argument("LoadAscii: bad picture size");
    auto& m = world.Maze;
    // Both stores are emptied first, so a smaller picture keeps nothing of a larger board loaded
    // before.
    std::memset(m.Cells, 0, sizeof m.Cells);
    world.RobotCells = RobotGrid{};
    m.XSize = static_cast<std::int32_t>(rows[0].size());
    m.YSize = static_cast<std::int32_t>(rows.size());
    m.CellSize = cellSize;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // Row lengths are checked while cells are written: a throw here leaves the new size and
        // the earlier rows in the world.
        if (rows[r].size() != rows[0].size())
            throw std::invalid_argument("LoadAscii: rows of different length");
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            const char ch = rows[r][c];
            std::uint8_t code = cellEmpty;
            switch (ch) {
            case '.': code = cellEmpty; break;
            case '#': code = cellWall; break;
            case 'M': code = cellMouse; break;
            case 'C': code = cellCat; break;
            default:
                if (ch >= '4' && ch <= '9')
                    code = static_cast<std::uint8_t>(ch - '0');
                else
                    throw std::invalid_argument(std::string("LoadAscii: unknown cell '") + ch + "'");
            }
            // Picture indexes start at 0 and board cells at 1: rows[0][2] becomes x 3, y 1.
            PutRecordCode(world, int(c + 1), int(r + 1), code);
        }
    }
    world.BoardWidth = m.CellSize * m.XSize;
    world.BoardHeight = m.CellSize * m.YSize;
    world.MazeReady = true;
    LocateRobots(world);
}

std::vector<std::string> AsciiOf(const World& world)
{
    std::vector<std::string> rows;
    for (int y = 1; y <= world.Maze.YSize && y <= 100; ++y) {
        std::string row;
        for (int x = 1; x <= world.Maze.XSize && x <= 100; ++x) {
            switch (RecordCode(world, x, y)) {
            case cellEmpty: row += '.'; break;
            case cellWall: row += '#'; break;
            case cellMouse: row += 'M'; break;
            case cellCat: row += 'C'; break;
            // A raw code matching none of the four named cells reads as '?', which LoadAscii
            // refuses.
            default: row += '?'; break;
            }
        }
        rows.push_back(row);
    }
    return rows;
}

std::vector<std::string> BorderedBoard(int xs, int ys, int catX, int catY, int mouseX, int mouseY)
{
    std::vector<std::string> rows(std::size_t(ys), std::string(std::size_t(xs), '.'));
    for (int y = 1; y <= ys; ++y)
        for (int x = 1; x <= xs; ++x)
            if (x == 1 || y == 1 || x == xs || y == ys)
                rows[std::size_t(y - 1)][std::size_t(x - 1)] = '#';
    // Placed after the walls, so a border position replaces its wall; on a shared cell the mouse
    // wins. Coordinates must lie within 1..xs and 1..ys, as nothing checks them.
    rows[std::size_t(catY - 1)][std::size_t(catX - 1)] = 'C';
    rows[std::size_t(mouseY - 1)][std::size_t(mouseX - 1)] = 'M';
    return rows;
}

std::unique_ptr<TMazeRecord> RecordOf(const std::vector<std::string>& rows)
{
    auto world = std::make_unique<World>();
    LoadAscii(*world, rows);
    return MazeRecordOf(*world);
}

std::vector<std::string> AsciiOfRecord(const TMazeRecord& maze)
{
    auto world = std::make_unique<World>();
    TakeRecordCells(*world, maze);
    return AsciiOf(*world);
}
