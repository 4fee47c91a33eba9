// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/TableGrid.h"

#include <algorithm>
#include <charconv>

#include "model/ActionRules.h"
#include "model/Conversions.h"
#include "model/World.h"

namespace {

// Cell returns a reference, so a position outside the grid needs a string that outlives the call.
const std::string& EmptyText()
{
    static const std::string empty;
    return empty;
}

const char* const HeaderTexts[ActionCount] = {"Down", "Left", "Up", "Right", "Stop"};

TableRows TableOf(World& world, ShownTable table)
{
    return table == ShownTable::Cat ? CatRows(world) : TableRows(world.Tables.MouseTable);
}

// The weights a row of the grid holds: five, or the moves of a world of
// king's moves for the cat's table.
int ShownColumns(const World& world, ShownTable table)
{
    const int moves = MovesOf(world.Lesson);
    return table == ShownTable::Cat && IsKingsWorld(moves) ? moves : ActionCount;
}

} // namespace

TableGrid::TableGrid() { SetRowCount(InitialRows); }

void TableGrid::SetRowCount(int rows)
{
    rowCount_ = std::max(rows, 0);
    texts_.resize(std::size_t(rowCount_) * MaxColCount);
}

void TableGrid::SetColumnCount(int columns) { columns_ = std::clamp(columns, 1, MaxColCount); }

const std::string& TableGrid::Cell(int col, int row) const
{
    if (col < 0 || col >= columns_ || row < 0 || row >= rowCount_)
        return EmptyText();
    return texts_[std::size_t(row) * MaxColCount + col];
}

void TableGrid::SetCell(int col, int row, std::string text)
{
    if (col < 0 || col >= columns_ || row < 0 || row >= rowCount_)
        return;
    texts_[std::size_t(row) * MaxColCount + col] = std::move(text);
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
    const int columns = ShownColumns(world, table);
    grid.SetColumnCount(columns + 1);
    const int moves = MovesOf(world.Lesson);
    for (int j = 0; j < columns; ++j)
        grid.SetCell(j + 1, 0, columns == ActionCount ? HeaderTexts[j] : ActionName(std::uint8_t(j), moves));
    for (int k = 1; k <= n; ++k) {
        const double* row = table == ShownTable::Cat ? CatRow(world, k) : world.Tables.MouseTable[k];
        grid.SetCell(0, k, std::to_string(k));
        for (int j = 0; j < columns; ++j)
            grid.SetCell(j + 1, k, FormatTableValue(4, row[j]));
    }
}

void ReadEditedTableRows(World& world, const TableGrid& grid, const std::function<ShownTable()>& chosen)
{
    const int n = TableRowsInUse(world);
    for (int k = 1; k <= n; ++k) {
        const ShownTable shown = chosen();
        const double* row = TableOf(world, shown)[k];
        const int columns = ShownColumns(world, shown);
        bool shownAsIs = true;
        for (int j = 0; j < columns && shownAsIs; ++j)
            shownAsIs = grid.Cell(j + 1, k) == FormatTableValue(4, row[j]);
        if (shownAsIs)
            continue;
        for (int j = 0; j < columns; ++j) {
            const double value = StrToFloat(grid.Cell(j + 1, k));
            TableOf(world, chosen())[k][j] = value;
        }
    }
}

void ReadTableGrid(World& world, const TableGrid& grid, const std::function<ShownTable()>& chosen)
{
    const int n = TableRowsInUse(world);
    // The choice is asked at each store; a row of a world of king's moves
    // asks it first for its width.
    const bool kings = IsKingsWorld(MovesOf(world.Lesson));
    for (int k = 1; k <= n; ++k) {
        const int columns = kings ? ShownColumns(world, chosen()) : ActionCount;
        for (int j = 0; j < columns; ++j) {
            const double value = StrToFloat(grid.Cell(j + 1, k));
            TableOf(world, chosen())[k][j] = value;
        }
    }
}
