// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/QTableCsv.h"

#include <charconv>

#include "model/Grid.h"
#include "model/StateNumbering.h"

namespace {

void AppendNumber(std::string& text, double value)
{
    char digits[32];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    text.append(digits, result.ptr);
}

template <class Table>
std::string TableCsv(const Terrain& maze, const Table& table, std::string text, int columns)
{
    if (!IsHoldableSize(maze.XSize, maze.YSize))
        return text;
    const int states = maze.XSize * maze.YSize;
    for (int s = 1; s <= states; ++s) {
        text += std::to_string(s) + ',' + std::to_string(StateX(maze, s)) + ',' + std::to_string(StateY(maze, s));
        for (int a = 0; a < columns; ++a) {
            text += ',';
            AppendNumber(text, table[s][a]);
        }
        text += '\n';
    }
    return text;
}

} // namespace

std::string QTableCsv(const Terrain& maze, const TQTable& table)
{
    return TableCsv(maze, table, "state,x,y,down,left,up,right,stop\n", ActionCount);
}

std::string QTableCsv(const Terrain& maze, const TWideTable& table, int moves)
{
    const bool stop = moves == WideColumnCount;
    return TableCsv(maze, table,
                    std::string("state,x,y,down,left,up,right,down_left,up_left,up_right,down_right") +
                        (stop ? ",stop\n" : "\n"),
                    stop ? WideColumnCount : WideColumnCount - 1);
}
