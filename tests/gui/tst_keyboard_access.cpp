// SPDX-License-Identifier: GPL-3.0-or-later
// The window without a mouse and through the accessibility interface: the
// board's keyboard cursor placing walls and robots as clicks do, Q-Learn by
// its key, the cursor's frame on the screen, and the names a screen reader
// hears for the board, its cells, the fields and the table grid.
#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <string>
#include <vector>

#include "FormFixture.h"
#include "RobotCells.h"
#include "app/BoardKeyboard.h"
#include "app/BoardWidget.h"
#include "model/StateNumbering.h"

namespace {

// Sends key events to the board widget and then checks the world's cells, the Undo text, the
// screen pixels and the accessible names they lead to. Each test builds its own FormFixture, gives
// it a board by NewMaze or Load, and reaches the controls by object name, so no state passes
// between tests. Within a test the order matters: the keyboard cursor keeps its place from one key
// to the next, and the cell coordinates expected later follow from the moves before. The
// accessibility tests ask Qt for the interface a screen reader would use and compare its texts
// with the world's state.
BoardWidget* Board(FormFixture& f) { return f.Form().findChild<BoardWidget*>("Board"); }

void Key(FormFixture& f, Qt::Key key, int times = 1)
{
    for (int i = 0; i < times; ++i)
        QTest::keyClick(Board(f), key);
}

// A QVERIFY that fails here returns from this helper only: the test is marked as failed, but its
// body runs on.
void FocusBoard(FormFixture& f)
{
    f.Form().activateWindow();
    Board(f)->setFocus(Qt::TabFocusReason);
    QVERIFY(Board(f)->hasFocus());
}

// An object without an accessible interface gives the same empty string as one without a name, so
// a caller's test for empty catches both.
QString Name(QObject* object)
{
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(object);
    return a ? a->text(QAccessible::Name) : QString();
}

} // namespace

class TestKeyboardAccess : public QObject {
    Q_OBJECT

private slots:
    void aMazeIsBuiltAndTrainedWithTheKeyboardAlone();
    void theCursorStaysOnTheBoardAndFollowsNew();
    void theCursorIsAFrameOnlyWhileTheBoardHasTheFocus();
    void theHotKeyStillReachesTheWindowFromTheBoard();
    void theBoardAndItsCellsSayWhatTheyShow();
    void everyFieldAndTheTableGridHaveNames();
};

void TestKeyboardAccess::aMazeIsBuiltAndTrainedWithTheKeyboardAlone()
{
    FormFixture f;
    f.NewMaze(6, 5, 20);
    FocusBoard(f);
    // The cursor starts at (2, 2), inside the wall round a new board.
    f.Trigger("Wall");
    Key(f, Qt::Key_Right);
    Key(f, Qt::Key_Space); // (3, 2)
    QCOMPARE(CodeAt(f.W(), 3, 2), cellWall);
    QCOMPARE(f.Form().menu().undoAction()->text(), QString("Undo Wall click"));
    Key(f, Qt::Key_Down);
    Key(f, Qt::Key_Return); // (3, 3)
    QCOMPARE(CodeAt(f.W(), 3, 3), cellWall);
    Key(f, Qt::Key_Return); // a second press clears it, as a second click does
    QCOMPARE(CodeAt(f.W(), 3, 3), cellEmpty);

    f.Trigger("Robot1");
    // From (3, 3) two steps right lead to (5, 3) and one down to (5, 4), the last cell inside the
    // border of a 6 x 5 board.
    Key(f, Qt::Key_Right, 2);
    Key(f, Qt::Key_Down);
    Key(f, Qt::Key_Space); // (5, 4)
    QCOMPARE(CodeAt(f.W(), 5, 4), cellMouse);
    f.Trigger("Robot2");
    Key(f, Qt::Key_Left, 3);
    Key(f, Qt::Key_Space); // (2, 4)
    QCOMPARE(CodeAt(f.W(), 2, 4), cellCat);
    f.Trigger("End");

    f.Trigger("Options");
    auto* qLearn = f.Control<QPushButton>("Button5");
    QVERIFY(qLearn);
    qLearn->setFocus(Qt::TabFocusReason);
    QTest::keyClick(qLearn, Qt::Key_Space);
    // Waits with the event loop running until the Undo text changes, so the table below is read
    // only after the learning step has been recorded.
    QTRY_COMPARE(f.Form().menu().undoAction()->text(), QString("Undo Q-Learn"));
    // The row of the cell to the right of the cat at (2, 4). One of the three compared weights
    // differing from 0.2 is enough to pass.
    const double* catRow = f.W().Tables.CatTable[StateOf(f.W().Maze, 3, 4)];
    QVERIFY(catRow[0] != 0.2 || catRow[1] != 0.2 || catRow[3] != 0.2);
}

void TestKeyboardAccess::theCursorStaysOnTheBoardAndFollowsNew()
{
    FormFixture f;
    f.NewMaze(4, 3, 20);
    FocusBoard(f);
    auto* keys = Board(f)->findChild<BoardKeyboard*>();
    QVERIFY(keys);
    // Five steps are more than the board has in either direction: from (2, 2) the cursor must stop
    // at 1, on the border wall, and not wrap round or leave the board.
    Key(f, Qt::Key_Left, 5);
    Key(f, Qt::Key_Up, 5);
    QCOMPARE(keys->Cursor(), QPoint(1, 1));
    Key(f, Qt::Key_Right, 9);
    Key(f, Qt::Key_Down, 9);
    QCOMPARE(keys->Cursor(), QPoint(4, 3));
    f.NewMaze(3, 3, 20); // a smaller board keeps the cursor on it
    // Only the column is out of range: x goes from 4 to 3, while y = 3 still fits and stays.
    QCOMPARE(keys->Cursor(), QPoint(3, 3));
    f.Trigger("Wall");
    FocusBoard(f);
    Key(f, Qt::Key_Space); // on the wall round the board: cleared, as a click there does
    QCOMPARE(CodeAt(f.W(), 3, 3), cellEmpty);
}

void TestKeyboardAccess::theCursorIsAFrameOnlyWhileTheBoardHasTheFocus()
{
    FormFixture f;
    f.NewMaze(6, 5, 20);
    auto* keys = Board(f)->findChild<BoardKeyboard*>();
    auto* frame = Board(f)->findChild<QWidget*>("BoardCursor");
    QVERIFY(frame);
    QVERIFY(!frame->isVisible());
    FocusBoard(f);
    Key(f, Qt::Key_Right);
    QVERIFY(frame->isVisible());
    // Black outside, white inside, round the cell (3, 2), whatever the board shows there.
    const QRect cell = keys->CellRect(3, 2);
    // The grab renders the widget with its children and so includes the frame, while f.Pixel reads
    // the board image alone. Both are read at the same coordinates, which needs a board that is
    // not zoomed.
    const QImage shot = Board(f)->grab().toImage();
    QCOMPARE(QColor(shot.pixel(cell.left() - 2, cell.center().y())), QColor(Qt::black));
    QCOMPARE(QColor(shot.pixel(cell.left() + 1, cell.center().y())), QColor(Qt::white));
    QCOMPARE(QColor(shot.pixel(cell.center())), QColor(f.Pixel(cell.center().x(), cell.center().y())));
    // The board image itself is not drawn on.
    QCOMPARE(f.Pixel(cell.left() + 1, cell.center().y()), QColor(Qt::white));
    f.Control<QWidget>("Edit1")->setFocus();
    QVERIFY(!frame->isVisible());
}

void TestKeyboardAccess::theHotKeyStillReachesTheWindowFromTheBoard()
{
    FormFixture f;
    f.NewMaze(6, 5, 20);
    FocusBoard(f);
    QTest::keyClick(Board(f), Qt::Key_F, Qt::NoModifier);
    // The whole list is compared, so a key handled twice would fail as surely as one that the
    // board swallowed.
    QCOMPARE(f.ui.messages, std::vector<std::string>{"use menu"});
}

void TestKeyboardAccess::theBoardAndItsCellsSayWhatTheyShow()
{
    FormFixture f;
    f.Load({"#####", "#C.M#", "#####"});
    double* catRow = f.W().Tables.CatTable[StateOf(f.W().Maze, 2, 2)];
    // Lifts one weight above the others in the cat's row, so that the greedy choice in the cell's
    // text is certain.
    catRow[3] = 0.9; // Right
    f.Trigger("Refresh Image");
    QAccessibleInterface* board = QAccessible::queryAccessibleInterface(Board(f));
    QVERIFY(board);
    QCOMPARE(board->text(QAccessible::Name), QString("Board"));
    QCOMPARE(board->childCount(), 15);
    // Children run row by row from index 0, while cells count from 1: on this board of 5 columns,
    // (4, 2) is child 1 * 5 + 3 = 8.
    const auto cellText = [&](int x, int y) { return board->child((y - 1) * 5 + (x - 1))->text(QAccessible::Name); };
    QCOMPARE(cellText(1, 1), QString("Cell (1, 1): wall"));
    QCOMPARE(cellText(2, 2),
             "Cell (2, 2): the cat, state " + QString::number(StateOf(f.W().Maze, 2, 2)) + ", greedy choice Right");
    QVERIFY(cellText(3, 2).startsWith("Cell (3, 2): empty, state "));
    QVERIFY(cellText(4, 2).startsWith("Cell (4, 2): the mouse"));
    QCOMPARE(board->child(2)->role(), QAccessible::Cell);
    QCOMPARE(board->indexOfChild(board->child(7)), 7);
    // The 15 cells have the indexes 0 to 14, so 15 is the first one past the end and must give
    // null.
    QVERIFY(!board->child(15));

    // The cell under a point of the screen, and the cursor's cell as the focused one.
    auto* keys = Board(f)->findChild<BoardKeyboard*>();
    // childAt takes screen coordinates, hence the mapping from the board's own.
    const QPoint middle = Board(f)->mapToGlobal(keys->CellRect(4, 2).center());
    QCOMPARE(board->childAt(middle.x(), middle.y())->text(QAccessible::Name), cellText(4, 2));
    FocusBoard(f);
    Key(f, Qt::Key_Right);
    QVERIFY(board->focusChild());
    QCOMPARE(board->focusChild()->text(QAccessible::Name), cellText(3, 2));
    QVERIFY(board->focusChild()->state().focused);
    QCOMPARE(board->text(QAccessible::Description), cellText(3, 2));
}

void TestKeyboardAccess::everyFieldAndTheTableGridHaveNames()
{
    FormFixture f;
    f.Load({"#####", "#C.M#", "#####"});
    f.Trigger("Options");
    f.Trigger(f.Form().menu().learnerAction());
    f.Trigger(f.Form().menu().liveTrainingAction());
    // The panels and the grid are opened first because the check below passes over fields that are
    // hidden in the form.
    f.Click(f.Control<QWidget>("Button2")); // Show: the table grid
    QStringList unnamed;
    const auto check = [&](QWidget* field) {
        // A name of blanks alone counts as missing. Failures are collected, so one run reports all
        // the unnamed fields it finds.
        if (field->isVisibleTo(&f.Form()) && Name(field).trimmed().isEmpty())
            unnamed << QString("%1 (%2)").arg(field->objectName(), field->metaObject()->className());
    };
    for (auto* w : f.Form().findChildren<QLineEdit*>())
        if (!qobject_cast<QAbstractSpinBox*>(w->parentWidget()) && !qobject_cast<QComboBox*>(w->parentWidget()))
            check(w);
    for (auto* w : f.Form().findChildren<QAbstractSpinBox*>())
        check(w);
    for (auto* w : f.Form().findChildren<QComboBox*>())
        check(w);
    for (auto* w : f.Form().findChildren<QAbstractSlider*>())
        if (!w->inherits("QScrollBar"))
            check(w);
    for (auto* w : f.Form().findChildren<QAbstractButton*>())
        check(w);
    QVERIFY2(unnamed.isEmpty(), qPrintable("no accessible name: " + unnamed.join(", ")));

    auto* grid = f.Form().findChild<QTableView*>("sg");
    QVERIFY(grid && grid->isVisible());
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid);
    QAccessibleTableInterface* cells = table->tableInterface();
    QVERIFY(cells);
    QVERIFY(cells->columnCount() >= 5);
    for (int c = 0; c < cells->columnCount(); ++c) {
        QAccessibleInterface* cell = cells->cellAt(0, c);
        QVERIFY(cell);
        QVERIFY2(!cell->text(QAccessible::Name).isEmpty(), qPrintable(QString("column %1").arg(c)));
    }
    QAccessibleTableCellInterface* first = cells->cellAt(0, 0)->tableCellInterface();
    QVERIFY(first);
    // The header cells are made for the caller and are nobody's until handed
    // to the accessibility cache, which deletes them.
    const QList<QAccessibleInterface*> headers = first->columnHeaderCells();
    // The name is read before the loop deletes the headers, and verified only after it: a QVERIFY
    // failing here would return at once and leave them undeleted.
    const bool headerNamed = !headers.isEmpty() && !headers.first()->text(QAccessible::Name).isEmpty();
    for (QAccessibleInterface* header : headers)
        QAccessible::deleteAccessibleInterface(QAccessible::registerAccessibleInterface(header));
    QVERIFY(headerNamed);
}

// Supplies main with a QApplication. The .moc include after it is needed because the Q_OBJECT
// class is defined in a .cpp file.
QTEST_MAIN(TestKeyboardAccess)
#include "tst_keyboard_access.moc"
