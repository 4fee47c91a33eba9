// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/BoardKeyboard.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QWidget>

#include <algorithm>

#include "app/BoardWidget.h"

namespace {

// Two rings, black outside and white inside, so the frame shows on every
// colour of the board and of the value map.
class CursorFrame : public QWidget {
public:
    explicit CursorFrame(QWidget* parent) : QWidget(parent)
    {
        setObjectName("BoardCursor");
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QRect r = rect();
        painter.setPen(Qt::NoPen);
        const QRegion outer = QRegion(r).subtracted(QRegion(r.adjusted(2, 2, -2, -2)));
        const QRegion inner = QRegion(r.adjusted(2, 2, -2, -2)).subtracted(QRegion(r.adjusted(4, 4, -4, -4)));
        for (const QRect& part : outer)
            painter.fillRect(part, Qt::black);
        for (const QRect& part : inner)
            painter.fillRect(part, Qt::white);
    }
};

} // namespace

BoardKeyboard::BoardKeyboard(BoardWidget& board, std::function<BoardCells()> cells,
                             std::function<QString(int, int)> cellText)
    : QObject(&board), board_(board), cells_(std::move(cells)), cellText_(std::move(cellText))
{
    setObjectName("BoardKeyboard");
    // Tab reaches the board; a click does not take the focus from where it is.
    board_.setFocusPolicy(Qt::TabFocus);
    board_.setAccessibleName(tr("Board"));
    frame_ = new CursorFrame(&board_);
    frame_->hide();
    board_.installEventFilter(this);
}

QPoint BoardKeyboard::Cursor() const
{
    const BoardCells cells = cells_();
    return {std::clamp(cursor_.x(), 1, std::max(cells.columns, 1)),
            std::clamp(cursor_.y(), 1, std::max(cells.rows, 1))};
}

QRect BoardKeyboard::CellRect(int x, int y) const
{
    const int cs = cells_().cellSize;
    return board_.WidgetRectOf(QRect((x - 1) * cs, (y - 1) * cs, cs + 1, cs + 1));
}

bool BoardKeyboard::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &board_)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
        case Qt::Key_Left: Move(-1, 0); return true;
        case Qt::Key_Right: Move(1, 0); return true;
        case Qt::Key_Up: Move(0, -1); return true;
        case Qt::Key_Down: Move(0, 1); return true;
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            keyboardUsed_ = true;
            ShowFrame();
            if (!key->isAutoRepeat())
                Press();
            return true;
        default: return false;
        }
    }
    case QEvent::FocusIn: {
        // The window gives the board the focus when it is first shown; the
        // frame waits for a keyboard user (Tab, or a key on the board).
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) {
            keyboardUsed_ = true;
            ShowFrame();
        } else if (reason == Qt::ActiveWindowFocusReason && !keyboardUsed_) {
            // Only the board can take the focus in a window without docks;
            // until a keyboard user goes there, keys typed are the window's
            // own (the hot key f) and the board's keys mean nothing.
            board_.clearFocus();
            return true;
        }
        SayCursor();
        break;
    }
    case QEvent::FocusOut: frame_->hide(); break;
    case QEvent::Resize:
        // A zoom resizes the board, and so do New and Open.
        if (frame_->isVisible())
            PlaceFrame();
        break;
    default: break;
    }
    return QObject::eventFilter(watched, event);
}

void BoardKeyboard::Move(int dx, int dy)
{
    const BoardCells cells = cells_();
    if (cells.columns < 1 || cells.rows < 1)
        return;
    const QPoint from = Cursor();
    cursor_ = QPoint(std::clamp(from.x() + dx, 1, cells.columns), std::clamp(from.y() + dy, 1, cells.rows));
    keyboardUsed_ = true;
    ShowFrame();
    SayCursor();
    emit cursorMoved(cursor_.x(), cursor_.y());
}

void BoardKeyboard::Press()
{
    const BoardCells cells = cells_();
    if (cells.columns < 1 || cells.rows < 1 || cells.cellSize < 1)
        return;
    const QPoint at = Cursor();
    const int x = (at.x() - 1) * cells.cellSize + cells.cellSize / 2;
    const int y = (at.y() - 1) * cells.cellSize + cells.cellSize / 2;
    emit board_.pressed(x, y);
    emit board_.clicked(x, y);
    emit board_.released();
}

void BoardKeyboard::ShowFrame()
{
    PlaceFrame();
    frame_->show();
}

void BoardKeyboard::PlaceFrame()
{
    const QPoint at = Cursor();
    const QRect cell = CellRect(at.x(), at.y());
    // Small cells (or a board zoomed out) still get a frame one can see.
    const QRect place = cell.adjusted(-2, -2, 2, 2) | QRect(cell.center() - QPoint(5, 5), QSize(11, 11));
    if (frame_->geometry() != place)
        frame_->setGeometry(place);
    frame_->raise();
}

void BoardKeyboard::SayCursor()
{
    const BoardCells cells = cells_();
    const QPoint at = Cursor();
    QAccessibleEvent focus(&board_, QAccessible::Focus);
    focus.setChild((at.y() - 1) * cells.columns + (at.x() - 1));
    QAccessible::updateAccessibility(&focus);
}
