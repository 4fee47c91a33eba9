// SPDX-License-Identifier: GPL-3.0-or-later
// Edit/Undo and Edit/Redo: each kind of step undone and redone restores the
// board, robots, sizes and tables exactly and redraws them; the menu names
// the step; opening a file starts a fresh history.
#include <QAbstractItemModel>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include <memory>

#include "FormFixture.h"
#include "RobotCells.h"
#include "app/BoardWidget.h"
#include "app/UndoHistory.h"
#include "model/WorldSnapshot.h"

namespace {

// Plays user input into a form (mouse, menu commands, keys, panel buttons) and judges undo by
// comparing the world with snapshots taken around each step. The table-driven test hands a step's
// name to DoStep, which performs it, using Drag for strokes, and then undoes and redoes it through
// the menu. Answers to dialogs are queued in f.ui before the command that asks for them is
// triggered. The last test uses an UndoHistory on a bare World, without a form.
void Drag(FormFixture& f, QPoint from, QPoint to)
{
    QTest::mousePress(f.form->board(), Qt::LeftButton, Qt::NoModifier, from);
    // Press, two moves and release make one gesture. From (30, 50) to (110, 50) the first move
    // lands on (70, 50).
    QTest::mouseMove(f.form->board(), (from + to) / 2);
    QTest::mouseMove(f.form->board(), to);
    QTest::mouseRelease(f.form->board(), Qt::LeftButton, Qt::NoModifier, to);
}

// Does one step of the named kind on the loaded maze.
void DoStep(FormFixture& f, const QString& step, const QString& folder)
{
    // Cells of the loaded mazes are 20 pixels wide and counted from 1, so a click at (50, 30) hits
    // column 50 / 20 + 1 = 3, row 30 / 20 + 1 = 2. A name with no branch here does nothing, and
    // the caller then fails for want of a change.
    OptionsPanel& panel = *f.Form().optionsPanel();
    if (step == "Wall click") {
        f.Trigger("Wall");
        f.ClickBoard(50, 30);
    } else if (step == "Wall stroke") {
        f.Trigger("Wall");
        Drag(f, QPoint(30, 50), QPoint(110, 50));
    } else if (step == "Mouse click") {
        f.Trigger("Robot1");
        f.ClickBoard(110, 50);
    } else if (step == "Cat stroke") {
        f.Trigger("Robot2");
        Drag(f, QPoint(30, 50), QPoint(90, 50));
    } else if (step == "Cliff stroke") {
        f.Trigger("Cliff");
        Drag(f, QPoint(30, 50), QPoint(110, 50));
    } else if (step == "Hole click") {
        f.Trigger("Hole");
        f.ClickBoard(50, 30);
    } else if (step == "Reward cell stroke") {
        f.ui.inputAnswers.push_back("1"); // the value offered: placing itself changes nothing
        f.Trigger("Reward cell");
        Drag(f, QPoint(30, 50), QPoint(90, 50));
    } else if (step == "New") {
        f.NewMaze(9, 7, 16);
    } else if (step == "Clear") {
        // The answer must be queued first: the command asks while Trigger is still running.
        f.ui.confirmAnswers.push_back(true);
        f.Trigger("Clear");
    } else if (step == "Random maze") {
        f.ui.confirmAnswers.push_back(true);
        f.Trigger("Random maze");
    } else if (step == "Update") {
        f.Trigger("Options");
        f.Click(panel.showTableButton());
        QAbstractItemModel* grid = f.Form().tableGrid()->model();
        // A failing QVERIFY in a helper returns from the helper only; the failure is recorded, but
        // the calling test runs on.
        QVERIFY(grid->setData(grid->index(1, 2), "0.75", Qt::EditRole));
        f.Click(panel.updateTableButton());
    } else if (step == "Reset") {
        f.Trigger("Options");
        f.Click(panel.resetButton());
    } else if (step == "Without Stop") {
        f.Trigger("Options");
        f.Click(panel.withoutStopButton());
    } else if (step == "Q-Learn") {
        f.Trigger("Options");
        f.Click(panel.qLearnButton());
    } else if (step == "Import") {
        const QString path = folder + "/room.txt";
        QFile text(path);
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("#####\n#C.M#\n#...#\n#####\n");
        text.close();
        f.ui.readFileAnswers.push_back(path.toStdString());
        f.Trigger("Import...");
    }
}

// Gives each entry a nonzero value, so lost or cleared tables show up. For s = 1, a = 2 the mouse
// gets 0.5 + 1 + 0.25 = 1.75 and the cat 0.25 + 5 = 5.25. The values are multiples of 1/8, which
// binary floating point holds exactly.
void FillTables(World& w)
{
    for (int s = 0; s < TableRowCount; ++s)
        for (int a = 0; a < TableColumnCount; ++a) {
            w.Tables.MouseTable[s][a] = 0.5 + s % 7 + a / 8.0;
            w.Tables.CatTable[s][a] = 0.25 + (s * 3 + a) % 11;
        }
}

} // namespace

class TestUndo : public QObject {
    Q_OBJECT

private slots:
    void undoAndRedoRestoreEachKindOfStep_data();
    void undoAndRedoRestoreEachKindOfStep();
    void theKeysUndoAndRedo_data();
    void theKeysUndoAndRedo();
    void aClickThatChangesNothingIsNoStep();
    void openingAFileStartsAFreshHistory();
    void aNewStepAfterUndoDropsTheRedo();
    void undoGivesTheWorldAsEachStepFoundIt();
    void aWallClickIsASmallStep();
    void aGestureEndingWhileACommandRunsIsPartOfItsStep();
};

void TestUndo::undoAndRedoRestoreEachKindOfStep_data()
{
    QTest::addColumn<QString>("step");
    // Each name serves three times: as the row's label, as the branch chosen in DoStep and as the
    // text expected after "Undo " and "Redo ". Renaming a step means changing it here, in DoStep
    // and in the application together.
    for (const char* step :
         {"Wall click", "Wall stroke", "Mouse click", "Cat stroke", "Cliff stroke", "Hole click", "Reward cell stroke",
          "New", "Clear", "Random maze", "Update", "Reset", "Without Stop", "Q-Learn", "Import"})
        QTest::newRow(step) << QString(step);
}

void TestUndo::undoAndRedoRestoreEachKindOfStep()
{
    QFETCH(QString, step);
    QTemporaryDir folder;
    FormFixture f;
    f.Load({"#######", "#C....#", "#.....#", "#....M#", "#######"});
    FillTables(f.W());
    f.Trigger("Refresh Image");
    const std::unique_ptr<WorldSnapshot> before = TakeSnapshot(f.W());
    QAction* undo = f.Form().menu().undoAction();
    QAction* redo = f.Form().menu().redoAction();
    // Filling the tables directly and refreshing the image must leave no step, or the count of 1
    // below would not hold.
    QVERIFY(!undo->isEnabled());

    DoStep(f, step, folder.path());
    QVERIFY2(f.ui.errors.empty(), f.ui.errors.empty() ? "" : f.ui.errors.front().c_str());
    // Without a real change here, the comparison after the undo would pass even if undo did
    // nothing.
    QVERIFY(!SameAsSnapshot(f.W(), *before));
    const std::unique_ptr<WorldSnapshot> after = TakeSnapshot(f.W());
    QCOMPARE(undo->text(), "Undo " + step);
    // A stroke crosses several cells and still has to count as one step.
    QCOMPARE(f.Form().history().stack().count(), 1);

    f.Trigger(undo);
    QVERIFY(SameAsSnapshot(f.W(), *before));
    // Only the board's area, plus one pixel each way, is compared. The size is read after the
    // undo, so for "New" it is the old maze's size here and the new one's after the redo.
    QCOMPARE(f.Image().copy(0, 0, f.W().BoardWidth + 1, f.W().BoardHeight + 1),
             Redrawn(f.W(), f.Image()).copy(0, 0, f.W().BoardWidth + 1, f.W().BoardHeight + 1));
    QCOMPARE(redo->text(), "Redo " + step);
    QVERIFY(!undo->isEnabled());

    f.Trigger(redo);
    QVERIFY(SameAsSnapshot(f.W(), *after));
    QCOMPARE(f.Image().copy(0, 0, f.W().BoardWidth + 1, f.W().BoardHeight + 1),
             Redrawn(f.W(), f.Image()).copy(0, 0, f.W().BoardWidth + 1, f.W().BoardHeight + 1));
    QVERIFY(!redo->isEnabled());
}

void TestUndo::theKeysUndoAndRedo_data()
{
    QTest::addColumn<QKeySequence>("redoKey");
    QTest::newRow("Ctrl+Shift+Z") << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
    QTest::newRow("Ctrl+Y") << QKeySequence(Qt::CTRL | Qt::Key_Y);
}

void TestUndo::theKeysUndoAndRedo()
{
    QFETCH(QKeySequence, redoKey);
    FormFixture f;
    f.Load({"#####", "#C.M#", "#####"});
    f.Trigger("Wall");
    f.ClickBoard(50, 30);
    QCOMPARE(CodeAt(f.W(), 3, 2), cellWall);
    // Shortcuts reach only an active window, so the keys must wait for activation.
    f.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
    QTest::keySequence(f.form.get(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    QCOMPARE(CodeAt(f.W(), 3, 2), cellEmpty);
    QTest::keySequence(f.form.get(), redoKey);
    QCOMPARE(CodeAt(f.W(), 3, 2), cellWall);
}

// Outside placing mode a click changes nothing and leaves no step.
void TestUndo::aClickThatChangesNothingIsNoStep()
{
    FormFixture f;
    f.Load({"#####", "#C.M#", "#####"});
    f.ClickBoard(50, 30);
    QCOMPARE(f.Form().history().stack().count(), 0);
    QVERIFY(!f.Form().isWindowModified());
}

void TestUndo::openingAFileStartsAFreshHistory()
{
    QTemporaryDir folder;
    FormFixture f;
    f.Load({"#####", "#C.M#", "#####"});
    f.ui.saveAnswers.push_back(folder.filePath("one").toStdString());
    f.Trigger("Save");
    f.Trigger("Wall");
    f.ClickBoard(50, 30);
    QVERIFY(f.Form().menu().undoAction()->isEnabled());
    // The wall click left unsaved changes, so Open first asks about saving; Discard lets it go on.
    f.ui.saveQuestionAnswers.push_back(SaveAnswer::Discard);
    f.ui.openAnswers.push_back(folder.filePath("one.mzr").toStdString());
    f.Trigger("Open");
    QVERIFY(f.ui.errors.empty());
    // The file was saved before the wall was placed, so an empty cell shows that the file was
    // really read.
    QCOMPARE(CodeAt(f.W(), 3, 2), cellEmpty);
    QCOMPARE(f.Form().history().stack().count(), 0);
    QVERIFY(!f.Form().menu().undoAction()->isEnabled());
    QVERIFY(!f.Form().isWindowModified());
}

void TestUndo::aNewStepAfterUndoDropsTheRedo()
{
    FormFixture f;
    f.Load({"######", "#C..M#", "######"});
    f.Trigger("Wall");
    f.ClickBoard(50, 30);
    f.ClickBoard(70, 30);
    QCOMPARE(f.Form().history().stack().count(), 2);
    f.Trigger(f.Form().menu().undoAction());
    f.Trigger(f.Form().menu().undoAction());
    QCOMPARE(AsciiOf(f.W()), (std::vector<std::string>{"######", "#C..M#", "######"}));
    // The Wall tool is still chosen after the undos. This click repeats the second step's, yet it
    // must count as a new step and leave a wall in column 4 only.
    f.ClickBoard(70, 30);
    QVERIFY(!f.Form().menu().redoAction()->isEnabled());
    QCOMPARE(AsciiOf(f.W()), (std::vector<std::string>{"######", "#C.#M#", "######"}));
}

// What changes between two steps without being one (a chase moving the
// cat, here) is undone with the step before it, not with the step after.
void TestUndo::undoGivesTheWorldAsEachStepFoundIt()
{
    FormFixture f;
    f.Load({"#######", "#C....#", "#....M#", "#######"});
    const std::unique_ptr<WorldSnapshot> opened = TakeSnapshot(f.W());
    f.Trigger("Wall");
    f.ClickBoard(50, 30);
    // Moves the cat by hand from (2, 2) to (3, 2), over the wall just placed. The board code and
    // Robots.CatX have to change together.
    PutCode(f.W(), 2, 2, cellEmpty);
    PutCode(f.W(), 3, 2, cellCat);
    f.W().Robots.CatX = 3;
    // -0.0 == 0.0 is true in C++, so finding changes with == would miss a zero that only changed
    // its sign.
    f.W().Tables.CatTable[7][2] = -0.0;
    const std::unique_ptr<WorldSnapshot> moved = TakeSnapshot(f.W());
    f.ClickBoard(90, 50);
    const std::unique_ptr<WorldSnapshot> last = TakeSnapshot(f.W());
    QCOMPARE(f.Form().history().stack().count(), 2);

    QAction* undo = f.Form().menu().undoAction();
    QAction* redo = f.Form().menu().redoAction();
    f.Trigger(undo);
    // The first undo stops at the moved cat, not at the world as the first click left it.
    QVERIFY(SameAsSnapshot(f.W(), *moved));
    f.Trigger(undo);
    QVERIFY(SameAsSnapshot(f.W(), *opened));
    f.Trigger(redo);
    f.Trigger(redo);
    QVERIFY(SameAsSnapshot(f.W(), *last));
    // Undoing again after both redos checks that the redo kept the cat's move too.
    f.Trigger(undo);
    QVERIFY(SameAsSnapshot(f.W(), *moved));
}

// A step holds what it changed: a wall click is a few bytes, not a copy of
// the world.
void TestUndo::aWallClickIsASmallStep()
{
    FormFixture f;
    f.NewMaze(70, 50, 16);
    f.Trigger("Wall");
    f.ClickBoard(40, 40);
    // NewMaze is a step of its own, so the wall click is looked up as the last one.
    QCOMPARE(f.Form().history().stack().text(f.Form().history().stack().count() - 1), QString("Wall click"));
    QVERIFY(f.Form().history().StepBytes(f.Form().history().stack().count() - 1) < std::size_t{10} * 1024);
}

// A live run may end while a command's question is open: what it learned
// and what the command did are the command's one step, and Undo takes both.
void TestUndo::aGestureEndingWhileACommandRunsIsPartOfItsStep()
{
    auto w = std::make_unique<World>();
    LoadAscii(*w, {"#####", "#C.M#", "#####"});
    UndoHistory history(*w);
    history.Begin();
    // Written after Begin but before the command, so this 0.5 must survive the undo; only the 0.25
    // and the wall are taken back.
    w->Tables.CatTable[4][1] = 0.5;
    // What the run learned before the command is as the command found it.
    const std::unique_ptr<WorldSnapshot> start = TakeSnapshot(*w);
    QVERIFY(history.Record("Clear", [&] {
        w->Tables.CatTable[4][2] = 0.25;
        // End returns false inside Record: the run gets no step of its own, and its change falls
        // to "Clear".
        QVERIFY(!history.End("Live training"));
        PutCode(*w, 3, 2, cellWall);
    }));
    // The gesture must not stay open once the command has taken it over.
    QVERIFY(!history.Pending());
    QCOMPARE(history.stack().count(), 1);
    QCOMPARE(history.stack().text(0), QString("Clear"));
    history.stack().undo();
    QVERIFY(SameAsSnapshot(*w, *start));
}

// Supplies main() with the QApplication that widgets need. The moc output is included below
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestUndo)
#include "tst_undo.moc"
