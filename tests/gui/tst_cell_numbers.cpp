// SPDX-License-Identifier: GPL-3.0-or-later
// The cell numbers as the user reads them off the board: a click on
// "Options" draws them; each empty cell shows the number of the table
// grid's row that belongs to it (the row the cat reads there), in one size
// that fits inside the cell's square.
#include <QLabel>
#include <QPainter>
#include <QTest>

#include <optional>

#include "FormFixture.h"
#include "RobotCells.h"
#include "app/BoardWidget.h"
#include "model/StateNumbering.h"

namespace {

// 'text' as the board draws a number: black, unantialiased, in the board's
// font at 'size' pixels, over white, in a box of 'room' pixels square.
QImage Rendered(const QFont& boardFont, int size, const QString& text, int room)
{
    QImage image(room, room, QImage::Format_RGB32);
    image.fill(Qt::white);
    QFont font = boardFont;
    font.setStyleStrategy(QFont::NoAntialias);
    font.setPixelSize(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPoint(0, QFontMetrics(font).ascent()), text);
    return image;
}

// The number a cell shows, found among 1..'largest' at any size from 6 to
// 11 pixels; the size goes to 'size'. Empty when none matches.
std::optional<int> ReadNumber(const FormFixture& f, int x, int y, int largest, int& size)
{
    const int cs = f.world->Maze.CellSize;
    const int room = cs - 5;
    const QImage shown =
        f.Image().copy((x - 1) * cs + 4, (y - 1) * cs + 4, room, room).convertToFormat(QImage::Format_RGB32);
    const QFont font = f.form->board()->font();
    for (int s = 11; s >= 6; --s)
        for (int n = 1; n <= largest; ++n)
            if (Rendered(font, s, QString::number(n), room) == shown) {
                size = s;
                return n;
            }
    return std::nullopt;
}

} // namespace

class TestCellNumbers : public QObject {
    Q_OBJECT

private slots:
    void eachCellShowsItsGridRow_data();
    void eachCellShowsItsGridRow();
};

void TestCellNumbers::eachCellShowsItsGridRow_data()
{
    QTest::addColumn<int>("xs");
    QTest::addColumn<int>("ys");
    QTest::addColumn<int>("cellSize");
    QTest::newRow("two digits, cell size 20") << 7 << 5 << 20;
    QTest::newRow("three digits, cell size 20") << 12 << 9 << 20;
    QTest::newRow("three digits, cell size 30") << 12 << 9 << 30;
}

void TestCellNumbers::eachCellShowsItsGridRow()
{
    QFETCH(int, xs);
    QFETCH(int, ys);
    QFETCH(int, cellSize);
    FormFixture f;
    std::vector<std::string> rows(std::size_t(ys), std::string(std::size_t(xs), '.'));
    rows[0][0] = 'C';
    rows[std::size_t(ys - 1)][std::size_t(xs - 1)] = 'M';
    rows[1][2] = '#';
    f.Load(rows, std::uint8_t(cellSize));
    f.Trigger("Refresh Image");
    f.Trigger("Options");
    f.Click(f.Form().optionsPanel()->titleLabel());

    int firstSize = 0;
    for (int y = 1; y <= ys; ++y)
        for (int x = 1; x <= xs; ++x) {
            if (CodeAt(f.W(), x, y) != cellEmpty)
                continue;
            int size = 0;
            const std::optional<int> number = ReadNumber(f, x, y, xs * ys, size);
            QVERIFY2(number, qPrintable(QString("cell (%1, %2) shows no readable number").arg(x).arg(y)));
            // The row of the tables the cat reads on this cell.
            QCOMPARE(*number, StateOf(f.W().Maze, std::uint8_t(x), std::uint8_t(y)));
            if (firstSize == 0)
                firstSize = size;
            QCOMPARE(size, firstSize);
        }
    QVERIFY(firstSize > 0);
}

QTEST_MAIN(TestCellNumbers)
#include "tst_cell_numbers.moc"
