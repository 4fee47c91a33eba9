// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The cat's table of a world of king's moves: nine columns a row, the
// actions 0..8 of such a world (learn/LearnContext.h reaches either table
// through TableRows). The record's tables keep their six columns; this one
// lives beside them in the world and is held by lesson files alone.

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "model/MazeRecord.h"

inline constexpr int WideColumnCount = 9;
// The most actions a world has: king's moves and Stop.
inline constexpr int MaxActions = WideColumnCount;

struct TWideTable {
    double W[TableRowCount][WideColumnCount];

    double* operator[](int s) { return W[s]; }
    const double* operator[](int s) const { return W[s]; }
};

static_assert(std::is_trivially_copyable_v<TWideTable>);

// The rows of a table of either width, by state: row s begins 'stride'
// doubles after row s - 1. One accessor for the learners, whatever the
// world's moves. A row's place is the product by a constant, picked by a
// branch that always goes the same way in a run: a product by a stride
// held in a register cost a step of the run driver's loop 1 to 4 per cent
// (bench/TrainerBench.cpp, BM_StepLoop).
struct TableRows {
    double* base = nullptr;
    int stride = TableColumnCount;

    TableRows() = default;
    TableRows(TQTable& table) : base(&table.W[0][0]), stride(TableColumnCount) {}
    TableRows(TWideTable& table) : base(&table.W[0][0]), stride(WideColumnCount) {}
    TableRows(double (*rows)[TableColumnCount]) : base(&rows[0][0]), stride(TableColumnCount) {}
    TableRows(double (*rows)[WideColumnCount]) : base(&rows[0][0]), stride(WideColumnCount) {}

    [[gnu::always_inline]] double* operator[](std::int32_t s) const
    {
        const std::ptrdiff_t k = s;
        if (stride == TableColumnCount) [[likely]]
            return base + k * TableColumnCount;
        return base + k * WideColumnCount;
    }
    explicit operator bool() const { return base != nullptr; }
};
