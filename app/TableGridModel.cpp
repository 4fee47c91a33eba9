// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TableGridModel.h"

#include <algorithm>

#include "app/Translations.h"
#include "learn/TableGrid.h"

// Keeps no copy of the texts: counts, cells and headers are read from the caller's grid on each
// call, so that grid must outlive the model. Two paths write to it: setData stores one cell and
// announces it, while Rebuild wraps a larger change, the grid's size included, in a model reset.
TableGridModel::TableGridModel(TableGrid& grid, QObject* parent) : QAbstractTableModel(parent), grid_(grid) {}

int TableGridModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and cells in a table have no children.
    if (parent.isValid())
        return 0;
    // Without the clamp a grid of no rows would give -1; 13 grid rows give 12.
    return std::max(grid_.RowCount() - 1, 0);
}

int TableGridModel::columnCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    return grid_.ColumnCount() - 1;
}

QVariant TableGridModel::data(const QModelIndex& index, int role) const
{
    // Turns away foreign or out-of-range indexes before they become grid positions.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
    case Qt::ToolTipRole: // the whole text, where the cell elides it
        // Cell takes the column first, the reverse of Qt's order: model row 4, column 0 reads
        // Cell(1, 5).
        return QString::fromStdString(grid_.Cell(index.column() + 1, index.row() + 1));
    case Qt::TextAlignmentRole: return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
    default: return {};
    }
}

bool TableGridModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return false;
    // The text is stored as typed, with no check that it is a number.
    grid_.SetCell(index.column() + 1, index.row() + 1, value.toString().toStdString());
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

Qt::ItemFlags TableGridModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable;
}

QVariant TableGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || section < 0)
        return {};
    if (orientation == Qt::Horizontal) {
        if (section >= columnCount())
            return {};
        // Translated only for display; the grid keeps its own text.
        return TranslatedCoreText(grid_.Cell(section + 1, 0).c_str());
    }
    if (section >= rowCount())
        return {};
    return QString::fromStdString(grid_.Cell(0, section + 1));
}

void TableGridModel::Rebuild(const std::function<void(TableGrid&)>& change)
{
    beginResetModel();
    // The reset must end even when the change throws, or the view stays detached.
    struct EndReset {
        TableGridModel* model;
        ~EndReset() { model->endResetModel(); }
    } end{this};
    // An exception from the change still reaches the caller, after the reset has ended.
    change(grid_);
}
