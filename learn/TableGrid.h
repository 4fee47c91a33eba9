// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The table grid's texts: the cells of the grid beside the board, with its
// fixed row 0 (the header) and fixed column 0 (the row numbers). The grid
// is a view: "Show" fills it from a table, "Update" reads it back, and in
// between it keeps whatever the user typed, hidden or shown. The window
// shows these texts through a model; nothing here knows any widget.

#include <functional>
#include <string>
#include <vector>

#include "model/MazeRecord.h"

struct World;

class TableGrid {
public:
    static constexpr int ColCount = 6;     // row numbers, then one column per action
    static constexpr int MaxColCount = 10; // the same with the nine of king's moves and Stop
    static constexpr int InitialRows = 50; // the grid's row count before the first "Show"

    TableGrid();

    int RowCount() const { return rowCount_; }
    // ColCount, or with the cat's table of a world of king's moves one
    // column per move (8 or 9) after the row numbers: as "Show" left it.
    int ColumnCount() const { return columns_; }
    // Columns that stay keep their texts; new columns start empty.
    void SetColumnCount(int columns);
    // Rows that stay keep their texts; new rows start empty.
    void SetRowCount(int rows);

    // The text of (col, row); a cell outside the grid reads as empty text.
    const std::string& Cell(int col, int row) const;
    // Writes inside the grid only; a cell outside it is ignored.
    void SetCell(int col, int row, std::string text);

private:
    int rowCount_ = 0;
    int columns_ = ColCount;
    std::vector<std::string> texts_; // row by row, MaxColCount texts a row
};

// Which table "Show" and "Update" work on: the "Cat" or the "Mouse" radio button.
enum class ShownTable { Cat, Mouse };

// Fixed point with 'decimals' digits after the separator, no digit grouping,
// a minus sign for negative values and ',' as the separator, whatever the
// locale: 0.012345 -> "0,0123", -0.25 -> "-0,2500". A zero of either sign
// reads "0,0000".
std::string FormatTableValue(int decimals, double value);

// The grid's decimal separator, which every number the window shows beside
// it (the tooltips, the colour bar, the Update panel) writes too.
inline constexpr char kGridDecimalSeparator = ',';

// "Show": N + 1 rows (2 for a maze without cells, whose row 1 keeps its old
// texts), the header texts, the row numbers 1..N and the five weights of each
// of the table's rows 1..N. N is clamped to the table's rows, 0..3500.
void FillTableGrid(const World& world, TableGrid& grid, ShownTable table);

// "Update": for rows k = 1..N and, within a row, columns 1..5, reads the text
// with StrToFloat and stores it into entry col - 1 of row k of the table that
// 'chosen' names at the moment of that store. The first text that is not a
// finite number throws EConvertError; what was stored before it stays.
// Rows beyond the grid's row count read as empty texts and so fail.
void ReadTableGrid(World& world, const TableGrid& grid, const std::function<ShownTable()>& chosen);

// "Update" of the rows the user edited: as ReadTableGrid, but a row whose
// five texts are what "Show" writes for the row of the table 'chosen' names
// is left as it is, so a trained table keeps every digit where nothing was
// typed, and a grid the table has moved away from writes none of it back.
void ReadEditedTableRows(World& world, const TableGrid& grid, const std::function<ShownTable()>& chosen);
