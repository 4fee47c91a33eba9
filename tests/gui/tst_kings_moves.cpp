// SPDX-License-Identifier: GPL-3.0-or-later
// King's moves through the window: the World tab's Moves box sets them (one
// step Undo takes back), the table grid then shows the cat's nine columns
// under their names, and the value map draws a diagonal arrow where a
// diagonal is the best move (read from the board's pixels).
#include <QAbstractItemModel>
#include <QAction>
#include <QComboBox>
#include <QDockWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <algorithm>
#include <vector>

#include "FormFixture.h"
#include "app/MainWindow.h"
#include "app/OptionsPanel.h"
#include "drawing/ValueRamp.h"
#include "learn/TableGrid.h"
#include "model/LessonWorld.h"
#include "model/StateNumbering.h"
#include "model/World.h"

namespace {

constexpr int kCs = 20;

// Every row of the cat's nine columns 0.1, its Down-right 0.9.
void PointDownRight(World& w)
{
    for (int s = 1; s <= w.Maze.XSize * w.Maze.YSize; ++s)
        for (int a = 0; a < KingColumns; ++a)
            w.Tables.WideCatTable[s][a] = a == kingDownRight ? 0.9 : 0.1;
}

// View/Learner, then a click on the dock's "World" tab.
void ShowWorldTab(FormFixture& f)
{
    if (!f.Form().learnerDock()->isVisible())
        f.Trigger("Learner");
    QTabBar* tabs = f.Form().learnerTabs()->tabBar();
    int world = -1;
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->tabText(i) == "World")
            world = i;
    QVERIFY(world >= 0);
    QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(world).center());
}

} // namespace

class TestKingsMoves : public QObject {
    Q_OBJECT

private slots:
    void theMovesBoxSetsKingsMovesAndUndoTakesThemBack();
    void theGridShowsNineColumnsAndTheMapADiagonalArrow();
};

void TestKingsMoves::theMovesBoxSetsKingsMovesAndUndoTakesThemBack()
{
    FormFixture f;
    f.Load({"C....", "....M"});
    f.Trigger("Refresh Image");
    ShowWorldTab(f);
    auto* moves = f.Control<QComboBox>("MovesBox");
    QVERIFY(moves);
    std::vector<int> offered;
    offered.reserve(std::size_t(moves->count()));
    for (int i = 0; i < moves->count(); ++i)
        offered.push_back(moves->itemData(i).toInt());
    QCOMPARE(offered, (std::vector<int>{4, 5, 8, 9}));
    moves->setCurrentIndex(moves->findData(NineMoves));
    QCOMPARE(f.W().Lesson.moves, NineMoves);
    f.Trigger(f.Form().menu().undoAction());
    QCOMPARE(f.W().Lesson.moves, FiveMoves);
    QCOMPARE(moves->currentData().toInt(), FiveMoves);
    f.Trigger(f.Form().menu().redoAction());
    QCOMPARE(f.W().Lesson.moves, NineMoves);
}

void TestKingsMoves::theGridShowsNineColumnsAndTheMapADiagonalArrow()
{
    FormFixture f;
    f.Load({"C....", ".....", "....M"}, kCs);
    f.W().Lesson.moves = NineMoves;
    PointDownRight(f.W());
    f.Trigger("Options");
    f.Trigger(f.Form().menu().showPolicyAction());
    f.Click(f.Form().optionsPanel()->showTableButton());

    QAbstractItemModel* grid = f.Form().tableGrid()->model();
    QCOMPARE(grid->columnCount(), 9);
    const QStringList names = {"Down", "Left", "Up", "Right", "Down-left", "Up-left", "Up-right", "Down-right", "Stop"};
    for (int j = 0; j < 9; ++j)
        QCOMPARE(grid->headerData(j, Qt::Horizontal).toString(), names[j]);
    const int s = StateOf(f.W().Maze, 2, 2);
    QCOMPARE(grid->index(s - 1, kingDownRight).data().toString(), QString::fromStdString(FormatTableValue(4, 0.9)));
    QCOMPARE(grid->index(s - 1, kingStop).data().toString(), QString::fromStdString(FormatTableValue(4, 0.1)));

    // The arrow of cell (2, 2): its shaft along the square's diagonal from
    // the top left to the bottom right, its head at the bottom right; no
    // stroke where the straight arrows have their tips.
    const QRect square = SquareOfCell(2, 2, kCs);
    const int side = square.width();
    const int cx = square.left() + (side - 1) / 2, cy = square.top() + (side - 1) / 2;
    const int half = std::max(2, (side - 1) * 3 / 8);
    const QColor shade = f.Pixel(square.left(), square.top());
    const QColor mark = ToQColor(
        MarkColorOn(TColor{std::uint8_t(shade.red()), std::uint8_t(shade.green()), std::uint8_t(shade.blue())}));
    QVERIFY(mark != shade);
    for (int k = -half; k <= half; ++k)
        QCOMPARE(f.Pixel(cx + k, cy + k), mark);
    QCOMPARE(f.Pixel(cx + half, cy), shade);
    QCOMPARE(f.Pixel(cx, cy + half), shade);
    QCOMPARE(f.Pixel(cx - half, cy + half), shade);
}

QTEST_MAIN(TestKingsMoves)
#include "tst_kings_moves.moc"
