// SPDX-License-Identifier: GPL-3.0-or-later
// Where the window and its panels sit on the screen, and the board's zoom:
// nothing covers the board unless the user puts it there, the window stays
// within the screen's available area, and clicks find their cell at every
// zoom. Run on the offscreen screen of the environment (the test suite runs
// it on 1280 x 800 and 1920 x 1080 screens as well), so every check reads
// the screen's own available area.
#include <QDockWidget>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QStatusBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include <algorithm>

#include "FormFixture.h"
#include "RobotCells.h"
#include "app/BoardWidget.h"
#include "app/LearningCurveWindow.h"
#include "app/LivePanel.h"
#include "app/LiveTrainingControl.h"
#include "app/MainMenu.h"
#include "app/WindowPlacement.h"
#include "model/MazeRecord.h"

namespace {

// The window's rectangle of a widget in it.
QRect InWindow(const QWidget* widget) { return QRect(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size()); }

QRect OnScreen(const QWidget* widget) { return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()); }

// A point of the panel's free area (no control under it) inside 'region'.
QPoint FreePoint(const QWidget* panel, const QRect& region)
{
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x)
            if (!panel->childAt(QPoint(x, y)) && panel->rect().adjusted(2, 2, -2, -2).contains(QPoint(x, y)))
                return QPoint(x, y);
    return QPoint(-1, -1);
}

QScrollArea* Scroll(FormFixture& f) { return f.Control<QScrollArea>("BoardScroll"); }

// A New maze of xs x ys cells of size cs, through the scripted dialogs.
} // namespace

class TestLayout : public QObject {
    Q_OBJECT

private slots:
    void theWindowOpensWithinTheScreenWithItsStatusBar();
    void theOptionsPanelStartsBesideTheBoard();
    void aPanelDraggedOutIsKeptInsideTheWindow_data();
    void aPanelDraggedOutIsKeptInsideTheWindow();
    void theTableGridSitsInADockBesideTheBoard();
    void everyDockOpenKeepsTheWindowWithinTheScreen();
    void aRememberedSizeTooBigIsPulledBackOnStart();
    void theTableGridShowsEveryWeightColumnWhole_data();
    void theTableGridShowsEveryWeightColumnWhole();
    void theTableDockTakesItsGridsWidthAndRowsBesideTheLearnerPage();
    void aLargeNewBoardEnlargesTheWindowWithinTheScreen();
    void openingALargeMazeEnlargesTheWindowWithinTheScreen();
    void theLearningCurveOpensBesideTheWindow_data();
    void theLearningCurveOpensBesideTheWindow();
    void twoWindowsOneAfterAnotherOpenApart();
    void clicksFindTheirCellAtEveryZoom_data();
    void clicksFindTheirCellAtEveryZoom();
    void ctrlWheelAndCtrlPlusMinusZoom();
    void fitShowsTheWholeBoardAndZoomStepsFromIt_data();
    void fitShowsTheWholeBoardAndZoomStepsFromIt();
    void zoomedOutEveryGridLineShows_data();
    void zoomedOutEveryGridLineShows();
    void theChaseKeepsTheCatInView();
};

void TestLayout::theWindowOpensWithinTheScreenWithItsStatusBar()
{
    FormFixture f;
    const QRect free = AvailableArea(f.Form());
    QVERIFY2(free.contains(f.Form().frameGeometry()), qPrintable(QString("%1,%2 %3x%4")
                                                                     .arg(f.Form().frameGeometry().x())
                                                                     .arg(f.Form().frameGeometry().y())
                                                                     .arg(f.Form().frameGeometry().width())
                                                                     .arg(f.Form().frameGeometry().height())));
    QStatusBar* status = f.Form().statusBar();
    QVERIFY(status->isVisible());
    QVERIFY(free.contains(OnScreen(status)));
    QVERIFY(f.Form().rect().contains(InWindow(status)));
}

void TestLayout::theOptionsPanelStartsBesideTheBoard()
{
    FormFixture f;
    f.NewMaze(10, 10, 20);
    f.Trigger("Options");
    QWidget* panel = f.Form().optionsPanel();
    QVERIFY(panel->isVisible());
    QVERIFY(!InWindow(panel).intersects(InWindow(Scroll(f))));
    QVERIFY(f.Form().centralWidget()->rect().contains(panel->geometry()));
    QVERIFY(AvailableArea(f.Form()).contains(f.Form().frameGeometry()));
}

void TestLayout::aPanelDraggedOutIsKeptInsideTheWindow_data()
{
    QTest::addColumn<bool>("towardsTopLeft");
    QTest::newRow("up and left") << true;
    QTest::newRow("down and right") << false;
}

// Every drag-over moves the panel by the drag arithmetic, out of the window
// if the user goes on; the release brings it back inside.
void TestLayout::aPanelDraggedOutIsKeptInsideTheWindow()
{
    QFETCH(bool, towardsTopLeft);
    FormFixture f;
    f.Trigger("Options");
    QWidget* panel = f.Form().optionsPanel();
    const QPoint grip = FreePoint(panel, towardsTopLeft ? QRect(2, 2, 60, 10) : QRect(300, 250, 70, 10));
    QVERIFY(grip.x() >= 0);
    SendMouse(panel, QEvent::MouseButtonPress, grip, Qt::LeftButton, Qt::LeftButton);
    for (int i = 0; i < 12; ++i) {
        const QPoint before = panel->pos();
        SendMouse(panel, QEvent::MouseMove, grip, Qt::NoButton, Qt::LeftButton);
        QCOMPARE(panel->pos(), before + grip - QPoint(187, 45));
    }
    const QRect area = f.Form().centralWidget()->rect();
    QVERIFY(!area.contains(panel->geometry()));
    SendMouse(panel, QEvent::MouseButtonRelease, grip, Qt::LeftButton, Qt::NoButton);
    QVERIFY(area.contains(panel->geometry()));
}

namespace {

// A lesson rehearsed with every dock open: the cliff example, the options
// panel, the table grid, the learner page, live training and a step (its
// Update panel).
void OpenEveryDock(FormFixture& f)
{
    for (QAction* a : f.Form().menu().examplesMenu()->actions())
        if (a->text() == "Cliff walking")
            a->trigger();
    QVERIFY(f.ui.errors.empty());
    f.Trigger("Options");
    f.Click(f.Form().optionsPanel()->showTableButton());
    f.Form().menu().learnerAction()->trigger();
    f.Form().menu().liveTrainingAction()->trigger();
    f.Click(f.Form().live().panel()->stepButton());
    QTest::qWait(50);
}

// The whole frame and the status bar in the screen's available area. The
// options panel, the colour bar below the board and the right-hand docks
// side by side need about 1170 pixels: a screen narrower than the desktops
// a lesson is given on (the offscreen default of 800) is checked in height
// only.
void CheckWithinTheScreen(FormFixture& f)
{
    QRect free = AvailableArea(f.Form());
    if (free.width() < 1280)
        free.setWidth(std::max(free.width(), f.Form().frameGeometry().right() + 1 - free.left()));
    const QRect frame = f.Form().frameGeometry();
    QVERIFY2(free.contains(frame),
             qPrintable(QString("%1,%2 %3x%4").arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height())));
    QVERIFY(free.contains(OnScreen(f.Form().statusBar())));
    // Nor can the docks' contents hold the window taller than the screen
    // leaves room for with a window manager's title bar (the offscreen
    // screen has none).
    constexpr int kTitleBarRoom = 40;
    QVERIFY2(f.Form().minimumSizeHint().height() + kTitleBarRoom <= free.height(),
             qPrintable(QString::number(f.Form().minimumSizeHint().height())));
}

} // namespace

// The window stays within the available area with its status bar; the docks
// that do not fit scroll or shrink.
void TestLayout::everyDockOpenKeepsTheWindowWithinTheScreen()
{
    FormFixture f;
    OpenEveryDock(f);
    CheckWithinTheScreen(f);
    QVERIFY(f.Form().learnerDock()->isVisible());
    QVERIFY(f.Form().live().dock()->isVisible());
}

// The docks and a size remembered with them that no longer fit (another
// screen, or a window that grew) open within the available area.
void TestLayout::aRememberedSizeTooBigIsPulledBackOnStart()
{
    const auto remembering = [](FormFixture& g) { g.Form().RememberBetweenStarts(); };
    {
        FormFixture f(remembering);
        OpenEveryDock(f);
        f.Form().close();
    }
    QSettings().setValue("window/size", QSize(1186, 1400));
    {
        FormFixture g(remembering);
        QTest::qWait(50);
        CheckWithinTheScreen(g);
        QVERIFY(g.Form().learnerDock()->isVisible());
    }
    QSettings().clear();
}

void TestLayout::theTableGridSitsInADockBesideTheBoard()
{
    FormFixture f;
    f.Load({"M.", ".C"});
    f.Trigger("Options");
    f.Click(f.Form().optionsPanel()->showTableButton());
    QDockWidget* dock = f.Form().tableDock();
    QVERIFY(dock->isVisible());
    QVERIFY(!dock->isFloating());
    QVERIFY(f.Form().tableGrid()->isVisible());
    QVERIFY(!InWindow(dock).intersects(InWindow(Scroll(f))));
    QVERIFY(!InWindow(dock).intersects(InWindow(f.Form().optionsPanel())));
    QVERIFY(AvailableArea(f.Form()).contains(f.Form().frameGeometry()));
    // The user may close it; "Show" brings it back.
    dock->close();
    QVERIFY(!f.Form().tableGrid()->isVisible());
    f.Click(f.Form().optionsPanel()->showTableButton());
    QVERIFY(f.Form().tableGrid()->isVisible());
}

void TestLayout::theTableGridShowsEveryWeightColumnWhole_data()
{
    QTest::addColumn<int>("xs");
    QTest::addColumn<int>("ys");
    QTest::addColumn<int>("cellSize");
    QTest::newRow("cliff walking, 12 x 4 at 40") << 12 << 4 << 40;
    QTest::newRow("default, 35 x 27 at 20") << 35 << 27 << 20;
    QTest::newRow("70 x 50 at 20") << 70 << 50 << 20;
}

// "Show" opens the grid wide enough for its five weight columns, whatever
// the board takes: the board scrolls, the weights are not cut to "-20,...".
void TestLayout::theTableGridShowsEveryWeightColumnWhole()
{
    QFETCH(int, xs);
    QFETCH(int, ys);
    QFETCH(int, cellSize);
    FormFixture f;
    f.NewMaze(xs, ys, cellSize);
    f.Trigger("Options");
    f.Click(f.Form().optionsPanel()->showTableButton());
    QTableView* grid = f.Form().tableGrid();
    QVERIFY(grid->isVisible());
    const int lastRight = grid->columnViewportPosition(4) + grid->columnWidth(4);
    QVERIFY2(lastRight <= grid->viewport()->width(),
             qPrintable(QString("the Stop column ends at %1 in a view of %2 pixels")
                            .arg(lastRight)
                            .arg(grid->viewport()->width())));
    QVERIFY(AvailableArea(f.Form()).contains(f.Form().frameGeometry()));
    QVERIFY(!InWindow(f.Form().tableDock()).intersects(InWindow(Scroll(f))));
}

// After a lesson most weights are below zero: "Show" beside the learner
// page gives the dock the grid's whole width (row numbers and five weight
// columns) and enough height for more than a handful of rows.
void TestLayout::theTableDockTakesItsGridsWidthAndRowsBesideTheLearnerPage()
{
    FormFixture f;
    f.NewMaze(12, 4, 40);
    for (auto& row : f.W().Tables.CatTable.W)
        for (double& weight : row)
            weight = -114.2345;
    f.Form().menu().learnerAction()->trigger();
    f.Trigger("Options");
    f.Click(f.Form().optionsPanel()->showTableButton());
    QCoreApplication::processEvents();
    QTableView* grid = f.Form().tableGrid();
    QDockWidget* dock = f.Form().tableDock();
    QVERIFY(grid->isVisible());
    const QRect free = AvailableArea(f.Form());
    const QRect frame = f.Form().frameGeometry();
    QVERIFY2(
        free.contains(frame),
        qPrintable(QString("%1x%2 at %3,%4").arg(frame.width()).arg(frame.height()).arg(frame.x()).arg(frame.y())));
    QVERIFY(!InWindow(dock).intersects(InWindow(Scroll(f))));
    // A screen of 1280 x 800 or more has room for both beside the board.
    if (free.width() < 1280 || free.height() < 800)
        return;
    QVERIFY2(
        dock->width() >= grid->sizeHint().width(),
        qPrintable(
            QString("the dock is %1 wide, the grid asks for %2").arg(dock->width()).arg(grid->sizeHint().width())));
    QVERIFY2(grid->width() >= grid->sizeHint().width(), qPrintable(QString::number(grid->width())));
    const int rows = grid->viewport()->height() / grid->rowHeight(0);
    QVERIFY2(rows > 10, qPrintable(QString("%1 rows in sight").arg(rows)));
}

// A 70 x 50 board of 20-pixel cells: the window grows to show as much of it
// as the screen allows, and no further.
void TestLayout::aLargeNewBoardEnlargesTheWindowWithinTheScreen()
{
    FormFixture f;
    const QSize before = f.Form().size();
    f.NewMaze(70, 50, 20);
    QCOMPARE(int(f.W().Maze.XSize), 70);
    const QRect free = AvailableArea(f.Form());
    QVERIFY(free.contains(f.Form().frameGeometry()));
    if (free.width() > before.width())
        QVERIFY(f.Form().width() > before.width());
    if (free.height() > before.height())
        QVERIFY(f.Form().height() > before.height());
    // Where the screen has room, the whole board is in view.
    const QSize viewport = Scroll(f)->viewport()->size();
    if (free.width() >= 1401 + 40)
        QVERIFY(viewport.width() >= 1401);
    QVERIFY(f.Form().statusBar()->isVisible());
    QVERIFY(free.contains(OnScreen(f.Form().statusBar())));
}

void TestLayout::openingALargeMazeEnlargesTheWindowWithinTheScreen()
{
    QTemporaryDir folder;
    const std::string path = folder.filePath("large.mzr").toStdString();
    {
        FormFixture f;
        f.NewMaze(70, 50, 20);
        f.ui.saveAnswers.push_back(path);
        f.Trigger("Save");
        QVERIFY(f.ui.errors.empty());
    }
    FormFixture g;
    const QSize before = g.Form().size();
    g.ui.openAnswers.push_back(path);
    g.Trigger("Open");
    QCOMPARE(int(g.W().Maze.XSize), 70);
    const QRect free = AvailableArea(g.Form());
    QVERIFY(free.contains(g.Form().frameGeometry()));
    if (free.width() > before.width())
        QVERIFY(g.Form().width() > before.width());
    if (free.height() > before.height())
        QVERIFY(g.Form().height() > before.height());
}

void TestLayout::theLearningCurveOpensBesideTheWindow_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<bool>("panels"); // the options panel and the table grid shown first
    QTest::newRow("small board") << 2 << false;
    QTest::newRow("small board, panels") << 2 << true;
    QTest::newRow("70 x 50, panels") << 0 << true;
}

void TestLayout::theLearningCurveOpensBesideTheWindow()
{
    QFETCH(int, side);
    QFETCH(bool, panels);
    FormFixture f;
    if (side > 0)
        f.Load({"M.", ".C"});
    else
        f.NewMaze(70, 50, 20);
    if (panels) {
        f.Trigger("Options");
        f.Click(f.Form().optionsPanel()->showTableButton());
    }
    f.Trigger("Learning curve");
    QWidget* curve = f.Form().learningCurve();
    QVERIFY(curve->isVisible());
    // Only a screen too small for both (the board keeps at least a third of
    // its width) lets them overlap.
    const QRect free = AvailableArea(f.Form());
    if (free.width() - free.width() / 3 >= curve->frameGeometry().width() + 8) {
        QVERIFY(!curve->frameGeometry().intersects(OnScreen(Scroll(f))));
        // The board keeps its room: all of it, or a third of the screen.
        QVERIFY(Scroll(f)->width() >= std::min(f.Form().boardView().Extent().width(), free.width() / 3));
    }
    QVERIFY(AvailableArea(f.Form()).contains(curve->frameGeometry()));
    QVERIFY(AvailableArea(f.Form()).contains(f.Form().frameGeometry()));
}

void TestLayout::twoWindowsOneAfterAnotherOpenApart()
{
    QPoint first;
    {
        FormFixture f;
        first = f.Form().pos();
        QVERIFY(AvailableArea(f.Form()).contains(f.Form().frameGeometry()));
    }
    FormFixture g;
    QVERIFY(g.Form().pos() != first);
    QVERIFY(AvailableArea(g.Form()).contains(g.Form().frameGeometry()));
}

void TestLayout::clicksFindTheirCellAtEveryZoom_data()
{
    QTest::addColumn<QStringList>("commands");
    QTest::addColumn<QPoint>("cell");
    QTest::newRow("1") << QStringList{} << QPoint(3, 2);
    QTest::newRow("1.25") << QStringList{"Zoom in"} << QPoint(3, 2);
    QTest::newRow("2") << QStringList{"Zoom in", "Zoom in", "Zoom in"} << QPoint(7, 5);
    QTest::newRow("3") << QStringList{"Zoom in", "Zoom in", "Zoom in", "Zoom in"} << QPoint(2, 2);
    QTest::newRow("2/3") << QStringList{"Zoom out", "Zoom out"} << QPoint(9, 7);
    QTest::newRow("1/4") << QStringList{"Zoom out", "Zoom out", "Zoom out", "Zoom out", "Zoom out"} << QPoint(8, 3);
    QTest::newRow("Fit") << QStringList{"Fit"} << QPoint(4, 6);
    QTest::newRow("Fit, in") << QStringList{"Fit", "Zoom in"} << QPoint(2, 6);
}

// A click on a cell's middle at any zoom places a wall in that cell (inside
// New's border of walls) and nowhere else; the board image keeps its pixels
// at every zoom.
void TestLayout::clicksFindTheirCellAtEveryZoom()
{
    QFETCH(QStringList, commands);
    QFETCH(QPoint, cell);
    FormFixture f;
    f.NewMaze(10, 8, 20);
    const QImage before = f.Image().copy(0, 0, 201, 161);
    for (const QString& command : commands)
        f.Trigger(command);
    QCOMPARE(f.Image().copy(0, 0, 201, 161), before);
    BoardWidget* board = f.Form().board();
    if (commands.isEmpty())
        QCOMPARE(board->Zoom(), 1.0);
    else
        QVERIFY(board->Zoom() != 1.0);
    auto walls = [&] {
        int n = 0;
        for (int x = 1; x <= 10; ++x)
            for (int y = 1; y <= 8; ++y)
                n += CodeAt(f.W(), x, y) == cellWall;
        return n;
    };
    const int border = walls();
    f.Trigger("Wall");
    const QRect square((cell.x() - 1) * 20 + 2, (cell.y() - 1) * 20 + 2, 17, 17);
    const QPoint at = board->WidgetRectOf(square).center();
    QCOMPARE(board->ImagePixelAt(at).x() / 20 + 1, cell.x());
    QTest::mouseClick(board, Qt::LeftButton, Qt::NoModifier, at);
    QCOMPARE(CodeAt(f.W(), cell.x(), cell.y()), cellWall);
    QCOMPARE(walls(), border + 1);
    QCOMPARE(f.Pixel(square.center().x(), square.center().y()), QColor(0, 0, 0));
}

void TestLayout::ctrlWheelAndCtrlPlusMinusZoom()
{
    FormFixture f;
    f.NewMaze(10, 8, 20);
    BoardWidget* board = f.Form().board();
    auto wheel = [&](Qt::KeyboardModifiers modifiers, int angle) {
        const QPointF at(50, 50);
        QWheelEvent event(at, board->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton, modifiers,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(board, &event);
    };
    wheel(Qt::NoModifier, 120);
    QCOMPARE(board->Zoom(), 1.0);
    wheel(Qt::ControlModifier, 120);
    QCOMPARE(board->Zoom(), 1.25);
    wheel(Qt::ControlModifier, -240);
    QCOMPARE(board->Zoom(), 0.75);

    f.Form().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.Form()));
    QTest::keyClick(&f.Form(), Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(board->Zoom(), 1.0);
    QTest::keyClick(&f.Form(), Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(board->Zoom(), 0.75);
}

void TestLayout::fitShowsTheWholeBoardAndZoomStepsFromIt_data()
{
    QTest::addColumn<int>("xs");
    QTest::addColumn<int>("ys");
    QTest::addColumn<int>("cellSize");
    QTest::addColumn<QSize>("window");
    QTest::newRow("70 x 50 of 255") << 70 << 50 << 255 << QSize();
    QTest::newRow("70 x 50 of 255, small window") << 70 << 50 << 255 << QSize(500, 400);
    QTest::newRow("70 x 1 of 255") << 70 << 1 << 255 << QSize();
    QTest::newRow("1 x 70 of 255") << 1 << 70 << 255 << QSize();
    QTest::newRow("35 x 27 of 20") << 35 << 27 << 20 << QSize();
    QTest::newRow("3 x 2 of 8") << 3 << 2 << 8 << QSize();
}

// Fit shows the whole board in the visible area with no scroll bar, on the
// largest boards too; from there Zoom out never enlarges the board and Zoom
// in never shrinks it.
void TestLayout::fitShowsTheWholeBoardAndZoomStepsFromIt()
{
    QFETCH(int, xs);
    QFETCH(int, ys);
    QFETCH(int, cellSize);
    QFETCH(QSize, window);
    FormFixture f;
    f.NewMaze(xs, ys, cellSize);
    if (window.isValid()) {
        f.Form().resize(window);
        QApplication::processEvents();
    }
    QCOMPARE(f.W().Maze.CellSize, cellSize);
    BoardWidget* board = f.Form().board();
    QScrollArea* scroll = Scroll(f);
    const QRect extent(0, 0, xs * cellSize + 1, ys * cellSize + 1);
    auto shown = [&] { return board->WidgetRectOf(extent).size(); };

    f.Trigger("Fit");
    QApplication::processEvents();
    const QSize fitted = shown();
    const QSize visible = scroll->viewport()->size();
    QVERIFY2(fitted.width() <= visible.width() && fitted.height() <= visible.height(),
             qPrintable(QString("%1 x %2 in %3 x %4")
                            .arg(fitted.width())
                            .arg(fitted.height())
                            .arg(visible.width())
                            .arg(visible.height())));
    // Fitted, not merely shrunk: one side fills the visible area (short of
    // the largest zoom).
    QVERIFY(fitted.width() >= visible.width() - 1 || fitted.height() >= visible.height() - 1 ||
            board->Zoom() == BoardWidget::MaxZoom);
    QVERIFY(!scroll->horizontalScrollBar()->isVisible());
    QVERIFY(!scroll->verticalScrollBar()->isVisible());
    const double fitZoom = board->Zoom();

    f.Trigger("Zoom out");
    const QSize out = shown();
    QVERIFY(out.width() <= fitted.width() && out.height() <= fitted.height());
    QVERIFY(board->Zoom() < fitZoom || board->Zoom() == fitZoom);

    f.Trigger("Fit");
    f.Trigger("Zoom in");
    const QSize in = shown();
    QVERIFY(in.width() > fitted.width() || board->Zoom() == BoardWidget::MaxZoom);
    QVERIFY(in.width() >= fitted.width() && in.height() >= fitted.height());
}

void TestLayout::zoomedOutEveryGridLineShows_data()
{
    QTest::addColumn<QStringList>("commands");
    QTest::newRow("Fit") << QStringList{"Fit"};
    QTest::newRow("Fit, in") << QStringList{"Fit", "Zoom in"};
    QTest::newRow("1/4") << QStringList{"Zoom out", "Zoom out", "Zoom out", "Zoom out", "Zoom out"};
}

// Zoomed out on cells of 255 pixels, the screen shows each one-pixel grid
// line between the empty cells of a row, one screen pixel wide, and white
// inside each cell.
void TestLayout::zoomedOutEveryGridLineShows()
{
    QFETCH(QStringList, commands);
    constexpr int cs = 255;
    FormFixture f;
    f.NewMaze(70, 50, cs);
    for (const QString& command : commands)
        f.Trigger(command);
    BoardWidget* board = f.Form().board();
    QVERIFY(board->Zoom() < 1.0);
    const int y = board->WidgetRectOf(QRect(0, cs + cs / 2, 1, 1)).y();
    for (int k = 2; k <= 68; ++k) {
        const int line = board->WidgetRectOf(QRect(k * cs, 0, 1, 1)).x();
        const int inside = board->WidgetRectOf(QRect(k * cs + cs / 2, 0, 1, 1)).x();
        const QImage shown = board->grab(QRect(line, y, inside - line + 1, 1)).toImage();
        if (shown.isNull())
            continue; // scrolled out of view at this zoom
        QCOMPARE(shown.pixelColor(0, 0), QColor(0, 0, 0));
        // One screen pixel wide, as at zoom 1.
        QCOMPARE(shown.pixelColor(1, 0), QColor(255, 255, 255));
        QCOMPARE(board->grab(QRect(line - 1, y, 1, 1)).toImage().pixelColor(0, 0), QColor(255, 255, 255));
        QCOMPARE(shown.pixelColor(shown.width() - 1, 0), QColor(255, 255, 255));
    }
}

void TestLayout::theChaseKeepsTheCatInView()
{
    FormFixture f;
    std::vector<std::string> rows(50, std::string(70, '.'));
    rows[0][0] = 'M';
    rows[48][68] = 'C';
    f.Load(rows);
    f.Form().resize(500, 400);
    f.Trigger("Refresh Image");
    f.Form().optionsPanel()->speedEdit()->setText("1"); // no timer tick during the test
    f.Trigger("Start");
    QScrollArea* scroll = Scroll(f);
    QCOMPARE(scroll->horizontalScrollBar()->value(), 0);
    f.Form().chase().Tick();
    const QRect catCell((f.W().Robots.CatX - 1) * 20, (f.W().Robots.CatY - 1) * 20, 21, 21);
    const QRect shown(f.Form().board()->mapTo(scroll->viewport(), catCell.topLeft()), catCell.size());
    QVERIFY(scroll->viewport()->rect().contains(shown));
}

QTEST_MAIN(TestLayout)
#include "tst_layout.moc"
