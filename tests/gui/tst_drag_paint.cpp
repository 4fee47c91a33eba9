// SPDX-License-Identifier: GPL-3.0-or-later
// Drag painting on the real board widget: left button down on a cell, moves
// across others, release. Pixels are read from the board image.
#include <QTest>

#include <memory>
#include <string>
#include <vector>

#include "FormFixture.h"
#include "app/BoardWidget.h"
#include "drawing/BoardDrawing.h"
#include "drawing/PixelCanvas.h"
#include "model/World.h"

namespace {

constexpr int kCs = 20;

using Path = std::vector<QPoint>; // cells, 1-based; the pressed one first

QPoint Middle(QPoint cell) { return QPoint((cell.x() - 1) * kCs + kCs / 2, (cell.y() - 1) * kCs + kCs / 2); }

void Press(FormFixture& f, QPoint at) { QTest::mousePress(f.form->board(), Qt::LeftButton, Qt::NoModifier, at); }
void Move(FormFixture& f, QPoint to) { QTest::mouseMove(f.form->board(), to); }
void Release(FormFixture& f, QPoint at) { QTest::mouseRelease(f.form->board(), Qt::LeftButton, Qt::NoModifier, at); }

// Whether the board image shows what a full redraw of the world shows.
bool ShowsTheWorld(const FormFixture& f)
{
    const QImage& shown = f.Image();
    const QImage expected = Redrawn(*f.world, shown);
    const QRect board(0, 0, f.world->Maze.XSize * kCs + 1, f.world->Maze.YSize * kCs + 1);
    return shown.copy(board) == expected.copy(board);
}

void StartPlacing(FormFixture& f, const QString& mode)
{
    f.Trigger(mode);
    QVERIFY(f.S().PlacingActive);
}

} // namespace

class TestDragPaint : public QObject {
    Q_OBJECT

private slots:
    void strokeGivesEveryCellWhatThePressedCellGot_data();
    void strokeGivesEveryCellWhatThePressedCellGot();
    void pressAndReleaseOnOneCellIsFormClick_data();
    void pressAndReleaseOnOneCellIsFormClick();
    void strokeRepaintsOnlyTheCellsItCrosses();
};

void TestDragPaint::strokeGivesEveryCellWhatThePressedCellGot_data()
{
    QTest::addColumn<std::vector<std::string>>("before");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<Path>("path");
    QTest::addColumn<std::vector<std::string>>("after");

    QTest::newRow("walls on the empty cells") << std::vector<std::string>{"......", "..M.C.", "......"} << "Wall"
                                              << Path{{1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}, {6, 3}}
                                              << std::vector<std::string>{"......", "##M#C#", ".....#"};
    QTest::newRow("walls cleared, pressed on a wall")
        << std::vector<std::string>{"######", "#.M..#", "######"} << "Wall" << Path{{1, 1}, {6, 1}, {6, 3}, {1, 3}}
        << std::vector<std::string>{"......", "#.M...", "......"};
    // A click on the mouse in wall mode changes nothing; neither does the stroke.
    QTest::newRow("pressed cell unchanged")
        << std::vector<std::string>{"......", ".M....", "......"} << "Wall" << Path{{2, 2}, {3, 2}, {4, 2}, {4, 1}}
        << std::vector<std::string>{"......", ".M....", "......"};
    // Back over the pressed cell and over a crossed cell: each is touched
    // once, so neither is toggled back.
    QTest::newRow("each cell once") << std::vector<std::string>{"......", "......", "......"} << "Wall"
                                    << Path{{2, 2}, {3, 2}, {2, 2}, {2, 3}, {3, 3}, {3, 2}}
                                    << std::vector<std::string>{"......", ".##...", ".##..."};
    QTest::newRow("cats placed beside the mouse")
        << std::vector<std::string>{"......", "..M...", "......"} << "Robot2" << Path{{1, 2}, {4, 2}}
        << std::vector<std::string>{"......", "CCMC..", "......"};
    QTest::newRow("mice cleared") << std::vector<std::string>{"MM.M..", "..#...", "......"} << "Robot1"
                                  << Path{{1, 1}, {4, 1}, {3, 2}}
                                  << std::vector<std::string>{"......", "..#...", "......"};
}

// Placed, cleared or unchanged: the pressed cell's result goes to every cell
// entered, and the board shows each cell as it becomes.
void TestDragPaint::strokeGivesEveryCellWhatThePressedCellGot()
{
    QFETCH(std::vector<std::string>, before);
    QFETCH(QString, mode);
    QFETCH(Path, path);
    QFETCH(std::vector<std::string>, after);

    FormFixture f;
    f.Load(before);
    StartPlacing(f, mode);
    const std::string modeText = f.ui.status;

    Press(f, Middle(path.front()));
    for (std::size_t i = 1; i < path.size(); ++i)
        Move(f, Middle(path[i]));
    QVERIFY(ShowsTheWorld(f)); // repainted as it went, before the release
    Release(f, Middle(path.back()));

    QCOMPARE(AsciiOf(f.W()), after);
    QVERIFY(ShowsTheWorld(f));
    // The status text is the pressed cell's click of a wall; a robot's mode keeps its own.
    const QPoint p = Middle(path.front());
    QCOMPARE(f.ui.status,
             mode == "Wall" ? "Wall at X= " + std::to_string(p.x()) + "; Y= " + std::to_string(p.y()) : modeText);
}

void TestDragPaint::pressAndReleaseOnOneCellIsFormClick_data()
{
    QTest::addColumn<bool>("placing");
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QPoint>("release");

    QTest::newRow("still") << true << QPoint(45, 30) << QPoint(45, 30);
    QTest::newRow("moved within the cell") << true << QPoint(42, 22) << QPoint(57, 39);
    QTest::newRow("onto the grid line of the cell") << true << QPoint(45, 30) << QPoint(60, 40);
    QTest::newRow("right of the board") << true << QPoint(130, 30) << QPoint(135, 31);
    QTest::newRow("on the first column of pixels") << true << QPoint(0, 30) << QPoint(0, 35);
    // Outside placing mode a drag across cells is a plain click.
    QTest::newRow("not placing, across cells") << false << QPoint(45, 30) << QPoint(85, 70);
}

// The release of a gesture that stayed on its cell goes to FormClick: the
// same status text, ClickX and ClickY, cells and picture as FormClick itself.
void TestDragPaint::pressAndReleaseOnOneCellIsFormClick()
{
    QFETCH(bool, placing);
    QFETCH(QPoint, press);
    QFETCH(QPoint, release);
    const std::vector<std::string> maze = {"#####", "#...#", "#.M.#", "#####"};

    FormFixture clicked;
    clicked.Load(maze);
    FormFixture dragged;
    dragged.Load(maze);
    for (FormFixture* f : {&clicked, &dragged}) {
        f->Trigger("Wall");
        if (!placing)
            f->Trigger("End");
        f->ui.statusHistory.clear();
    }

    clicked.form->build().ClickBoard(release.x(), release.y());
    Press(dragged, press);
    Move(dragged, (press + release) / 2);
    Move(dragged, release);
    Release(dragged, release);

    QCOMPARE(AsciiOf(dragged.W()), AsciiOf(clicked.W()));
    QCOMPARE(dragged.S().ClickX, clicked.S().ClickX);
    QCOMPARE(dragged.S().ClickY, clicked.S().ClickY);
    QCOMPARE(dragged.ui.statusHistory, clicked.ui.statusHistory);
    QVERIFY(dragged.Image() == clicked.Image());
}

// Past the pressed cell, a stroke repaints the squares of the cells it
// enters and nothing else.
void TestDragPaint::strokeRepaintsOnlyTheCellsItCrosses()
{
    FormFixture f;
    f.Load({"......", "......", "......"});
    StartPlacing(f, "Wall");
    Press(f, Middle({1, 1}));
    Move(f, Middle({2, 1}));
    QVERIFY(f.AllPixels(SquareOfCell(2, 1, kCs), Qt::black));

    // Anything on another cell's square stays there for the rest of the stroke.
    const QColor magenta(255, 0, 255);
    {
        QImage image = f.form->board()->ImageOf(SquareOfCell(5, 3, kCs));
        image.fill(magenta);
        f.form->board()->WritePixels(image, SquareOfCell(5, 3, kCs).topLeft());
    }
    Move(f, Middle({3, 1}));
    QVERIFY(f.AllPixels(SquareOfCell(3, 1, kCs), Qt::black));
    Move(f, Middle({3, 2}));
    Release(f, Middle({3, 2}));

    QVERIFY(f.AllPixels(SquareOfCell(3, 2, kCs), Qt::black));
    QVERIFY(f.AllPixels(SquareOfCell(5, 3, kCs), magenta));
    QCOMPARE(AsciiOf(f.W()), (std::vector<std::string>{"###...", "..#...", "......"}));
}

QTEST_MAIN(TestDragPaint)
#include "tst_drag_paint.moc"
