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
#include "app/BoardWidget.h"
#include "model/MazeRecord.h"
#include "commands/ChaseTimer.h"
#include "commands/BoardCommands.h"

namespace {

// A walled-in mouse and a cat with room to walk: no capture can end a run.
const std::vector<std::string> kRoom = {"#########",
                                        "#M#.....#",
                                        "###.....#",
                                        "#...C...#",
                                        "#.......#",
                                        "#########"};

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
    TestImage expected(width, height, TColor{std::uint8_t(bg.red()), std::uint8_t(bg.green()), std::uint8_t(bg.blue())});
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
    void aSpeedWithoutTicksLeavesTheChaseOnButIdle_data();
    void aSpeedWithoutTicksLeavesTheChaseOnButIdle();
    void aBadSpeedShowsTheErrorAndLeavesTheTimer_data();
    void aBadSpeedShowsTheErrorAndLeavesTheTimer();
};

// Start at 1 ms per tick, real ticks, Stop: the pixels painted cell by cell
// are those of a full redraw of the world at every moment between ticks.
void TestChase::ticksMoveTheCatAndTheBoardShowsItWhereTheWorldHasIt()
{
    FormFixture f;
    f.Load(kRoom);
    f.Form().Edit1->setText("10000");
    const int catX = f.W().CatX, catY = f.W().CatY;

    f.Trigger("Start");
    QVERIFY(f.Form().Timer1->isActive());
    QCOMPARE(f.Form().chaseTimer().Interval(), 1u);

    QTRY_VERIFY_WITH_TIMEOUT(f.random.randomizeCount >= 5 && (f.W().CatX != catX || f.W().CatY != catY), 20000);
    QCOMPARE(FirstDifferenceFromARedraw(f), QString());
    QCOMPARE(f.Pixel((f.W().CatX - 1) * 20 + 10, (f.W().CatY - 1) * 20 + 10), QColor(0, 0, 255));
    QCOMPARE(f.Pixel(30, 30), QColor(0, 128, 0));
    QVERIFY(f.ui.status.rfind("Distance=", 0) == 0);

    f.Trigger("Stop");
    QVERIFY(!f.Form().chaseTimer().Enabled());
    QVERIFY(!f.Form().Timer1->isActive());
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
    f.Form().Edit1->setText("1"); // one tick in ten seconds: only the tick below runs
    f.Trigger("Start");
    WaitForTheFirstPaint(f);

    PaintSpy spy(f.Form().board());
    f.W().CatDir = actRight;
    f.W().CatMoveResult = moveDone;
    f.random.reals = {0.5};
    f.Form().Timer1Timer();
    QTRY_VERIFY(!spy.painted.isEmpty());

    QCOMPARE(f.W().CatX, 6);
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
    f.Form().Edit1->setText("1");
    f.Trigger("Start");
    WaitForTheFirstPaint(f);
    f.W().MouseX = f.W().CatX; // the cat stepped onto the mouse
    f.W().MouseY = f.W().CatY;
    f.random.reals = {0.5};

    PaintSpy spy(f.Form().board());
    bool timerOffDuringMessage = false;
    QRegion paintedDuringMessage;
    f.ui.duringModal = [&] {
        timerOffDuringMessage = !f.Form().Timer1->isActive();
        QTest::qWait(30);
        paintedDuringMessage = spy.painted;
    };
    f.Form().Timer1Timer();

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
    f.W().MouseX = f.W().CatX;
    f.W().MouseY = f.W().CatY;
    int nested = 0;
    f.ui.duringModal = [&] {
        if (++nested == 1)
            f.Form().Timer1Timer();
    };
    const int before = f.random.randomizeCount; // the first activation reseeded too
    f.Form().Timer1Timer();

    QCOMPARE(nested, 1);
    QCOMPARE(f.random.randomizeCount, before + 1);
    QCOMPARE(f.ui.statusHistory, std::vector<std::string>{"Distance=0"});

    // The guard is released: the next tick runs.
    f.ui.duringModal = {};
    f.Form().Timer1Timer();
    QCOMPARE(f.random.randomizeCount, before + 2);
}

// Ticks run while another command waits in a modal dialog.
void TestChase::ticksGoOnWhileAnotherCommandWaitsInADialog()
{
    FormFixture f;
    f.Load(kRoom);
    f.Form().Edit1->setText("10000");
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

void TestChase::aSpeedWithoutTicksLeavesTheChaseOnButIdle_data()
{
    QTest::addColumn<QString>("speed");
    QTest::addColumn<uint>("interval");
    QTest::newRow("20000 rounds to 0") << "20000" << 0u;
    QTest::newRow("above 20000") << "65000" << 0u;
    QTest::newRow("negative: more than 49 days") << "-1" << 4294957296u;
}

// An interval of 0, or one beyond what Qt's timer takes: Start turns the
// chase on and redraws, but no tick ever comes.
void TestChase::aSpeedWithoutTicksLeavesTheChaseOnButIdle()
{
    QFETCH(QString, speed);
    QFETCH(uint, interval);
    FormFixture f;
    f.Load(kRoom);
    f.Form().Edit1->setText(speed);

    f.Trigger("Start");

    QVERIFY(f.ui.errors.empty());
    QVERIFY(f.Form().chaseTimer().Enabled());
    QCOMPARE(f.Form().chaseTimer().Interval(), std::uint32_t(interval));
    QVERIFY(!f.Form().Timer1->isActive());
    QCOMPARE(FirstDifferenceFromARedraw(f), QString());
}

void TestChase::aBadSpeedShowsTheErrorAndLeavesTheTimer_data()
{
    QTest::addColumn<QString>("speed");
    QTest::addColumn<QString>("error");
    QTest::newRow("letters") << "fast" << "'fast' is not a valid integer value.";
    QTest::newRow("zero") << "0" << "Floating point division by zero.";
}

// A speed that is no integer, or 0, is reported; the robots are located
// but the timer keeps what it had and nothing is drawn.
void TestChase::aBadSpeedShowsTheErrorAndLeavesTheTimer()
{
    QFETCH(QString, speed);
    QFETCH(QString, error);
    FormFixture f;
    f.Load(kRoom);
    f.W().CatX = f.W().CatY = 0;
    f.Form().Edit1->setText(speed);

    f.Trigger("Start");

    QCOMPARE(f.ui.errors, std::vector<std::string>{error.toStdString()});
    QVERIFY(!f.Form().Timer1->isActive());
    QCOMPARE(f.Form().chaseTimer().Interval(), 100u);
    QCOMPARE(f.W().CatX, 5);
    QCOMPARE(f.W().CatY, 4);
    QVERIFY(!f.AnyPixel(QRect(0, 0, 180, 120), QColor(0, 0, 255)));
}

QTEST_MAIN(TestChase)
#include "tst_chase.moc"
