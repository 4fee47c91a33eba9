// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The table grid `sg` as Qt sees it: a table model over the grid's texts.
// Grid row 0 (the action names) is the horizontal header, grid column 0 (the
// row numbers) the vertical header; model cell (r, c) is grid cell (c + 1,
// r + 1). Every weight cell can be edited, and an edit goes straight into the
// grid's texts, where "Update" reads it.

#include <QAbstractTableModel>

#include <functional>

class TableGrid;

class TableGridModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit TableGridModel(TableGrid& grid, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // Runs 'change' over the grid as one model reset: views drop what they
    // knew and ask again only for what they show.
    void Rebuild(const std::function<void(TableGrid&)>& change);

private:
    TableGrid& grid_;
};
