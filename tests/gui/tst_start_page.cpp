// SPDX-License-Identifier: GPL-3.0-or-later
// The first screen: without a maze the board area shows what to do (New
// maze, Open, the examples with their pictures, the recent files, the three
// lessons); it goes as soon as a maze is shown and never covers one.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <memory>

#include "FormFixture.h"
#include "app/BoardWidget.h"
#include "app/ExamplePicture.h"
#include "app/RecentFiles.h"
#include "app/StartPage.h"
#include "model/MazeCodec.h"
#include "model/RecordCells.h"
#include "model/World.h"

namespace {

// Clicks through the start page and checks that it hides once the world has a maze and stays when
// a dialog is cancelled. Buttons are found by object name, and the examples menu is the reference
// for which example buttons must exist. Dialog answers are queued in f.ui before the click that
// uses them. Where a test needs a known file, it encodes a small maze record into a temporary
// folder.
QList<QAction*> ExampleItems(MainWindow& form)
{
    QList<QAction*> items;
    // Separators and submenus are left out, so each remaining item must have a button of its own
    // on the page.
    for (QAction* item : form.menu().examplesMenu()->actions())
        if (!item->isSeparator() && !item->menu())
            items << item;
    return items;
}

// Gives null when the page has no button of that name, which the recent files test uses to check
// that an entry is absent.
QAbstractButton* PageButton(MainWindow& form, const QString& name)
{
    return form.startPage()->findChild<QAbstractButton*>(name);
}

// The click goes through the widget as a user's would, so the button must exist and be visible
// first. A failed check returns from this helper only; the caller carries on with its own checks.
void ClickButton(QAbstractButton* button)
{
    QVERIFY(button);
    QVERIFY(button->isVisible());
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
}

// Whether some pixel of 'image' has 'color'.
bool HasColor(const QImage& image, const QColor& color)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == color)
                return true;
    return false;
}

} // namespace

class TestStartPage : public QObject {
    Q_OBJECT

private slots:
    void withoutAMazeThePageCoversTheEmptyBoard();
    void eachExampleHasItsPictureAndOpensAsTheMenuOpensIt();
    void theExamplePictureIsTheBoardsOwnDrawing();
    void newMazeClickedMakesTheMazeAndThePageGoes();
    void aCancelledNewKeepsThePage();
    void undoOfTheFirstNewBringsThePageBack();
    void openClickedAsksForAFile();
    void recentFilesAreListedAndOpenWhenClicked();
    void thePageSaysWhatTheThreeLessonsDo();
    void aWiderPageShowsMoreExamplesInARow();
};

void TestStartPage::withoutAMazeThePageCoversTheEmptyBoard()
{
    FormFixture f;
    StartPage* page = f.Form().startPage();
    QVERIFY(page->isVisible());
    // A widget's geometry is relative to its parent, so equality with the scroll area's rect means
    // that the page starts at its corner and fills it.
    QCOMPARE(page->geometry(), f.Form().boardView().scrollArea()->rect());
    // It follows the board area's size.
    f.Form().resize(f.Form().size() + QSize(120, 80));
    QTest::qWait(0);
    QCOMPARE(page->geometry(), f.Form().boardView().scrollArea()->rect());
    QVERIFY(PageButton(f.Form(), "StartNewMaze"));
    QVERIFY(PageButton(f.Form(), "StartOpen"));
}

void TestStartPage::eachExampleHasItsPictureAndOpensAsTheMenuOpensIt()
{
    FormFixture f;
    const QList<QAction*> items = ExampleItems(f.Form());
    QVERIFY(items.size() >= 3);
    for (QAction* item : items) {
        auto* button = qobject_cast<QToolButton*>(PageButton(f.Form(), "StartExample " + item->text()));
        QVERIFY2(button, qPrintable(item->text()));
        QCOMPARE(button->text(), item->text());
        QVERIFY2(!button->icon().isNull(), qPrintable(item->text()));
    }
    QAction* cliff = nullptr;
    // The example is picked by the file in the item's data, so its menu text can change without
    // breaking the test.
    for (QAction* item : items)
        if (item->data().toString().endsWith("cliff-walking.mzl"))
            cliff = item;
    QVERIFY(cliff);
    // The spy watches the menu's own action: the page button must trigger it exactly once, not
    // load the file by a way of its own.
    QSignalSpy ran(cliff, &QAction::triggered);
    ClickButton(PageButton(f.Form(), "StartExample " + cliff->text()));
    QCOMPARE(ran.count(), 1);
    QVERIFY(f.W().MazeReady);
    QCOMPARE(f.W().Maze.XSize, 12);
    QCOMPARE(f.W().Maze.YSize, 4);
    QVERIFY(!f.Form().startPage()->isVisible());
}

void TestStartPage::theExamplePictureIsTheBoardsOwnDrawing()
{
    // A maze of 4 x 2 cells of 24 pixels: the picture is the full redraw at
    // that cell size, the robots in their colours.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    auto maze = std::make_unique<TMazeRecord>();
    maze->XSize = 4;
    maze->YSize = 2;
    // Differs on purpose from the 24 expected below: the picture's cell size must come from the
    // requested width, 96 / 4 columns = 24, not from the file.
    maze->CellSize = 7;
    maze->Cells[1][1] = cellMouse;
    // Cells is indexed by column, then row, both from 1, so this is the last cell of the 4 x 2
    // maze.
    maze->Cells[4][2] = cellCat;
    maze->Cells[2][1] = cellWall;
    const QString path = folder.filePath("small.mzr");
    const std::vector<std::uint8_t> bytes = EncodeMaze(*maze);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()));
    // Closing flushes the buffered bytes, so that ExamplePicture reads a complete file.
    file.close();

    const QImage picture = ExamplePicture(path, 96);
    QCOMPARE(picture.size(), QSize(4 * 24 + 1, 2 * 24 + 1));
    auto world = std::make_unique<World>();
    TakeRecordCells(*world, *maze);
    // Set after the record's cells are taken, so that 24 holds whatever that call does with the
    // record's own 7.
    world->Maze.CellSize = 24;
    world->BoardWidth = 96;
    world->BoardHeight = 48;
    const QImage expected = FullRedraw(*world, picture.size(), Qt::white);
    // QImage counts images of different formats as unequal, so both are brought to one format
    // first.
    QCOMPARE(picture.convertToFormat(QImage::Format_RGB32), expected.convertToFormat(QImage::Format_RGB32));
    // Equality alone would also hold if both drawings left the robots out, so their two colours
    // are looked for as well.
    QVERIFY(HasColor(picture, QColor(0, 128, 0)));
    QVERIFY(HasColor(picture, QColor(0, 0, 255)));
    // A file that cannot be read gives a null picture.
    QVERIFY(ExamplePicture(folder.filePath("missing.mzr"), 96).isNull());
}

void TestStartPage::newMazeClickedMakesTheMazeAndThePageGoes()
{
    FormFixture f;
    f.ui.inputAnswers = {"5", "4", "20"};
    ClickButton(PageButton(f.Form(), "StartNewMaze"));
    QVERIFY(f.W().MazeReady);
    QCOMPARE(f.W().Maze.XSize, 5);
    QVERIFY(!f.Form().startPage()->isVisible());
    // The board is seen: no page over it, its first cell white.
    QTest::qWait(0);
    QWidget* board = f.Form().board();
    // childAt returns the topmost visible child at a point of the window, so a page still lying
    // over the board would be found in its place. With 20-pixel cells, (30, 30) is the middle of
    // the cell in the second column and second row.
    const QPoint inside = board->mapTo(&f.Form(), QPoint(30, 30));
    QCOMPARE(f.Form().childAt(inside), board);
    QCOMPARE(f.Pixel(30, 30), QColor(255, 255, 255));
}

void TestStartPage::aCancelledNewKeepsThePage()
{
    FormFixture f;
    // An empty answer cancels the first question, so no further answers are queued.
    f.ui.inputAnswers = {std::nullopt};
    ClickButton(PageButton(f.Form(), "StartNewMaze"));
    QVERIFY(!f.W().MazeReady);
    QVERIFY(f.Form().startPage()->isVisible());
}

void TestStartPage::undoOfTheFirstNewBringsThePageBack()
{
    FormFixture f;
    f.NewMaze(5, 4, 20);
    QVERIFY(!f.Form().startPage()->isVisible());
    f.Trigger(f.Form().menu().undoAction());
    QVERIFY(!f.W().MazeReady);
    QVERIFY(f.Form().startPage()->isVisible());
    // Redo must hide the page again, so its visibility has to follow the world in both directions
    // of the history.
    f.Trigger(f.Form().menu().redoAction());
    QVERIFY(!f.Form().startPage()->isVisible());
}

void TestStartPage::openClickedAsksForAFile()
{
    FormFixture f;
    f.ui.openAnswers = {std::nullopt};
    ClickButton(PageButton(f.Form(), "StartOpen"));
    // The queued answer has been used up, which shows that the click really asked for a file.
    QVERIFY(f.ui.openAnswers.empty());
    QVERIFY(f.Form().startPage()->isVisible());
}

void TestStartPage::recentFilesAreListedAndOpenWhenClicked()
{
    FormFixture f;
    // Entries already in the list would take the number 1 that the test looks for.
    f.Form().recent().Clear();
    QVERIFY(!PageButton(f.Form(), "StartRecent 1"));
    QTemporaryDir folder;
    auto maze = std::make_unique<TMazeRecord>();
    maze->XSize = 6;
    maze->YSize = 3;
    maze->CellSize = 20;
    const QString path = folder.filePath("recent.mzr");
    const std::vector<std::uint8_t> bytes = EncodeMaze(*maze);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()));
    file.close();
    f.Form().recent().Add(path);
    // Lets pending events run before the button is looked up, so that the page can take in the new
    // entry.
    QTest::qWait(0);
    QAbstractButton* recent = PageButton(f.Form(), "StartRecent 1");
    QVERIFY(recent);
    QVERIFY(recent->text().startsWith("recent.mzr"));
    QCOMPARE(recent->toolTip(), QFileInfo(path).absoluteFilePath());
    ClickButton(recent);
    QVERIFY(f.W().MazeReady);
    QCOMPARE(f.W().Maze.XSize, 6);
    QVERIFY(!f.Form().startPage()->isVisible());
    // Takes the temporary path out of the list again, as its file goes away with the folder.
    f.Form().recent().Clear();
}

void TestStartPage::thePageSaysWhatTheThreeLessonsDo()
{
    FormFixture f;
    QStringList texts;
    for (QLabel* label : f.Form().startPage()->findChildren<QLabel*>())
        texts << label->text();
    // The labels are joined so that the test does not depend on which label holds which title.
    const QString all = texts.join('\n');
    QVERIFY(all.contains("Q-learning on a drawn maze"));
    QVERIFY(all.contains("SARSA against Q-learning on the cliff"));
    QVERIFY(all.contains("Dyna in a changing world"));
}

// The examples fill the rows the page's width holds, each row from the left.
void TestStartPage::aWiderPageShowsMoreExamplesInARow()
{
    FormFixture f;
    const QList<QAction*> items = ExampleItems(f.Form());
    QVERIFY(items.size() >= 6);
    // Counts the examples at the same height as the first one. It looks the buttons up anew on
    // each call, so it stays right after the page has been laid out again.
    const auto inFirstRow = [&] {
        QWidget* first = PageButton(f.Form(), "StartExample " + items.front()->text());
        int count = 0;
        for (QAction* item : items)
            if (PageButton(f.Form(), "StartExample " + item->text())->y() == first->y())
                ++count;
        return count;
    };
    f.Form().resize(700, 600);
    QTest::qWait(0);
    QApplication::processEvents();
    const int narrow = inFirstRow();
    f.Form().resize(1400, 600);
    // The layout may need several passes of the event loop after a resize, so the count is
    // repeated until it grows or the time runs out.
    QTRY_VERIFY(inFirstRow() > narrow);
    // Even the narrow page must hold two in a row; growing from a single column would not be
    // enough.
    QVERIFY(narrow >= 2);
}

QTEST_MAIN(TestStartPage)
#include "tst_start_page.moc"
