// SPDX-License-Identifier: GPL-3.0-or-later
// The value map through the window: the cells' colours follow the table (read
// from the board's pixels), the colour bar below the board shows while the map
// does, with the ramp from the lowest to the highest weight, and the board
// answers a hover with the cell's tooltip and a click with its table row.
#include <QAction>
#include <QApplication>
#include <QHelpEvent>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolTip>

#include <cmath>
#include <string>
#include <vector>

#include "FormFixture.h"
#include "RampPosition.h"
#include "RobotCells.h"
#include "app/BoardWidget.h"
#include "app/ValueLegendView.h"
#include "drawing/PolicyCellReport.h"
#include "drawing/ValueRamp.h"
#include "model/ActionRules.h"
#include "model/StateNumbering.h"
#include "model/World.h"

namespace {

const std::vector<std::string> kRoom = {"#######", "#C....#", "#.##..#", "#....M#", "#######"};

// Every cell's row: 'best' for the choice Right, 0.1 elsewhere.
void SetRow(World& w, int x, int y, double best, std::uint8_t choice = actRight)
{
    double* row = w.Tables.CatTable[StateOf(w.Maze, std::uint8_t(x), std::uint8_t(y))];
    for (int a = 0; a < ActionCount; ++a)
        row[a] = 0.1;
    row[choice] = best;
}

double RampPositionOf(const QColor& c) { return RampPositionOf(ToTColor(c)); }

void ShowPolicy(FormFixture& f, bool on)
{
    QAction* item = f.Action("Show policy");
    QVERIFY(item);
    if (item->isChecked() != on)
        f.Trigger(item);
    QCOMPARE(item->isChecked(), on);
}

// The tooltip the board shows for a hover at image pixel (x, y).
QString TooltipAt(FormFixture& f, int x, int y)
{
    BoardWidget* board = f.form->board();
    QHelpEvent event(QEvent::ToolTip, QPoint(x, y), board->mapToGlobal(QPoint(x, y)));
    QApplication::sendEvent(board, &event);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

} // namespace

class TestValueMap : public QObject {
    Q_OBJECT

private slots:
    void cellsFurtherAlongTheRampHaveHigherBestWeights();
    void colourBarShowsWithTheMapFromLowestToHighest();
    void theTopRowOfAWindyColumnShowsItsValueAndItsWind_data();
    void theTopRowOfAWindyColumnShowsItsValueAndItsWind();
    void hoverShowsTheCellsWeightsAndChoice_data();
    void hoverShowsTheCellsWeightsAndChoice();
    void hoverOnAZoomedBoardTellsTheCellUnderThePointer();
    void clickSelectsTheCellsRowOnlyWhenNotPlacing();
};

// Best weights that rise along the top row: the colours read from the
// board's pixels lie further along the ramp cell by cell, and every arrow
// keeps its contrast on its cell.
void TestValueMap::cellsFurtherAlongTheRampHaveHigherBestWeights()
{
    FormFixture f;
    f.Load(kRoom);
    for (int x = 1; x <= 7; ++x)
        for (int y = 1; y <= 5; ++y)
            SetRow(f.W(), x, y, 0.2);
    const std::vector<double> weights{0.3, 0.9, 0.5, 0.7}; // cells (3..6, 2)
    for (std::size_t k = 0; k < weights.size(); ++k)
        SetRow(f.W(), int(k) + 3, 2, weights[k]);
    ShowPolicy(f, true);

    std::vector<double> along;
    for (int x = 3; x <= 6; ++x) {
        const QRect square = SquareOfCell(x, 2, 20);
        const QColor shade = f.Pixel(square.left(), square.top());
        along.push_back(RampPositionOf(shade));
        QVERIFY2(along.back() >= 0, qPrintable(shade.name()));
        const TColor t{std::uint8_t(shade.red()), std::uint8_t(shade.green()), std::uint8_t(shade.blue())};
        QVERIFY(f.AnyPixel(square, ToQColor(MarkColorOn(t))));
    }
    for (std::size_t i = 0; i < weights.size(); ++i)
        for (std::size_t j = 0; j < weights.size(); ++j)
            if (weights[i] > weights[j])
                QVERIFY2(along[i] > along[j], qPrintable(QString("%1 vs %2").arg(i).arg(j)));
    QCOMPARE(f.Pixel(SquareOfCell(4, 2, 20).left(), SquareOfCell(4, 2, 20).top()), ToQColor(RampColor(1)));
    QCOMPARE(f.Pixel(SquareOfCell(2, 4, 20).left(), SquareOfCell(2, 4, 20).top()), ToQColor(RampColor(0)));
}

void TestValueMap::theTopRowOfAWindyColumnShowsItsValueAndItsWind_data()
{
    QTest::addColumn<QString>("after");
    QTest::newRow("Show policy") << "";
    QTest::newRow("Refresh Image") << "Refresh Image";
    QTest::newRow("a click in placing mode") << "click";
}

// The windy grid world's top row: the cells under the wind's ticks get their
// colour and arrow as every other empty cell, and the ticks stay drawn over
// them, after a full redraw and after a click's repaint of the cells alike.
void TestValueMap::theTopRowOfAWindyColumnShowsItsValueAndItsWind()
{
    QFETCH(QString, after);
    FormFixture f;
    f.Load({"C....", ".....", "....M"});
    f.W().Lesson.wind[3] = 1;
    f.W().Lesson.wind[4] = 2;
    for (int x = 1; x <= 5; ++x)
        for (int y = 1; y <= 3; ++y)
            SetRow(f.W(), x, y, 0.2, actDown);
    SetRow(f.W(), 3, 1, 0.9);
    ShowPolicy(f, true);
    if (after == "click") {
        f.Trigger("Wall");
        f.ClickBoard(30, 50); // cell (2, 3)
        QCOMPARE(CodeAt(f.W(), 2, 3), cellWall);
    } else if (!after.isEmpty()) {
        f.Trigger(after);
    }

    const QRect windy = SquareOfCell(3, 1, 20);
    QCOMPARE(f.Pixel(windy.left(), windy.bottom()), ToQColor(RampColor(1)));
    QVERIFY(f.AnyPixel(windy, ToQColor(MarkColorOn(RampColor(1)))));
    QCOMPARE(f.Pixel(40 + 10, 4), ToQColor(clWind));
    const QRect twice = SquareOfCell(4, 1, 20);
    QCOMPARE(f.Pixel(twice.left(), twice.bottom()), ToQColor(RampColor(0)));
    QCOMPARE(f.Pixel(60 + 6, 4), ToQColor(clWind));
    QCOMPARE(f.Pixel(60 + 13, 4), ToQColor(clWind));
}

// The strip below the board is there exactly while the map is, beside no
// cell of the board; its bar runs from the ramp's start at the left to its
// end at the right.
void TestValueMap::colourBarShowsWithTheMapFromLowestToHighest()
{
    FormFixture f;
    f.Load(kRoom);
    for (int x = 1; x <= 7; ++x)
        for (int y = 1; y <= 5; ++y)
            SetRow(f.W(), x, y, 0.2 + 0.05 * x);
    auto* legend = f.Control<ValueLegendView>("ValueLegend");
    QVERIFY(legend);
    QVERIFY(!legend->isVisible());
    ShowPolicy(f, true);
    QVERIFY(legend->isVisible());
    QApplication::processEvents();
    QVERIFY(legend->height() >= legend->sizeHint().height());
    const QWidget* scroll = f.Control<QWidget>("BoardScroll");
    QVERIFY(scroll);
    const QRect legendArea(legend->mapTo(f.form.get(), QPoint(0, 0)), legend->size());
    const QRect boardArea(scroll->mapTo(f.form.get(), QPoint(0, 0)), scroll->size());
    QVERIFY(!legendArea.intersects(boardArea));
    QVERIFY(legendArea.top() >= boardArea.bottom());

    const QImage picture = legend->Picture();
    int row = -1, left = -1, right = -1;
    for (int y = 0; y < picture.height() && row < 0; ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (RampPositionOf(picture.pixelColor(x, y)) >= 0) {
                if (left < 0)
                    left = x, row = y;
                right = x;
            }
    QVERIFY(row >= 0 && right - left > 100);
    row += 5;
    QCOMPARE(picture.pixelColor(left, row), ToQColor(RampColor(0)));
    QCOMPARE(picture.pixelColor(right, row), ToQColor(RampColor(1)));
    QCOMPARE(picture.pixelColor(left - 1, row), QColor(Qt::black));

    ShowPolicy(f, false);
    QVERIFY(!legend->isVisible());
}

void TestValueMap::hoverShowsTheCellsWeightsAndChoice_data()
{
    QTest::addColumn<int>("px");
    QTest::addColumn<int>("py");
    QTest::addColumn<QString>("expected");
    QTest::newRow("an empty cell") << 75 << 30
                                   << "Cell (4, 2), state 11\nDown 0,1\nLeft 0,1\nUp 0,75\nRight 0,1\nStop 0,1\n"
                                      "Greedy choice: Up";
    QTest::newRow("its right edge") << 80 << 21
                                    << "Cell (4, 2), state 11\nDown 0,1\nLeft 0,1\nUp 0,75\nRight 0,1\n"
                                       "Stop 0,1\nGreedy choice: Up";
    QTest::newRow("the cat's cell") << 30 << 30
                                    << "Cell (2, 2), state 9\nDown 0,1\nLeft 0,1\nUp 0,1\nRight 0,2\nStop 0,1\n"
                                       "Greedy choice: Right";
    QTest::newRow("a tie") << 110 << 70
                           << "Cell (6, 4), state 27\nDown 0,1\nLeft 0,1\nUp 0,1\nRight 0,1\nStop 0,1\n"
                              "Greedy choice: Stop";
    QTest::newRow("right of the board") << 145 << 30 << QString();
    QTest::newRow("the first pixel column") << 0 << 30 << QString();
}

// A hover anywhere on a cell tells it; off the board no tooltip shows.
void TestValueMap::hoverShowsTheCellsWeightsAndChoice()
{
    QFETCH(int, px);
    QFETCH(int, py);
    QFETCH(QString, expected);
    FormFixture f;
    f.Load(kRoom);
    for (int x = 1; x <= 7; ++x)
        for (int y = 1; y <= 5; ++y)
            SetRow(f.W(), x, y, 0.2);
    SetRow(f.W(), 4, 2, 0.75, actUp);
    SetRow(f.W(), 6, 4, 0.1);
    QCOMPARE(TooltipAt(f, px, py), expected);
    QToolTip::hideText();
}

// The board shown at twice its size: the tooltip is that of the image pixel
// under the pointer.
void TestValueMap::hoverOnAZoomedBoardTellsTheCellUnderThePointer()
{
    FormFixture f;
    f.Load(kRoom);
    f.Trigger("Refresh Image");
    f.form->board()->SetZoom(2.0);
    QCOMPARE(f.form->board()->Zoom(), 2.0);
    QVERIFY(TooltipAt(f, 150, 60).startsWith("Cell (4, 2), state 11\n"));
    QVERIFY(TooltipAt(f, 30, 30).startsWith("Cell (1, 1), state 1\n"));
    QToolTip::hideText();
}

// Not placing, with the grid shown: a click on a cell selects its row (state
// s is model row s - 1, the grid's row s); while placing the click places and
// the selection stays; with the grid hidden nothing is selected.
void TestValueMap::clickSelectsTheCellsRowOnlyWhenNotPlacing()
{
    FormFixture f;
    f.Load(kRoom);
    f.Trigger("Refresh Image");
    QTableView* grid = f.Form().tableGrid();
    f.ClickBoard(90, 70); // (5, 4) with the grid hidden
    QVERIFY(!grid->selectionModel() || grid->selectionModel()->selectedIndexes().isEmpty());

    f.Click(f.Control<QPushButton>("Button2")); // Show
    QVERIFY(grid->isVisible());
    f.ClickBoard(90, 70);
    const int row = StateOf(f.W().Maze, 5, 4) - 1;
    QCOMPARE(grid->currentIndex().row(), row);
    QVERIFY(grid->selectionModel()->isRowSelected(row, QModelIndex()));
    QCOMPARE(grid->selectionModel()->selectedIndexes().size(), grid->model()->columnCount());
    QCOMPARE(grid->model()->headerData(row, Qt::Vertical).toString(), QString::number(row + 1));

    f.Trigger("Wall");
    QVERIFY(f.S().PlacingActive);
    f.ClickBoard(50, 30); // (3, 2) becomes a wall
    QCOMPARE(int(CodeAt(f.W(), 3, 2)), int(cellWall));
    QCOMPARE(grid->currentIndex().row(), row);
    QVERIFY(grid->selectionModel()->isRowSelected(row, QModelIndex()));
    f.Trigger("End");
    f.ClickBoard(50, 30);
    QCOMPARE(grid->currentIndex().row(), StateOf(f.W().Maze, 3, 2) - 1);
}

QTEST_MAIN(TestValueMap)
#include "tst_value_map.moc"
