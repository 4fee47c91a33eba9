// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/QTableCsv.h"

#include <charconv>

#include "model/Grid.h"
#include "model/StateNumbering.h"

namespace {

// Builds a Q table's CSV text in memory: the header, then the states in rising order, their
// weights appended by std::to_chars with no length or precision given, which yields the shortest
// exact form.
void AppendNumber(std::string& text, double value)
{
    // The longest shortest form of a double, such as -2.2250738585072014e-308, takes 24
    // characters, so the conversion cannot run out of room.
    char digits[32];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    text.append(digits, result.ptr);
}

} // namespace

std::string QTableCsv(const Terrain& maze, const TQTable& table)
{
    std::string text = "state,x,y,down,left,up,right,stop\n";
    // Checked before the sides are multiplied and the table is indexed; a size that fails gives
    // the header alone.
    if (!IsHoldableSize(maze.XSize, maze.YSize))
        return text;
    const int states = maze.XSize * maze.YSize;
    for (int s = 1; s <= states; ++s) {
        text += std::to_string(s) + ',' + std::to_string(StateX(maze, s)) + ',' + std::to_string(StateY(maze, s));
        for (int a = 0; a < ActionCount; ++a) {
            text += ',';
            AppendNumber(text, table[s][a]);
        }
        text += '\n';
    }
    return text;
}
