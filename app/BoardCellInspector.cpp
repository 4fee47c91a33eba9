// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/BoardCellInspector.h"

#include <QHelpEvent>
#include <QItemSelectionModel>
#include <QTableView>
#include <QToolTip>

#include "app/BoardWidget.h"
#include "commands/Placing.h"
#include "drawing/PolicyCellReport.h"
#include "learn/TableGrid.h"
#include "model/EditSession.h"
#include "model/World.h"

// Links the board to the value report and the table grid through two separate paths. Tooltip
// events arrive by event filter and end in a shown or hidden tip. A gesture arrives as pressed,
// which records the placing mode, and then clicked, which may select a row, so pressed has to come
// first. The world, session, board and grid are held by reference and must outlive this object.
BoardCellInspector::BoardCellInspector(const World& world, const EditSession& session, BoardWidget& board,
                                       QTableView& grid, QObject* parent)
    : QObject(parent), world_(world), session_(session), board_(board), grid_(grid)
{
    board_.installEventFilter(this);
    connect(&board_, &BoardWidget::pressed, this, &BoardCellInspector::NotePlacingAtPress);
    connect(&board_, &BoardWidget::clicked, this, &BoardCellInspector::SelectRowOfCell);
}

bool BoardCellInspector::eventFilter(QObject* watched, QEvent* event)
{
    // Everything but the board's tooltip event passes on unchanged; that one is consumed below,
    // even when there is nothing to show.
    if (watched != &board_ || event->type() != QEvent::ToolTip)
        return QObject::eventFilter(watched, event);
    const auto* help = static_cast<QHelpEvent*>(event);
    std::optional<std::string> text;
    QString gameText;
    const QPoint pixel = board_.ImagePixelAt(help->pos()); // the board may be zoomed
    if (const auto cell = PlacingCell(world_, pixel.x(), pixel.y())) {
        if (gameTip_)
            gameText = gameTip_(cell->first, cell->second);
        // The ordinary report is built only when no game tip is set or it returned an empty text.
        if (gameText.isEmpty())
            text = PolicyCellReport(world_, cell->first, cell->second, kGridDecimalSeparator);
    }
    if (!gameText.isEmpty())
        QToolTip::showText(help->globalPos(), gameText, &board_);
    else if (text)
        QToolTip::showText(help->globalPos(), QString::fromStdString(*text), &board_);
    else
        QToolTip::hideText();
    return true;
}

void BoardCellInspector::NotePlacingAtPress()
{
    // The click itself may end placing (End, a finished robot); what counts
    // is the mode the gesture began in.
    placingAtPress_ = session_.PlacingActive;
}

void BoardCellInspector::SelectRowOfCell(int x, int y)
{
    // Both flags count: the first covers a click that ended placing, the second a mode that is
    // active by now.
    if (placingAtPress_ || session_.PlacingActive || !grid_.isVisible() || !grid_.model())
        return;
    const auto cell = PlacingCell(world_, x, y);
    if (!cell)
        return;
    const auto state = BoardCellState(world_, cell->first, cell->second);
    // Model row r is the grid's row r + 1, which is state r + 1.
    const int row = state ? int(*state) - 1 : -1;
    if (row < 0 || row >= grid_.model()->rowCount() || grid_.model()->columnCount() < 1)
        return;
    const QModelIndex first = grid_.model()->index(row, 0);
    const QModelIndex last = grid_.model()->index(row, grid_.model()->columnCount() - 1);
    grid_.setCurrentIndex(first);
    // Comes after setCurrentIndex, which may change the selection itself; this replaces it with
    // the full row from first to last column.
    grid_.selectionModel()->select(QItemSelection(first, last), QItemSelectionModel::ClearAndSelect);
    grid_.scrollTo(first);
}
