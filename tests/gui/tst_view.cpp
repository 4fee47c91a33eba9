// SPDX-License-Identifier: GPL-3.0-or-later
// The View menu through the window: the policy over the board (pixels read
// from the board image against the core drawing), the learning curve window
// after real Q-Learn runs, and the menus' keyboard shortcuts.
#include <QAction>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QValueAxis>

#include <sys/stat.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "FormFixture.h"
#include "RobotCells.h"
#include "app/BoardWidget.h"
#include "app/CompareLearnersWindow.h"
#include "app/LearningCurve.h"
#include "app/LearningCurveWindow.h"
#include "charts/CompareChart.h"
#include "commands/BoardCommands.h"
#include "commands/Chase.h"
#include "drawing/PixelCanvas.h"
#include "drawing/PolicyOverlay.h"
#include "drawing/ValueRamp.h"
#include "learn/Trainer.h"
#include "model/ActionRules.h"
#include "model/StateNumbering.h"
#include "model/World.h"

namespace {

// A room with a wall in it and both robots; the cat walks at random.
const std::vector<std::string> kRoom = {"##########", "#M.......#", "#....#...#",
                                        "#....#.C.#", "#........#", "##########"};

// The picture the core draws for the world: a full redraw, with the policy
// overlay when asked, over the window's background.
QImage Drawn(const FormFixture& f, bool policy)
{
    const QImage& like = f.Image();
    QImage image(like.size(), QImage::Format_RGB32);
    image.fill(f.Background());
    const QColor bg = f.Background();
    PixelCanvas canvas(reinterpret_cast<std::uint32_t*>(image.bits()), image.width(), image.height(),
                       int(image.bytesPerLine() / 4), ToTColor(bg));
    DrawBoard(*f.world, canvas);
    if (policy)
        DrawPolicyOverlay(*f.world, canvas);
    return image;
}

// The first pixel of the board where the window differs from that picture;
// empty when there is none.
QString FirstDifference(const FormFixture& f, bool policy)
{
    const QImage expected = Drawn(f, policy);
    const QImage& shown = f.Image();
    const World& w = *f.world;
    const int width = std::max(w.BoardWidth, w.Maze.XSize * w.Maze.CellSize) + 1;
    const int height = std::max(w.BoardHeight, w.Maze.YSize * w.Maze.CellSize) + 1;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (shown.pixel(x, y) != expected.pixel(x, y))
                return QString("pixel (%1, %2): %3 instead of %4")
                    .arg(x)
                    .arg(y)
                    .arg(QColor(shown.pixel(x, y)).name(), QColor(expected.pixel(x, y)).name());
    return QString();
}

// Every row of the board's cells: 'choice' gets the best weight, which grows
// along the board so the shading varies; Stop's weight stays below it unless
// the choice is Stop.
void TeachTheCat(World& w, const std::function<std::uint8_t(int x, int y)>& choice)
{
    for (int x = 1; x <= w.Maze.XSize; ++x)
        for (int y = 1; y <= w.Maze.YSize; ++y) {
            double* row = w.Tables.CatTable[StateOf(w.Maze, std::uint8_t(x), std::uint8_t(y))];
            for (int a = 0; a < ActionCount; ++a)
                row[a] = 0.1;
            row[choice(x, y)] = 0.2 + 0.05 * (x + y);
        }
}

// The way the marks of a cell (black or white, whichever reads on its colour) point: their mass lies on the side the
// arrow points to; a dot is centred. Empty when the cell has no mark.
std::optional<std::uint8_t> MarkDirection(const FormFixture& f, int x, int y, int cs)
{
    const QRect square = SquareOfCell(x, y, cs);
    const int cx = square.left() + (square.width() - 1) / 2, cy = square.top() + (square.height() - 1) / 2;
    long dx = 0, dy = 0, count = 0;
    const QColor shade = f.Pixel(square.left(), square.top()); // a corner: never under the mark
    const QColor mark = ToQColor(MarkColorOn(ToTColor(shade)));
    if (mark == shade)
        return std::nullopt; // a robot's or a wall's square
    for (int py = square.top(); py <= square.bottom(); ++py)
        for (int px = square.left(); px <= square.right(); ++px)
            if (f.Pixel(px, py) == mark) {
                dx += px - cx;
                dy += py - cy;
                ++count;
            }
    if (count == 0)
        return std::nullopt;
    if (dx == 0 && dy == 0)
        return actStop;
    if (std::labs(dx) > std::labs(dy))
        return dx > 0 ? actRight : actLeft;
    return dy > 0 ? actDown : actUp;
}

// Paints over everything a full redraw draws, so only a redraw brings the
// board back.
void Smear(FormFixture& f)
{
    const World& w = *f.world;
    const QRect area(1, 1, w.Maze.XSize * w.Maze.CellSize - 1, w.Maze.YSize * w.Maze.CellSize - 1);
    QImage image = f.form->board()->ImageOf(area);
    image.fill(QColor(255, 0, 255));
    f.form->board()->WritePixels(image, area.topLeft());
}

void Check(FormFixture& f, const char* caption, bool on)
{
    QAction* item = f.Action(caption);
    QVERIFY(item);
    if (item->isChecked() != on)
        f.Trigger(item);
    QCOMPARE(item->isChecked(), on);
}

// Runs Q-Learn through its button, as the user does.
void QLearn(FormFixture& f)
{
    ClickAndFinishQLearn(f.Form(), [&] { f.Form().optionsPanel()->qLearnButton()->click(); });
    QVERIFY(!f.Form().TrainingRunning());
}

// The tool windows of the View menu, by their items' captions.
void ChartWindowItems()
{
    QTest::addColumn<QString>("item");
    QTest::newRow("learning curve") << "Learning curve";
    QTest::newRow("compare learners") << "Compare learners...";
}

QWidget* ChartWindow(FormFixture& f, const QString& item)
{
    return item == "Learning curve" ? static_cast<QWidget*>(f.form->learningCurve())
                                    : static_cast<QWidget*>(f.form->compareWindow());
}

} // namespace

class TestView : public QObject {
    Q_OBJECT

private slots:
    void viewMenuFollowsSimulateWithBothItemsOff();
    void policyOffLeavesEveryPictureAsWithoutIt();
    void policyShowsTheGreedyChoiceOnEveryEmptyCell_data();
    void policyShowsTheGreedyChoiceOnEveryEmptyCell();
    void turningThePolicyOnOrOffRedrawsTheBoard_data();
    void turningThePolicyOnOrOffRedrawsTheBoard();
    void chaseTicksKeepRobotsAndPolicy();
    void captureWithPolicyOnEndsOnTheRedrawnBoard();
    void policyNeverCoversACaptureMarkOrCellNumbers();
    void placingKeepsWorkingWithPolicyOn();

    void aRunRedrawsThePolicyOnlyWhileItIsShown_data();
    void aRunRedrawsThePolicyOnlyWhileItIsShown();

    void learningCurveShowsTheLastRun();
    void learningCurveFollowsEachRunAndItsItemFollowsTheWindow();
    void episodeAxesLabelWholeEpisodes_data();
    void episodeAxesLabelWholeEpisodes();
    void learningCurveSavesCsv();
    void escapeClosesTheChartWindows_data();
    void escapeClosesTheChartWindows();
    void theMenuItemBringsBackAMinimizedChartWindow_data();
    void theMenuItemBringsBackAMinimizedChartWindow();
    void aChartOutputNamedWithoutAnEndingGetsTheChosenKinds_data();
    void aChartOutputNamedWithoutAnEndingGetsTheChosenKinds();

    void menusCarryTheDesktopShortcuts_data();
    void menusCarryTheDesktopShortcuts();
    void noShortcutTakesThePlainLetterF();
    void aShortcutRunsItsCommand();
};

void TestView::viewMenuFollowsSimulateWithBothItemsOff()
{
    FormFixture f;
    QStringList menus;
    for (QAction* action : f.form->menuBar()->actions())
        menus << MenuCaption(*action);
    QCOMPARE(menus, (QStringList{"File", "Edit", "Build", "Refresh Image", "Simulate", "View", "Help"}));
    QStringList items;
    for (QAction* action : f.form->menu().viewMenu()->actions()) {
        if (action->isSeparator())
            break; // the zoom commands follow
        items << MenuCaption(*action);
        QVERIFY(action->isCheckable());
        QVERIFY(!action->isChecked());
    }
    QCOMPARE(items, (QStringList{"Show policy", "Learning curve"}));
    QVERIFY(!f.form->learningCurve()->isVisible());
}

// Nothing of the overlay stays once it is off: after on and off, the same
// commands draw exactly the pixels they draw in a window where it never was on.
void TestView::policyOffLeavesEveryPictureAsWithoutIt()
{
    FormFixture never;
    FormFixture toggled;
    for (FormFixture* f : {&never, &toggled}) {
        f->Load(kRoom);
        TeachTheCat(f->W(), [](int, int) { return actRight; });
        f->W().Chase.MouseDir = f->W().Chase.CatDir = actDown;
    }
    Check(toggled, "Show policy", true);
    Check(toggled, "Show policy", false);

    for (FormFixture* f : {&never, &toggled}) {
        f->Trigger("Refresh Image");
        QCOMPARE(FirstDifference(*f, false), QString());
        f->Trigger("Wall");
        f->ClickBoard(70, 50);
        f->form->optionsPanel()->speedEdit()->setText("50");
        f->Trigger("Start");
        f->random.reals = {0.1, 0.1, 0.1};
        f->form->chase().Tick();
        f->form->chase().Tick();
        f->Trigger("Stop");
    }
    QCOMPARE(AsciiOf(toggled.W()), AsciiOf(never.W()));
    QVERIFY(toggled.Image() == never.Image());
}

void TestView::policyShowsTheGreedyChoiceOnEveryEmptyCell_data()
{
    QTest::addColumn<int>("cs");
    QTest::addColumn<bool>("marks");
    QTest::newRow("cells of 20") << 20 << true;
    QTest::newRow("cells of 11") << 11 << true;
    QTest::newRow("smallest cells with marks") << 8 << true;
    QTest::newRow("cells too small for marks") << 6 << false;
}

// Every empty cell shows an arrow (a dot for Stop) pointing the way
// GreedyAction picks from its row; walls and robots keep their colours; the
// colour runs along the ramp from the lowest best weight to the
// highest.
void TestView::policyShowsTheGreedyChoiceOnEveryEmptyCell()
{
    QFETCH(int, cs);
    QFETCH(bool, marks);
    FormFixture f;
    f.Load(kRoom, std::uint8_t(cs));
    // All five choices, and ties that GreedyAction resolves.
    TeachTheCat(f.W(), [](int x, int y) { return std::uint8_t((x + 2 * y) % 5); });
    double* tie = f.W().Tables.CatTable[StateOf(f.W().Maze, 3, 2)];
    for (int a = 0; a < ActionCount; ++a)
        tie[a] = 0.3; // all equal: Stop
    double* twoBest = f.W().Tables.CatTable[StateOf(f.W().Maze, 4, 5)];
    twoBest[actUp] = twoBest[actLeft] = 0.9; // the lower index wins: Left

    Check(f, "Show policy", true);
    QCOMPARE(FirstDifference(f, true), QString());

    const Terrain& m = f.W().Maze;
    for (int x = 1; x <= m.XSize; ++x)
        for (int y = 1; y <= m.YSize; ++y) {
            const QRect square = SquareOfCell(x, y, cs);
            switch (CodeAt(f.W(), x, y)) {
            case cellWall: QVERIFY(f.AllPixels(square, Qt::black)); break;
            case cellMouse: QVERIFY(f.AllPixels(square, QColor(0, 128, 0))); break;
            case cellCat: QVERIFY(f.AllPixels(square, QColor(0, 0, 255))); break;
            default: {
                const std::uint8_t greedy =
                    GreedyAction(f.W().Tables.CatTable[StateOf(m, std::uint8_t(x), std::uint8_t(y))]);
                const auto shown = MarkDirection(f, x, y, cs);
                if (marks)
                    QVERIFY2(shown == greedy, qPrintable(QString("cell %1,%2").arg(x).arg(y)));
                else
                    QVERIFY(!shown);
            }
            }
        }
    QCOMPARE(MarkDirection(f, 3, 2, cs), marks ? std::optional<std::uint8_t>(actStop) : std::nullopt);
    QCOMPARE(MarkDirection(f, 4, 5, cs), marks ? std::optional<std::uint8_t>(actLeft) : std::nullopt);
    // The lowest best weight is the tie's at (3, 2), at the ramp's start; the highest
    // at (4, 5), at the ramp's far end.
    QCOMPARE(f.Pixel(SquareOfCell(3, 2, cs).left(), SquareOfCell(3, 2, cs).top()), ToQColor(RampColor(0)));
    QCOMPARE(f.Pixel(SquareOfCell(4, 5, cs).left(), SquareOfCell(4, 5, cs).top()), ToQColor(RampColor(1)));
}

void TestView::turningThePolicyOnOrOffRedrawsTheBoard_data()
{
    QTest::addColumn<bool>("on");
    QTest::newRow("on") << true;
    QTest::newRow("off") << false;
}

// The item itself redraws the board, as Refresh Image does.
void TestView::turningThePolicyOnOrOffRedrawsTheBoard()
{
    QFETCH(bool, on);
    FormFixture f;
    f.Load(kRoom);
    TeachTheCat(f.W(), [](int x, int) { return std::uint8_t(x % 4); });
    if (!on)
        Check(f, "Show policy", true);
    Smear(f);
    Check(f, "Show policy", on);
    QCOMPARE(FirstDifference(f, on), QString());
}

// A walking cat repaints the cells it leaves and enters: the robots keep
// their colours, and the cell left behind gets its mark back at once.
void TestView::chaseTicksKeepRobotsAndPolicy()
{
    FormFixture f;
    f.Load(kRoom);
    TeachTheCat(f.W(), [](int x, int y) { return std::uint8_t((x * y) % 5); });
    Check(f, "Show policy", true);
    f.form->optionsPanel()->speedEdit()->setText("50");
    f.Trigger("Start");
    f.W().Chase.CatDir = actLeft;
    const int catX = f.W().Robots.CatX;
    for (int tick = 0; tick < 12; ++tick) {
        f.form->chase().Tick();
        QCOMPARE(FirstDifference(f, true), QString());
        QVERIFY(f.AllPixels(SquareOfCell(f.W().Robots.CatX, f.W().Robots.CatY, 20), QColor(0, 0, 255)));
        QVERIFY(f.AllPixels(SquareOfCell(f.W().Robots.MouseX, f.W().Robots.MouseY, 20), QColor(0, 128, 0)));
    }
    QVERIFY(f.W().Robots.CatX != catX || f.W().Robots.CatY != 4); // the cat did walk
    f.Trigger("Stop");
}

// The capture's red mark is covered by Stop's redraw; the board ends as a
// redraw with the policy, with no red left on it.
void TestView::captureWithPolicyOnEndsOnTheRedrawnBoard()
{
    FormFixture f;
    f.Load({"#####", "#CM.#", "#####"});
    TeachTheCat(f.W(), [](int, int) { return actRight; });
    Check(f, "Show policy", true);
    f.form->optionsPanel()->smartCatBox()->click(); // "Smart cat"
    f.form->optionsPanel()->greedCatBox()->click(); // "Greed cat"
    f.form->optionsPanel()->speedEdit()->setText("50");
    f.Trigger("Start");
    f.form->chase().Tick(); // the cat steps onto the mouse
    f.form->chase().Tick(); // and the capture is found
    QCOMPARE(f.ui.messages, std::vector<std::string>{"Mouse is Dead"});
    QCOMPARE(FirstDifference(f, true), QString());
    QVERIFY(!f.AnyPixel(QRect(0, 0, 101, 61), QColor(255, 0, 0)));
}

// The overlay goes only on squares a command repainted white: a red mark
// standing on an empty cell and the cell numbers keep their pixels.
void TestView::policyNeverCoversACaptureMarkOrCellNumbers()
{
    FormFixture f;
    f.Load(kRoom);
    TeachTheCat(f.W(), [](int, int) { return actDown; });
    Check(f, "Show policy", true);
    // The mark on an empty cell, as a capture at a position that no longer
    // holds a robot paints it.
    f.form->Guard([&] { StepRobot(f.W(), f.form->canvas(), 3, 3, actCaught); });
    QVERIFY(f.AllPixels(SquareOfCell(3, 3, 20), QColor(255, 0, 0)));

    // Were the overlay drawn again over the numbers, no black would be left
    // on an empty cell: its marks are grey.
    f.form->ShowCellNumbers();
    QVERIFY(f.AnyPixel(SquareOfCell(2, 3, 20), Qt::black));

    f.Trigger("Refresh Image");
    QCOMPARE(FirstDifference(f, true), QString());
}

// Clicks and strokes place as ever; every empty cell still shows its mark.
void TestView::placingKeepsWorkingWithPolicyOn()
{
    FormFixture f;
    f.Load(kRoom);
    TeachTheCat(f.W(), [](int x, int) { return std::uint8_t(x % 5); });
    Check(f, "Show policy", true);
    f.Trigger("Wall");
    f.ClickBoard(50, 50);
    QCOMPARE(CodeAt(f.W(), 3, 3), cellWall);
    QCOMPARE(FirstDifference(f, true), QString());

    QTest::mousePress(f.form->board(), Qt::LeftButton, Qt::NoModifier, QPoint(70, 30));
    QTest::mouseMove(f.form->board(), QPoint(130, 30));
    QTest::mouseRelease(f.form->board(), Qt::LeftButton, Qt::NoModifier, QPoint(130, 30));
    QCOMPARE(AsciiOf(f.W())[1], std::string("#M.####..#"));
    QCOMPARE(FirstDifference(f, true), QString());

    f.ClickBoard(50, 50); // the wall goes again, the cell gets its mark back
    QCOMPARE(CodeAt(f.W(), 3, 3), cellEmpty);
    QCOMPARE(FirstDifference(f, true), QString());
}

void TestView::aRunRedrawsThePolicyOnlyWhileItIsShown_data()
{
    QTest::addColumn<bool>("shown");
    QTest::newRow("shown") << true;
    QTest::newRow("not shown") << false;
}

// While the policy is shown the board follows what a Q-Learn run taught the
// cat; without it a run draws nothing.
void TestView::aRunRedrawsThePolicyOnlyWhileItIsShown()
{
    QFETCH(bool, shown);
    FormFixture f;
    f.Load({"#######", "#C....#", "#.#.#.#", "#...M.#", "#######"});
    TeachTheCat(f.W(), [](int, int) { return actUp; });
    f.Trigger("Refresh Image");
    Check(f, "Show policy", shown);
    const QImage before = f.Image();
    QLearn(f);
    if (shown) {
        QCOMPARE(FirstDifference(f, true), QString());
        QVERIFY(f.Image() != before);
    } else {
        QVERIFY(f.Image() == before);
    }
}

// A run of a cat that would rather stand: its first episode ends at the step
// limit (20000 on a board of two cells), the next finds the mouse, and from
// then on it steps straight onto it.
void TestView::learningCurveShowsTheLastRun()
{
    FormFixture f;
    f.Load({"CM"});
    TeachTheCat(f.W(), [](int, int) { return actStop; });
    double* row = f.W().Tables.CatTable[1];
    row[actDown] = row[actLeft] = row[actUp] = 0;
    row[actRight] = 1e-14;
    row[actStop] = 1;
    QLearn(f);
    Check(f, "Learning curve", true);

    const LearningCurveWindow& curve = *f.form->learningCurve();
    QVERIFY(curve.isVisible());
    QVERIFY(curve.isWindow());
    // A chart, not a list of numbers: the view shows the run's three series.
    const QChartView* view = curve.findChild<QChartView*>();
    QVERIFY(view != nullptr);
    QVERIFY(view->isVisible());
    QCOMPARE(view->chart()->series().size(), qsizetype(3));
    QVERIFY(curve.findChild<QPlainTextEdit*>() == nullptr);
    const std::vector<std::int64_t>& steps = f.form->LastTrainingEpisodeSteps();
    QCOMPARE(steps.size(), std::size_t(Trainer::EpisodesPerRun));
    const QList<QPointF> points = curve.StepPoints();
    QCOMPARE(points.size(), qsizetype(steps.size()));
    QList<QPointF> cut;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        QCOMPARE(points[qsizetype(i)], QPointF(double(i + 1), double(steps[i])));
        if (steps[i] >= 20000)
            cut.append(points[qsizetype(i)]);
    }
    QCOMPARE(steps.front(), std::int64_t(20000));
    QVERIFY(steps[1] < 20000);
    QCOMPARE(curve.LimitPoints(), cut);
    QCOMPARE(curve.ReferencePoints(), (QList<QPointF>{{1, 1}, {2000, 1}}));
    QCOMPARE(curve.Summary(), QString("2000 episodes; shortest path 1 steps; 1 stopped at the step limit of 20000."));
}

void TestView::episodeAxesLabelWholeEpisodes_data()
{
    QTest::addColumn<int>("episodes");
    QTest::addColumn<int>("ticks");
    QTest::newRow("no run") << 0 << 2;
    QTest::newRow("one episode (Plan)") << 1 << 2;
    QTest::newRow("three") << 3 << 3;
    QTest::newRow("five") << 5 << 5;
    QTest::newRow("two thousand") << 2000 << 5;
}

// The episode axes of the learning curve and of the comparison's chart
// label whole episodes ("%d"): five ticks over episodes 1..2 read
// "1 1 1 1 2" after a Plan run.
void TestView::episodeAxesLabelWholeEpisodes()
{
    QFETCH(int, episodes);
    QFETCH(int, ticks);
    const auto check = [&](QChart* chart) {
        const QValueAxis* axis = nullptr;
        for (QAbstractAxis* a : chart->axes(Qt::Horizontal))
            if (a->titleText() == "Episode")
                axis = qobject_cast<const QValueAxis*>(a);
        QVERIFY(axis != nullptr);
        QCOMPARE(axis->min(), 1.0);
        QCOMPARE(axis->max(), double(std::max(episodes, 2)));
        QCOMPARE(axis->tickCount(), ticks);
        if (episodes <= 5)
            for (int k = 0; k < ticks; ++k) {
                const double at = axis->min() + k * (axis->max() - axis->min()) / (ticks - 1);
                QCOMPARE(at, std::round(at));
            }
    };
    FormFixture f;
    f.Load({"#######", "#C...M#", "#######"});
    LearningCurve curve;
    curve.steps.assign(std::size_t(episodes), 4);
    curve.stepLimit = episodes > 0 ? 100 : 0;
    f.form->learningCurve()->SetCurve(curve);
    check(f.form->learningCurve()->findChild<QChartView*>()->chart());

    if (episodes == 0)
        return;
    Comparison comparison;
    comparison.shortest = 4;
    LearnerCurve learner;
    learner.episodes.assign(std::size_t(episodes), EpisodeMean{4, 4, 4, 1});
    comparison.curves.push_back(learner);
    CompareChart chart(comparison, {"plan"});
    check(chart.Chart());
}

// A new run replaces the curve, whether the window is open or not; closing
// the window or unchecking the item hides it, and the item follows.
void TestView::learningCurveFollowsEachRunAndItsItemFollowsTheWindow()
{
    FormFixture f;
    f.Load({"#######", "#C...M#", "#######"});
    TeachTheCat(f.W(), [](int, int) { return actRight; });
    QLearn(f);
    LearningCurveWindow& curve = *f.form->learningCurve();
    QVERIFY(!curve.isVisible());
    QCOMPARE(curve.StepPoints().size(), qsizetype(2000));
    QCOMPARE(curve.ReferencePoints(), (QList<QPointF>{{1, 4}, {2000, 4}}));

    Check(f, "Learning curve", true);
    QVERIFY(curve.isVisible());
    curve.close();
    QVERIFY(!curve.isVisible());
    QVERIFY(!f.Action("Learning curve")->isChecked());
    Check(f, "Learning curve", true);
    QVERIFY(curve.isVisible());

    // The mouse one cell nearer, a wall in the way: the next run is the one shown.
    f.Load({"#######", "#C.#M.#", "#.....#", "#######"});
    QLearn(f);
    QCOMPARE(curve.ReferencePoints(), (QList<QPointF>{{1, 5}, {2000, 5}}));
    const std::vector<std::int64_t>& steps = f.form->LastTrainingEpisodeSteps();
    QCOMPARE(curve.StepPoints().back(), QPointF(2000, double(steps.back())));

    // A refused run leaves the curve of the last one, even on another board.
    f.Load({"#######", "#C....#", "#######"});
    QLearn(f);
    QCOMPARE(curve.ReferencePoints(), (QList<QPointF>{{1, 5}, {2000, 5}}));

    Check(f, "Learning curve", false);
    QVERIFY(!curve.isVisible());
}

void TestView::escapeClosesTheChartWindows_data() { ChartWindowItems(); }

// The learning curve and Compare learners close on Escape, as a dialog does,
// so the keyboard alone gets back to the board.
void TestView::escapeClosesTheChartWindows()
{
    QFETCH(QString, item);
    FormFixture f;
    f.Load({"#######", "#C...M#", "#######"});
    f.Trigger(item);
    QWidget* window = ChartWindow(f, item);
    QVERIFY(window->isVisible());
    QApplication::setActiveWindow(window);
    QCOMPARE(QApplication::activeWindow(), window);
    QTest::keyClick(window, Qt::Key_Escape);
    QVERIFY(!window->isVisible());
    QVERIFY(f.form->isVisible());
    if (item == "Learning curve")
        QVERIFY(!f.Action("Learning curve")->isChecked());
}

void TestView::theMenuItemBringsBackAMinimizedChartWindow_data() { ChartWindowItems(); }

// A chart window minimized out of sight comes back, in front, when its menu
// item is chosen again.
void TestView::theMenuItemBringsBackAMinimizedChartWindow()
{
    QFETCH(QString, item);
    FormFixture f;
    f.Load({"#######", "#C...M#", "#######"});
    f.Trigger(item);
    QWidget* window = ChartWindow(f, item);
    QVERIFY(window->isVisible());
    window->showMinimized();
    QVERIFY(window->isMinimized());
    f.Trigger(item);
    QVERIFY(!window->isMinimized());
    QVERIFY(window->isVisible());
    if (item == "Learning curve")
        QVERIFY(f.Action("Learning curve")->isChecked());
    // Chosen again while in view, the learning curve's item closes it as ever.
    if (item == "Learning curve") {
        f.Trigger(item);
        QVERIFY(!window->isVisible());
    }
}

void TestView::aChartOutputNamedWithoutAnEndingGetsTheChosenKinds_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::newRow("CSV, no ending") << "SaveCsv"
                                    << "curve"
                                    << "curve.csv";
    QTest::newRow("CSV, an ending of its own") << "SaveCsv"
                                               << "curve.txt"
                                               << "curve.txt";
    QTest::newRow("picture, no ending") << "SaveImage"
                                        << "chart"
                                        << "chart.png";
}

// The learning curve's save dialogs: a bare name typed gets the chosen kind's
// ending (the name of a picture without one was refused, a CSV's written as
// typed); a name with an ending keeps it.
void TestView::aChartOutputNamedWithoutAnEndingGetsTheChosenKinds()
{
    QFETCH(QString, button);
    QFETCH(QString, typed);
    QFETCH(QString, written);
    FormFixture f;
    f.Load({"C.M"});
    TeachTheCat(f.W(), [](int, int) { return actRight; });
    QLearn(f);
    Check(f, "Learning curve", true);
    LearningCurveWindow& curve = *f.form->learningCurve();
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    bool answered = false;
    QTimer::singleShot(0, qApp, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        dialog->setDirectory(dir.path());
        dialog->selectFile(typed);
        answered = true;
        static_cast<QDialog*>(dialog)->accept(); // the file dialog's own checks run
    });
    auto* save = curve.findChild<QPushButton*>(button);
    QVERIFY(save);
    save->click();
    QVERIFY(answered);
    QVERIFY2(QFile::exists(dir.filePath(written)), qPrintable(QDir(dir.path()).entryList(QDir::Files).join(' ')));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{written});
}

// "episode,steps", then one line per episode; a file that cannot be written
// gives the reason and leaves nothing behind.
void TestView::learningCurveSavesCsv()
{
    FormFixture f;
    f.Load({"C.M"});
    TeachTheCat(f.W(), [](int, int) { return actRight; });
    QLearn(f);
    const LearningCurveWindow& curve = *f.form->learningCurve();
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("curve.csv");
    QCOMPARE(curve.SaveCsv(path), std::optional<QString>());

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    const std::vector<std::int64_t>& steps = f.form->LastTrainingEpisodeSteps();
    QCOMPARE(lines.size(), qsizetype(steps.size() + 2)); // the header, and nothing after the last newline
    QCOMPARE(lines.front(), QByteArray("episode,steps"));
    for (std::size_t i = 0; i < steps.size(); ++i)
        QCOMPARE(lines[qsizetype(i + 1)],
                 QByteArray::number(qulonglong(i + 1)) + ',' + QByteArray::number(qlonglong(steps[i])));
    QVERIFY(lines.back().isEmpty());

    const QString nowhere = dir.filePath("missing/curve.csv");
    const std::optional<QString> failure = curve.SaveCsv(nowhere);
    QVERIFY(failure && failure->startsWith("Could not write " + nowhere + ": "));
    QVERIFY(!QFile::exists(nowhere));

    // The one file writer of every output: a link is followed and kept, a
    // FIFO is refused at once and stays a FIFO.
    QVERIFY(QFile::link("curve.csv", dir.filePath("link.csv")));
    QCOMPARE(curve.SaveCsv(dir.filePath("link.csv")), std::optional<QString>());
    QVERIFY(QFileInfo(dir.filePath("link.csv")).isSymLink());
    const QString fifo = dir.filePath("fifo.csv");
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0666), 0);
    QCOMPARE(curve.SaveCsv(fifo),
             std::optional<QString>("Could not write " + fifo +
                                    ": Not a regular file but a FIFO (named pipe): it is left as it is."));
    QVERIFY(QFileInfo(fifo).isFile() == false && QFileInfo(fifo).exists());
}

void TestView::menusCarryTheDesktopShortcuts_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QKeySequence>("keys");
    QTest::newRow("New") << "New" << QKeySequence("Ctrl+N");
    QTest::newRow("Open") << "Open" << QKeySequence("Ctrl+O");
    QTest::newRow("Save") << "Save" << QKeySequence("Ctrl+S");
    QTest::newRow("Save As") << "Save As..." << QKeySequence("Ctrl+Shift+S");
    QTest::newRow("Exit") << "Exit" << QKeySequence("Ctrl+Q");
    QTest::newRow("Refresh Image") << "Refresh Image" << QKeySequence("F5");
    QTest::newRow("Start") << "Start" << QKeySequence("F9");
    QTest::newRow("Stop") << "Stop" << QKeySequence("Shift+F9");
}

void TestView::menusCarryTheDesktopShortcuts()
{
    QFETCH(QString, caption);
    QFETCH(QKeySequence, keys);
    FormFixture f;
    QAction* item = f.Action(caption);
    QVERIFY(item);
    QCOMPARE(item->shortcut(), keys);
    QCOMPARE(MenuCaption(*item), caption); // the caption itself stays as it was
}

// Every shortcut needs a modifier or a function key, so typing f still
// reaches the window's hot key.
void TestView::noShortcutTakesThePlainLetterF()
{
    FormFixture f;
    for (QAction* action : f.form->findChildren<QAction*>())
        for (const QKeySequence& keys : action->shortcuts())
            for (int i = 0; i < keys.count(); ++i) {
                const QKeyCombination key = keys[i];
                const bool functionKey = key.key() >= Qt::Key_F1 && key.key() <= Qt::Key_F35;
                QVERIFY2(key.keyboardModifiers() != Qt::NoModifier || functionKey, qPrintable(keys.toString()));
            }
    f.Type('f');
    QCOMPARE(f.ui.messages, std::vector<std::string>{"use menu"});
}

// F5 on the window redraws the board, as Refresh Image does.
void TestView::aShortcutRunsItsCommand()
{
    FormFixture f;
    f.Load(kRoom);
    f.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
    Smear(f);
    QTest::keyClick(f.form.get(), Qt::Key_F5);
    QCOMPARE(FirstDifference(f, false), QString());
}

QTEST_MAIN(TestView)
#include "tst_view.moc"
