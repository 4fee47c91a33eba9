// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Filling action-weight tables in tests.

#include <array>

#include "model/MazeRecord.h"

using Row = std::array<double, 5>;

// Every entry of every row, row 0 and entry 5 included.
inline void FillTable(TQTable& table, double value)
{
    for (int k = 0; k < TableRowCount; ++k)
        for (int j = 0; j < TableColumnCount; ++j)
            table[k][j] = value;
}

// Entries 0..4 of row s.
inline void SetRow(TQTable& table, int s, const Row& row)
{
    for (int j = 0; j < 5; ++j)
        table[s][j] = row[j];
}
