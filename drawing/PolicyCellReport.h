// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the value map knows about one cell, as text for the board's tooltip:
// its position, its state number (its row in the tables and in the table
// grid), the cat's five weights there as the table grid writes them, and the
// greedy cat's choice.
//
//   Cell (4, 2), state 16
//   Down 0.1
//   ...
//   Stop 0.1
//   Greedy choice: Right

#include <cstdint>
#include <optional>
#include <string>

struct World;

// The state number of cell (x, y) when it is a cell of the board with a
// table row; none otherwise.
std::optional<std::int32_t> BoardCellState(const World& world, int x, int y);

// The text for cell (x, y); none off the board. A cell past the tables' last
// row says that it has none. The weights carry 'separator' before their
// decimals: the window gives the table grid's.
std::optional<std::string> PolicyCellReport(const World& world, int x, int y, char separator = '.');

// One line on cell (x, y) for a screen reader: its position, what it shows,
// and for a cell the cat can stand on its state number and the greedy
// choice there: "Cell (4, 2): empty, state 16, greedy choice Right",
// "Cell (1, 1): wall". None off the board.
std::optional<std::string> CellSpokenText(const World& world, int x, int y);
