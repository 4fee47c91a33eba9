// SPDX-License-Identifier: GPL-3.0-or-later
// The chase in the window: Start, real timer ticks, Stop, and what the board
// shows meanwhile.
#include <QAction>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QImage>
#include <QLineEdit>
#include <QPaintEvent>
#include <QTest>
#include <QTimer>

#include "FormFixture.h"
#include "RecordingCanvas.h"
#include "RobotCells.h"
#include "app/BoardWidget.h"
#include "commands/BoardCommands.h"
#include "commands/ChaseTimer.h"
#include "model/MazeRecord.h"
#include "model/StateNumbering.h"

namespace {

// A walled-in mouse and a cat with room to walk: no capture can end a run.
const std::vector<std::string> kRoom = {"#########", "#M#.....#", "###.....#", "#...C...#", "#.......#", "#########"};

// Collects the regions the board widget is asked to paint.
class PaintSpy final : public QObject {
public:
    explicit PaintSpy(QWidget* widget) { widget->installEventFilter(this); }
    QRegion painted;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(event)->region();
        return QObject::eventFilter(watched, event);
    }
};

// The first pixel where the board image differs from a full redraw of the
// world as it stands; an empty string when there is none.
QString FirstDifferenceFromARedraw(FormFixture& f)
{
    const World& w = f.W();
    const int width = w.BoardWidth + 1, height = w.BoardHeight + 1;
    const QColor bg = f.Background();
    TestImage expected(width, height, ToTColor(bg));
    DrawBoard(w, expected.canvas());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (f.PixelColor(x, y) != expected.At(x, y))
                return QString("pixel (%1, %2)").arg(x).arg(y);
    return QString();
}

void WaitForTheFirstPaint(FormFixture& f)
{
    QVERIFY(QTest::qWaitForWindowExposed(&f.Form()));
    QTest::qWait(20);
}

} // namespace

class TestChase : public QObject {
    Q_OBJECT

private slots:
    void ticksMoveTheCatAndTheBoardShowsItWhereTheWorldHasIt();
    void aTickRepaintsOnlyTheCellsItChanged();
    void theCaptureStopsAndTheMessageOpensOverTheRedrawnBoard();
    void aTickNeverRunsInsideAnotherTick();
    void ticksGoOnWhileAnotherCommandWaitsInADialog();
    void aSpeedOutsideTheRangeStartsNothing_data();
    void aSpeedOutsideTheRangeStartsNothing();
    void aTimerIntervalWithoutTicksLeavesTheTimerIdle_data();
    void aTimerIntervalWithoutTicksLeavesTheTimerIdle();
    void startSaysWhatIsMissing_data();
    void startSaysWhatIsMissing();
    void theMouseWalkingIntoTheCatIsCaught();
    void aClearedRobotStaysAwayUntilPlacedAgain();
    void aBadSpeedShowsTheErrorAndLeavesTheTimer_data();
    void aBadSpeedShowsTheErrorAndLeavesTheTimer();
    void theBoxesChooseHowTheRobotsStep_data();
    void theBoxesChooseHowTheRobotsStep();
};

// Start at 1 ms per tick, real ticks, Stop: the pixels painted cell by cell
// are those of a full redraw of the world at every moment between ticks.
void TestChase::ticksMoveTheCatAndTheBoardShowsItWhereTheWorldHasIt()
{
    FormFixture f;
    f.Load(kRoom);
    f.Form().optionsPanel()->speedEdit()->setText("10000");
    const int catX = f.W().Robots.CatX, catY = f.W().Robots.CatY;

    f.Trigger("Start");
    QVERIFY(f.Form().tickTimer()->isActive());
    QCOMPARE(f.Form().chaseTimer().Interval(), 1u);

    QTRY_VERIFY_WITH_TIMEOUT(f.random.randomizeCount >= 5 && (f.W().Robots.CatX != catX || f.W().Robots.CatY != catY),
                             20000);
    QCOMPARE(FirstDifferenceFromARedraw(f), QString());
    QCOMPARE(f.Pixel((f.W().Robots.CatX - 1) * 20 + 10, (f.W().Robots.CatY - 1) * 20 + 10), QColor(0, 0, 255));
    QCOMPARE(f.Pixel(30, 30), QColor(0, 128, 0));
    QVERIFY(f.ui.status.rfind("Distance=", 0) == 0);

    f.Trigger("Stop");
    QVERIFY(!f.Form().chaseTimer().Enabled());
    QVERIFY(!f.Form().tickTimer()->isActive());
    const int ticks = f.random.randomizeCount;
    QTest::qWait(30);
    QCOMPARE(f.random.randomizeCount, ticks);
    QCOMPARE(FirstDifferenceFromARedraw(f), QString());
    QVERIFY(f.ui.messages.empty());
}

// The window repaints just the two cells of a move, never the whole board.
void TestChase::aTickRepaintsOnlyTheCellsItChanged()
{
    FormFixture f;
    f.Load(kRoom);
    f.Form().optionsPanel()->speedEdit()->setText("1"); // one tick in ten seconds: only the tick below runs
    f.Trigger("Start");
    WaitForTheFirstPaint(f);

    PaintSpy spy(f.Form().board());
    f.W().Chase.CatDir = actRight;
    f.W().Chase.CatMoveResult = moveDone;
    f.random.reals = {0.5};
    f.Form().chase().Tick();
    QTRY_VERIFY(!spy.painted.isEmpty());

    QCOMPARE(f.W().Robots.CatX, 6);
    // Cells (5, 4) and (6, 4): columns 81..119, rows 61..79.
    QVERIFY(QRegion(QRect(81, 61, 39, 19)).contains(spy.painted.boundingRect()));
    QCOMPARE(f.Pixel(110, 70), QColor(0, 0, 255));
    QCOMPARE(f.Pixel(90, 70), QColor(255, 255, 255));
}

// A capture at the start of a tick: the timer stops before "Mouse is Dead",
// and while the box is open the board on the screen is the redrawn one.
void TestChase::theCaptureStopsAndTheMessageOpensOverTheRedrawnBoard()
{
    FormFixture f;
    f.Load(kRoom);
    f.Form().optionsPanel()->speedEdit()->setText("1");
    f.Trigger("Start");
    WaitForTheFirstPaint(f);
    f.W().Robots.MouseX = f.W().Robots.CatX; // the cat stepped onto the mouse
    f.W().Robots.MouseY = f.W().Robots.CatY;
    f.random.reals = {0.5};

    PaintSpy spy(f.Form().board());
    bool timerOffDuringMessage = false;
    QRegion paintedDuringMessage;
    f.ui.duringModal = [&] {
        timerOffDuringMessage = !f.Form().tickTimer()->isActive();
        QTest::qWait(30);
        paintedDuringMessage = spy.painted;
    };
    f.Form().chase().Tick();

    QCOMPARE(f.ui.messages, std::vector<std::string>{"Mouse is Dead"});
    QVERIFY(timerOffDuringMessage);
    QVERIFY(paintedDuringMessage.contains(QRect(1, 1, f.W().BoardWidth - 1, f.W().BoardHeight - 1)));
    QVERIFY(!f.Form().chaseTimer().Enabled());
    QCOMPARE(f.ui.status, std::string("Distance=0"));
}

// A tick that comes while a tick waits in its message box is dropped.
void TestChase::aTickNeverRunsInsideAnotherTick()
{
    FormFixture f;
    f.Load(kRoom);
    f.W().Robots.MouseX = f.W().Robots.CatX;
    f.W().Robots.MouseY = f.W().Robots.CatY;
    int nested = 0;
    f.ui.duringModal = [&] {
        if (++nested == 1)
            f.Form().chase().Tick();
    };
    const int before = f.random.randomizeCount; // the first activation reseeded too
    f.Form().chase().Tick();

    QCOMPARE(nested, 1);
    QCOMPARE(f.random.randomizeCount, before + 1);
    QCOMPARE(f.ui.statusHistory, std::vector<std::string>{"Distance=0"});

    // The guard is released: the next tick runs.
    f.ui.duringModal = {};
    f.Form().chase().Tick();
    QCOMPARE(f.random.randomizeCount, before + 2);
}

// Ticks run while another command waits in a modal dialog.
void TestChase::ticksGoOnWhileAnotherCommandWaitsInADialog()
{
    FormFixture f;
    f.Load(kRoom);
    f.Form().optionsPanel()->speedEdit()->setText("10000");
    f.Trigger("Start");
    int ticksInDialog = 0;
    f.ui.duringModal = [&] {
        const int before = f.random.randomizeCount;
        QElapsedTimer clock;
        clock.start();
        while (f.random.randomizeCount < before + 3 && clock.elapsed() < 20000)
            QTest::qWait(5);
        ticksInDialog = f.random.randomizeCount - before;
    };
    f.Trigger("Help");

    QVERIFY(ticksInDialog >= 3);
    f.Trigger("Stop");
}

void TestChase::aSpeedOutsideTheRangeStartsNothing_data()
{
    QTest::addColumn<QString>("speed");
    QTest::newRow("20000 would round to 0") << "20000";
    QTest::newRow("above 20000") << "65000";
    QTest::newRow("just above") << "10001";
    QTest::newRow("negative") << "-5";
    QTest::newRow("minus one: more than 49 days") << "-1";
}

// A speed the field's label does not allow is reported in the error box;
// the chase is not started and nothing is drawn.
void TestChase::aSpeedOutsideTheRangeStartsNothing()
{
    QFETCH(QString, speed);
    FormFixture f;
    f.Load(kRoom);
    f.Form().optionsPanel()->speedEdit()->setText(speed);

    f.Trigger("Start");

    QCOMPARE(f.ui.errors, std::vector<std::string>{"Movement speed must be between 1 and 10000."});
    QVERIFY(!f.Form().chaseTimer().Enabled());
    QVERIFY(!f.Form().tickTimer()->isActive());
    QCOMPARE(f.Form().chaseTimer().Interval(), 100u);
    QVERIFY(!f.AnyPixel(QRect(0, 0, 180, 120), QColor(0, 0, 255)));
}

// The window's timer itself never fires with an interval of 0 or one beyond
// what Qt's timer takes, though enabled.
void TestChase::aTimerIntervalWithoutTicksLeavesTheTimerIdle_data()
{
    QTest::addColumn<uint>("interval");
    QTest::newRow("0") << 0u;
    QTest::newRow("more than 49 days") << 4294957296u;
}

void TestChase::aTimerIntervalWithoutTicksLeavesTheTimerIdle()
{
    QFETCH(uint, interval);
    FormFixture f;
    f.Load(kRoom);
    f.Form().chaseTimer().SetInterval(interval);
    f.Form().chaseTimer().SetEnabled(true);
    QVERIFY(f.Form().chaseTimer().Enabled());
    QVERIFY(!f.Form().tickTimer()->isActive());
    f.Form().chaseTimer().SetEnabled(false);
}

void TestChase::startSaysWhatIsMissing_data()
{
    QTest::addColumn<QStringList>("maze");
    QTest::addColumn<QString>("error");
    QTest::newRow("no maze") << QStringList() << "Select New in menu File.";
    QTest::newRow("no mouse") << QStringList{"#####", "#C..#", "#####"}
                              << "Place the mouse on the maze with Build/Robot1.";
    QTest::newRow("no cat") << QStringList{"#####", "#M..#", "#####"} << "Place the cat on the maze with Build/Robot2.";
}

// Start without a maze or without a robot starts nothing and says what to
// do; no tick comes to report "Mouse is Dead".
void TestChase::startSaysWhatIsMissing()
{
    QFETCH(QStringList, maze);
    QFETCH(QString, error);
    FormFixture f;
    std::vector<std::string> rows;
    for (const QString& row : maze)
        rows.push_back(row.toStdString());
    if (!rows.empty())
        f.Load(rows);
    f.Form().optionsPanel()->speedEdit()->setText("10000");
    const int seeded = f.random.randomizeCount;

    f.Trigger("Start");
    QTest::qWait(30);

    QCOMPARE(f.ui.errors, std::vector<std::string>{error.toStdString()});
    QVERIFY(!f.Form().chaseTimer().Enabled());
    QVERIFY(f.ui.messages.empty());
    QCOMPARE(f.random.randomizeCount, seeded); // no tick ran
}

// The mouse walking into the cat in a real tick: the red mark, Stop, "Mouse
// is Dead" over the redrawn board, and both robots stay where they were.
void TestChase::theMouseWalkingIntoTheCatIsCaught()
{
    FormFixture f;
    f.Load({"######", "#.MC.#", "######"});
    f.Form().optionsPanel()->smartMouseBox()->setChecked(false); // the mouse walks
    f.Form().optionsPanel()->speedEdit()->setText("10000");
    f.W().Chase.MouseDir = actRight;
    f.W().Chase.MouseMoveResult = moveDone;
    f.random.reals = {0.5, 0.5};
    bool catShownDuringMessage = false;
    f.ui.duringModal = [&] { catShownDuringMessage = f.Pixel(70, 30) == QColor(0, 0, 255); };

    f.Trigger("Start");
    QTRY_COMPARE_WITH_TIMEOUT(f.ui.messages.size(), std::size_t(1), 5000);

    QCOMPARE(f.ui.messages, std::vector<std::string>{"Mouse is Dead"});
    QVERIFY(catShownDuringMessage);
    QVERIFY(!f.Form().chaseTimer().Enabled());
    QCOMPARE(CodeAt(f.W(), 3, 2), std::uint8_t(cellMouse));
    QCOMPARE(CodeAt(f.W(), 4, 2), std::uint8_t(cellCat));
    QCOMPARE(f.Pixel(50, 30), QColor(0, 128, 0));
    QCOMPARE(f.Pixel(70, 30), QColor(0, 0, 255));
}

// During a chase the user clears the cat's cell with a click: the cat stops
// moving and the mouse beside it stays; placed again, the cat walks on.
void TestChase::aClearedRobotStaysAwayUntilPlacedAgain()
{
    FormFixture f;
    f.Load({"#######", "#.CM..#", "#.....#", "#######"});
    f.Form().optionsPanel()->speedEdit()->setText("10000");
    f.Trigger("Start");
    f.Trigger("Robot2");
    f.ClickBoard(50, 30); // the cat's cell, (3, 2): cleared
    QCOMPARE(CodeAt(f.W(), 3, 2), std::uint8_t(cellEmpty));
    const int ticks = f.random.randomizeCount;
    QTRY_VERIFY_WITH_TIMEOUT(f.random.randomizeCount >= ticks + 20, 20000);
    QCOMPARE(CodeAt(f.W(), 4, 2), std::uint8_t(cellMouse));
    for (int x = 1; x <= 6; ++x)
        for (int y = 1; y <= 3; ++y)
            QVERIFY(CodeAt(f.W(), x, y) != cellCat);
    QVERIFY(f.ui.messages.empty());

    f.ClickBoard(50, 50); // the cat placed again at (3, 3)
    const int cats = f.random.randomizeCount;
    QTRY_VERIFY_WITH_TIMEOUT(f.random.randomizeCount >= cats + 20 &&
                                 (CodeAt(f.W(), 3, 3) != cellCat || !f.Form().chaseTimer().Enabled()),
                             20000);
    f.Trigger("Stop");
    int catsOnBoard = 0;
    for (int x = 1; x <= 6; ++x)
        for (int y = 1; y <= 3; ++y)
            catsOnBoard += CodeAt(f.W(), x, y) == cellCat;
    QCOMPARE(catsOnBoard, 1);
    QCOMPARE(FirstDifferenceFromARedraw(f), QString());
}

void TestChase::aBadSpeedShowsTheErrorAndLeavesTheTimer_data()
{
    QTest::addColumn<QString>("speed");
    QTest::addColumn<QString>("error");
    QTest::newRow("letters") << "fast"
                             << "'fast' is not a valid integer value.";
    QTest::newRow("zero") << "0"
                          << "Floating point division by zero.";
}

// A speed that is no integer, or 0, is reported; the robots are located
// but the timer keeps what it had and nothing is drawn.
void TestChase::aBadSpeedShowsTheErrorAndLeavesTheTimer()
{
    QFETCH(QString, speed);
    QFETCH(QString, error);
    FormFixture f;
    f.Load(kRoom);
    f.W().Robots.CatX = f.W().Robots.CatY = 0;
    f.Form().optionsPanel()->speedEdit()->setText(speed);

    f.Trigger("Start");

    QCOMPARE(f.ui.errors, std::vector<std::string>{error.toStdString()});
    QVERIFY(!f.Form().tickTimer()->isActive());
    QCOMPARE(f.Form().chaseTimer().Interval(), 100u);
    QCOMPARE(f.W().Robots.CatX, 5);
    QCOMPARE(f.W().Robots.CatY, 4);
    QVERIFY(!f.AnyPixel(QRect(0, 0, 180, 120), QColor(0, 0, 255)));
}

void TestChase::theBoxesChooseHowTheRobotsStep_data()
{
    QTest::addColumn<bool>("smartMouse");
    QTest::addColumn<bool>("smartCat");
    QTest::addColumn<bool>("greedCat");
    QTest::addColumn<QList<double>>("reals"); // the tick's real draws, in order
    QTest::addColumn<QPoint>("mouse");        // the robots' cells after the tick
    QTest::addColumn<QPoint>("cat");
    // The mouse at (5, 5) heads left, the cat at (4, 3) right; the cat's row
    // weighs Down 0.3 and Up 0.7, so the greedy way is Up and a draw of 0.1
    // on the weights is Down.
    QTest::newRow("smart mouse holds, cat walks on")
        << true << false << false << QList<double>{0.5} << QPoint(5, 5) << QPoint(5, 3);
    QTest::newRow("both walk on") << false << false << false << QList<double>{0.5, 0.5} << QPoint(4, 5) << QPoint(5, 3);
    QTest::newRow("smart cat draws on its weights")
        << true << true << false << QList<double>{0.1} << QPoint(5, 5) << QPoint(4, 4);
    QTest::newRow("greed cat takes the heaviest")
        << true << true << true << QList<double>{} << QPoint(5, 5) << QPoint(4, 2);
    QTest::newRow("walking mouse, greed cat")
        << false << true << true << QList<double>{0.5} << QPoint(4, 5) << QPoint(4, 2);
    QTest::newRow("walking mouse, smart cat")
        << false << true << false << QList<double>{0.5, 0.1} << QPoint(4, 5) << QPoint(4, 4);
}

// The options panel's boxes, clicked as the user does, choose each robot's
// step of the tick: "Smart mouse" holds the mouse, "Smart cat" follows the
// cat's table, "Greed cat" takes its heaviest action.
void TestChase::theBoxesChooseHowTheRobotsStep()
{
    QFETCH(bool, smartMouse);
    QFETCH(bool, smartCat);
    QFETCH(bool, greedCat);
    QFETCH(QList<double>, reals);
    QFETCH(QPoint, mouse);
    QFETCH(QPoint, cat);
    FormFixture f;
    f.Load({"#######", "#.....#", "#..C..#", "#.....#", "#...M.#", "#.....#", "#######"});
    f.Form().optionsPanel()->speedEdit()->setText("1"); // no timer tick during the test
    f.Trigger("Start");
    f.Trigger("Options");
    OptionsPanel* panel = f.Form().optionsPanel();
    if (!smartMouse)
        f.Click(panel->smartMouseBox());
    if (smartCat)
        f.Click(panel->smartCatBox());
    if (greedCat)
        f.Click(panel->greedCatBox());
    QCOMPARE(panel->smartMouseBox()->isChecked(), smartMouse);
    QCOMPARE(panel->smartCatBox()->isChecked(), smartCat);
    QCOMPARE(panel->greedCatBox()->isChecked(), greedCat);

    World& w = f.W();
    QCOMPARE(QPoint(w.Robots.MouseX, w.Robots.MouseY), QPoint(5, 5));
    QCOMPARE(QPoint(w.Robots.CatX, w.Robots.CatY), QPoint(4, 3));
    w.Chase.MouseDir = actLeft;
    w.Chase.MouseMoveResult = moveDone;
    w.Chase.CatDir = actRight;
    w.Chase.CatMoveResult = moveDone;
    double* row = w.Tables.CatTable[StateOf(w.Maze, 4, 3)];
    row[actDown] = 0.3;
    row[actLeft] = 0.0;
    row[actUp] = 0.7;
    row[actRight] = 0.0;
    row[actStop] = 0.0;
    f.random.strict = true;
    f.random.reals.assign(reals.begin(), reals.end());
    f.Form().chase().Tick();

    QVERIFY(f.random.reals.empty());
    QCOMPARE(QPoint(w.Robots.MouseX, w.Robots.MouseY), mouse);
    QCOMPARE(QPoint(w.Robots.CatX, w.Robots.CatY), cat);
}

QTEST_MAIN(TestChase)
#include "tst_chase.moc"
