// SPDX-License-Identifier: GPL-3.0-or-later
// Build/Random maze through the window: the confirmation, the maze it leaves
// on the board and on the screen, and the refusal before any maze exists.
#include <QAction>
#include <QMenu>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

#include "FormFixture.h"
#include "RobotCells.h"
#include "drawing/BoardDrawing.h"
#include "drawing/PixelCanvas.h"
#include "model/Paths.h"
#include "model/World.h"

namespace {

const std::string kAsk = "Fill the board with a random maze?";

std::vector<std::string> Board(int xs, int ys, const std::vector<std::pair<QPoint, char>>& robots)
{
    std::vector<std::string> rows(std::size_t(ys), std::string(std::size_t(xs), '.'));
    for (const auto& [at, code] : robots)
        rows[std::size_t(at.y() - 1)][std::size_t(at.x() - 1)] = code;
    return rows;
}

} // namespace

class TestRandomMaze : public QObject {
    Q_OBJECT

private slots:
    void yesFillsTheBoardWithAConnectedMaze_data();
    void yesFillsTheBoardWithAConnectedMaze();
    void noChangesNothing();
    void beforeAnyMazeOnlyTheStatusText();
    void itemStandsAfterClear();
};

void TestRandomMaze::yesFillsTheBoardWithAConnectedMaze_data()
{
    QTest::addColumn<int>("xs");
    QTest::addColumn<int>("ys");
    QTest::addColumn<int>("cs");
    QTest::addColumn<std::vector<std::string>>("before");

    QTest::newRow("odd sizes, robots on corridor cells")
        << 21 << 15 << 20 << Board(21, 15, {{QPoint(2, 2), 'C'}, {QPoint(20, 14), 'M'}});
    // On even sizes the spare column and row beside the border get dead
    // ends; robots off the corridor cells are joined to the maze.
    QTest::newRow("even sizes, robots between corridor cells")
        << 16 << 12 << 20 << Board(16, 12, {{QPoint(3, 3), 'M'}, {QPoint(15, 11), 'C'}});
    QTest::newRow("walls and robots from before, small cells") << 30 << 25 << 8 << [] {
        auto rows = Board(30, 25, {{QPoint(7, 4), 'M'}, {QPoint(8, 4), 'C'}});
        rows[10] = std::string(30, '#');
        return rows;
    }();
}

// Yes: the border is wall, the robots stand where they stood, every empty
// cell reaches every other, and the board shows the new maze in full.
void TestRandomMaze::yesFillsTheBoardWithAConnectedMaze()
{
    QFETCH(int, xs);
    QFETCH(int, ys);
    QFETCH(int, cs);
    QFETCH(std::vector<std::string>, before);

    FormFixture f;
    f.Load(before, std::uint8_t(cs));
    f.Trigger("Refresh Image");
    f.random.draws.clear();
    f.ui.confirmAnswers = {true};
    f.Trigger("Random maze");

    QCOMPARE(f.ui.confirmations, std::vector<std::string>{kAsk});
    QVERIFY(!f.random.draws.empty()); // the window's random source made it
    const Terrain& m = f.W().Maze;
    QCOMPARE(m.XSize, xs);
    QCOMPARE(m.YSize, ys);
    for (int x = 1; x <= xs; ++x)
        for (int y = 1; y <= ys; ++y) {
            const char was = before[std::size_t(y - 1)][std::size_t(x - 1)];
            if (was == 'M')
                QCOMPARE(CodeAt(f.W(), x, y), cellMouse);
            else if (was == 'C')
                QCOMPARE(CodeAt(f.W(), x, y), cellCat);
            else if (x == 1 || y == 1 || x == xs || y == ys)
                QCOMPARE(CodeAt(f.W(), x, y), cellWall);
            else
                QVERIFY(CodeAt(f.W(), x, y) == cellEmpty || CodeAt(f.W(), x, y) == cellWall);
        }

    // Every cell that is not wall, the robots' included, is reachable from one of them.
    int firstX = 0, firstY = 0, open = 0;
    for (int x = 1; x <= xs; ++x)
        for (int y = 1; y <= ys; ++y)
            if (CodeAt(f.W(), x, y) != cellWall && ++open == 1) {
                firstX = x;
                firstY = y;
            }
    QVERIFY(open > (xs / 2) * (ys / 2));
    const DistanceMap from(m, firstX, firstY);
    for (int x = 1; x <= xs; ++x)
        for (int y = 1; y <= ys; ++y)
            if (CodeAt(f.W(), x, y) != cellWall)
                QVERIFY2(from.At(x, y).has_value(), qPrintable(QString("cell %1,%2 cut off").arg(x).arg(y)));

    QVERIFY(f.Image() == Redrawn(f.W(), f.Image()));
}

// No: the maze, the random source and the picture stay as they were.
void TestRandomMaze::noChangesNothing()
{
    FormFixture f;
    const std::vector<std::string> maze = {"#######", "#C..#.#", "#..#.M#", "#######"};
    f.Load(maze);
    f.Trigger("Refresh Image");
    const QImage shown = f.Image();
    f.random.draws.clear();
    f.ui.confirmAnswers = {false};
    f.Trigger("Random maze");

    QCOMPARE(f.ui.confirmations, std::vector<std::string>{kAsk});
    QCOMPARE(AsciiOf(f.W()), maze);
    QVERIFY(f.random.draws.empty());
    QVERIFY(f.Image() == shown);
}

// Like Wall: without a maze only "Select New in menu File", no question, no drawing.
void TestRandomMaze::beforeAnyMazeOnlyTheStatusText()
{
    FormFixture f;
    const QImage shown = f.Image();
    f.Trigger("Random maze");

    QCOMPARE(f.ui.status, std::string("Select New in menu File"));
    QVERIFY(f.ui.confirmations.empty());
    QVERIFY(f.Image() == shown);
    QCOMPARE(f.W().Maze.XSize, 0);
    QCOMPARE(CodeAt(f.W(), 1, 1), cellEmpty);
}

// The Build menu keeps its items and order, with Random maze after Clear.
void TestRandomMaze::itemStandsAfterClear()
{
    FormFixture f;
    QStringList captions;
    for (QAction* action : f.form->menu().buildMenu()->actions())
        captions << MenuCaption(*action);
    QCOMPARE(captions, (QStringList{"Wall", "Robot1", "Robot2", "Cliff", "Hole", "Reward cell", "World", "Clear",
                                    "Random maze", "Help", "End"}));
}

QTEST_MAIN(TestRandomMaze)
#include "tst_random_maze.moc"
