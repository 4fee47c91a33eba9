// SPDX-License-Identifier: GPL-3.0-or-later
// The table grid, "Reset Q table", "Without Stop" and "Q-Learn" through the
// real window: its buttons, its grid model and view, its progress dialog.
#include <QAbstractItemModelTester>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>

#include <QTimer>
#include <algorithm>

#include <array>
#include <cstring>
#include <memory>

#include "AsciiMaze.h"
#include "FileBytes.h"
#include "FormFixture.h"
#include "RobotCells.h"
#include "TableHelpers.h"
#include "app/BoardWidget.h"
#include "app/CompareLearnersWindow.h"
#include "app/LearningCurveWindow.h"
#include "app/LivePanel.h"
#include "app/LiveTrainingControl.h"
#include "app/OptionsPanel.h"
#include "learn/TableGrid.h"
#include "model/ActionRules.h"
#include "model/Paths.h"
#include "model/StateNumbering.h"

namespace {

const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);

// The window with its options panel open, over a 4 x 3 maze whose table
// rows are told apart by their weights.
struct TablesFixture : FormFixture {
    TablesFixture()
    {
        Load({"#C..", "#..M", "####"});
        for (int k = 0; k < TableRowCount; ++k)
            for (int j = 0; j < TableColumnCount; ++j) {
                W().Tables.CatTable[k][j] = k + j / 10.0;
                W().Tables.MouseTable[k][j] = -(k + j / 10.0);
            }
        Trigger("Options");
    }

    QAbstractItemModel* Grid() { return Form().tableGrid()->model(); }
    QString Text(int row, int column) { return Grid()->index(row - 1, column - 1).data().toString(); }

    // Types 'text' into a weight cell through the view's own editor.
    void Edit(int row, int column, const QString& text)
    {
        QTableView* view = Form().tableGrid();
        const QModelIndex index = Grid()->index(row - 1, column - 1);
        view->setCurrentIndex(index); // opens the editor: the grid edits on any trigger
        if (!view->indexWidget(index))
            view->edit(index);
        auto* editor = qobject_cast<QLineEdit*>(view->indexWidget(index));
        QVERIFY(editor);
        editor->selectAll();
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
    }

    QProgressDialog* Progress() { return Form().findChild<QProgressDialog*>("TrainingProgress"); }

    // A table edited into a trap, for a long run: on a 70 x 50 board the cat
    // follows the ring of cells inside the border round and round, each cell
    // weighing only the way on, and never turns to the mouse in the middle.
    // The weights fade by a thousandth a lap from 1e300, so the first episode
    // goes on to its step limit, 35 million steps.
    void LoadRingTrap()
    {
        constexpr int xs = 70, ys = 50;
        Load(BorderedBoard(xs, ys, 2, 2, 35, 25));
        FillTable(W().Tables.CatTable, 0.0);
        for (int x = 2; x < xs; ++x)
            for (int y = 2; y < ys; ++y) {
                int a = -1;
                if (y == 2 && x < xs - 1)
                    a = actRight;
                else if (x == xs - 1 && y < ys - 1)
                    a = actDown;
                else if (y == ys - 1 && x > 2)
                    a = actLeft;
                else if (x == 2 && y > 2)
                    a = actUp;
                if (a >= 0)
                    W().Tables.CatTable[StateOf(W().Maze, std::uint8_t(x), std::uint8_t(y))][a] = 1e300;
            }
    }
};

// The window over a real generator with a fixed seed, for whole hunts.
struct HuntWindow {
    explicit HuntWindow(std::uint64_t seed) : random(seed)
    {
        form = std::make_unique<MainWindow>(*world, &ui, &random);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }

    // A click in the middle of cell (x, y) of 20-pixel cells.
    void ClickCell(int x, int y)
    {
        QTest::mouseClick(static_cast<QWidget*>(form->board()), Qt::LeftButton, Qt::NoModifier,
                          QPoint((x - 1) * 20 + 10, (y - 1) * 20 + 10));
    }

    std::unique_ptr<World> world = std::make_unique<World>();
    ScriptedUi ui;
    Xoshiro256 random;
    std::unique_ptr<MainWindow> form;
};

} // namespace

class TestTables : public QObject {
    Q_OBJECT

private slots:
    void gridModelPassesTheItemModelTester();
    void showFillsHeaderRowNumbersAndWeightsThenRefreshes_data();
    void showFillsHeaderRowNumbersAndWeightsThenRefreshes();
    void showWithoutAMazeKeepsTheStaleRow();
    void showOf3500RowsMakesNoWidgetPerCell();
    void editsSurviveHideAndUpdateStoresThem();
    void updateAfterSwitchingToMouseWritesTheMouseTable();
    void updateStopsAtTheFirstBadTextWithItsMessage();
    void okResetsTheChosenTables_data();
    void okResetsTheChosenTables();
    void withoutStopRescalesAndReportsAZeroSum();
    void withoutStopKeepsTheWayOfATrainedCat();

    void qLearnTrainsTheCatThroughTheButton();
    void qLearnRefusesWithAMessage();
    void qLearnDrawsNothingAndRefillsTheGrid();
    void qLearnShowsProgressAfterHalfASecondAndCancelKeepsWhatRan();
    void closingTheWindowEndsARun();
    void aClickDuringARunIsIgnored();
    void aModalBoxOpenedDuringARunCanBeAnswered();
    void everyCommandWaitsForTheRunsEnd();
    void theProgressDialogAlwaysAnswers_data();
    void theProgressDialogAlwaysAnswers();
    void aMessageDuringARunAnswersEscapeAndClose_data();
    void aMessageDuringARunAnswersEscapeAndClose();

    void theClickReturnsWhileTheRunGoesOnAndEveryTrainerWaits();
    void undoAndRedoTakeTheWholeRun();

    void theTrainedCatHuntsRoundWallsDrawnAfterNew_data();
    void theTrainedCatHuntsRoundWallsDrawnAfterNew();
};

// The grid's model keeps Qt's model rules through "Show", edits and a
// second "Show" of another size.
void TestTables::gridModelPassesTheItemModelTester()
{
    TablesFixture f;
    QAbstractItemModelTester tester(f.Grid(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    f.Click(f.Form().optionsPanel()->showTableButton());
    QVERIFY(f.Grid()->setData(f.Grid()->index(2, 3), "0,5"));
    f.Load({"C.", "M."});
    f.Click(f.Form().optionsPanel()->showTableButton());
    f.W().Maze.XSize = f.W().Maze.YSize = 0;
    f.Click(f.Form().optionsPanel()->showTableButton());
}

void TestTables::showFillsHeaderRowNumbersAndWeightsThenRefreshes_data()
{
    QTest::addColumn<bool>("mouse");
    QTest::addColumn<QString>("row12Stop");
    QTest::newRow("Cat") << false << "12,4000";
    QTest::newRow("Mouse") << true << "-12,4000";
}

// "Show": the action names over the weights, the row numbers beside them,
// the table the radio button names with four decimals and a comma; then the
// board is drawn.
void TestTables::showFillsHeaderRowNumbersAndWeightsThenRefreshes()
{
    QFETCH(bool, mouse);
    QFETCH(QString, row12Stop);
    TablesFixture f;
    if (mouse)
        f.Click(f.Form().optionsPanel()->shownMouseRadio());
    PutCode(f.W(), 1, 3, cellEmpty); // the board still shows the wall
    QCOMPARE(f.Pixel(10, 50), kBlack);
    f.Click(f.Form().optionsPanel()->showTableButton());

    QVERIFY(f.Form().tableGrid()->isVisible());
    QCOMPARE(f.Grid()->rowCount(), 12);
    QCOMPARE(f.Grid()->columnCount(), 5);
    const QStringList names{"Down", "Left", "Up", "Right", "Stop"};
    for (int c = 0; c < 5; ++c)
        QCOMPARE(f.Grid()->headerData(c, Qt::Horizontal).toString(), names[c]);
    for (int r = 0; r < 12; ++r)
        QCOMPARE(f.Grid()->headerData(r, Qt::Vertical).toString(), QString::number(r + 1));
    QCOMPARE(f.Text(12, 5), row12Stop);
    QCOMPARE(f.Text(1, 1), mouse ? QString("-1,0000") : QString("1,0000"));
    QCOMPARE(f.Pixel(10, 50), kWhite); // redrawn
    QCOMPARE(f.Form().tableGrid()->horizontalHeader()->count(), 5);
}

// With no cells "Show" leaves one body row, holding what it held.
void TestTables::showWithoutAMazeKeepsTheStaleRow()
{
    TablesFixture f;
    f.Click(f.Form().optionsPanel()->showTableButton());
    f.W().Maze.XSize = f.W().Maze.YSize = 0;
    f.Click(f.Form().optionsPanel()->showTableButton());
    QCOMPARE(f.Grid()->rowCount(), 1);
    QCOMPARE(f.Text(1, 2), QString("1,1000"));
    QCOMPARE(f.Grid()->headerData(0, Qt::Vertical).toString(), QString("1"));
}

// 3500 rows: the view asks the model only for what it shows.
void TestTables::showOf3500RowsMakesNoWidgetPerCell()
{
    TablesFixture f;
    f.Load(BorderedBoard(70, 50, 2, 2, 69, 49));
    const int widgetsBefore = int(f.Form().findChildren<QWidget*>().size());
    f.Click(f.Form().optionsPanel()->showTableButton());
    QCOMPARE(f.Grid()->rowCount(), 3500);
    QCOMPARE(f.Grid()->headerData(3499, Qt::Vertical).toString(), QString("3500"));
    QCOMPARE(f.Text(3500, 1), QString("3500,0000"));
    QCOMPARE(int(f.Form().findChildren<QWidget*>().size()), widgetsBefore);
}

// Typed texts stay in the grid while it is hidden and "Update" stores them,
// in either decimal separator.
void TestTables::editsSurviveHideAndUpdateStoresThem()
{
    TablesFixture f;
    f.Click(f.Form().optionsPanel()->showTableButton());
    f.Edit(2, 3, "0,75");
    f.Edit(5, 1, " -1.5e-2 ");
    QCOMPARE(f.Text(2, 3), QString("0,75"));
    f.Click(f.Form().optionsPanel()->hideTableButton());
    QVERIFY(!f.Form().tableGrid()->isVisible());
    f.Click(f.Form().optionsPanel()->updateTableButton());
    QVERIFY(f.ui.errors.empty());
    QCOMPARE(f.W().Tables.CatTable[2][2], 0.75);
    QCOMPARE(f.W().Tables.CatTable[5][0], -0.015);
    QCOMPARE(f.W().Tables.CatTable[7][4], 7.4);
    QCOMPARE(f.W().Tables.CatTable[13][0], 13.0);
}

// The radio button is read at each store: switching after "Show" writes the
// cat's shown weights into the mouse's table.
void TestTables::updateAfterSwitchingToMouseWritesTheMouseTable()
{
    TablesFixture f;
    f.Click(f.Form().optionsPanel()->showTableButton());
    f.Click(f.Form().optionsPanel()->shownMouseRadio());
    f.Click(f.Form().optionsPanel()->updateTableButton());
    QCOMPARE(f.W().Tables.MouseTable[3][1], 3.1);
    QCOMPARE(f.W().Tables.CatTable[3][1], 3.1);
    QCOMPARE(f.W().Tables.MouseTable[13][1], -13.1);
}

// A text that is not a number stops "Update" in the error box; the cells
// before it are stored, the rest are not.
void TestTables::updateStopsAtTheFirstBadTextWithItsMessage()
{
    TablesFixture f;
    f.Click(f.Form().optionsPanel()->showTableButton());
    f.Edit(1, 1, "0,5");
    f.Edit(2, 2, "abc");
    f.Edit(3, 1, "9");
    f.Click(f.Form().optionsPanel()->updateTableButton());
    QCOMPARE(f.ui.errors, (std::vector<std::string>{"'abc' is not a valid floating point value."}));
    QCOMPARE(f.W().Tables.CatTable[1][0], 0.5);
    QCOMPARE(f.W().Tables.CatTable[2][0], 2.0);
    QCOMPARE(f.W().Tables.CatTable[2][1], 2.1);
    QCOMPARE(f.W().Tables.CatTable[3][0], 3.0);
}

void TestTables::okResetsTheChosenTables_data()
{
    QTest::addColumn<QString>("radio");
    QTest::addColumn<bool>("catSeeded");
    QTest::addColumn<bool>("mouseSeeded");
    QTest::newRow("Cat") << "RadioButton1" << true << false;
    QTest::newRow("Mouse") << "RadioButton2" << false << true;
    QTest::newRow("Both") << "RadioButton3" << true << true;
}

// "OK" seeds what its radio button names and leaves the other table as it
// was; rows 1..N only; nothing redrawn.
void TestTables::okResetsTheChosenTables()
{
    QFETCH(QString, radio);
    QFETCH(bool, catSeeded);
    QFETCH(bool, mouseSeeded);
    TablesFixture f;
    f.Click(f.Control<QRadioButton>(radio.toLatin1().constData()));
    const QImage before = f.Image();
    f.Click(f.Form().optionsPanel()->resetButton());
    for (int k = 1; k <= 12; ++k) {
        for (const auto& [table, seeded] :
             {std::pair{&f.W().Tables.CatTable, catSeeded}, std::pair{&f.W().Tables.MouseTable, mouseSeeded}}) {
            const double* w = (*table)[k];
            const double sum = w[0] + w[1] + w[2] + w[3] + w[4];
            const double sign = table == &f.W().Tables.CatTable ? 1 : -1;
            if (seeded)
                QVERIFY(sum >= 1.0 && sum < 1.005);
            else
                for (int j = 0; j < 5; ++j)
                    QCOMPARE(w[j], sign * (k + j / 10.0)); // as it was
        }
    }
    QCOMPARE(f.W().Tables.CatTable[0][0], 0.0);
    QCOMPARE(f.W().Tables.CatTable[13][0], 13.0);
    QCOMPARE(f.Image(), before);
}

// "Without Stop" with its running sum; a zero sum is reported in the error box.
void TestTables::withoutStopRescalesAndReportsAZeroSum()
{
    TablesFixture f;
    FillTable(f.W().Tables.CatTable, 0.2);
    f.Click(f.Form().optionsPanel()->withoutStopButton());
    QVERIFY(f.ui.errors.empty());
    QVERIFY(qAbs(f.W().Tables.CatTable[12][1] - 0.2353) < 0.00005);
    QCOMPARE(f.W().Tables.CatTable[12][4], 0.0);

    SetRow(f.W().Tables.CatTable, 5, {0, 0, 0, 0, 1});
    f.Click(f.Form().optionsPanel()->withoutStopButton());
    QCOMPARE(f.ui.errors, (std::vector<std::string>{"Invalid floating point operation."}));
}

// A table that Q-Learn filled, one row given Stop and a weight below zero
// for the greedy cat in the grid. "Without Stop" on it: on
// each such row the greedy cat moves, the same way wherever it moved before.
void TestTables::withoutStopKeepsTheWayOfATrainedCat()
{
    TablesFixture f;
    f.Load({"########", "#C.#...#", "#..#.#M#", "#....#.#", "########"});
    FillTable(f.W().Tables.CatTable, 0.2);
    f.Click(f.Form().optionsPanel()->qLearnButton());
    QCOMPARE(f.Form().LastTrainingEpisodeSteps().size(), std::size_t(2000));
    // A student's Stop typed into one trained row, the cell below the cat's,
    // and a weight below zero for its move into the wall on its left (the
    // trained weights there may all be above zero).
    const int typed = StateOf(f.W().Maze, 2, 3);
    QVERIFY(GreedyAction(f.W().Tables.CatTable[typed]) != actStop);
    f.Click(f.Form().optionsPanel()->showTableButton());
    f.Edit(typed, 5, "5");
    f.Edit(typed, 2, "-0.3");
    f.Click(f.Form().optionsPanel()->updateTableButton());
    QCOMPARE(GreedyAction(f.W().Tables.CatTable[typed]), actStop);

    const int n = f.W().Maze.XSize * f.W().Maze.YSize;
    bool stopped = false;
    std::vector<std::uint8_t> before(std::size_t(n + 1));
    std::vector<bool> negative(std::size_t(n + 1));
    for (int k = 1; k <= n; ++k) {
        before[std::size_t(k)] = GreedyAction(f.W().Tables.CatTable[k]);
        for (int a = 0; a < 5; ++a)
            negative[std::size_t(k)] = negative[std::size_t(k)] || f.W().Tables.CatTable[k][a] < 0;
        stopped = stopped || (negative[std::size_t(k)] && before[std::size_t(k)] == actStop);
    }
    QVERIFY(stopped);

    f.Click(f.Form().optionsPanel()->withoutStopButton());
    QVERIFY(f.ui.errors.empty());
    for (int y = 1; y <= f.W().Maze.YSize; ++y)
        for (int x = 1; x <= f.W().Maze.XSize; ++x) {
            const int k = StateOf(f.W().Maze, std::uint8_t(x), std::uint8_t(y));
            if (!negative[std::size_t(k)])
                continue; // rescaled by the running sum
            const std::uint8_t now = GreedyAction(f.W().Tables.CatTable[k]);
            const QString where = QString("cell (%1, %2)").arg(x).arg(y);
            QVERIFY2(now != actStop, qPrintable(where));
            if (before[std::size_t(k)] != actStop)
                QVERIFY2(now == before[std::size_t(k)], qPrintable(where));
        }
}

// "Q-Learn" through its button, on scripted draws: a one-step episode to the
// mouse on every greedy draw, 2000 of them, each Right weight pulled toward
// the goal's reward.
void TestTables::qLearnTrainsTheCatThroughTheButton()
{
    TablesFixture f;
    f.Load({"CM"});
    FillTable(f.W().Tables.CatTable, 0.0);
    SetRow(f.W().Tables.CatTable, 1, {0, 0, 0, 0.5, 0});
    f.random.strict = true;
    f.random.draws.clear();
    f.random.reals.assign(2000, 0.25);
    f.Click(f.Form().optionsPanel()->qLearnButton());
    QVERIFY(f.ui.errors.empty());
    QVERIFY(f.ui.messages.empty());
    QCOMPARE(f.random.draws, std::vector<std::string>(2000, "u"));
    QCOMPARE(f.Form().LastTrainingEpisodeSteps(), std::vector<std::int64_t>(2000, 1));
    QCOMPARE(f.W().Tables.CatTable[1][3], 1.0);
    QCOMPARE(f.W().Tables.CatTable[1][0], 0.0);
    QVERIFY(!f.Form().TrainingRunning());
}

// Nothing to hunt: a message, and the table as it was.
void TestTables::qLearnRefusesWithAMessage()
{
    TablesFixture f;
    f.Load({"#C..", "#...", "####"});
    f.Click(f.Form().optionsPanel()->qLearnButton());
    QCOMPARE(f.ui.messages, (std::vector<std::string>{"Q-Learn needs a mouse and a cat on the maze."}));
    QCOMPARE(f.W().Tables.CatTable[5][2], 5.2);

    f.W().Maze.XSize = f.W().Maze.YSize = 0;
    f.Click(f.Form().optionsPanel()->qLearnButton());
    QCOMPARE(f.ui.errors, (std::vector<std::string>{"Division by zero."}));
}

// A run draws nothing; the grid shows what it learned.
void TestTables::qLearnDrawsNothingAndRefillsTheGrid()
{
    TablesFixture f;
    FillTable(f.W().Tables.CatTable, 0.2);
    f.Click(f.Form().optionsPanel()->showTableButton());
    const QImage before = f.Image();
    f.Click(f.Form().optionsPanel()->qLearnButton());
    QVERIFY(f.ui.messages.empty());
    QCOMPARE(f.Form().LastTrainingEpisodeSteps().size(), std::size_t(2000));
    QCOMPARE(f.Image(), before);
    QCOMPARE(f.Text(3, 4), QString::fromStdString(FormatTableValue(4, f.W().Tables.CatTable[3][3])));
    QVERIFY(f.W().Tables.CatTable[3][3] != 0.2 || f.W().Tables.CatTable[3][0] != 0.2);
}

// A long run (a table edited into a trap, see LoadRingTrap) shows "Training
// the cat" with the episode; Cancel ends it, keeps what was learned and says
// in the status bar how many episodes ran.
void TestTables::qLearnShowsProgressAfterHalfASecondAndCancelKeepsWhatRan()
{
    TablesFixture f;
    f.LoadRingTrap();
    QString label;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QProgressDialog* progress = f.Progress();
        if (progress && progress->isVisible()) {
            label = progress->labelText();
            progress->cancel();
        }
    });
    poll.start();
    f.Click(f.Form().optionsPanel()->qLearnButton());
    poll.stop();
    // Usually the first episode; a fast machine may be in a later one by the
    // time the dialog shows, each earlier one cut at the step limit.
    const QRegularExpressionMatch shown =
        QRegularExpression("^Training the cat: episode ([0-9]+) of 2000$").match(label);
    QVERIFY2(shown.hasMatch(), qPrintable(label));
    const int done = shown.captured(1).toInt() - 1;
    QCOMPARE(f.ui.status, "Training cancelled after " + std::to_string(done) + " of 2000 episodes");
    QCOMPARE(f.Form().LastTrainingEpisodeSteps(), std::vector<std::int64_t>(std::size_t(done), 35000000));
    QVERIFY(!f.Form().TrainingRunning());
    QVERIFY(!f.Progress());
    QVERIFY(f.ui.messages.empty());
}

// Closing the window ends a run going on; the window can go.
void TestTables::closingTheWindowEndsARun()
{
    TablesFixture f;
    f.LoadRingTrap();
    QTimer::singleShot(0, f.form.get(), [&] { f.Form().close(); });
    f.Click(f.Form().optionsPanel()->qLearnButton());
    QVERIFY(!f.Form().isVisible());
    QVERIFY(!f.Form().TrainingRunning());
    QVERIFY(f.Form().LastTrainingEpisodeSteps().empty());
    QVERIFY(f.ui.messages.empty());
}

// While a run goes, neither a click on "Q-Learn" nor one on a menu does
// anything; the run goes on to its end.
void TestTables::aClickDuringARunIsIgnored()
{
    TablesFixture f;
    f.Load(BorderedBoard(35, 27, 2, 2, 34, 26));
    FillTable(f.W().Tables.CatTable, 0.2);
    bool checked = false;
    QTimer::singleShot(0, f.form.get(), [&] {
        QVERIFY(f.Form().TrainingRunning());
        const std::size_t draws = f.random.draws.size();
        f.Form().optionsPanel()->qLearnButton()->click();
        f.Click(f.Form().optionsPanel()->qLearnButton());
        f.Click(f.Form().optionsPanel()->resetButton());
        QCOMPARE(f.random.draws.size(), draws);
        checked = true;
    });
    f.Click(f.Form().optionsPanel()->qLearnButton());
    QVERIFY(checked);
    QCOMPARE(f.Form().LastTrainingEpisodeSteps().size(), std::size_t(2000));
    QVERIFY(f.ui.messages.empty());
}

// A box that a chase tick opens during a run ("Mouse is Dead") takes the
// user's click, so the run is not stuck behind it.
void TestTables::aModalBoxOpenedDuringARunCanBeAnswered()
{
    TablesFixture f;
    f.Load(BorderedBoard(35, 27, 2, 2, 34, 26));
    FillTable(f.W().Tables.CatTable, 0.2);
    bool answered = false, forced = false;
    QTimer::singleShot(0, f.form.get(), [&] {
        QMessageBox box(QMessageBox::Information, "Mazora builder", "Mouse is Dead", QMessageBox::Ok, f.form.get());
        QTimer::singleShot(50, &box, [&] { QTest::mouseClick(box.button(QMessageBox::Ok), Qt::LeftButton); });
        QTimer::singleShot(3000, &box, [&] {
            forced = true;
            box.done(0);
        });
        answered = box.exec() == QMessageBox::Ok;
    });
    f.Click(f.Form().optionsPanel()->qLearnButton());
    QVERIFY(answered);
    QVERIFY(!forced);
    QCOMPARE(f.Form().LastTrainingEpisodeSteps().size(), std::size_t(2000));
}

// During a run every menu item, every shortcut, every control of the options
// panel, the grid and the board are disabled: none of them asks anything,
// changes the maze or the mouse's table, or opens a dialog. Cancel ends the
// run, and every command comes back as it was.
void TestTables::everyCommandWaitsForTheRunsEnd()
{
    TablesFixture f;
    f.LoadRingTrap();
    f.Click(f.Form().optionsPanel()->showTableButton());
    f.Trigger("Wall"); // placing mode: a board click would place a wall
    f.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
    const QList<QAction*> actions = f.form->findChildren<QAction*>();
    QVERIFY(!f.Form().menu().openAction()->shortcut().isEmpty()); // Ctrl+O and Ctrl+N are among those tried
    QVERIFY(!f.Form().menu().newAction()->shortcut().isEmpty());
    QList<bool> enabledBefore;
    for (QAction* action : actions)
        enabledBefore.append(action->isEnabled());
    const auto maze = std::make_unique<Terrain>(f.W().Maze);
    const auto mouse = std::make_unique<TQTable>(f.W().Tables.MouseTable);
    const std::size_t events = f.ui.events.size();

    bool checked = false;
    QTimer::singleShot(0, f.form.get(), [&] {
        QVERIFY(f.Form().TrainingRunning());
        for (QAction* action : actions) {
            QVERIFY2(!action->isEnabled(), qPrintable(action->text()));
            if (!action->shortcut().isEmpty())
                QTest::keySequence(f.form.get(), action->shortcut());
            action->trigger();
        }
        for (QPushButton* button : f.Form().optionsPanel()->findChildren<QPushButton*>()) {
            QVERIFY2(!button->isEnabled(), qPrintable(button->text()));
            f.Click(button);
        }
        QVERIFY(!f.Form().tableGrid()->isEnabled());
        QTest::keyClick(f.Form().tableGrid(), '5');
        f.ClickBoard(50, 50);
        QTest::keyClick(f.form.get(), 'f');
        QCOMPARE(f.ui.events.size(), events);
        QVERIFY(f.W().Maze == *maze);
        QVERIFY(SameBytes(f.W().Tables.MouseTable, *mouse));
        checked = true;
        f.Form().close(); // ends the run, as closing the window does
    });
    f.Click(f.Form().optionsPanel()->qLearnButton());
    QVERIFY(checked);
    QVERIFY(!f.Form().TrainingRunning());
    for (qsizetype i = 0; i < actions.size(); ++i) {
        // The run is one step of the history, which Undo offers after it.
        if (actions[i] == f.Form().menu().undoAction()) {
            QCOMPARE(actions[i]->text(), QString("Undo Q-Learn"));
            QVERIFY(actions[i]->isEnabled());
            continue;
        }
        QCOMPARE(actions[i]->isEnabled(), enabledBefore[i]);
    }
    QVERIFY(f.Form().optionsPanel()->isEnabled());
    QVERIFY(f.Form().tableGrid()->isEnabled());
    QVERIFY(f.Form().board()->isEnabled());
    QCOMPARE(f.Text(1, 1), QString::fromStdString(FormatTableValue(4, 0.0)));
}

void TestTables::theProgressDialogAlwaysAnswers_data()
{
    QTest::addColumn<QString>("answer");
    QTest::newRow("Cancel") << "Cancel";
    QTest::newRow("Escape") << "Escape";
    QTest::newRow("close button") << "close";
}

// The run's dialog ends the run by its Cancel button, by Escape and by its
// close button alike.
void TestTables::theProgressDialogAlwaysAnswers()
{
    QFETCH(QString, answer);
    TablesFixture f;
    f.LoadRingTrap();
    QTimer poll;
    poll.setInterval(20);
    bool answered = false;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QProgressDialog* progress = f.Progress();
        if (answered || !progress || !progress->isVisible())
            return;
        answered = true;
        if (answer == "Cancel")
            f.Click(progress->findChild<QPushButton*>());
        else if (answer == "Escape")
            QTest::keyClick(progress, Qt::Key_Escape);
        else
            progress->close();
    });
    poll.start();
    f.Click(f.Form().optionsPanel()->qLearnButton());
    poll.stop();
    QVERIFY(answered);
    QVERIFY(!f.Form().TrainingRunning());
    QVERIFY(f.ui.status.rfind("Training cancelled after ", 0) == 0);
    QVERIFY(f.Form().optionsPanel()->qLearnButton()->isEnabled());
}

void TestTables::aMessageDuringARunAnswersEscapeAndClose_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("Escape") << true;
    QTest::newRow("close button") << false;
}

// A box a chase tick opens during a run answers Escape and its close button.
void TestTables::aMessageDuringARunAnswersEscapeAndClose()
{
    QFETCH(bool, escape);
    TablesFixture f;
    f.Load(BorderedBoard(35, 27, 2, 2, 34, 26));
    FillTable(f.W().Tables.CatTable, 0.2);
    bool answered = false, forced = false;
    QTimer::singleShot(0, f.form.get(), [&] {
        QMessageBox box(QMessageBox::Information, "Mazora", "Mouse is Dead", QMessageBox::Ok, f.form.get());
        QTimer::singleShot(50, &box, [&] {
            if (escape)
                QTest::keyClick(&box, Qt::Key_Escape);
            else
                box.close();
        });
        QTimer::singleShot(3000, &box, [&] {
            forced = true;
            box.done(-1);
        });
        box.exec();
        answered = !forced;
    });
    f.Click(f.Form().optionsPanel()->qLearnButton());
    QVERIFY(answered);
    QCOMPARE(f.Form().LastTrainingEpisodeSteps().size(), std::size_t(2000));
}

// The run goes on in slices after the click has returned, with the window's
// event loop running between them; meanwhile live training's panel, the
// comparison and the learning curve windows take no input either. Cancel
// ends the run at the next slice, and everything comes back.
void TestTables::theClickReturnsWhileTheRunGoesOnAndEveryTrainerWaits()
{
    TablesFixture f;
    f.LoadRingTrap();
    QWidget* livePanel = f.Form().live().panel();
    QWidget* compare = f.Form().compareWindow();
    QWidget* curve = f.Form().learningCurve();
    QVERIFY(livePanel->isEnabled() && compare->isEnabled() && curve->isEnabled());
    QVERIFY(f.Form().acceptDrops());
    QPushButton* qLearn = f.Form().optionsPanel()->qLearnButton();
    QTest::mouseClick(qLearn, Qt::LeftButton, Qt::NoModifier, qLearn->rect().center());
    QVERIFY(f.Form().TrainingRunning());
    QVERIFY(!qLearn->isEnabled());
    QVERIFY(!livePanel->isEnabled());
    QVERIFY(!compare->isEnabled());
    QVERIFY(!curve->isEnabled());
    QVERIFY(!f.Form().acceptDrops()); // a file dropped on the window is not opened
    int roundsDuringTheRun = 0;
    QTimer probe;
    QObject::connect(&probe, &QTimer::timeout, [&] { roundsDuringTheRun += f.Form().TrainingRunning() ? 1 : 0; });
    probe.start(0);
    QTRY_VERIFY(roundsDuringTheRun >= 3);
    QVERIFY(f.Progress());
    f.Progress()->cancel();
    QTRY_VERIFY(!f.Form().TrainingRunning());
    probe.stop();
    QCOMPARE(f.ui.status, std::string("Training cancelled after 0 of 2000 episodes"));
    QVERIFY(!f.Progress());
    QVERIFY(qLearn->isEnabled());
    QVERIFY(livePanel->isEnabled());
    QVERIFY(compare->isEnabled());
    QVERIFY(curve->isEnabled());
    QVERIFY(f.Form().acceptDrops());
}

// A run over many slices is one step of the history from its click to its
// end: Undo puts back the table before the click, Redo the table at the end.
void TestTables::undoAndRedoTakeTheWholeRun()
{
    TablesFixture f;
    f.Load(BorderedBoard(35, 27, 2, 2, 34, 26));
    FillTable(f.W().Tables.CatTable, 0.2);
    const auto before = std::make_unique<TQTable>(f.W().Tables.CatTable);
    int slicesSeen = 0;
    QTimer probe;
    QObject::connect(&probe, &QTimer::timeout, [&] { slicesSeen += f.Form().TrainingRunning() ? 1 : 0; });
    probe.start(0);
    f.Click(f.Form().optionsPanel()->qLearnButton());
    probe.stop();
    QVERIFY(slicesSeen > 0); // the run did not end in its first slice
    QCOMPARE(f.Form().LastTrainingEpisodeSteps().size(), std::size_t(2000));
    const auto after = std::make_unique<TQTable>(f.W().Tables.CatTable);
    QVERIFY(!SameBytes(*after, *before));
    QAction* undo = f.Form().menu().undoAction();
    QCOMPARE(undo->text(), QString("Undo Q-Learn"));
    undo->trigger();
    QVERIFY(SameBytes(f.W().Tables.CatTable, *before));
    QVERIFY(!undo->isEnabled());
    f.Form().menu().redoAction()->trigger();
    QVERIFY(SameBytes(f.W().Tables.CatTable, *after));
}

void TestTables::theTrainedCatHuntsRoundWallsDrawnAfterNew_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("walls");
    QTest::addColumn<int>("runs");
    QTest::addColumn<quint64>("seed");
    QTest::newRow("35x27 walls, seed 1") << 35 << 27 << true << 1 << quint64(1);
    QTest::newRow("35x27 walls, seed 2") << 35 << 27 << true << 1 << quint64(2);
    QTest::newRow("35x27 open, seed 3") << 35 << 27 << false << 1 << quint64(3);
    QTest::newRow("70x50 open, three runs, seed 4") << 70 << 50 << false << 3 << quint64(4);
}

// The whole point: New, walls clicked across the way, the robots placed,
// "Q-Learn", then the chase with "Smart cat", "Greed cat" and "Smart mouse":
// the cat goes round the walls drawn after New (the run takes them into the
// working copy) and reaches the mouse within 1.5 times the shortest path.
void TestTables::theTrainedCatHuntsRoundWallsDrawnAfterNew()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(bool, walls);
    QFETCH(int, runs);
    QFETCH(quint64, seed);
    HuntWindow h(seed);
    MainWindow& form = *h.form;
    h.ui.inputAnswers = {std::to_string(width), std::to_string(height), "20"};
    form.menu().newAction()->trigger();
    QCOMPARE(h.world->Maze.XSize, width);

    form.menu().wallAction()->trigger();
    if (walls) {
        for (int y = 2; y <= 21; ++y)
            h.ClickCell(12, y);
        for (int y = 7; y <= 26; ++y)
            h.ClickCell(24, y);
    }
    const int catX = width > 35 ? 5 : 2, catY = width > 35 ? 5 : 2;
    const int mouseX = width > 35 ? 65 : 34, mouseY = width > 35 ? 46 : 26;
    form.menu().mouseAction()->trigger();
    h.ClickCell(mouseX, mouseY);
    form.menu().catAction()->trigger();
    h.ClickCell(catX, catY);
    form.menu().endAction()->trigger();
    QCOMPARE(CodeAt(*h.world, 12, 10), walls ? cellWall : cellEmpty);
    QCOMPARE(CodeAt(*h.world, catX, catY), cellCat);
    const std::optional<int> shortest = ShortestPathLength(h.world->Maze, catX, catY, mouseX, mouseY);
    QVERIFY(shortest);

    form.menu().optionsAction()->trigger();
    for (int run = 0; run < runs; ++run)
        ClickAndFinishQLearn(form, [&] {
            QTest::mouseClick(form.optionsPanel()->qLearnButton(), Qt::LeftButton, Qt::NoModifier,
                              form.optionsPanel()->qLearnButton()->rect().center());
        });
    QVERIFY(h.ui.messages.empty());
    QVERIFY(h.ui.errors.empty());
    QTest::mouseClick(form.optionsPanel()->smartCatBox(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 8));
    QTest::mouseClick(form.optionsPanel()->greedCatBox(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 8));
    QVERIFY(form.optionsPanel()->smartMouseBox()->isChecked() && form.optionsPanel()->smartCatBox()->isChecked() &&
            form.optionsPanel()->greedCatBox()->isChecked());

    form.menu().startAction()->trigger();
    int ticks = 0;
    while (h.world->Chase.CatMoveResult != moveCaught && ticks < 10 * *shortest) {
        form.chase().Tick();
        ++ticks;
    }
    QVERIFY2(h.world->Chase.CatMoveResult == moveCaught, "the greedy cat never reaches the mouse");
    QVERIFY2(2 * ticks <= 3 * *shortest,
             qPrintable(QString("%1 ticks for a shortest path of %2").arg(ticks).arg(*shortest)));
    QCOMPARE(h.world->Robots.CatX, mouseX);
    QCOMPARE(h.world->Robots.CatY, mouseY);
}

QTEST_MAIN(TestTables)
#include "tst_tables.moc"
