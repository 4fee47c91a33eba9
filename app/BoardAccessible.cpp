// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/BoardAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QPointer>

#include <unordered_map>

#include "app/BoardKeyboard.h"
#include "app/BoardWidget.h"

namespace {

// Presents the board to assistive tools as a table whose cells are virtual: no widget or QObject
// stands behind a cell, only a zero-based row-major index. A lookup through BoardFactory yields
// the table, which makes cell interfaces on demand and remembers their ids. Both read size, cursor
// and cell text from the BoardKeyboard found among the board's children at each call, so nothing
// goes stale when the grid changes. Cursor and cell positions there are 1-based, and the code here
// converts between the two. Without a board or keyboard the queries give empty answers.
BoardKeyboard* KeyboardOf(QWidget* board) { return board ? board->findChild<BoardKeyboard*>() : nullptr; }

class BoardCellAccessible : public QAccessibleInterface {
public:
    // No range check happens here: child() rejects a negative or too large index before it
    // constructs a cell.
    BoardCellAccessible(QWidget* board, int index) : board_(board), index_(index) {}

    bool isValid() const override
    {
        const BoardKeyboard* keys = KeyboardOf(board_);
        if (!keys)
            return false;
        const BoardCells cells = keys->Cells();
        // An interface can outlive a shrinking grid: with 5 columns and 4 rows, index 19 is the
        // last valid one, and it turns invalid once a row is gone.
        return index_ < cells.columns * cells.rows;
    }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return board_ ? board_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(board_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override
    {
        const BoardKeyboard* keys = KeyboardOf(board_);
        if (t != QAccessible::Name || !keys || !isValid())
            return {};
        const QPoint cell = Cell(*keys);
        return keys->CellText(cell.x(), cell.y());
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        const BoardKeyboard* keys = KeyboardOf(board_);
        if (!keys || !isValid())
            return {};
        const QPoint cell = Cell(*keys);
        const QRect r = keys->CellRect(cell.x(), cell.y());
        return QRect(board_->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.focusable = true;
        s.selectable = true;
        const BoardKeyboard* keys = KeyboardOf(board_);
        // Focus belongs to the board widget, so a cell reports it only while the board has it and
        // the cursor stands on that cell.
        if (keys && board_->hasFocus() && keys->Cursor() == Cell(*keys))
            s.focused = true;
        return s;
    }
    int Index() const { return index_; }

private:
    QPoint Cell(const BoardKeyboard& keys) const
    {
        // At least 1, so that an empty grid cannot cause a division by zero below. With 5 columns,
        // index 7 becomes column 7 % 5 + 1 = 3 and row 7 / 5 + 1 = 2.
        const int columns = std::max(keys.Cells().columns, 1);
        return {index_ % columns + 1, index_ / columns + 1};
    }

    // Becomes null when the widget is destroyed, which makes a cell still held elsewhere invalid
    // instead of dangling.
    QPointer<QWidget> board_;
    int index_;
};

class BoardAccessible : public QAccessibleWidget {
public:
    explicit BoardAccessible(QWidget* board)
        : QAccessibleWidget(board, QAccessible::Table, QCoreApplication::translate("BoardKeyboard", "Board"))
    {
    }
    ~BoardAccessible() override
    {
        // The cells were registered by hand and have no QObject whose destruction would remove
        // them, so their registrations end with the table.
        for (const auto& [index, id] : cells_)
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override
    {
        const BoardKeyboard* keys = KeyboardOf(widget());
        if (!keys)
            return 0;
        const BoardCells cells = keys->Cells();
        // Each factor is raised to zero first, or two negative sizes would multiply to a positive
        // count.
        return std::max(cells.columns, 0) * std::max(cells.rows, 0);
    }
    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        // One index keeps one interface, so repeated queries yield the same object and do not
        // register another.
        if (const auto found = cells_.find(index); found != cells_.end())
            return QAccessible::accessibleInterface(found->second);
        auto* cell = new BoardCellAccessible(widget(), index);
        // Registration hands the cell to Qt's cache, which owns it from then on; only the id is
        // kept here.
        cells_[index] = QAccessible::registerAccessibleInterface(cell);
        return cell;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const auto* cell = dynamic_cast<const BoardCellAccessible*>(child);
        // The parent check turns away a cell of another board, whose index would mean nothing in
        // this table.
        return cell && cell->parent() == this ? cell->Index() : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        const BoardKeyboard* keys = KeyboardOf(widget());
        const auto* board = qobject_cast<const BoardWidget*>(widget());
        if (!keys || !board)
            return nullptr;
        const BoardCells cells = keys->Cells();
        if (cells.cellSize < 1)
            return nullptr;
        // Screen position to widget position, then to image pixel, which takes the zoom out. With
        // cells of 20 pixels and 5 columns, pixel (45, 25) is column 2, row 1, both zero-based
        // here, hence child 7.
        const QPoint pixel = board->ImagePixelAt(board->mapFromGlobal(QPoint(x, y)));
        const int column = pixel.x() / cells.cellSize, row = pixel.y() / cells.cellSize;
        if (column < 0 || row < 0 || column >= cells.columns || row >= cells.rows)
            return nullptr;
        return child(row * cells.columns + column);
    }
    QAccessibleInterface* focusChild() const override
    {
        const BoardKeyboard* keys = KeyboardOf(widget());
        if (!keys || !widget()->hasFocus())
            return nullptr;
        const QPoint at = keys->Cursor();
        // The reverse of Cell(): cursor (3, 2) on 5 columns gives 1 * 5 + 2 = 7. On an empty grid
        // child() refuses the index and the answer is null.
        return child((at.y() - 1) * keys->Cells().columns + (at.x() - 1));
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return QCoreApplication::translate("BoardKeyboard", "Board");
        if (t == QAccessible::Description) {
            if (const BoardKeyboard* keys = KeyboardOf(widget())) {
                const QPoint at = keys->Cursor();
                return keys->CellText(at.x(), at.y());
            }
        }
        return QAccessibleWidget::text(t);
    }

private:
    // Mutable because child() is const in Qt's interface yet fills this map on first use.
    mutable std::unordered_map<int, QAccessible::Id> cells_;
};

QAccessibleInterface* BoardFactory(const QString& className, QObject* object)
{
    // Null for any other class lets Qt go on to its other factories.
    if (className == QLatin1String("BoardWidget") && object && object->isWidgetType())
        return new BoardAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

} // namespace

void InstallBoardAccessibility()
{
    // The static's initializer runs once per process, however many board views call this.
    static const bool installed = [] {
        QAccessible::installFactory(BoardFactory);
        return true;
    }();
    (void)installed;
}
