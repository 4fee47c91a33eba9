// SPDX-License-Identifier: GPL-3.0-or-later
// The placing mode on is said in the status bar with the robot's name and
// shown by a checked Build item, from the menu's own click to Build/End.
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>

#include "FormFixture.h"
#include "app/PlacingModeView.h"

namespace {

QLabel* ModeText(FormFixture& f) { return f.Control<QLabel>("PlacingMode"); }

// The six items a placing mode can check. Checked() looks at no others, so a new kind of thing to
// place has to be added here or its check goes unseen by these tests.
std::vector<QAction*> PlacingItems(FormFixture& f)
{
    const MainMenu& m = f.Form().menu();
    return {m.wallAction(), m.mouseAction(), m.catAction(), m.cliffAction(), m.holeAction(), m.rewardCellAction()};
}

// The captions of the placing items checked now.
QStringList Checked(FormFixture& f)
{
    // Captions come out in the order of PlacingItems(), so comparing with a list of one caption
    // also proves that no other placing item is checked.
    QStringList checked;
    for (QAction* item : PlacingItems(f))
        if (item->isChecked())
            checked << MenuCaption(*item);
    return checked;
}

// Opens the Build menu from the menu bar and clicks 'caption', as the user does.
void ClickBuildItem(FormFixture& f, const QString& caption)
{
    QMenuBar* bar = f.Form().menuBar();
    QMenu* build = f.Form().menu().buildMenu();
    // actionGeometry() is in the coordinates of the widget that shows the action, so the title is
    // clicked on the bar and the item below on the popup.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(build->menuAction()).center());
    // The popup has to be on screen before its item is clicked; QTRY_VERIFY runs the event loop
    // until it is, or fails on timeout.
    QTRY_VERIFY(build->isVisible());
    QAction* item = nullptr;
    for (QAction* a : build->actions())
        if (MenuCaption(*a) == caption)
            item = a;
    // An unknown caption leaves item null and fails the test here; QVERIFY then returns from this
    // helper only, not from its caller.
    QVERIFY(item);
    QTest::mouseClick(build, Qt::LeftButton, {}, build->actionGeometry(item).center());
    QTRY_VERIFY(!build->isVisible());
}

} // namespace

class TestPlacingMode : public QObject {
    Q_OBJECT

private slots:
    void theStatusBarNamesWhatIsPlaced_data();
    void theStatusBarNamesWhatIsPlaced();
    void endClearsTheModeAndTheCheck();
    void anotherKindMovesTheCheck();
    void withoutAMazeNothingIsChecked();
    void aCancelledRewardKeepsTheModeBefore();
};

// One run of the test below per row. Reward cell has no row because it asks for a value first;
// aCancelledRewardKeepsTheModeBefore() covers it.
void TestPlacingMode::theStatusBarNamesWhatIsPlaced_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("placed");
    QTest::newRow("wall") << "Wall"
                          << "Placing walls (Wall)" << QColor(0, 0, 0);
    QTest::newRow("mouse") << "Robot1"
                           << "Placing the mouse (Robot1)" << QColor(0, 128, 0);
    QTest::newRow("cat") << "Robot2"
                         << "Placing the cat (Robot2)" << QColor(0, 0, 255);
    QTest::newRow("cliff") << "Cliff"
                           << "Placing cliffs (Cliff)" << ToQColor(clCliff);
    QTest::newRow("hole") << "Hole"
                          << "Placing holes (Hole)" << ToQColor(clHole);
}

void TestPlacingMode::theStatusBarNamesWhatIsPlaced()
{
    QFETCH(QString, caption);
    QFETCH(QString, text);
    QFETCH(QColor, placed);
    FormFixture f;
    f.NewMaze(5, 4, 20);
    // isHidden() tells of the label's own state, while !isVisible() would also hold if just the
    // window were not shown.
    QVERIFY(ModeText(f)->isHidden());
    ClickBuildItem(f, caption);
    QCOMPARE(ModeText(f)->text(), text);
    QVERIFY(ModeText(f)->isVisible());
    QCOMPARE(ModeText(f)->parentWidget(), f.Form().statusBar());
    QCOMPARE(Checked(f), QStringList{caption});
    // It stays through the clicks that place.
    f.ClickBoard(50, 50);
    // With cells of 20 pixels, 50 / 20 gives index 2, and cells count from 1, so the click lands
    // in cell (3, 3). Its neighbour (2, 2) must stay free of the colour.
    QVERIFY(f.AnyPixel(SquareOfCell(3, 3, 20), placed));
    QVERIFY(!f.AnyPixel(SquareOfCell(2, 2, 20), placed));
    QCOMPARE(ModeText(f)->text(), text);
    QCOMPARE(Checked(f), QStringList{caption});
}

void TestPlacingMode::endClearsTheModeAndTheCheck()
{
    FormFixture f;
    f.NewMaze(5, 4, 20);
    ClickBuildItem(f, "Robot2");
    ClickBuildItem(f, "End");
    QVERIFY(ModeText(f)->isHidden());
    QVERIFY(Checked(f).isEmpty());
    // A click after End places nothing.
    f.ClickBoard(50, 50);
    // White at the clicked point means the cell is still empty.
    QCOMPARE(f.Pixel(50, 50), QColor(255, 255, 255));
}

void TestPlacingMode::anotherKindMovesTheCheck()
{
    FormFixture f;
    f.NewMaze(5, 4, 20);
    ClickBuildItem(f, "Robot1");
    ClickBuildItem(f, "Robot2");
    QCOMPARE(Checked(f), QStringList{"Robot2"});
    QCOMPARE(ModeText(f)->text(), QString("Placing the cat (Robot2)"));
    // Choosing the checked item again keeps it on.
    ClickBuildItem(f, "Robot2");
    QCOMPARE(Checked(f), QStringList{"Robot2"});
    QCOMPARE(ModeText(f)->text(), QString("Placing the cat (Robot2)"));
}

void TestPlacingMode::withoutAMazeNothingIsChecked()
{
    FormFixture f;
    // No maze is made first, so choosing a kind must leave both the check and the text off.
    for (const char* caption : {"Robot1", "Robot2", "Wall"}) {
        f.Trigger(caption);
        QVERIFY(Checked(f).isEmpty());
        QVERIFY(ModeText(f)->isHidden());
    }
}

void TestPlacingMode::aCancelledRewardKeepsTheModeBefore()
{
    FormFixture f;
    f.NewMaze(5, 4, 20);
    f.Trigger("Wall");
    // An empty optional answers the input box as Cancel does. Wall is chosen beforehand so that
    // there is a mode to keep.
    f.ui.inputAnswers = {std::nullopt};
    f.Trigger("Reward cell");
    QCOMPARE(Checked(f), QStringList{"Wall"});
    QCOMPARE(ModeText(f)->text(), QString("Placing walls (Wall)"));
    // The same item with a value given does switch the mode, which shows that the cancel alone
    // held it back.
    f.ui.inputAnswers = {"2.5"};
    f.Trigger("Reward cell");
    QCOMPARE(Checked(f), QStringList{"Reward cell"});
    QCOMPARE(ModeText(f)->text(), QString("Placing reward cells (Reward cell)"));
}

QTEST_MAIN(TestPlacingMode)
#include "tst_placing_mode.moc"
