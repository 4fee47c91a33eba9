// SPDX-License-Identifier: GPL-3.0-or-later
// File/New, Build/Clear and placing through the window: the menu items, the
// scripted input boxes, real mouse clicks on the board and its pixels.
#include <QAction>
#include <QTest>

#include <QWidget>
#include <algorithm>

#include <optional>
#include <string>
#include <vector>

#include "FormFixture.h"
#include "RobotCells.h"
#include "app/BoardWidget.h"
#include "model/World.h"

namespace {

const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);
const QColor kGreen(0, 128, 0);
const QColor kBlue(0, 0, 255);

const std::string kPress = "Now press left mouse button over that place where should create ";

// Beyond the image, or the window's background: nothing of a board there.
bool Blank(const FormFixture& f, int x, int y)
{
    const QColor c = f.Pixel(x, y);
    return !c.isValid() || c == f.Background();
}

void Script(FormFixture& f, const std::vector<std::optional<std::string>>& answers)
{
    f.ui.inputAnswers.assign(answers.begin(), answers.end());
}

} // namespace

class TestBuild : public QObject {
    Q_OBJECT

private slots:
    void newDrawsTheBorderedBoard_data();
    void newDrawsTheBorderedBoard();
    void newWipesALargerOldBoard();
    void newAsksTheCellSizeAgainBelowFour();
    void abandonedNewShowsTheOldMazeAgain_data();
    void abandonedNewShowsTheOldMazeAgain();
    void clearEmptiesTheBoardOnYesOnly_data();
    void clearEmptiesTheBoardOnYesOnly();

    void clickPlacesInTheCellUnderThePointer_data();
    void clickPlacesInTheCellUnderThePointer();
    void placingSession();
    void clicksTakenByTheOptionsPanelDoNotPlace();
};

void TestBuild::newDrawsTheBorderedBoard_data()
{
    QTest::addColumn<int>("xs");
    QTest::addColumn<int>("ys");
    QTest::addColumn<int>("cs");
    QTest::newRow("defaults") << 35 << 27 << 20;
    QTest::newRow("one cell") << 1 << 1 << 20;
    QTest::newRow("small cells") << 12 << 7 << 8;
    QTest::newRow("largest board") << 70 << 50 << 10;
}

// New through the menu: the walls on the ring black, the rest white, grid
// lines on multiples of the cell size, nothing past the board.
void TestBuild::newDrawsTheBorderedBoard()
{
    QFETCH(int, xs);
    QFETCH(int, ys);
    QFETCH(int, cs);
    FormFixture f;
    Script(f, {std::to_string(xs), std::to_string(ys), std::to_string(cs)});
    f.Trigger("New");

    QVERIFY(f.ui.errors.empty());
    QCOMPARE(f.ui.status, std::string("Creating an Mazora"));
    QVERIFY(f.W().MazeReady);
    for (int x = 1; x <= xs; ++x)
        for (int y = 1; y <= ys; ++y) {
            const bool wall = x == 1 || x == xs || y == 1 || y == ys;
            QVERIFY2(f.AllPixels(SquareOfCell(x, y, cs), wall ? kBlack : kWhite),
                     qPrintable(QString("cell %1,%2").arg(x).arg(y)));
        }
    QCOMPARE(f.Pixel(cs, 1), kBlack);       // a vertical grid line
    QCOMPARE(f.Pixel(1, ys * cs), kBlack);  // the last horizontal line
    QVERIFY(Blank(f, xs * cs + 1, cs / 2)); // right of the board
    QVERIFY(Blank(f, cs / 2, ys * cs + 1)); // below it
}

// Cell sizes 1 to 3 would leave squares too small to see: the cell-size box
// comes again until 4, the smallest accepted, which draws a visible square.
void TestBuild::newAsksTheCellSizeAgainBelowFour()
{
    FormFixture f;
    Script(f, {"5", "4", "1", "3", "0", "4"});
    f.Trigger("New");
    QVERIFY(f.ui.errors.empty());
    QVERIFY(f.ui.inputAnswers.empty());
    QCOMPARE(std::count(f.ui.events.begin(), f.ui.events.end(), std::string("input:Cell size")), 4);
    QCOMPARE(int(f.W().Maze.CellSize), 4);
    QCOMPARE(f.Pixel(4 + 2, 4 + 2), kWhite); // the inside of cell (2, 2)
    QCOMPARE(f.Pixel(2, 2), kBlack);         // the wall at (1, 1)
    QCOMPARE(f.Pixel(4, 5), kBlack);         // a grid line
}

// The boxes wipe the old board, so none of a larger board is left.
void TestBuild::newWipesALargerOldBoard()
{
    FormFixture f;
    f.Load({"######", "#M..C#", "#.##.#", "######"}, 40);
    f.Trigger("Refresh Image");
    QCOMPARE(f.Pixel(180, 60), kBlue); // the cat at (5, 2)

    Script(f, {"3", "2", "20"});
    f.Trigger("New");
    QVERIFY(f.AllPixels(SquareOfCell(2, 2, 20), kBlack));
    QVERIFY(Blank(f, 180, 60));
    QVERIFY(Blank(f, 100, 60));
}

void TestBuild::abandonedNewShowsTheOldMazeAgain_data()
{
    QTest::addColumn<std::vector<std::optional<std::string>>>("answers");
    QTest::addColumn<QString>("error");
    QTest::newRow("cancel width") << std::vector<std::optional<std::string>>{std::nullopt} << "";
    QTest::newRow("cancel cell size") << std::vector<std::optional<std::string>>{"10", "10", std::nullopt} << "";
    QTest::newRow("abc as height") << std::vector<std::optional<std::string>>{"10", "abc"}
                                   << "'abc' is not a valid integer value.";
}

// An abandoned New keeps the maze and shows it again; a bad answer
// is named in the error box.
void TestBuild::abandonedNewShowsTheOldMazeAgain()
{
    QFETCH(std::vector<std::optional<std::string>>, answers);
    QFETCH(QString, error);
    FormFixture f;
    f.Load({"######", "#M..C#", "#.##.#", "######"}, 16);
    f.Trigger("Refresh Image");

    Script(f, answers);
    f.Trigger("New");

    const std::vector<std::string> errors =
        error.isEmpty() ? std::vector<std::string>{} : std::vector<std::string>{error.toStdString()};
    QCOMPARE(f.ui.errors, errors);
    QCOMPARE(f.W().Maze.XSize, 6);
    QCOMPARE(f.W().Maze.CellSize, std::uint8_t(16));
    QVERIFY(f.AllPixels(SquareOfCell(2, 2, 16), kGreen));
    QVERIFY(f.AllPixels(SquareOfCell(5, 2, 16), kBlue));
    QVERIFY(f.AllPixels(SquareOfCell(3, 3, 16), kBlack));
    QVERIFY(f.AllPixels(SquareOfCell(2, 3, 16), kWhite));
}

void TestBuild::clearEmptiesTheBoardOnYesOnly_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("yes") << true;
    QTest::newRow("no") << false;
}

// Yes: "Mazora is clear" while the walls still show, then an all-white
// board; No: the board as it was.
void TestBuild::clearEmptiesTheBoardOnYesOnly()
{
    QFETCH(bool, yes);
    FormFixture f;
    f.Load({"####", "#MC#", "####"});
    f.Trigger("Refresh Image");
    bool wallShownDuringNotice = false;
    f.ui.duringModal = [&] {
        if (f.ui.events.back() == "inform:Mazora is clear")
            wallShownDuringNotice = CodeAt(f.W(), 1, 1) == cellWall;
    };
    f.ui.confirmAnswers = {yes};
    f.Trigger("Clear");

    QCOMPARE(f.ui.confirmations, std::vector<std::string>{"Are you sure what to erase mazora?"});
    QCOMPARE(wallShownDuringNotice, yes);
    QCOMPARE(f.AllPixels(SquareOfCell(1, 1, 20), kBlack), !yes);
    QCOMPARE(f.AllPixels(SquareOfCell(2, 2, 20), kGreen), !yes);
    for (int x = 1; x <= 4; ++x)
        for (int y = 1; y <= 3; ++y)
            QCOMPARE(f.AllPixels(SquareOfCell(x, y, 20), kWhite), yes);
}

void TestBuild::clickPlacesInTheCellUnderThePointer_data()
{
    QTest::addColumn<QPoint>("click");
    QTest::addColumn<std::optional<QPoint>>("cell");
    QTest::newRow("45/30") << QPoint(45, 30) << std::optional<QPoint>(QPoint(3, 2));
    QTest::newRow("on the line 40") << QPoint(40, 30) << std::optional<QPoint>(QPoint(2, 2));
    QTest::newRow("past the line 41") << QPoint(41, 30) << std::optional<QPoint>(QPoint(3, 2));
    QTest::newRow("on the line 60 below") << QPoint(50, 60) << std::optional<QPoint>(QPoint(3, 3));
    QTest::newRow("last pixel") << QPoint(199, 199) << std::optional<QPoint>(QPoint(10, 10));
    QTest::newRow("first pixel") << QPoint(1, 1) << std::optional<QPoint>(QPoint(1, 1));
    QTest::newRow("right edge 200") << QPoint(200, 30) << std::optional<QPoint>();
    QTest::newRow("column 0") << QPoint(0, 30) << std::optional<QPoint>();
}

// The click's own board pixel decides the cell, so a click just past
// a grid line lands in the cell it is drawn in.
void TestBuild::clickPlacesInTheCellUnderThePointer()
{
    QFETCH(QPoint, click);
    QFETCH(std::optional<QPoint>, cell);
    FormFixture f;
    f.Load(std::vector<std::string>(10, std::string(10, '.')));
    f.Trigger("Wall");
    f.ClickBoard(click.x(), click.y());

    QCOMPARE(f.ui.status, "Wall at X= " + std::to_string(click.x()) + "; Y= " + std::to_string(click.y()));
    for (int x = 1; x <= 10; ++x)
        for (int y = 1; y <= 10; ++y) {
            const bool hit = cell && *cell == QPoint(x, y);
            QCOMPARE(CodeAt(f.W(), x, y), hit ? cellWall : cellEmpty);
            QVERIFY2(f.AllPixels(SquareOfCell(x, y, 20), hit ? kBlack : kWhite),
                     qPrintable(QString("cell %1,%2").arg(x).arg(y)));
        }
}

// A whole session: New, walls, a mouse and a cat by real clicks, End.
void TestBuild::placingSession()
{
    FormFixture f;
    f.Trigger("Wall");
    QCOMPARE(f.ui.status, std::string("Select New in menu File"));
    f.ClickBoard(45, 30);
    QCOMPARE(f.ui.status, std::string("Select New in menu File")); // not placing yet

    Script(f, {"10", "8", "20"});
    f.Trigger("New");
    f.Trigger("Wall");
    QCOMPARE(f.ui.status, kPress + "wall.");
    f.ClickBoard(45, 30);
    QCOMPARE(f.ui.status, std::string("Wall at X= 45; Y= 30"));
    QVERIFY(f.AllPixels(SquareOfCell(3, 2, 20), kBlack));
    f.ClickBoard(5, 5); // a border wall goes like any other
    QVERIFY(f.AllPixels(SquareOfCell(1, 1, 20), kWhite));
    f.ClickBoard(41, 25); // (3, 2) again: taken away
    QVERIFY(f.AllPixels(SquareOfCell(3, 2, 20), kWhite));

    f.Trigger("Robot1");
    QCOMPARE(f.ui.status, kPress + "Robot 1.");
    f.ClickBoard(50, 50);
    f.ClickBoard(90, 70);
    QVERIFY(f.AllPixels(SquareOfCell(3, 3, 20), kGreen));
    QVERIFY(f.AllPixels(SquareOfCell(5, 4, 20), kGreen)); // a second mouse
    f.ClickBoard(10, 30);                                 // a wall stays a wall
    QVERIFY(f.AllPixels(SquareOfCell(1, 2, 20), kBlack));

    f.Trigger("Robot2");
    QCOMPARE(f.ui.status, kPress + "Robot 2.");
    f.ClickBoard(50, 50); // the mouse stays
    f.ClickBoard(130, 110);
    QVERIFY(f.AllPixels(SquareOfCell(3, 3, 20), kGreen));
    QVERIFY(f.AllPixels(SquareOfCell(7, 6, 20), kBlue));

    QCOMPARE(f.ui.status, kPress + "Robot 2."); // a robot placed names no wall
    f.ClickBoard(70, 50, Qt::RightButton);      // only left clicks place
    QCOMPARE(f.ui.status, kPress + "Robot 2.");
    QCOMPARE(CodeAt(f.W(), 4, 3), cellEmpty);

    f.Trigger("End");
    QCOMPARE(f.ui.status, kPress + "Robot 2."); // End keeps the text
    f.ClickBoard(70, 50);
    QCOMPARE(CodeAt(f.W(), 4, 3), cellEmpty);
    QVERIFY(f.AllPixels(SquareOfCell(4, 3, 20), kWhite));

    const std::vector<std::string> expected = {".#########", "#........#", "#.M......#", "#...M....#",
                                               "#........#", "#.....C..#", "#........#", "##########"};
    QCOMPARE(AsciiOf(f.W()), expected);
}

// A click that lands on the options panel belongs to the panel, even where
// the panel lies over the board.
void TestBuild::clicksTakenByTheOptionsPanelDoNotPlace()
{
    FormFixture f;
    f.Load(std::vector<std::string>(20, std::string(30, '.')));
    f.Trigger("Options");
    f.Trigger("Wall");
    QWidget* panel = f.Control<QWidget>("panel1");
    QVERIFY(panel && panel->isVisible());
    // Where the user has put it: over the board's top-left corner.
    panel->move(0, 0);

    // A point of the board under the panel, clicked where the window would
    // deliver it: to the topmost widget there.
    const QPoint onBoard(100, 100);
    const QPoint inWindow = f.Form().board()->mapTo(&f.Form(), onBoard);
    QWidget* target = f.Form().childAt(inWindow);
    QVERIFY(target);
    QVERIFY(target == panel || panel->isAncestorOf(target));
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(&f.Form(), inWindow));

    QCOMPARE(CodeAt(f.W(), 5, 5), cellEmpty);
    QCOMPARE(f.ui.status, kPress + "wall.");
}

QTEST_MAIN(TestBuild)
#include "tst_build.moc"
