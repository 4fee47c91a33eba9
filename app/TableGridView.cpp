#include "app/TableGridView.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>

#include <algorithm>

TableGridView::TableGridView(QWidget* parent) : QTableView(parent)
{
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked);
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
