// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The table grid `sg` as a widget: a table view that edits as a spreadsheet
// or a string grid does. Typing on the current cell replaces its text (the
// first key is the new text's first character); F2, a double click or a
// click on the current cell opens its text for editing in place, the cursor
// after its last character. Moving with the arrow keys or the mouse only
// moves; it opens no editor. Each time the model is refilled every column
// widens to its widest text (never below its default width, never beyond a
// weight of eight integer digits, which the cell then shrinks or elides),
// and the view asks for the width of its row numbers and every column whole,
// so a dock opened for it shows each weight's text.

#include <QTableView>

class TableGridView final : public QTableView {
    Q_OBJECT

public:
    explicit TableGridView(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    void setModel(QAbstractItemModel* model) override;

protected:
    // Widens every column to the widest text it holds, header included.
    void FitColumnsToTexts();

    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
};
