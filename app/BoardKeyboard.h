// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The board without a mouse: a keyboard cursor on one cell, moved by the
// arrow keys while the board has the focus (Tab reaches it), shown as a
// frame over the cell, and Space or Enter doing there what a left click does
// (placing what the placing mode places, or selecting the cell's row in the
// table grid). It drives the board's own press, click and release signals,
// so the commands cannot tell a key from a click. The board image is not
// touched: the frame is a widget over it.

#include <QObject>
#include <QPoint>
#include <QString>

#include <functional>

class BoardWidget;
class QWidget;

// The board's grid as the cursor sees it: cells of 'cellSize' pixels.
struct BoardCells {
    int columns = 0, rows = 0, cellSize = 0;
};

class BoardKeyboard : public QObject {
    Q_OBJECT

public:
    // 'cells' and 'cellText' (a cell's line for a screen reader, 1-based)
    // are asked each time, so they follow New and Open.
    BoardKeyboard(BoardWidget& board, std::function<BoardCells()> cells, std::function<QString(int, int)> cellText);

    BoardCells Cells() const { return cells_(); }
    // The cursor's cell, 1-based, kept on the board.
    QPoint Cursor() const;
    QString CellText(int x, int y) const { return cellText_(x, y); }
    // The cell's square on the board widget.
    QRect CellRect(int x, int y) const;

signals:
    void cursorMoved(int x, int y);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Move(int dx, int dy);
    void Press();
    void ShowFrame();
    void PlaceFrame();
    void SayCursor();

    BoardWidget& board_;
    std::function<BoardCells()> cells_;
    std::function<QString(int, int)> cellText_;
    QPoint cursor_{2, 2}; // inside the wall a new board has round it
    QWidget* frame_ = nullptr;
    bool keyboardUsed_ = false; // Tab came to the board, or a key of its own was pressed there
};
