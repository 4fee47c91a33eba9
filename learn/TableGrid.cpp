// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/TableGrid.h"

#include <algorithm>
#include <charconv>

#include "model/Conversions.h"
#include "model/World.h"

namespace {

const std::string& EmptyText()
{
    static const std::string empty;
    return empty;
}

const char* const HeaderTexts[ActionCount] = {"Down", "Left", "Up", "Right", "Stop"};

TQTable& TableOf(World& world, ShownTable table)
{
    return table == ShownTable::Cat ? world.Tables.CatTable : world.Tables.MouseTable;
}

} // namespace

TableGrid::TableGrid() { SetRowCount(InitialRows); }

void TableGrid::SetRowCount(int rows)
{
    rowCount_ = std::max(rows, 0);
    texts_.resize(std::size_t(rowCount_) * ColCount);
}

const std::string& TableGrid::Cell(int col, int row) const
{
    if (col < 0 || col >= ColCount || row < 0 || row >= rowCount_)
        return EmptyText();
    return texts_[std::size_t(row) * ColCount + col];
}

void TableGrid::SetCell(int col, int row, std::string text)
{
    if (col < 0 || col >= ColCount || row < 0 || row >= rowCount_)
        return;
    texts_[std::size_t(row) * ColCount + col] = std::move(text);
}

std::string FormatTableValue(int decimals, double value)
{
    // to_chars is independent of the C locale, which a Qt program sets from
    // the environment; the separator is then made a ',' by hand.
    if (value == 0.0)
        value = 0.0;  // no "-0,0000" for a negative zero
    char buffer[400]; // the largest double in fixed point has 309 digits
    const auto [end, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, std::clamp(decimals, 0, 60));
    if (ec != std::errc())
        return {};
    std::string text(buffer, end);
    std::replace(text.begin(), text.end(), '.', kGridDecimalSeparator);
    return text;
}

void FillTableGrid(const World& world, TableGrid& grid, ShownTable table)
{
    const int n = TableRowsInUse(world);
    grid.SetRowCount(n == 0 ? 2 : n + 1);
    for (int j = 0; j < ActionCount; ++j)
        grid.SetCell(j + 1, 0, HeaderTexts[j]);
    const TQTable& source = table == ShownTable::Cat ? world.Tables.CatTable : world.Tables.MouseTable;
    for (int k = 1; k <= n; ++k) {
        grid.SetCell(0, k, std::to_string(k));
        for (int j = 0; j < ActionCount; ++j)
            grid.SetCell(j + 1, k, FormatTableValue(4, source[k][j]));
    }
}

void ReadEditedTableRows(World& world, const TableGrid& grid, const std::function<ShownTable()>& chosen)
{
    const int n = TableRowsInUse(world);
    for (int k = 1; k <= n; ++k) {
        const double* row = TableOf(world, chosen())[k];
        bool shownAsIs = true;
        for (int j = 0; j < ActionCount && shownAsIs; ++j)
            shownAsIs = grid.Cell(j + 1, k) == FormatTableValue(4, row[j]);
        if (shownAsIs)
            continue;
        for (int j = 0; j < ActionCount; ++j) {
            const double value = StrToFloat(grid.Cell(j + 1, k));
            TableOf(world, chosen())[k][j] = value;
        }
    }
}

void ReadTableGrid(World& world, const TableGrid& grid, const std::function<ShownTable()>& chosen)
{
    const int n = TableRowsInUse(world);
    for (int k = 1; k <= n; ++k) {
        for (int j = 0; j < ActionCount; ++j) {
            const double value = StrToFloat(grid.Cell(j + 1, k));
            TableOf(world, chosen())[k][j] = value;
        }
    }
}
