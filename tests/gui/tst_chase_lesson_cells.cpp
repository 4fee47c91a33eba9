// SPDX-License-Identifier: GPL-3.0-or-later
// The chase over lesson cells in the window: cells placed by real clicks, the
// chase started with "Go", the smart greedy cat ticked by the chase's own
// handler, and the cells' real pixels afterwards.
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <string>
#include <vector>

#include "FormFixture.h"
#include "RobotCells.h"
#include "app/BoardWidget.h"
#include "app/OptionsPanel.h"
#include "commands/Chase.h"
#include "drawing/Canvas.h"
#include "model/StateNumbering.h"
#include "model/World.h"

namespace {

constexpr int kCs = 20;

QPoint Middle(int x, int y) { return QPoint((x - 1) * kCs + kCs / 2, (y - 1) * kCs + kCs / 2); }

// A walled room, the mouse walled off in its corner, the cat at (3, 4).
const std::vector<std::string> kRoom = {"#########", "#M#.....#", "###.....#", "#.C.....#", "#.......#", "#########"};

// Places 'kind' ("Cliff", "Hole", "Reward cell") on (x, y) by a click, as
// the user does, and leaves placing.
void Place(FormFixture& f, const char* kind, int x, int y)
{
    f.Trigger(kind);
    f.ClickBoard(Middle(x, y).x(), Middle(x, y).y());
    f.Trigger("End");
}

// Every row of the cat's table heading Right.
void HeadRight(World& w)
{
    for (int s = 1; s <= w.Maze.XSize * w.Maze.YSize; ++s)
        for (int a = 0; a < ActionCount; ++a)
            w.Tables.CatTable[s][a] = a == actRight ? 1.0 : 0.0;
}

// "Smart cat" and "Greed cat" ticked, every row of the cat's table heading
// Right, and the chase started with "Go" at a speed no timer tick comes at
// during the test.
void StartTheGreedyCat(FormFixture& f)
{
    HeadRight(f.W());
    f.Trigger("Options");
    OptionsPanel* panel = f.Form().optionsPanel();
    panel->speedEdit()->setText("1");
    f.Click(panel->smartCatBox());
    f.Click(panel->greedCatBox());
    QVERIFY(panel->smartCatBox()->isChecked());
    QVERIFY(panel->greedCatBox()->isChecked());
    f.Click(panel->goButton());
    QVERIFY(f.Form().chaseTimer().Enabled());
}

// Whether the board shows a full redraw of the world as it stands.
bool ShowsTheWorld(FormFixture& f) { return f.Image() == Redrawn(f.W(), f.Image()); }

} // namespace

class TestChaseLessonCells : public QObject {
    Q_OBJECT

private slots:
    void theCatCrossesARewardCellAndLeavesIt();
    void aCliffSendsTheCatBackToItsStart();
    void aHoleShowsTheCatFallingInAndEndsTheChase();
    void theRewardCellUnderTheCatOutlivesSaveStopAndOpen();
};

void TestChaseLessonCells::theCatCrossesARewardCellAndLeavesIt()
{
    FormFixture f;
    f.Load(kRoom);
    f.ui.inputAnswers.push_back("2.5");
    Place(f, "Reward cell", 4, 4);
    StartTheGreedyCat(f);

    f.Form().chase().Tick();
    QCOMPARE(QPoint(f.W().Robots.CatX, f.W().Robots.CatY), QPoint(4, 4));
    QCOMPARE(f.Pixel(Middle(4, 4).x(), Middle(4, 4).y()), QColor(0, 0, 255)); // the cat, as on any cell
    QVERIFY(ShowsTheWorld(f));

    f.Form().chase().Tick();
    QCOMPARE(QPoint(f.W().Robots.CatX, f.W().Robots.CatY), QPoint(5, 4));
    QCOMPARE(int(CodeAt(f.W(), 4, 4)), int(cellReward));
    QCOMPARE(f.W().Lesson.rewardValue[4][4], 2.5);
    // Gold, with its black plus and its white ring, as a redraw paints it.
    QCOMPARE(f.Pixel(3 * kCs + 4, 3 * kCs + 4), ToQColor(clReward));
    QCOMPARE(f.Pixel(Middle(4, 4).x(), Middle(4, 4).y()), QColor(0, 0, 0));
    QCOMPARE(f.Pixel(3 * kCs + 1, 3 * kCs + 5), QColor(255, 255, 255));
    QCOMPARE(f.Pixel(Middle(5, 4).x(), Middle(5, 4).y()), QColor(0, 0, 255));
    QVERIFY(ShowsTheWorld(f));
    QVERIFY(f.ui.status.rfind("Distance=", 0) == 0);
}

void TestChaseLessonCells::aCliffSendsTheCatBackToItsStart()
{
    FormFixture f;
    f.Load(kRoom);
    Place(f, "Cliff", 5, 4);
    StartTheGreedyCat(f);

    f.Form().chase().Tick(); // onto (4, 4)
    f.Form().chase().Tick(); // into the cliff, and back to (3, 4)
    QCOMPARE(QPoint(f.W().Robots.CatX, f.W().Robots.CatY), QPoint(3, 4));
    QCOMPARE(int(CodeAt(f.W(), 5, 4)), int(cellCliff));
    QCOMPARE(f.Pixel(Middle(3, 4).x(), Middle(3, 4).y()), QColor(0, 0, 255));
    QCOMPARE(f.Pixel(Middle(4, 4).x(), Middle(4, 4).y()), QColor(255, 255, 255));
    // The cliff's brown and its white hatching both show on its square.
    const QRect cliff(4 * kCs + 2, 3 * kCs + 2, kCs - 3, kCs - 3);
    QVERIFY(f.AnyPixel(cliff, ToQColor(clCliff)));
    QVERIFY(f.AnyPixel(cliff, QColor(255, 255, 255)));
    QVERIFY(!f.AnyPixel(cliff, QColor(0, 0, 255)));
    QVERIFY(ShowsTheWorld(f));
    QVERIFY(f.Form().chaseTimer().Enabled()); // the chase goes on
    QVERIFY(f.ui.messages.empty());
}

void TestChaseLessonCells::aHoleShowsTheCatFallingInAndEndsTheChase()
{
    FormFixture f;
    f.Load(kRoom);
    Place(f, "Hole", 4, 4);
    StartTheGreedyCat(f);

    QColor pitDuringMessage, rimDuringMessage;
    f.ui.duringModal = [&] {
        QTest::qWait(20);
        pitDuringMessage = f.Pixel(Middle(4, 4).x(), Middle(4, 4).y());
        rimDuringMessage = f.Pixel(3 * kCs + 3, 3 * kCs + 3);
    };
    f.Form().chase().Tick();

    QCOMPARE(f.ui.messages, std::vector<std::string>{CatFellText});
    QCOMPARE(pitDuringMessage, QColor(0, 0, 255)); // the cat in the pit
    QCOMPARE(rimDuringMessage, ToQColor(clHole));
    QVERIFY(!f.Form().chaseTimer().Enabled());
    QCOMPARE(QPoint(f.W().Robots.CatX, f.W().Robots.CatY), QPoint(3, 4));
    QCOMPARE(int(CodeAt(f.W(), 4, 4)), int(cellHole));
    QCOMPARE(f.Pixel(Middle(4, 4).x(), Middle(4, 4).y()), QColor(0, 0, 0));
    QCOMPARE(f.Pixel(Middle(3, 4).x(), Middle(3, 4).y()), QColor(0, 0, 255));
    QVERIFY(ShowsTheWorld(f));
}

// Saved as a lesson file while the cat stands on it, the reward cell comes
// back with the file; Stop keeps it under the cat; the cat leaving it shows
// it again.
void TestChaseLessonCells::theRewardCellUnderTheCatOutlivesSaveStopAndOpen()
{
    QTemporaryDir folder;
    const std::string path = QFile::encodeName(folder.filePath("on-reward.mzl")).toStdString();
    FormFixture f;
    f.Load(kRoom);
    f.ui.inputAnswers.push_back("-4");
    Place(f, "Reward cell", 4, 4);
    StartTheGreedyCat(f);
    f.Form().chase().Tick();
    QCOMPARE(int(CodeAt(f.W(), 4, 4)), int(cellCat));

    f.ui.saveAnswers.push_back(path);
    f.ui.confirmAnswers.push_back(false); // no tables
    f.Trigger("Save");
    QVERIFY(QFile::exists(folder.filePath("on-reward.mzl")));
    f.Trigger("Stop");
    QCOMPARE(f.Pixel(Middle(4, 4).x(), Middle(4, 4).y()), QColor(0, 0, 255));

    f.ui.openAnswers.push_back(path);
    f.Trigger("Open");
    QCOMPARE(QPoint(f.W().Robots.CatX, f.W().Robots.CatY), QPoint(4, 4));
    QCOMPARE(f.W().Lesson.rewardValue[4][4], -4.0);
    QCOMPARE(f.Pixel(Middle(4, 4).x(), Middle(4, 4).y()), QColor(0, 0, 255));

    HeadRight(f.W()); // the file holds no tables
    f.Click(f.Form().optionsPanel()->goButton());
    f.Form().chase().Tick();
    QCOMPARE(int(CodeAt(f.W(), 4, 4)), int(cellReward));
    QCOMPARE(f.Pixel(3 * kCs + 4, 3 * kCs + 4), ToQColor(clReward));
    QVERIFY(ShowsTheWorld(f));
}

QTEST_MAIN(TestChaseLessonCells)
#include "tst_chase_lesson_cells.moc"
