// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TableGridView.h"

#include <QAbstractButton>

#include "app/TableGridDelegate.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>

#include <algorithm>

TableGridView::TableGridView(QWidget* parent) : QTableView(parent)
{
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked);
    // The corner button selects the whole table; a screen reader says so.
    if (auto* corner = findChild<QAbstractButton*>())
        corner->setAccessibleName(tr("Select all"));
}

QSize TableGridView::sizeHint() const
{
    int width = 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
    if (!verticalHeader()->isHidden())
        width += verticalHeader()->sizeHint().width();
    const int columns = model() ? model()->columnCount() : 0;
    for (int column = 0; column < columns; ++column)
        width += columnWidth(column);
    return QSize(std::max(width, QTableView::sizeHint().width()), QTableView::sizeHint().height());
}

void TableGridView::setModel(QAbstractItemModel* model)
{
    if (QAbstractItemModel* old = this->model())
        disconnect(old, nullptr, this, nullptr);
    QTableView::setModel(model);
    if (model)
        connect(model, &QAbstractItemModel::modelReset, this, &TableGridView::FitColumnsToTexts);
    FitColumnsToTexts();
}

void TableGridView::FitColumnsToTexts()
{
    QAbstractItemModel* shown = model();
    if (!shown)
        return;
    const QFontMetrics metrics(font());
    // The cell paints one pixel short of its column where the grid line
    // runs, and a pixel more covers an advance rounded down.
    const int around = 2 * TableGridDelegate::kMargin + (showGrid() ? 1 : 0) + 1;
    const int widest = metrics.horizontalAdvance(QStringLiteral("-00000000,0000")) + around;
    const int rows = shown->rowCount();
    for (int column = 0; column < shown->columnCount(); ++column) {
        int width = std::max(horizontalHeader()->defaultSectionSize(),
                             metrics.horizontalAdvance(shown->headerData(column, Qt::Horizontal).toString()) + around);
        // The texts differ in their digits and sign only, so one shorter
        // than a text measured is narrower: only the longest are measured.
        qsizetype measured = 0;
        for (int row = 0; row < rows && width < widest; ++row) {
            const QString text = shown->index(row, column).data(Qt::DisplayRole).toString();
            if (text.size() < measured)
                continue;
            measured = text.size();
            width = std::max(width, std::min(metrics.horizontalAdvance(text) + around, widest));
        }
        setColumnWidth(column, width);
    }
    updateGeometry();
}

bool TableGridView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    // The view opens every line editor with its whole text selected, so the
    // first typed key replaces it; an edit asked for by F2 or a click keeps
    // the text and puts the cursor at its end instead.
    if (!QTableView::edit(index, trigger, event))
        return false;
    if (trigger == EditKeyPressed || trigger == DoubleClicked || trigger == SelectedClicked)
        if (auto* editor = qobject_cast<QLineEdit*>(indexWidget(index))) {
            editor->deselect();
            editor->end(false);
        }
    return true;
}
