// SPDX-License-Identifier: GPL-3.0-or-later
// The text the board's tooltip shows for a cell: position, state number,
// the cat's five weights as the table grid writes them, the greedy choice.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AsciiMaze.h"
#include "drawing/PolicyCellReport.h"
#include "model/StateNumbering.h"
#include "model/World.h"

namespace {

TEST(PolicyCellReport, TellsTheCellsStateWeightsAndGreedyChoice)
{
    auto w = std::make_unique<World>();
    LoadAscii(*w, {"####", "#C.#", "####"});
    double* row = w->Tables.CatTable[StateOf(w->Maze, 3, 2)];
    const double weights[] = {0.125, 1e-20, 0.5, 0.5, -2.25};
    std::copy(std::begin(weights), std::end(weights), row);
    EXPECT_EQ(PolicyCellReport(*w, 3, 2),
              "Cell (3, 2), state 7\nDown 0.125\nLeft 1E-20\nUp 0.5\nRight 0.5\nStop -2.25\nGreedy choice: Up");
    EXPECT_EQ(BoardCellState(*w, 3, 2), 7);
    // Walls and robots have rows too.
    EXPECT_EQ(PolicyCellReport(*w, 1, 1)->substr(0, 20), "Cell (1, 1), state 1");
}

TEST(PolicyCellReport, NothingOffTheBoardAndNoRowPastTheTables)
{
    auto w = std::make_unique<World>();
    LoadAscii(*w, std::vector<std::string>(36, std::string(100, '.')), 8);
    for (auto [x, y] : std::vector<std::pair<int, int>>{{0, 1}, {1, 0}, {101, 1}, {1, 37}, {-5, 3}, {100000, 2}})
        EXPECT_FALSE(PolicyCellReport(*w, x, y).has_value()) << x << "," << y;
    EXPECT_EQ(PolicyCellReport(*w, 1, 36), "Cell (1, 36): no table row");
    EXPECT_FALSE(BoardCellState(*w, 1, 36).has_value());
    EXPECT_EQ(BoardCellState(*w, 100, 35), 3500);
}

} // namespace
