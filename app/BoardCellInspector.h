// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading the value map from the board: hovering a cell shows its tooltip
// (position, state number, the cat's weights there and its greedy choice,
// see view/PolicyCellReport.h); a click on a cell while not placing selects
// the cell's row in the table grid, when the grid is shown. It watches the
// board widget (its tooltip events and its click signals) and changes
// nothing in the world.

#include <QObject>
#include <QString>

#include <functional>

class BoardWidget;
class QTableView;
struct EditSession;
struct World;

class BoardCellInspector final : public QObject {
    Q_OBJECT

public:
    BoardCellInspector(const World& world, const EditSession& session, BoardWidget& board, QTableView& grid,
                       QObject* parent = nullptr);

    // Where a game world's tooltip comes from (ViewCommands::GameCellTip):
    // its text for grid cell (x, y), or empty for the ordinary one.
    void SetGameTip(std::function<QString(int, int)> tip) { gameTip_ = std::move(tip); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void NotePlacingAtPress();
    void SelectRowOfCell(int x, int y);

    const World& world_;
    const EditSession& session_;
    BoardWidget& board_;
    QTableView& grid_;
    bool placingAtPress_ = false;
    std::function<QString(int, int)> gameTip_;
};
