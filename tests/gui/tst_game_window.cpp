// SPDX-License-Identifier: GPL-3.0-or-later
// The chase game through the window: on a game world the value map shows the
// cat's values seen with the mouse where it stands (and the mouse's, seen
// with the cat, under View/Show policy of Mouse), so a move of the mouse
// changes the map's pixels; a chase with Smart cat and Smart mouse plays the
// game tables greedily; Q-Learn trains both tables by self-play and says
// Plan's verdict and the capture rate in the status bar; live training moves
// both robots and shows both tables' updates.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

#include <cstdlib>
#include <string>
#include <vector>

#include "FormFixture.h"
#include "app/BoardWidget.h"
#include "app/CoreColor.h"
#include "app/LearnerPage.h"
#include "app/LearningCurveWindow.h"
#include "app/LivePanel.h"
#include "app/LiveTrainingControl.h"
#include "app/OptionsPanel.h"
#include "app/TablesAndTraining.h"
#include "app/ValueLegendView.h"
#include "commands/GameLiveTraining.h"
#include "commands/GameValueMap.h"
#include "drawing/LiveBoard.h"
#include "drawing/PixelCanvas.h"
#include "learn/GameBoard.h"
#include "learn/GameSolution.h"
#include "learn/TableGrid.h"
#include "model/ActionRules.h"
#include "model/StateNumbering.h"
#include "model/World.h"

namespace {

// A room with a pillar: the robots can circle it.
const std::vector<std::string> kRoom = {"#######", "#C....#", "#.##..#", "#....M#", "#######"};

GameBoard BoardOf(const World& w)
{
    const std::optional<GameBoard> board = GameNumberingOf(w);
    if (!board)
        qFatal("no game board");
    return *board;
}

// Tables whose weights say the distance: the cat's best weight falls with
// its distance from the mouse and its greedy move closes in; the mouse's best
// rises with its distance from the cat and its greedy move runs away.
void DistanceTables(World& w)
{
    const GameBoard board = BoardOf(w);
    const int n = board.Cells();
    w.Game.cells = n;
    w.Game.cat.assign(GameTablesPart::WeightsFor(n), 0.0);
    w.Game.mouse = w.Game.cat;
    const auto distance = [&](std::int32_t a, std::int32_t b) {
        return std::abs(board.X(a) - board.X(b)) + std::abs(board.Y(a) - board.Y(b));
    };
    for (std::int32_t c = 0; c < n; ++c)
        for (std::int32_t m = 0; m < n; ++m) {
            const std::size_t j = (std::size_t(c) * std::size_t(n) + std::size_t(m)) * ActionCount;
            for (int a = 0; a < ActionCount; ++a) {
                w.Game.cat[j + std::size_t(a)] = -distance(board.CatNext(c, a), m) - 0.01 * a;
                w.Game.mouse[j + std::size_t(a)] = distance(c, board.MouseNext(m, a)) - 0.01 * a;
            }
        }
}

void LoadGame(FormFixture& f, const std::vector<std::string>& rows)
{
    f.Load(rows);
    f.W().Lesson.game = true;
    f.Trigger("Refresh Image");
}

// The pixels of every cell's square that changed between two pictures.
int ChangedCells(const QImage& a, const QImage& b, int xs, int ys)
{
    int changed = 0;
    for (int x = 1; x <= xs; ++x)
        for (int y = 1; y <= ys; ++y) {
            const QRect sq = SquareOfCell(x, y, 20);
            bool differs = false;
            for (int px = sq.left(); px <= sq.right() && !differs; ++px)
                for (int py = sq.top(); py <= sq.bottom() && !differs; ++py)
                    differs = a.pixel(px, py) != b.pixel(px, py);
            changed += differs;
        }
    return changed;
}

// ChangedCells over the 7 x 4 inner cells, but for the two cells of 'step'
// (which Step frames).
int ChangedCellsBesideTheStep(const QImage& a, const QImage& b, const StepReport& step, const Terrain& maze)
{
    int changed = 0;
    for (int x = 1; x <= 7; ++x)
        for (int y = 1; y <= 4; ++y) {
            const std::int32_t s = StateOf(maze, std::uint8_t(x), std::uint8_t(y));
            if (s == step.s || s == step.next)
                continue;
            const QRect sq = SquareOfCell(x, y, 20);
            bool differs = false;
            for (int px = sq.left(); px <= sq.right() && !differs; ++px)
                for (int py = sq.top(); py <= sq.bottom() && !differs; ++py)
                    differs = a.pixel(px, py) != b.pixel(px, py);
            changed += differs;
        }
    return changed;
}

void StartChaseByHand(FormFixture& f)
{
    f.Form().optionsPanel()->speedEdit()->setText("1"); // no timer tick during the test
    f.Trigger("Start");
    f.Trigger("Options");
    OptionsPanel* panel = f.Form().optionsPanel();
    if (!panel->smartMouseBox()->isChecked())
        f.Click(panel->smartMouseBox());
    if (!panel->smartCatBox()->isChecked())
        f.Click(panel->smartCatBox());
}

std::uint8_t Greedy(const std::vector<double>& table, const GameBoard& board, std::int32_t c, std::int32_t m)
{
    return GreedyAction(table.data() + (std::size_t(c) * std::size_t(board.Cells()) + std::size_t(m)) * ActionCount);
}

// Whether 'colour' fills the square 'area' of 'image' but for a step's
// frame (its red rings and their label's text): every pixel is the robot's,
// the frame's, white or black, and more than a quarter are the robot's
// (the label's box takes much of a small square).
bool RobotFills(const QImage& image, const QRect& area, const QColor& colour)
{
    const QColor frame(StepFrameColor.r, StepFrameColor.g, StepFrameColor.b);
    int filled = 0;
    for (int x = area.left(); x <= area.right(); ++x)
        for (int y = area.top(); y <= area.bottom(); ++y) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel == colour)
                ++filled;
            else if (pixel != frame && pixel != QColor(Qt::white) && pixel != QColor(Qt::black))
                return false;
        }
    return 4 * filled > area.width() * area.height();
}

} // namespace

class TestGameWindow : public QObject {
    Q_OBJECT

private slots:
    void aMoveOfTheOtherRobotChangesTheMap_data();
    void aMoveOfTheOtherRobotChangesTheMap();
    void smartCatAndSmartMousePlayTheGameTables();
    void qLearnSaysPlansVerdictAndTheCaptureRate_data();
    void qLearnSaysPlansVerdictAndTheCaptureRate();
    void liveTrainingMovesBothRobotsAndShowsBothUpdates();
    void theTwoMapsExcludeEachOther();
    void stepFramesTheMoveAndTheStatusCountsEpisodes();
    void restingOnTheCellLeftExplainsTheTurn();
    void anExportedPictureShowsTheRunsRobots();
    void qLearnRecordsTheSettingsItUsed_data();
    void qLearnRecordsTheSettingsItUsed();
    void theColourBarSaysWhoseWeightsItShows_data();
    void theColourBarSaysWhoseWeightsItShows();
    void aCellsTooltipGivesTheGameTablesWeights_data();
    void aCellsTooltipGivesTheGameTablesWeights();
    void aWeightThatRoundsToZeroReadsAsZero();
};

void TestGameWindow::aMoveOfTheOtherRobotChangesTheMap_data()
{
    QTest::addColumn<QString>("item");
    QTest::newRow("the cat's map") << "Show policy";
    QTest::newRow("the mouse's map") << "Show policy of Mouse";
}

// The map is painted from the tables for the robots' cells: after a chase
// tick (the smart mouse plays its table, the cat walks), cells away from
// both robots show other pixels, those a full redraw gives.
void TestGameWindow::aMoveOfTheOtherRobotChangesTheMap()
{
    QFETCH(QString, item);
    FormFixture f;
    LoadGame(f, {"#######", "#C....#", "#.##..#", "#..M..#", "#######"});
    DistanceTables(f.W());
    f.random.strict = false;
    f.Trigger(item);
    QVERIFY(f.Action(item)->isChecked());
    const QImage before = f.Image().copy();
    // Not a white board: the map colours the cells.
    QVERIFY(!f.AllPixels(SquareOfCell(4, 2, 20), Qt::white));

    f.Form().optionsPanel()->speedEdit()->setText("1");
    f.Trigger("Start");
    OptionsPanel* panel = f.Form().optionsPanel();
    if (!panel->smartMouseBox()->isChecked())
        f.Click(panel->smartMouseBox());
    if (panel->smartCatBox()->isChecked())
        f.Click(panel->smartCatBox());
    // The cat walks at random: it keeps its direction, Down.
    f.W().Chase.CatDir = actDown;
    f.W().Chase.CatMoveResult = moveDone;
    f.random.reals = {0.0};
    const int mouseX = f.W().Robots.MouseX, mouseY = f.W().Robots.MouseY;
    f.Form().chase().Tick();
    QVERIFY(f.W().Robots.MouseX != mouseX || f.W().Robots.MouseY != mouseY);

    // Cells neither robot stood on changed with the other's move.
    QVERIFY2(ChangedCells(before, f.Image(), 5, 3) >= 6,
             qPrintable(QString::number(ChangedCells(before, f.Image(), 5, 3))));
    f.Trigger("Refresh Image");
    const QImage redrawn = f.Image().copy();
    QCOMPARE(ChangedCells(redrawn, f.Image(), 5, 3), 0);
}

// Both boxes on, each robot takes its greedy action of its own game table:
// the mouse in (cat, mouse), then the cat in (cat, the mouse's new cell).
void TestGameWindow::smartCatAndSmartMousePlayTheGameTables()
{
    FormFixture f;
    LoadGame(f, {"#########", "#C......#", "#.##.##.#", "#.......#", "#..#...M#", "#########"});
    DistanceTables(f.W());
    const GameBoard board = BoardOf(f.W());
    StartChaseByHand(f);
    World& w = f.W();
    std::int32_t c = board.CellAt(w.Robots.CatX, w.Robots.CatY), m = board.CellAt(w.Robots.MouseX, w.Robots.MouseY);
    for (int tick = 0; tick < 6 && c != m; ++tick) {
        m = board.MouseNext(m, Greedy(w.Game.mouse, board, c, m));
        if (m != c)
            c = board.CatNext(c, Greedy(w.Game.cat, board, c, m));
        f.Form().chase().Tick();
        QCOMPARE(QPoint(w.Robots.MouseX, w.Robots.MouseY), QPoint(board.X(m), board.Y(m)));
        QCOMPARE(QPoint(w.Robots.CatX, w.Robots.CatY), QPoint(board.X(c), board.Y(c)));
    }
}

void TestGameWindow::qLearnSaysPlansVerdictAndTheCaptureRate_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("verdict");
    QTest::newRow("a corridor: the cat wins")
        << QStringList{"#######", "#C...M#", "#######"} << "The cat catches the mouse within 4 moves.";
    QTest::newRow("a ring: the mouse escapes")
        << QStringList{"#####", "#C..#", "#.#.#", "#..M#", "#####"} << "The mouse can escape for ever from here.";
}

// Q-Learn on a game world trains both tables (they fit the board and are no
// longer all zero), and the status bar says Plan's verdict for the drawn
// start, as the exact solution gives it, and the capture rate; the learning
// curve shows each episode's moves and the capture rate.
void TestGameWindow::qLearnSaysPlansVerdictAndTheCaptureRate()
{
    QFETCH(QStringList, rows);
    QFETCH(QString, verdict);
    FormFixture f;
    std::vector<std::string> picture;
    for (const QString& row : rows)
        picture.push_back(row.toStdString());
    LoadGame(f, picture);
    std::string error;
    const std::optional<GameBoard> board = MakeGameBoard(f.W().Maze, f.W().Robots.CatX, f.W().Robots.CatY,
                                                         f.W().Robots.MouseX, f.W().Robots.MouseY, error);
    QVERIFY(board);
    QCOMPARE(QString::fromStdString(GameVerdict(*board, GameSolution(*board))), verdict);

    f.Trigger("Options");
    f.Click(f.Form().optionsPanel()->qLearnButton());
    QVERIFY(GameTablesFit(f.W(), *board));
    bool learned = false;
    for (const double weight : f.W().Game.cat)
        learned = learned || weight != 0;
    QVERIFY(learned);
    const QString status = QString::fromStdString(f.ui.status);
    QVERIFY2(status.startsWith(verdict), qPrintable(status));
    QVERIFY2(status.contains("the cat caught the mouse in") && status.contains('%'), qPrintable(status));

    const LearningCurveWindow& curve = *f.Form().learningCurve();
    QVERIFY(curve.Curve().Game());
    QCOMPARE(curve.StepPoints().size(), curve.CaptureRatePoints().size());
    QVERIFY(!curve.CaptureRatePoints().isEmpty());
    // Every point lies on the logarithmic axis (a capture before the cat's
    // first move too), or the chart draws no line at all.
    for (const QPointF& point : curve.StepPoints())
        QVERIFY(point.y() >= 1);
    QVERIFY(curve.Summary().contains("the cat caught the mouse"));
}

// Live training of a game world: after a while both robots stand elsewhere
// than their drawn cells at some frame, drawn where the run has them; Step
// shows the Update panel with a row of each table, old → new.
void TestGameWindow::liveTrainingMovesBothRobotsAndShowsBothUpdates()
{
    FormFixture f;
    LoadGame(f, {"#########", "#C......#", "#.##.##.#", "#.......#", "#..#...M#", "#########"});
    LiveTrainingControl& live = f.Form().live();
    f.Trigger("Show policy");
    live.panel()->speedSlider()->setValue(LiveFastest - 24); // 100 steps a second
    f.Trigger("Live training");
    f.Click(live.panel()->trainLiveButton());
    QVERIFY(live.game().Active());
    bool catMoved = false, mouseMoved = false;
    QTRY_VERIFY_WITH_TIMEOUT(([&] {
                                 const auto cat = live.game().CatCell(), mouse = live.game().MouseCell();
                                 catMoved = catMoved || (cat && (cat->x != 2 || cat->y != 2));
                                 mouseMoved = mouseMoved || (mouse && (mouse->x != 8 || mouse->y != 5));
                                 return catMoved && mouseMoved;
                             }()),
                             10000);
    f.Click(live.panel()->stepButton());
    QVERIFY(live.Paused());
    const auto cat = live.game().CatCell(), mouse = live.game().MouseCell();
    QVERIFY(cat && mouse);
    // Step frames the cells of the robot that moved (s and s'): the robot's
    // colour fills its square but for the frame and its label.
    QVERIFY(RobotFills(f.Image(), SquareOfCell(cat->x, cat->y, 20), QColor(0, 0, 255)));
    if (mouse->x != cat->x || mouse->y != cat->y)
        QVERIFY(RobotFills(f.Image(), SquareOfCell(mouse->x, mouse->y, 20), QColor(0, 128, 0)));
    // The whole board is the live run's picture: its robots and the cat's
    // map seen with its mouse (the window's overlay painted nothing over it).
    {
        const QImage& shown = f.Image();
        QImage expected(shown.size(), QImage::Format_RGB32);
        expected.fill(shown.pixel(shown.width() - 1, shown.height() - 1));
        PixelCanvas canvas(reinterpret_cast<std::uint32_t*>(expected.bits()), expected.width(), expected.height(),
                           int(expected.bytesPerLine() / 4), clWhite);
        live.game().Draw(canvas, true, false);
        QCOMPARE(ChangedCellsBesideTheStep(expected, shown, live.game().LastStep(), f.W().Maze), 0);
    }
    // Paused, the mouse's map is the next frame: the run's robots, the
    // mouse's table seen with the run's cat.
    f.Trigger("Show policy of Mouse");
    QTRY_COMPARE(live.game().Side(), GameSide::Mouse);
    QTest::qWait(20);
    {
        const QImage& shown = f.Image();
        QImage expected(shown.size(), QImage::Format_RGB32);
        expected.fill(shown.pixel(shown.width() - 1, shown.height() - 1));
        PixelCanvas canvas(reinterpret_cast<std::uint32_t*>(expected.bits()), expected.width(), expected.height(),
                           int(expected.bytesPerLine() / 4), clWhite);
        live.game().Draw(canvas, true, false);
        QCOMPARE(ChangedCellsBesideTheStep(expected, shown, live.game().LastStep(), f.W().Maze), 0);
    }
    // The world's own robots stay on their drawn cells.
    QCOMPARE(QPoint(f.W().Robots.CatX, f.W().Robots.CatY), QPoint(2, 2));
    QVERIFY(live.panel()->updateBox()->isVisible());
    const QString update = live.panel()->updateText()->text();
    QVERIFY2(update.contains("Cat's table") && update.contains("Mouse's table") && update.contains("→"),
             qPrintable(update));
    QVERIFY(live.EpisodeSteps().size() == live.EpisodeCaptures().size());
}

// View/Show policy of Mouse and Show policy exclude each other: the map
// shows one robot's table at a time.
void TestGameWindow::theTwoMapsExcludeEachOther()
{
    FormFixture f;
    LoadGame(f, kRoom);
    QAction* mouse = f.Action("Show policy of Mouse");
    QVERIFY(mouse);
    f.Trigger("Show policy of Mouse");
    QVERIFY(mouse->isChecked());
    QVERIFY(!f.Action("Show policy")->isChecked());
    f.Trigger("Show policy");
    QVERIFY(!mouse->isChecked());
    QVERIFY(f.Action("Show policy")->isChecked());
}

// The first Step starts the run and makes one turn, the mouse's: the
// board frames the cell it left (s) and the one it took (s'), the Update
// panel says the move, and the status line, before any episode has ended,
// counts none.
void TestGameWindow::stepFramesTheMoveAndTheStatusCountsEpisodes()
{
    FormFixture f;
    LoadGame(f, kRoom);
    LiveTrainingControl& live = f.Form().live();
    f.Trigger("Live training");
    f.Click(live.panel()->stepButton());
    QVERIFY(live.game().Active());
    QVERIFY(live.Paused());
    const StepReport& step = live.game().LastStep();
    QVERIFY(step.any);
    QVERIFY(!live.game().LastMoverCat());
    const Terrain& maze = f.W().Maze;
    const int sx = StateX(maze, step.s), sy = StateY(maze, step.s);
    const int nx = StateX(maze, step.next), ny = StateY(maze, step.next);
    QCOMPARE(QPoint(sx, sy), QPoint(6, 4)); // the mouse's drawn cell
    QVERIFY(f.AnyPixel(SquareOfCell(sx, sy, 20), ToQColor(StepFrameColor)));
    QVERIFY(f.AnyPixel(SquareOfCell(nx, ny, 20), ToQColor(StepFrameColor)));
    QVERIFY(!f.AnyPixel(SquareOfCell(2, 3, 20), ToQColor(StepFrameColor)));
    const QString update = live.panel()->updateText()->text();
    QVERIFY2(update.startsWith(QString("The mouse's move: ")) &&
                 update.contains(QString(", from (6, 4) to (%1, %2).").arg(nx).arg(ny)),
             qPrintable(update));
    const QString status = live.panel()->statusText()->text();
    QVERIFY2(status.startsWith("Game episode 1, ") && status.contains("no episode has ended yet") &&
                 !status.contains("0 of 0"),
             qPrintable(status));
    // Once an episode has ended the line counts the captures among them.
    f.Click(live.panel()->stepEpisodeButton());
    QTRY_VERIFY_WITH_TIMEOUT(live.game().EpisodesDone() >= 1 && live.Paused(), 20000);
    QTRY_VERIFY(live.panel()->statusText()->text().contains(QString("of %1 episode").arg(live.game().EpisodesDone())));
    QVERIFY(live.panel()->statusText()->text().startsWith(
        QString("Game episode %1, ").arg(live.game().EpisodesDone() + 1)));
}

// Running at a step a second, a rest of the pointer on the cell the robot
// that moved last left shows the Update panel and frames it; a rest on
// another cell hides it again.
void TestGameWindow::restingOnTheCellLeftExplainsTheTurn()
{
    FormFixture f;
    LoadGame(f, kRoom);
    LiveTrainingControl& live = f.Form().live();
    live.panel()->speedSlider()->setValue(0);
    f.Trigger("Live training");
    f.Click(live.panel()->stepButton());
    f.Click(live.panel()->pauseButton()); // running again, slowly
    QVERIFY(!live.Paused());
    QVERIFY(!live.panel()->updateBox()->isVisible());
    const StepReport step = live.game().LastStep();
    const int sx = StateX(f.W().Maze, step.s), sy = StateY(f.W().Maze, step.s);
    const auto rest = [&](int x, int y) {
        BoardWidget* board = f.form->board();
        const QPoint at((x - 1) * 20 + 10, (y - 1) * 20 + 10);
        QHelpEvent event(QEvent::ToolTip, at, board->mapToGlobal(at));
        QApplication::sendEvent(board, &event);
    };
    rest(2, 3);
    QVERIFY(!live.panel()->updateBox()->isVisible());
    rest(sx, sy);
    QCOMPARE(live.game().LastStep().s, step.s);
    QVERIFY(live.panel()->updateBox()->isVisible());
    QVERIFY(live.panel()->updateText()->text().contains("s move: "));
    QVERIFY(f.AnyPixel(SquareOfCell(sx, sy, 20), ToQColor(StepFrameColor)));
    rest(2, 3);
    QVERIFY(!live.panel()->updateBox()->isVisible());
}

// File/Export image at another cell size during a game's live training
// draws the board the window shows: the robots where the run has them, not
// on their drawn cells.
void TestGameWindow::anExportedPictureShowsTheRunsRobots()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    FormFixture f;
    LoadGame(f, {"#########", "#C......#", "#.##.##.#", "#.......#", "#..#...M#", "#########"});
    LiveTrainingControl& live = f.Form().live();
    f.Trigger("Show policy");
    live.panel()->speedSlider()->setValue(LiveFastest - 24);
    f.Trigger("Live training");
    f.Click(live.panel()->trainLiveButton());
    QTRY_VERIFY_WITH_TIMEOUT(([&] {
                                 const auto cat = live.game().CatCell(), mouse = live.game().MouseCell();
                                 if (!cat || !mouse)
                                     return false;
                                 const QPoint c(cat->x, cat->y), m(mouse->x, mouse->y);
                                 return c != QPoint(2, 2) && m != QPoint(8, 5) && c != m && c != QPoint(8, 5) &&
                                        m != QPoint(2, 2);
                             }()),
                             10000);
    f.Click(live.panel()->pauseButton());
    QVERIFY(live.Paused());
    const CellPosition cat = *live.game().CatCell(), mouse = *live.game().MouseCell();
    const QString path = folder.filePath("live.png");
    f.ui.inputAnswers.push_back(std::string("9"));
    f.ui.writeFileAnswers.push_back(path.toStdString());
    f.Trigger("Export image...");
    QVERIFY(f.ui.errors.empty());
    const QImage saved = QImage(path).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(saved.size(), QSize(9 * 9 + 1, 6 * 9 + 1));
    const auto centre = [&](CellPosition c) { return saved.pixelColor((c.x - 1) * 9 + 4, (c.y - 1) * 9 + 4); };
    QCOMPARE(centre(cat), QColor(0, 0, 255));
    QCOMPARE(centre(mouse), QColor(0, 128, 0));
    QVERIFY(centre(CellPosition{2, 2}) != QColor(0, 0, 255));
    QVERIFY(centre(CellPosition{8, 5}) != QColor(0, 128, 0));
    // The picture is the run's frame drawn at that size, map included.
    auto atNine = std::make_unique<World>(f.W());
    atNine->Maze.CellSize = 9;
    atNine->BoardWidth = 9 * atNine->Maze.XSize;
    atNine->BoardHeight = 9 * atNine->Maze.YSize;
    QImage expected(saved.size(), QImage::Format_RGB32);
    expected.fill(f.Background());
    PixelCanvas canvas(reinterpret_cast<std::uint32_t*>(expected.bits()), expected.width(), expected.height(),
                       int(expected.bytesPerLine() / 4), ToTColor(f.Background()));
    live.game().DrawOver(*atNine, canvas, true);
    QCOMPARE(saved, expected);
}

void TestGameWindow::qLearnRecordsTheSettingsItUsed_data()
{
    QTest::addColumn<QString>("gameLearner");
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("alpha");
    QTest::addColumn<int>("episodes");
    QTest::newRow("the lesson's game learner")
        << "sarsa:alpha=0.3,gamma=0.8,episodes=40" << int(LearnerKind::Sarsa) << 0.3 << 40;
    QTest::newRow("the Learner page's") << "" << int(LearnerKind::QLearning) << 0.7 << 30;
}

// The run records the settings that trained: the lesson's game learner
// when it names one (whatever the Learner page says), else the page's.
void TestGameWindow::qLearnRecordsTheSettingsItUsed()
{
    QFETCH(QString, gameLearner);
    QFETCH(int, kind);
    QFETCH(double, alpha);
    QFETCH(int, episodes);
    FormFixture f;
    LoadGame(f, {"#######", "#C...M#", "#######"});
    f.W().GameLearnerSpec = gameLearner.toStdString();
    if (!f.Form().learnerDock()->isVisible())
        f.Trigger("Learner");
    LearnerPage& page = *f.Form().learnerPage();
    const auto type = [](QLineEdit* edit, const QString& text) {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Tab);
    };
    type(page.alphaEdit(), QString::number(0.7).replace('.', kGridDecimalSeparator));
    type(page.episodesEdit(), "30");
    f.Trigger("Options");
    f.Click(f.Form().optionsPanel()->qLearnButton());
    QTRY_VERIFY(!f.Form().TrainingRunning());
    const LearnerSettings& used = f.Form().tables().LastTrainingSettings();
    QCOMPARE(int(used.kind), kind);
    QCOMPARE(used.alpha, alpha);
    QCOMPARE(used.episodes, episodes);
    QVERIFY(f.Form().tables().LastGameLearning());
    QCOMPARE(f.Form().tables().LastGameLearning()->alpha, alpha);
    QCOMPARE(int(f.Form().LastTrainingEpisodeSteps().size()), episodes);
}

void TestGameWindow::theColourBarSaysWhoseWeightsItShows_data()
{
    QTest::addColumn<bool>("game");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("title");
    QTest::newRow("the cat's map of a game") << true << "Show policy"
                                             << "Cat's best weight";
    QTest::newRow("the mouse's map of a game") << true << "Show policy of Mouse"
                                               << "Mouse's best weight";
    QTest::newRow("a world that is no game") << false << "Show policy of Mouse"
                                             << "Best weight";
}

// The bar begins past its title: the title's width in the strip's font
// says which title it shows.
void TestGameWindow::theColourBarSaysWhoseWeightsItShows()
{
    QFETCH(bool, game);
    QFETCH(QString, item);
    QFETCH(QString, title);
    FormFixture f;
    LoadGame(f, kRoom);
    DistanceTables(f.W());
    f.W().Lesson.game = game;
    for (int s = 1; s <= 35; ++s)
        f.W().Tables.CatTable[s][s % 4] = 0.1 * s;
    f.Trigger(item);
    auto* legend = f.Control<ValueLegendView>("ValueLegend");
    QVERIFY(legend && legend->isVisible());
    const QImage picture = legend->Picture();
    int left = -1;
    for (int y = 0; y < picture.height() && left < 0; ++y)
        for (int x = 0; x < picture.width() && left < 0; ++x)
            if (picture.pixelColor(x, y) == QColor(Qt::black) && x > 0 &&
                picture.pixelColor(x, y + 1) == QColor(Qt::black) &&
                picture.pixelColor(x, y + 2) == QColor(Qt::black) && picture.pixelColor(x, y + 8) == QColor(Qt::black))
                left = x; // the bar's outline: a black column as high as the bar
    QFont font = legend->font();
    font.setStyleStrategy(QFont::NoAntialias);
    const int expected = 6 + QFontMetrics(font).horizontalAdvance(title) + 8;
    QCOMPARE(left, expected);
    QVERIFY(legend->sizeHint().width() > QFontMetrics(font).horizontalAdvance(title) + 300);
}

void TestGameWindow::aCellsTooltipGivesTheGameTablesWeights_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("first");
    QTest::addColumn<bool>("cat");
    QTest::newRow("the cat's") << "Show policy"
                               << "Cell (4, 2), the cat's weights with the mouse on (6, 4)" << true;
    QTest::newRow("the mouse's") << "Show policy of Mouse"
                                 << "Cell (4, 2), the mouse's weights with the cat on (2, 2)" << false;
}

// Resting on a cell of a game world with tables tells the weights of the
// robot whose map View shows, in the joint state with the other where it
// stands, and the greedy choice there: the distance tables' numbers.
void TestGameWindow::aCellsTooltipGivesTheGameTablesWeights()
{
    QFETCH(QString, item);
    QFETCH(QString, first);
    QFETCH(bool, cat);
    FormFixture f;
    LoadGame(f, kRoom);
    DistanceTables(f.W());
    f.Trigger(item);
    BoardWidget* board = f.form->board();
    const QPoint at(3 * 20 + 10, 1 * 20 + 10);
    QHelpEvent event(QEvent::ToolTip, at, board->mapToGlobal(at));
    QApplication::sendEvent(board, &event);
    const QStringList lines = QToolTip::text().split('\n');
    QCOMPARE(lines.value(0), first);
    QCOMPARE(lines.size(), 7);
    const GameBoard game = BoardOf(f.W());
    const std::int32_t here = game.CellAt(4, 2), other = cat ? game.CellAt(6, 4) : game.CellAt(2, 2);
    const std::size_t n = std::size_t(game.Cells());
    const std::size_t joint =
        cat ? std::size_t(here) * n + std::size_t(other) : std::size_t(other) * n + std::size_t(here);
    const double* row = (cat ? f.W().Game.cat : f.W().Game.mouse).data() + joint * ActionCount;
    QCOMPARE(lines.value(1), QString("Down %1").arg(QString::number(row[0], 'g', 6).replace('.', ',')));
    QCOMPARE(lines.value(5), QString("Stop %1").arg(QString::number(row[4], 'g', 6).replace('.', ',')));
    static const char* const names[ActionCount] = {"Down", "Left", "Up", "Right", "Stop"};
    QCOMPARE(lines.value(6), QString("Greedy choice: %1").arg(names[GreedyAction(row)]));
}

// Tables of tiny negative weights, trained in place by live training: the
// Update panel writes the mouse's update as 0,0000, without a minus sign.
void TestGameWindow::aWeightThatRoundsToZeroReadsAsZero()
{
    FormFixture f;
    LoadGame(f, kRoom);
    const GameBoard board = BoardOf(f.W());
    f.W().Game.cells = board.Cells();
    f.W().Game.cat.assign(GameTablesPart::WeightsFor(board.Cells()), -1e-9);
    f.W().Game.mouse = f.W().Game.cat;
    LiveTrainingControl& live = f.Form().live();
    f.Trigger("Live training");
    f.Click(live.panel()->stepButton());
    f.Click(live.panel()->stepButton());
    f.Click(live.panel()->stepButton());
    QVERIFY(live.game().LastMouseUpdate());
    QVERIFY(live.game().LastMouseUpdate()->before < 0);
    const QString update = live.panel()->updateText()->text();
    QVERIFY2(update.contains("Mouse's table") && update.contains("0,0000 → 0,0000") && !update.contains("-0,0000"),
             qPrintable(update));
}

QTEST_MAIN(TestGameWindow)
#include "tst_game_window.moc"
