// SPDX-License-Identifier: GPL-3.0-or-later
// The table grid's cell painting: the text where the model aligns it, in the
// palette's text colour, over the selection colour when selected, and never
// outside its cell.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStandardItemModel>
#include <QTest>

#include "app/TableGridDelegate.h"

namespace {

constexpr int kWidth = 120;
constexpr int kHeight = 20;
const QRect kCell(10, 0, 100, kHeight); // inside the image, with room on both sides

struct Painted {
    QImage image;
    QColor background;
};

Painted PaintCell(const QString& text, Qt::Alignment alignment, bool selected)
{
    QStandardItemModel model(1, 1);
    model.setData(model.index(0, 0), text, Qt::DisplayRole);
    model.setData(model.index(0, 0), int(alignment), Qt::TextAlignmentRole);

    QStyleOptionViewItem option;
    option.rect = kCell;
    option.state = QStyle::State_Enabled | QStyle::State_Active;
    if (selected)
        option.state |= QStyle::State_Selected;
    option.palette = QApplication::palette();
    option.font = QApplication::font();
    option.font.setPixelSize(11);

    Painted out{QImage(kWidth, kHeight, QImage::Format_RGB32), QColor(Qt::magenta)};
    out.image.fill(out.background);
    // The view fills the cell with the base colour before the delegate paints.
    {
        QPainter painter(&out.image);
        painter.fillRect(kCell, option.palette.color(QPalette::Active, QPalette::Base));
        TableGridDelegate delegate;
        delegate.paint(&painter, option, model.index(0, 0));
    }
    return out;
}

// The columns of the cell where the text left pixels in neither the cell's fill colour.
std::pair<int, int> InkColumns(const QImage& image, const QColor& fill)
{
    int first = -1, last = -1;
    for (int x = kCell.left(); x <= kCell.right(); ++x)
        for (int y = kCell.top(); y <= kCell.bottom(); ++y)
            if (image.pixelColor(x, y) != fill) {
                if (first < 0)
                    first = x;
                last = x;
            }
    return {first, last};
}

} // namespace

class TestTableGridDelegate : public QObject {
    Q_OBJECT

private slots:
    void placesTheTextAsTheModelAligns_data();
    void placesTheTextAsTheModelAligns();
    void aSelectedCellShowsTheSelectionColour();
    void aTextTooLongForItsCellStaysInsideIt();
};

void TestTableGridDelegate::placesTheTextAsTheModelAligns_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<bool>("right");
    QTest::newRow("weight, right-aligned") << "0,2500" << int(Qt::AlignRight | Qt::AlignVCenter) << true;
    QTest::newRow("negative weight, right-aligned") << "-1,0000" << int(Qt::AlignRight | Qt::AlignVCenter) << true;
    QTest::newRow("left-aligned") << "0,2500" << int(Qt::AlignLeft | Qt::AlignVCenter) << false;
}

// Guards the grid's right-aligned weights: the ink lies in the half the model names.
void TestTableGridDelegate::placesTheTextAsTheModelAligns()
{
    QFETCH(QString, text);
    QFETCH(int, alignment);
    QFETCH(bool, right);
    const Painted p = PaintCell(text, Qt::Alignment(alignment), false);
    const QColor base = QApplication::palette().color(QPalette::Active, QPalette::Base);
    const auto [first, last] = InkColumns(p.image, base);
    QVERIFY2(first >= 0, "no text was drawn");
    if (right) {
        QVERIFY(first > kCell.center().x());
        QVERIFY(last >= kCell.right() - 8);
    } else {
        QVERIFY(last < kCell.center().x());
        QVERIFY(first <= kCell.left() + 8);
    }
}

// Guards the selection colour, which a selection in the grid must still show.
void TestTableGridDelegate::aSelectedCellShowsTheSelectionColour()
{
    const Painted p = PaintCell("0,2500", Qt::AlignRight | Qt::AlignVCenter, true);
    const QColor highlight = QApplication::palette().color(QPalette::Active, QPalette::Highlight);
    QCOMPARE(p.image.pixelColor(kCell.left() + 1, kCell.top() + 1), highlight);
    const auto [first, last] = InkColumns(p.image, highlight);
    QVERIFY2(first > kCell.center().x(), "the text is missing or misplaced on the selection");
    Q_UNUSED(last);
}

// Guards the cut at the cell's edge: a long text draws nothing beside its cell.
void TestTableGridDelegate::aTextTooLongForItsCellStaysInsideIt()
{
    const Painted p = PaintCell("123456789012345678901234567890,0000", Qt::AlignRight | Qt::AlignVCenter, false);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            if (!kCell.contains(x, y))
                QCOMPARE(p.image.pixelColor(x, y), p.background);
    const QColor base = QApplication::palette().color(QPalette::Active, QPalette::Base);
    const auto [first, last] = InkColumns(p.image, base);
    QVERIFY(first <= kCell.left() + 4); // the text fills the cell to its left edge
    Q_UNUSED(last);
}

QTEST_MAIN(TestTableGridDelegate)
#include "tst_table_grid_delegate.moc"
