// SPDX-License-Identifier: GPL-3.0-or-later
// The table grid as the user reads and types it: every weight's sign and
// leading digits in sight however long its text, the whole text as the
// cell's tooltip, typing that replaces a cell's text, and F2 or a double
// click that edits it in place.
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include "FormFixture.h"
#include "TableHelpers.h"
#include "app/TableGridDelegate.h"
#include "model/UserInterface.h"

namespace {

struct GridFixture : FormFixture {
    GridFixture()
    {
        Load({"C..", "..M"});
        FillTable(W().Tables.CatTable, 0.25);
        Trigger("Options");
    }

    QTableView* View() { return Form().tableGrid(); }
    QModelIndex Index(int row, int column) { return View()->model()->index(row - 1, column - 1); }
    QString Text(int row, int column) { return Index(row, column).data().toString(); }
    void Show() { Click(Form().optionsPanel()->showTableButton()); }

    // The pixels of a cell as the view paints them, with the text the model
    // holds replaced by 'text' for the moment.
    QImage CellShowing(int row, int column, const QString& text)
    {
        const QModelIndex index = Index(row, column);
        const QVariant kept = index.data(Qt::EditRole);
        View()->model()->setData(index, text);
        View()->clearSelection();
        View()->setCurrentIndex(QModelIndex());
        QImage cell = View()->viewport()->grab(View()->visualRect(index)).toImage();
        View()->model()->setData(index, kept);
        return cell;
    }

    // The editor open on a cell, or none.
    QLineEdit* Editor(int row, int column) { return qobject_cast<QLineEdit*>(View()->indexWidget(Index(row, column))); }
};

// Whether some pixel of column 'x' of 'image' differs from the base colour.
bool InkInColumn(const QImage& image, int x)
{
    const QColor base = QApplication::palette().color(QPalette::Active, QPalette::Base);
    for (int y = 0; y < image.height(); ++y)
        if (image.pixelColor(x, y) != base)
            return true;
    return false;
}

// Enter in an editor: the view stores the text once the event loop runs.
void Commit(QLineEdit* editor)
{
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
}

} // namespace

class TestTableGridTexts : public QObject {
    Q_OBJECT

private slots:
    void everyTextKeepsItsSignAndLeftEdgeInSight_data();
    void everyTextKeepsItsSignAndLeftEdgeInSight();
    void shownWeightsKeepTheirSign();
    void aWeightOfFourDecimalsShowsWhole_data();
    void aWeightOfFourDecimalsShowsWhole();
    void typingOnTheCurrentCellReplacesItsText();
    void f2AndADoubleClickEditInPlace_data();
    void f2AndADoubleClickEditInPlace();
    void shownNegativeWeightsFitTheirColumnsWhole();
};

void TestTableGridTexts::everyTextKeepsItsSignAndLeftEdgeInSight_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("a small negative weight") << "-0,0210";
    QTest::newRow("a typed negative weight") << "-0.0233";
    QTest::newRow("five decimals") << "-0,17005";
    QTest::newRow("a huge negative weight") << QString::fromStdString("-2" + std::string(150, '0') + ",0000");
    QTest::newRow("a typed exponent") << "-2.06e150";
}

// A text too wide for its 44-pixel column: its left edge is not cut (the
// cell's first pixels stay blank), its minus sign shows (the picture
// differs from the text without it), and the tooltip holds the whole text.
void TestTableGridTexts::everyTextKeepsItsSignAndLeftEdgeInSight()
{
    QFETCH(QString, text);
    GridFixture f;
    f.Show();
    const QImage with = f.CellShowing(3, 2, text);
    const QImage without = f.CellShowing(3, 2, text.mid(1));
    QVERIFY(!InkInColumn(with, 0));
    QVERIFY(!InkInColumn(with, 1));
    QVERIFY2(with != without, "the minus sign is not drawn");
    QVERIFY(InkInColumn(with, 3) || InkInColumn(with, 4));
    f.View()->model()->setData(f.Index(3, 2), text);
    QCOMPARE(f.Index(3, 2).data(Qt::ToolTipRole).toString(), text);
}

// "Show" of weights below zero: each cell's picture differs from that of
// the same weight above zero.
void TestTableGridTexts::shownWeightsKeepTheirSign()
{
    GridFixture f;
    SetRow(f.W().Tables.CatTable, 2, {-0.021, -0.17005, -2.06e150, -1e-9, -12345.678});
    f.Show();
    for (int c = 1; c <= 5; ++c) {
        const QString shown = f.Text(2, c);
        QVERIFY2(shown.startsWith('-'), qPrintable(shown));
        QVERIFY2(f.CellShowing(2, c, shown) != f.CellShowing(2, c, shown.mid(1)), qPrintable(shown));
    }
}

void TestTableGridTexts::aWeightOfFourDecimalsShowsWhole_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("lastDigitOff");
    QTest::newRow("-0,0210") << "-0,0210"
                             << "-0,0219";
    QTest::newRow("-0,3000") << "-0,3000"
                             << "-0,3001";
    QTest::newRow("-9,9999") << "-9,9999"
                             << "-9,9990";
}

// The weights "Show" writes below zero, one character wider than the
// positive ones, still show their last digit.
void TestTableGridTexts::aWeightOfFourDecimalsShowsWhole()
{
    QFETCH(QString, text);
    QFETCH(QString, lastDigitOff);
    GridFixture f;
    f.Show();
    QVERIFY(f.CellShowing(2, 2, text) != f.CellShowing(2, 2, lastDigitOff));
}

// Move with the arrow keys, type: the key is the cell's new text; moving
// opens no editor.
void TestTableGridTexts::typingOnTheCurrentCellReplacesItsText()
{
    GridFixture f;
    f.Show();
    QTest::mouseClick(f.View()->viewport(), Qt::LeftButton, Qt::NoModifier,
                      f.View()->visualRect(f.Index(1, 1)).center());
    QVERIFY(!f.Editor(1, 1));
    QTest::keyClick(f.View(), Qt::Key_Down);
    QTest::keyClick(f.View(), Qt::Key_Right);
    QCOMPARE(f.View()->currentIndex(), f.Index(2, 2));
    QVERIFY(!f.Editor(2, 2));
    QTest::keyClick(f.View(), '5');
    QLineEdit* editor = f.Editor(2, 2);
    QVERIFY(editor);
    QTest::keyClicks(editor, ",5");
    Commit(editor);
    QCOMPARE(f.Text(2, 2), QString("5,5"));

    // The next cell too, after an edit.
    QTest::keyClick(f.View(), Qt::Key_Down);
    QTest::keyClick(f.View(), '-');
    QVERIFY(f.Editor(3, 2));
    QTest::keyClicks(f.Editor(3, 2), "1");
    Commit(f.Editor(3, 2));
    QCOMPARE(f.Text(3, 2), QString("-1"));
    QCOMPARE(f.Text(2, 2), QString("5,5"));
}

void TestTableGridTexts::f2AndADoubleClickEditInPlace_data()
{
    QTest::addColumn<bool>("doubleClick");
    QTest::newRow("F2") << false;
    QTest::newRow("double click") << true;
}

// The cell's text stays and what is typed goes after it.
void TestTableGridTexts::f2AndADoubleClickEditInPlace()
{
    QFETCH(bool, doubleClick);
    GridFixture f;
    f.Show();
    const QPoint middle = f.View()->visualRect(f.Index(2, 3)).center();
    QTest::mouseClick(f.View()->viewport(), Qt::LeftButton, Qt::NoModifier, middle);
    if (doubleClick)
        QTest::mouseDClick(f.View()->viewport(), Qt::LeftButton, Qt::NoModifier, middle);
    else
        QTest::keyClick(f.View(), Qt::Key_F2);
    QLineEdit* editor = f.Editor(2, 3);
    QVERIFY(editor);
    QTest::keyClick(editor, '5');
    Commit(editor);
    QCOMPARE(f.Text(2, 3), QString("0,25005"));
}

// After a cliff or windy lesson most weights are below zero, some by a
// hundred: "Show" widens the columns so that every weight's whole text fits
// between the cell's margins at the grid's font, with no ellipsis.
void TestTableGridTexts::shownNegativeWeightsFitTheirColumnsWhole()
{
    GridFixture f;
    FillTable(f.W().Tables.CatTable, -21.0);
    SetRow(f.W().Tables.CatTable, 2, {-114.2345, -21.0, -1.5, -99.9999, -114.2345});
    SetRow(f.W().Tables.CatTable, 5, {-0.0001, -114.0, -21.0, -114.2345, -3.25});
    f.Show();
    QTableView* view = f.View();
    const QFontMetrics metrics(view->font());
    // A cell's rectangle is its column less the grid line: the delegate's room.
    const int rows = view->model()->rowCount();
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < view->model()->columnCount(); ++c) {
            const QModelIndex index = view->model()->index(r, c);
            const QString text = index.data().toString();
            const int room = view->visualRect(index).width() - 2 * TableGridDelegate::kMargin;
            QVERIFY2(metrics.horizontalAdvance(text) <= room && !text.contains(QChar(0x2026)),
                     qPrintable(QString("%1 (%2 pixels) in %3 pixels, row %4 column %5")
                                    .arg(text)
                                    .arg(metrics.horizontalAdvance(text))
                                    .arg(room)
                                    .arg(r)
                                    .arg(c)));
        }
    QCOMPARE(f.Text(2, 1), QString("-114,2345"));
    // The painted cell is the text whole: it differs from the text with its
    // last digit changed, and from the text elided.
    const QImage whole = f.CellShowing(2, 1, "-114,2345");
    QVERIFY(whole != f.CellShowing(2, 1, "-114,2346"));
    const int room = view->visualRect(f.Index(2, 1)).width() - 2 * TableGridDelegate::kMargin;
    const QString elided = metrics.elidedText("-114,2345", Qt::ElideRight, room);
    QVERIFY2(!elided.contains(QChar(0x2026)), qPrintable(elided));
}

QTEST_MAIN(TestTableGridTexts)
#include "tst_table_grid_texts.moc"
