// SPDX-License-Identifier: GPL-3.0-or-later
// What the table commands show of what they changed: "Update", "Without
// Stop" and "OK" of Reset Q table redraw the policy over the board while it
// is shown, and the last two fill the grid again from the table it shows;
// File/Open gives the grid the opened maze's rows.
#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "FileBytes.h"
#include "FormFixture.h"
#include "TableHelpers.h"
#include "drawing/BoardDrawing.h"
#include "drawing/PixelCanvas.h"
#include "drawing/PolicyOverlay.h"
#include "learn/TableGrid.h"
#include "model/ActionRules.h"
#include "model/MazeCodec.h"
#include "model/StateNumbering.h"

namespace {

struct ShownFixture : FormFixture {
    ShownFixture()
    {
        Load({"#####", "#C..#", "#...#", "#..M#", "#####"});
        FillTable(W().Tables.CatTable, 0.1);
        FillTable(W().Tables.MouseTable, 0.3);
        for (int k = 1; k <= 25; ++k)
            W().Tables.CatTable[k][actRight] = 0.2; // every cell's arrow points right
        Trigger("Options");
        Trigger(Form().menu().showPolicyAction());
    }

    QAbstractItemModel* Grid() { return Form().tableGrid()->model(); }
    QString Text(int row, int column) { return Grid()->index(row - 1, column - 1).data().toString(); }

    // The board as a full redraw with the policy over it draws it.
    bool BoardShowsThePolicy()
    {
        const QImage& shown = Image();
        QImage expected(shown.size(), QImage::Format_RGB32);
        expected.fill(shown.pixel(shown.width() - 1, shown.height() - 1));
        PixelCanvas canvas(reinterpret_cast<std::uint32_t*>(expected.bits()), expected.width(), expected.height(),
                           int(expected.bytesPerLine() / 4), clWhite);
        PaintBoard(W(), canvas);
        DrawPolicyOverlay(W(), canvas);
        return expected == shown.convertToFormat(QImage::Format_RGB32);
    }

    // Every weight cell of the grid as "Show" of 'table' writes it.
    bool GridShows(const TQTable& table)
    {
        const int n = W().Maze.XSize * W().Maze.YSize;
        if (Grid()->rowCount() != n)
            return false;
        for (int k = 1; k <= n; ++k)
            for (int j = 0; j < 5; ++j)
                if (Text(k, j + 1) != QString::fromStdString(FormatTableValue(4, table[k][j])))
                    return false;
        return true;
    }
};

} // namespace

class TestTablesShown : public QObject {
    Q_OBJECT

private slots:
    void updateRedrawsThePolicy();
    void withoutStopRedrawsThePolicyAndTheGrid();
    void resetRedrawsWhatItChanged_data();
    void resetRedrawsWhatItChanged();
    void openGivesTheGridTheOpenedMazesRows();
    void qLearnRefillsTheGridAndUpdateKeepsWhatItLearned();
    void updateWritesOnlyTheRowsEdited();
};

// A weight typed and stored turns the arrow of its cell at once.
void TestTablesShown::updateRedrawsThePolicy()
{
    ShownFixture f;
    QVERIFY(f.BoardShowsThePolicy());
    f.Click(f.Form().optionsPanel()->showTableButton());
    const int row = StateOf(f.W().Maze, 3, 3);
    f.Grid()->setData(f.Grid()->index(row - 1, actUp), "0,9");
    f.Click(f.Form().optionsPanel()->updateTableButton());
    QVERIFY(f.ui.errors.empty());
    QCOMPARE(f.W().Tables.CatTable[row][actUp], 0.9);
    QVERIFY(f.BoardShowsThePolicy());
}

// A Stop that was best goes below the moves: the arrow and the grid follow.
void TestTablesShown::withoutStopRedrawsThePolicyAndTheGrid()
{
    ShownFixture f;
    const int row = StateOf(f.W().Maze, 2, 3);
    SetRow(f.W().Tables.CatTable, row, {-0.1, -0.2, -0.3, -0.05, 0.5});
    f.Trigger("Refresh Image");
    f.Click(f.Form().optionsPanel()->showTableButton());
    f.Click(f.Form().optionsPanel()->withoutStopButton());
    QVERIFY(f.ui.errors.empty());
    QCOMPARE(GreedyAction(f.W().Tables.CatTable[row]), actRight);
    QVERIFY(f.BoardShowsThePolicy());
    QVERIFY(f.GridShows(f.W().Tables.CatTable));
}

void TestTablesShown::resetRedrawsWhatItChanged_data()
{
    QTest::addColumn<QString>("radio");
    QTest::addColumn<bool>("gridRefilled"); // the grid shows the cat's table
    QTest::newRow("Cat") << "RadioButton1" << true;
    QTest::newRow("Mouse") << "RadioButton2" << false;
    QTest::newRow("Both") << "RadioButton3" << true;
}

void TestTablesShown::resetRedrawsWhatItChanged()
{
    QFETCH(QString, radio);
    QFETCH(bool, gridRefilled);
    ShownFixture f;
    f.Click(f.Form().optionsPanel()->showTableButton());
    const auto before = std::make_unique<TQTable>();
    *before = f.W().Tables.CatTable;
    f.Click(f.Control<QRadioButton>(radio.toLatin1().constData()));
    f.Click(f.Form().optionsPanel()->resetButton());
    QVERIFY(f.BoardShowsThePolicy());
    QVERIFY(f.GridShows(gridRefilled ? f.W().Tables.CatTable : *before));
}

// The grid filled from the cat's table of a 3 x 3 maze, then a 2 x 2 maze
// file opened: the grid has its 4 rows and their weights.
void TestTablesShown::openGivesTheGridTheOpenedMazesRows()
{
    ShownFixture f;
    f.Click(f.Form().optionsPanel()->showTableButton());
    QCOMPARE(f.Grid()->rowCount(), 25);

    auto maze = std::make_unique<TMazeRecord>();
    maze->XSize = 2;
    maze->YSize = 2;
    maze->CellSize = 20;
    maze->Cells[1][1] = cellCat;
    maze->Cells[2][2] = cellMouse;
    for (int k = 1; k <= 4; ++k)
        for (int j = 0; j < 5; ++j)
            maze->StoredCatTable[k][j] = -k - j / 10.0;
    QTemporaryDir folder;
    const QString path = folder.filePath("small.mzr");
    const std::vector<std::uint8_t> bytes = EncodeMaze(*maze);
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()));
    }
    f.ui.openAnswers.push_back(path.toStdString());
    f.Trigger("Open");
    QVERIFY(f.ui.errors.empty());
    QCOMPARE(f.Grid()->rowCount(), 4);
    QCOMPARE(f.Text(4, 5), QString("-4,4000"));
    QVERIFY(f.GridShows(f.W().Tables.CatTable));
    QVERIFY(f.BoardShowsThePolicy());

    // Cancel opens nothing and leaves the grid with what was typed in it.
    f.Grid()->setData(f.Grid()->index(0, 0), "7");
    f.ui.openAnswers.push_back(std::nullopt);
    f.Trigger("Open");
    QCOMPARE(f.Text(1, 1), QString("7"));
}

// Show, Q-Learn, Update: the grid shows the trained table, and Update with
// nothing typed keeps every digit of it.
void TestTablesShown::qLearnRefillsTheGridAndUpdateKeepsWhatItLearned()
{
    ShownFixture f;
    f.Click(f.Form().optionsPanel()->showTableButton());
    f.Click(f.Form().optionsPanel()->qLearnButton());
    QTRY_VERIFY(!f.Form().tables().TrainingRunning());
    QVERIFY(f.GridShows(f.W().Tables.CatTable));
    const auto trained = std::make_unique<TQTable>();
    *trained = f.W().Tables.CatTable;
    f.Click(f.Form().optionsPanel()->updateTableButton());
    QVERIFY(f.ui.errors.empty());
    QVERIFY(SameBytes(f.W().Tables.CatTable, *trained));
}

// A row typed into is written whole; the others keep their digits, even
// where the grid rounds them.
void TestTablesShown::updateWritesOnlyTheRowsEdited()
{
    ShownFixture f;
    f.W().Tables.CatTable[4][1] = 0.123456;
    f.W().Tables.CatTable[6][2] = 0.654321;
    f.Click(f.Form().optionsPanel()->showTableButton());
    f.Grid()->setData(f.Grid()->index(5, 0), "0,5");
    f.Click(f.Form().optionsPanel()->updateTableButton());
    QVERIFY(f.ui.errors.empty());
    QCOMPARE(f.W().Tables.CatTable[4][1], 0.123456);
    QCOMPARE(f.W().Tables.CatTable[6][0], 0.5);
    QCOMPARE(f.W().Tables.CatTable[6][2], 0.6543);
}

QTEST_MAIN(TestTablesShown)
#include "tst_tables_shown.moc"
