// SPDX-License-Identifier: GPL-3.0-or-later
// Simulate/Reset positions puts both robots back where they stood when
// Start was pressed, and the whole chase is one undo step.
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <QUndoStack>

#include <memory>

#include "FormFixture.h"
#include "RobotCells.h"
#include "app/UndoHistory.h"
#include "model/StateNumbering.h"
#include "model/WorldSnapshot.h"

namespace {

// Cells count from 1, so the cat starts at (2, 2) and the mouse at (6, 2), with three empty cells
// between them. The tests compare the board with these rows again after a reset or an undo.
const std::vector<std::string> kCorridor = {"#######", "#C...M#", "#######"};

// Opens the Simulate menu from the menu bar and clicks 'caption'.
void ClickSimulateItem(FormFixture& f, const QString& caption)
{
    QMenuBar* bar = f.Form().menuBar();
    QMenu* simulate = f.Form().menu().simulateMenu();
    // Real mouse clicks at the middle of the title and then of the item, so the menu itself is
    // tested and not just its action. Each click is followed by a wait for the menu to open or
    // close.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(simulate->menuAction()).center());
    QTRY_VERIFY(simulate->isVisible());
    QAction* item = nullptr;
    for (QAction* a : simulate->actions())
        if (MenuCaption(*a) == caption)
            item = a;
    // A failed check returns from this helper only. The failure is recorded, but the calling test
    // runs on.
    QVERIFY(item);
    QTest::mouseClick(simulate, Qt::LeftButton, {}, simulate->actionGeometry(item).center());
    QTRY_VERIFY(!simulate->isVisible());
}

// The text of the last step done, or an empty string on an empty stack. index() counts the steps
// done: with three pushed and one undone it is 2, and text(1) is read.
QString TopStep(FormFixture& f)
{
    const QUndoStack& stack = f.Form().history().stack();
    return stack.count() == 0 ? QString() : stack.text(stack.index() - 1);
}

// Runs a chase at full speed until the cat has caught the mouse.
void ChaseToTheEnd(FormFixture& f)
{
    f.Form().optionsPanel()->speedEdit()->setText("10000");
    ClickSimulateItem(f, "Start");
    QVERIFY(f.Form().tickTimer()->isActive());
    // The tick timer stops when the chase ends, so its stopping is the signal waited for. It was
    // checked to be running just before, otherwise a chase that never started would pass as
    // finished.
    QTRY_VERIFY_WITH_TIMEOUT(!f.Form().tickTimer()->isActive(), 60000);
}

} // namespace

// Each test has its own window and maze. Most run a chase first, since the places to go back to
// are those noted at Start.
class TestResetPositions : public QObject {
    Q_OBJECT

private slots:
    void afterACaptureBothRobotsComeBack();
    void theWholeChaseIsOneUndoStep();
    void resetDuringAChaseStopsItFirst();
    void withoutAChaseItSaysWhatItDoes();
    void aStartCellDrawnOverIsRefusedWithNothingChanged();
    void anotherMazeForgetsThePlaces();
};

void TestResetPositions::afterACaptureBothRobotsComeBack()
{
    FormFixture f;
    f.Load(kCorridor);
    ChaseToTheEnd(f);
    QCOMPARE(f.ui.messages.back(), std::string("Mouse is Dead"));
    ClickSimulateItem(f, "Reset positions");
    QCOMPARE(AsciiOf(f.W()), kCorridor);
    QCOMPARE(f.W().Robots.CatX, 2);
    QCOMPARE(f.W().Robots.MouseX, 6);
    // On the board: the cat blue on (2, 2), the mouse green on (6, 2), the
    // cells between white.
    QVERIFY(f.AllPixels(SquareOfCell(2, 2, 20), QColor(0, 0, 255)));
    QVERIFY(f.AllPixels(SquareOfCell(6, 2, 20), QColor(0, 128, 0)));
    for (int x = 3; x <= 5; ++x)
        QVERIFY(f.AllPixels(SquareOfCell(x, 2, 20), QColor(255, 255, 255)));
    QCOMPARE(TopStep(f), QString("Reset positions"));
    QCOMPARE(f.ui.status, std::string("The mouse and the cat are back where they stood when Start was pressed"));
}

void TestResetPositions::theWholeChaseIsOneUndoStep()
{
    FormFixture f;
    f.Load(kCorridor);
    const std::unique_ptr<WorldSnapshot> started = TakeSnapshot(f.W());
    // Counted before the chase, so the test asks for exactly one step more, however many moves the
    // chase made.
    const int steps = f.Form().history().stack().count();
    ChaseToTheEnd(f);
    const std::unique_ptr<WorldSnapshot> ended = TakeSnapshot(f.W());
    QCOMPARE(f.Form().history().stack().count(), steps + 1);
    QCOMPARE(TopStep(f), QString("Chase"));
    f.Trigger(f.Form().menu().undoAction());
    // The snapshot compares the world's contents and not just the cells seen on the board; the
    // rows and the pixel below check the visible side.
    QVERIFY(SameAsSnapshot(f.W(), *started));
    QCOMPARE(AsciiOf(f.W()), kCorridor);
    QVERIFY(f.AllPixels(SquareOfCell(6, 2, 20), QColor(0, 128, 0)));
    f.Trigger(f.Form().menu().redoAction());
    QVERIFY(SameAsSnapshot(f.W(), *ended));
}

void TestResetPositions::resetDuringAChaseStopsItFirst()
{
    FormFixture f;
    // The longer corridor, with five empty cells between the robots, and the lower speed leave
    // time to press Reset before the capture.
    f.Load({"#########", "#C.....M#", "#########"});
    f.Form().optionsPanel()->speedEdit()->setText("1000");
    ClickSimulateItem(f, "Start");
    // A copy, since the world's own places change with every move. The corridor is one cell high,
    // so comparing the x values is enough to see a move.
    const RobotPlaces atStart = f.W().Robots;
    QTRY_VERIFY_WITH_TIMEOUT(f.W().Robots.CatX != atStart.CatX || f.W().Robots.MouseX != atStart.MouseX, 20000);
    ClickSimulateItem(f, "Reset positions");
    QVERIFY(!f.Form().tickTimer()->isActive());
    QCOMPARE(AsciiOf(f.W()), (std::vector<std::string>{"#########", "#C.....M#", "#########"}));
    // The chase and the reset are a step each.
    const QUndoStack& stack = f.Form().history().stack();
    QCOMPARE(stack.text(stack.index() - 1), QString("Reset positions"));
    // The order matters: the interrupted chase is closed as its own step before the reset is
    // pushed on top of it.
    QCOMPARE(stack.text(stack.index() - 2), QString("Chase"));
}

void TestResetPositions::withoutAChaseItSaysWhatItDoes()
{
    FormFixture f;
    f.Load(kCorridor);
    const std::unique_ptr<WorldSnapshot> before = TakeSnapshot(f.W());
    ClickSimulateItem(f, "Reset positions");
    QCOMPARE(f.ui.errors.size(), std::size_t(1));
    QVERIFY(QString::fromStdString(f.ui.errors[0]).startsWith("Reset positions puts the mouse and the cat back"));
    QVERIFY(SameAsSnapshot(f.W(), *before));
    // The explanation must not leave an empty step on the undo stack.
    QCOMPARE(f.Form().history().stack().count(), 0);
}

void TestResetPositions::aStartCellDrawnOverIsRefusedWithNothingChanged()
{
    FormFixture f;
    f.Load(kCorridor);
    ChaseToTheEnd(f);
    // A wall on a start cell the chase left empty, drawn after it.
    const bool onTheMouse = CodeAt(f.W(), 6, 2) == cellEmpty;
    // Which start cell is free depends on how the chase went. The mouse's is taken if empty,
    // otherwise the cat's, and the next check makes sure that one is empty too.
    const int x = onTheMouse ? 6 : 2;
    QCOMPARE(CodeAt(f.W(), x, 2), cellEmpty);
    f.Trigger("Wall");
    // The middle of the cell in board pixels: x = 6 gives 110 and x = 2 gives 30, while 30 down
    // lies in row 2.
    f.ClickBoard((x - 1) * 20 + 10, 30);
    QCOMPARE(CodeAt(f.W(), x, 2), cellWall);
    // Taken after the wall is drawn, so it is the state the refusal must keep. One blocked start
    // cell must stop the whole reset, with neither robot moved.
    const std::unique_ptr<WorldSnapshot> before = TakeSnapshot(f.W());
    f.ui.errors.clear();
    f.Trigger("Reset positions");
    QCOMPARE(f.ui.errors.size(), std::size_t(1));
    QVERIFY(QString::fromStdString(f.ui.errors[0])
                .startsWith(onTheMouse ? "The mouse's start cell (6, 2) is taken"
                                       : "The cat's start cell (2, 2) is taken"));
    QVERIFY(SameAsSnapshot(f.W(), *before));
}

void TestResetPositions::anotherMazeForgetsThePlaces()
{
    FormFixture f;
    f.Load(kCorridor);
    ChaseToTheEnd(f);
    // The same size as the corridor, so the old places would still lie inside the board. They have
    // to be forgotten because the maze is new, not because they no longer fit.
    f.NewMaze(7, 3, 20);
    f.ui.errors.clear();
    f.Trigger("Reset positions");
    QCOMPARE(f.ui.errors.size(), std::size_t(1));
    QVERIFY(QString::fromStdString(f.ui.errors[0]).startsWith("Reset positions puts the mouse and the cat back"));
    // Had the old places been used, the mouse would stand in the new maze.
    QVERIFY(!FindRobot(f.W(), Robot::Mouse));
}

QTEST_MAIN(TestResetPositions)
#include "tst_reset_positions.moc"
