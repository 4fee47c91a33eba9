// SPDX-License-Identifier: GPL-3.0-or-later
// The World tab of the learner dock: the slip, the cliff and hole rewards
// and the wind of each column typed by real keystrokes change the world and
// the board's wind marks; a wrong value is refused in red and changes
// nothing; each change is one step Undo takes back; the page follows the
// world when a file, Build/World or Undo changes it.
#include <QApplication>
#include <QDockWidget>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include <string>
#include <vector>

#include "FormFixture.h"
#include "app/LivePanel.h"
#include "app/LiveTrainingControl.h"
#include "app/MainWindow.h"
#include "app/UndoHistory.h"
#include "app/WorldPage.h"
#include "commands/LiveTraining.h"
#include "drawing/Canvas.h"
#include "model/World.h"

namespace {

constexpr int kCs = 20;

const std::vector<std::string> kStrip = {"C....", "....M"};

WorldPage& Page(FormFixture& f) { return *f.Form().worldPage(); }

// View/Learner, then a click on the dock's "World" tab.
void ShowWorldTab(FormFixture& f)
{
    if (!f.Form().learnerDock()->isVisible())
        f.Trigger("Learner");
    QTabBar* tabs = f.Form().learnerTabs()->tabBar();
    int world = -1;
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->tabText(i) == "World")
            world = i;
    QVERIFY(world >= 0);
    QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(world).center());
    QVERIFY(Page(f).isVisible());
}

// Types one digit into the wind text after 'column - 1' digits from its
// start, as a user does: Home, Right to the column, the digit, Return.
void TypeWind(QLineEdit* wind, int column, char digit)
{
    wind->setFocus();
    QTest::keyClick(wind, Qt::Key_Home);
    for (int i = 1; i < column; ++i)
        QTest::keyClick(wind, Qt::Key_Right);
    QTest::keyClick(wind, digit);
    QTest::keyClick(wind, Qt::Key_Return);
}

// The board's wind ticks on the top edge of column x: one in its middle
// for a wind of 1, two for a wind of 2.
bool TickAt(FormFixture& f, int x, int offset) { return f.Pixel((x - 1) * kCs + offset, 4) == ToQColor(clWind); }

// The column row as it reads: "3 of 5: wind 1".
QString ColumnRow(FormFixture& f)
{
    return QString("%1 %2 %3")
        .arg(Page(f).windColumnBox()->value())
        .arg(Page(f).windColumnLabel()->text())
        .arg(Page(f).windValueBox()->value());
}

int Steps(FormFixture& f) { return f.Form().findChild<UndoHistory*>()->stack().count(); }

// Whether the label shows some clearly red pixel (its text).
bool ShowsRed(QLabel* label)
{
    const QImage image = label->grab().toImage();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 120 && c.green() < 80 && c.blue() < 80)
                return true;
        }
    return false;
}

} // namespace

class TestWorldPage : public QObject {
    Q_OBJECT

private slots:
    void typedSlipAndWindChangeTheWorldAndItsMarks();
    void aWrongValueIsRefusedInRedAndChangesNothing_data();
    void aWrongValueIsRefusedInRedAndChangesNothing();
    void aWrongWindTypedOverTheDigitsIsRefusedInRed_data();
    void aWrongWindTypedOverTheDigitsIsRefusedInRed();
    void eachChangeIsOneStepThatUndoTakesBack();
    void theMenusUndoKeysWorkFromTheFields_data();
    void aValueTypedAndNotAppliedCountsBeforeTheMazeGoes_data();
    void aValueTypedAndNotAppliedCountsBeforeTheMazeGoes();
    void theMenusUndoKeysWorkFromTheFields();
    void openingALessonFileShowsItsWorld();
    void buildWorldShowsOnThePage();
    void aWideBoardHasOneDigitPerColumn();
    void newShowsTheNewBoardsColumns();
    void aColumnsWindIsSetByItsNumber();
    void theTabFitsTheScreenBesideTheTableGrid();
    void aChangeOfTheWorldEndsLiveTraining_data();
    void aChangeOfTheWorldEndsLiveTraining();
};

void TestWorldPage::typedSlipAndWindChangeTheWorldAndItsMarks()
{
    FormFixture f;
    f.Load(kStrip);
    f.Trigger("Refresh Image");
    ShowWorldTab(f);
    QCOMPARE(Page(f).windEdit()->text(), QString("00000"));

    TypeInto(Page(f).slipEdit(), "0,25");
    QCOMPARE(f.W().Lesson.slip, 0.25);
    QCOMPARE(Page(f).slipEdit()->text(), QString("0.25"));
    TypeInto(Page(f).cliffEdit(), "-50");
    TypeInto(Page(f).holeEdit(), "-1.5");
    QCOMPARE(f.W().Lesson.cliffReward, -50.0);
    QCOMPARE(f.W().Lesson.holeReward, -1.5);

    QVERIFY(!TickAt(f, 3, 10));
    TypeWind(Page(f).windEdit(), 3, '1');
    // The digit took column 3's place: still one digit per column.
    QCOMPARE(Page(f).windEdit()->text(), QString("00100"));
    QCOMPARE(int(f.W().Lesson.wind[3]), 1);
    QVERIFY(TickAt(f, 3, 10));
    TypeWind(Page(f).windEdit(), 5, '2');
    QCOMPARE(int(f.W().Lesson.wind[5]), 2);
    QVERIFY(TickAt(f, 5, 6));
    QVERIFY(TickAt(f, 5, 13));
    for (const int x : {1, 2, 4})
        QCOMPARE(int(f.W().Lesson.wind[std::size_t(x)]), 0);
    QVERIFY(!TickAt(f, 2, 10));
    QVERIFY(Page(f).problemLabel()->text().isEmpty());

    // The column the cursor stands on is named with its wind.
    Page(f).windEdit()->setFocus();
    QTest::keyClick(Page(f).windEdit(), Qt::Key_Home);
    QTest::keyClick(Page(f).windEdit(), Qt::Key_Right);
    QTest::keyClick(Page(f).windEdit(), Qt::Key_Right);
    QCOMPARE(ColumnRow(f), QString("3 of 5: wind 1"));
}

void TestWorldPage::aWrongValueIsRefusedInRedAndChangesNothing_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("sentence");
    QTest::newRow("slip above 1") << "SlipEdit"
                                  << "1.5"
                                  << "The slip probability must be from 0 to 1, not 1.5.";
    QTest::newRow("slip below 0") << "SlipEdit"
                                  << "-0.1"
                                  << "The slip probability must be from 0 to 1, not -0.1.";
    QTest::newRow("slip a word") << "SlipEdit"
                                 << "half"
                                 << "'half' is not a number: enter the slip probability as a number.";
    QTest::newRow("cliff not finite") << "CliffRewardEdit"
                                      << "1e400"
                                      << "'1e400' is not a number: enter the cliff reward as a number.";
    QTest::newRow("hole empty") << "HoleRewardEdit"
                                << ""
                                << "'' is not a number: enter the hole reward as a number.";
    QTest::newRow("wind too short") << "WindEdit"
                                    << "0010"
                                    << "The wind is 5 digits, one per column, each 0, 1 or 2: '0010' is not.";
    QTest::newRow("wind too long") << "WindEdit"
                                   << "001000"
                                   << "The wind is 5 digits, one per column, each 0, 1 or 2: '001000' is not.";
    QTest::newRow("wind of 3") << "WindEdit"
                               << "00300"
                               << "The wind is 5 digits, one per column, each 0, 1 or 2: '00300' is not.";
    QTest::newRow("wind a sign") << "WindEdit"
                                 << "0-100"
                                 << "The wind is 5 digits, one per column, each 0, 1 or 2: '0-100' is not.";
}

void TestWorldPage::aWrongValueIsRefusedInRedAndChangesNothing()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, sentence);
    FormFixture f;
    f.Load(kStrip);
    f.Trigger("Refresh Image");
    ShowWorldTab(f);
    const LessonWorld before = f.W().Lesson;
    const int steps = Steps(f);
    auto* edit = Page(f).findChild<QLineEdit*>(field);
    QVERIFY(edit);
    TypeInto(edit, typed);
    QCOMPARE(Page(f).problemLabel()->text(), sentence);
    QVERIFY(ShowsRed(Page(f).problemLabel()));
    QCOMPARE(edit->text(), typed);
    QVERIFY(f.W().Lesson == before);
    QCOMPARE(Steps(f), steps);
    // Leaving another field does not apply the rest while one is wrong.
    TypeInto(field == "SlipEdit" ? Page(f).cliffEdit() : Page(f).slipEdit(), "0.5");
    QVERIFY(f.W().Lesson == before);
    QCOMPARE(Page(f).problemLabel()->text(), sentence);
    // Put right, the field applies and the sentence goes.
    TypeInto(edit, field == "WindEdit" ? "00011" : "0");
    QVERIFY(Page(f).problemLabel()->text().isEmpty());
    QVERIFY(!(f.W().Lesson == before));
}

void TestWorldPage::aWrongWindTypedOverTheDigitsIsRefusedInRed_data()
{
    QTest::addColumn<bool>("overTheDigits");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("sentence");
    QTest::newRow("a digit too many") << true << "3x001112210"
                                      << "The wind is 10 digits, one per column, each 0, 1 or 2: '3x001112210' is not.";
    QTest::newRow("a digit above 2") << false << "0001113210"
                                     << "The wind is 10 digits, one per column, each 0, 1 or 2: '0001113210' is not.";
    QTest::newRow("a letter") << false << "00011x2210"
                              << "The wind is 10 digits, one per column, each 0, 1 or 2: '00011x2210' is not.";
}

// A click on the board takes no focus: the sentence shows as the text goes
// wrong, before any Return, and the board keeps its wind until it is right.
void TestWorldPage::aWrongWindTypedOverTheDigitsIsRefusedInRed()
{
    QFETCH(bool, overTheDigits);
    QFETCH(QString, typed);
    QFETCH(QString, sentence);
    FormFixture f;
    f.Load({"C.........", ".........M"});
    f.Trigger("Refresh Image");
    ShowWorldTab(f);
    QLineEdit* wind = Page(f).windEdit();
    QCOMPARE(wind->text(), QString("0000000000"));
    const LessonWorld before = f.W().Lesson;
    const int steps = Steps(f);
    wind->setFocus();
    if (overTheDigits) {
        QTest::keyClick(wind, Qt::Key_Home);
    } else {
        wind->selectAll();
        QTest::keyClick(wind, Qt::Key_Delete);
    }
    QTest::keyClicks(wind, typed);
    QCOMPARE(wind->text(), typed);
    QCOMPARE(Page(f).problemLabel()->text(), sentence);
    QVERIFY(ShowsRed(Page(f).problemLabel()));
    QVERIFY(f.W().Lesson == before);
    QTest::keyClick(wind, Qt::Key_Return);
    QCOMPARE(Page(f).problemLabel()->text(), sentence);
    QVERIFY(f.W().Lesson == before);
    QCOMPARE(Steps(f), steps);
    // Put right, the text applies as one step and the sentence goes.
    TypeInto(wind, "0001112210");
    QVERIFY(Page(f).problemLabel()->text().isEmpty());
    QCOMPARE(int(f.W().Lesson.wind[7]), 2);
    QCOMPARE(Steps(f), steps + 1);
}

void TestWorldPage::eachChangeIsOneStepThatUndoTakesBack()
{
    FormFixture f;
    f.Load(kStrip);
    f.Trigger("Refresh Image");
    ShowWorldTab(f);
    const int steps = Steps(f);
    QVERIFY(!f.Form().isWindowModified());
    TypeInto(Page(f).slipEdit(), "0.5");
    // The world is the maze's: its change is unsaved until the maze is saved.
    QVERIFY(f.Form().isWindowModified());
    TypeWind(Page(f).windEdit(), 2, '2');
    QCOMPARE(Steps(f), steps + 2);
    QVERIFY(TickAt(f, 2, 6));
    // The same value typed again is no step.
    TypeInto(Page(f).slipEdit(), "0.50");
    QCOMPARE(Steps(f), steps + 2);

    f.Trigger(f.Form().menu().undoAction());
    QCOMPARE(int(f.W().Lesson.wind[2]), 0);
    QCOMPARE(f.W().Lesson.slip, 0.5);
    QCOMPARE(Page(f).windEdit()->text(), QString("00000"));
    QVERIFY(!TickAt(f, 2, 6));
    f.Trigger(f.Form().menu().undoAction());
    QCOMPARE(f.W().Lesson.slip, 0.0);
    QCOMPARE(Page(f).slipEdit()->text(), QString("0"));
    f.Trigger(f.Form().menu().redoAction());
    QCOMPARE(Page(f).slipEdit()->text(), QString("0.5"));
    QCOMPARE(f.W().Lesson.slip, 0.5);
}

void TestWorldPage::theMenusUndoKeysWorkFromTheFields_data()
{
    QTest::addColumn<int>("field");
    QTest::newRow("slip, where the change was typed") << 0;
    QTest::newRow("cliff reward") << 1;
    QTest::newRow("wind text") << 2;
    QTest::newRow("column box") << 3;
    QTest::newRow("wind box") << 4;
}

// Ctrl+Z and Ctrl+Shift+Z, as the Edit menu shows them, take back and bring
// back the World step with the focus in any field of the tab; a field with
// typing of its own takes that back first.
void TestWorldPage::theMenusUndoKeysWorkFromTheFields()
{
    QFETCH(int, field);
    FormFixture f;
    f.Load(kStrip);
    f.Trigger("Refresh Image");
    ShowWorldTab(f);
    TypeInto(Page(f).slipEdit(), "0.5");
    QCOMPARE(f.W().Lesson.slip, 0.5);
    QWidget* const fields[] = {Page(f).slipEdit(), Page(f).cliffEdit(), Page(f).windEdit(), Page(f).windColumnBox(),
                               Page(f).windValueBox()};
    QWidget* focus = fields[field];
    focus->setFocus();
    QTest::keyClick(focus, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(f.W().Lesson.slip, 0.0);
    QCOMPARE(Page(f).slipEdit()->text(), QString("0"));
    QVERIFY(!f.Form().isWindowModified());
    QTest::keyClick(focus, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(f.W().Lesson.slip, 0.5);
    QVERIFY(f.Form().isWindowModified());

    // Typing not yet applied is the field's own to take back.
    QLineEdit* cliff = Page(f).cliffEdit();
    cliff->setFocus();
    QTest::keyClick(cliff, Qt::Key_End);
    QTest::keyClick(cliff, '5');
    QCOMPARE(cliff->text(), QString("-1005"));
    QTest::keyClick(cliff, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(cliff->text(), QString("-100"));
    QCOMPARE(f.W().Lesson.slip, 0.5);
}

void TestWorldPage::aValueTypedAndNotAppliedCountsBeforeTheMazeGoes_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("New") << "New";
    QTest::newRow("Exit") << "Exit";
    QTest::newRow("closing the window") << "close";
    QTest::newRow("Save") << "Save";
}

// A slip typed on the World tab without Return or leaving the field is
// applied before the maze is asked about, saved or closed: Exit right after
// the typing would otherwise end the program without a question, and the
// value would be lost.
void TestWorldPage::aValueTypedAndNotAppliedCountsBeforeTheMazeGoes()
{
    QFETCH(QString, command);
    QTemporaryDir folder;
    FormFixture f;
    f.Load(kStrip);
    f.Trigger("Refresh Image");
    ShowWorldTab(f);
    QLineEdit* slip = Page(f).slipEdit();
    slip->setFocus();
    slip->selectAll();
    QTest::keyClicks(slip, "0.3");
    QCOMPARE(f.W().Lesson.slip, 0.0);
    QVERIFY(!f.Form().isWindowModified());

    const std::string path = folder.filePath("typed.mzl").toStdString();
    if (command == "Save") {
        f.ui.saveAnswers.push_back(path);
        f.ui.confirmAnswers.push_back(false); // no tables
        f.Trigger("Save");
        QVERIFY(f.ui.errors.empty());
        QCOMPARE(f.W().Lesson.slip, 0.3);
        QVERIFY(!f.Form().isWindowModified());
        QFile saved(QString::fromStdString(path));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QVERIFY(saved.readAll().contains("\"slip\": 0.3"));
        return;
    }
    f.ui.saveQuestionAnswers.push_back(SaveAnswer::Cancel);
    if (command == "close")
        f.Form().close();
    else
        f.Trigger(command);
    QCOMPARE(f.ui.saveQuestions, std::vector<std::string>{"Save changes to Untitled?"});
    QCOMPARE(f.W().Lesson.slip, 0.3);
    QVERIFY(f.Form().isVisible());
}

void TestWorldPage::openingALessonFileShowsItsWorld()
{
    QTemporaryDir folder;
    const QString path = folder.filePath("windy.mzl");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(R"({"format": "mazora-lesson", "version": 1, "board": ["C.....", "....XM"],
                  "rewards": {"cliff": -10, "hole": -3}, "wind": [0, 1, 1, 2, 0, 0], "slip": 0.125})");
    file.close();
    FormFixture f;
    f.Load(kStrip);
    ShowWorldTab(f);
    // A wrong text typed before is dropped with the world it was typed for.
    TypeInto(Page(f).slipEdit(), "much");
    QVERIFY(!Page(f).problemLabel()->text().isEmpty());
    f.ui.openAnswers.push_back(QFile::encodeName(path).toStdString());
    f.Trigger("Open");
    QCOMPARE(int(f.W().Maze.XSize), 6);
    QCOMPARE(Page(f).windEdit()->text(), QString("011200"));
    QCOMPARE(Page(f).slipEdit()->text(), QString("0.125"));
    QCOMPARE(Page(f).cliffEdit()->text(), QString("-10"));
    QCOMPARE(Page(f).holeEdit()->text(), QString("-3"));
    QVERIFY(Page(f).problemLabel()->text().isEmpty());
    // The page edits the opened world: the wind of its sixth column.
    TypeWind(Page(f).windEdit(), 6, '1');
    QCOMPARE(int(f.W().Lesson.wind[6]), 1);
    QCOMPARE(int(f.W().Lesson.wind[4]), 2);
}

void TestWorldPage::buildWorldShowsOnThePage()
{
    FormFixture f;
    f.Load(kStrip);
    ShowWorldTab(f);
    for (const char* answer : {"2 0 0 1 0", "0,75", "-7", "4"})
        f.ui.inputAnswers.push_back(answer);
    f.Trigger("World");
    QCOMPARE(Page(f).windEdit()->text(), QString("20010"));
    QCOMPARE(Page(f).slipEdit()->text(), QString("0.75"));
    QCOMPARE(Page(f).cliffEdit()->text(), QString("-7"));
    QCOMPARE(Page(f).holeEdit()->text(), QString("4"));
    // And Build/World offers what the page set.
    TypeInto(Page(f).slipEdit(), "0.5");
    f.ui.inputAnswers.push_back("2 0 0 1 0");
    f.ui.inputAnswers.push_back("0.5");
    f.ui.inputAnswers.push_back("-7");
    f.ui.inputAnswers.push_back("4");
    f.Trigger("World");
    QCOMPARE(f.ui.inputCalls.at(f.ui.inputCalls.size() - 3).defaultText, std::string("0.5"));
}

void TestWorldPage::aWideBoardHasOneDigitPerColumn()
{
    FormFixture f;
    f.Load(BorderedBoard(70, 50, 2, 2, 69, 49));
    f.Trigger("Refresh Image");
    ShowWorldTab(f);
    QCOMPARE(Page(f).windEdit()->text(), QString(70, '0'));
    TypeWind(Page(f).windEdit(), 53, '2');
    QCOMPARE(int(f.W().Lesson.wind[53]), 2);
    QCOMPARE(Page(f).windEdit()->text().indexOf('2'), 52);
    QCOMPARE(ColumnRow(f), QString("54 of 70: wind 0"));
    // The page keeps within the dock on this board too.
    QVERIFY(Page(f).windEdit()->width() <= f.Form().learnerDock()->width());
}

// On a wide board the column is typed by its number and its wind set in its
// own box; each change is one step, and the text follows.
void TestWorldPage::aColumnsWindIsSetByItsNumber()
{
    FormFixture f;
    f.Load(BorderedBoard(70, 50, 2, 2, 69, 49));
    f.Trigger("Refresh Image");
    ShowWorldTab(f);
    const int steps = Steps(f);
    TypeInto(Page(f).windColumnBox(), "53");
    QCOMPARE(Steps(f), steps); // choosing a column changes nothing
    TypeInto(Page(f).windValueBox(), "2");
    QCOMPARE(int(f.W().Lesson.wind[53]), 2);
    QCOMPARE(Page(f).windEdit()->text().indexOf('2'), 52);
    QCOMPARE(Steps(f), steps + 1);
    // The arrow keys step the wind within 0 to 2, each step applied.
    Page(f).windValueBox()->setFocus();
    QTest::keyClick(Page(f).windValueBox(), Qt::Key_Down);
    QCOMPARE(int(f.W().Lesson.wind[53]), 1);
    QTest::keyClick(Page(f).windValueBox(), Qt::Key_Up);
    QTest::keyClick(Page(f).windValueBox(), Qt::Key_Up);
    QCOMPARE(int(f.W().Lesson.wind[53]), 2);
    QCOMPARE(Steps(f), steps + 3);
    for (const int x : {52, 54})
        QCOMPARE(int(f.W().Lesson.wind[std::size_t(x)]), 0);
    // The column box follows the text's cursor and shows that column's wind.
    Page(f).windEdit()->setFocus();
    QTest::keyClick(Page(f).windEdit(), Qt::Key_Home);
    QCOMPARE(ColumnRow(f), QString("1 of 70: wind 0"));
    TypeInto(Page(f).windColumnBox(), "53");
    QCOMPARE(ColumnRow(f), QString("53 of 70: wind 2"));
    // Undo takes the last step back, and the boxes show it.
    f.Trigger(f.Form().menu().undoAction());
    QCOMPARE(int(f.W().Lesson.wind[53]), 1);
    QCOMPARE(ColumnRow(f), QString("53 of 70: wind 1"));
}

// With the table grid shown too, on a 70 x 50 board, every control of the
// tab is inside the dock and the window inside the screen (the test runs
// again on a 1280 x 800 screen).
void TestWorldPage::theTabFitsTheScreenBesideTheTableGrid()
{
    FormFixture f;
    f.Load(BorderedBoard(70, 50, 2, 2, 69, 49));
    f.Trigger("Refresh Image");
    f.Form().tableDock()->show();
    ShowWorldTab(f);
    QApplication::processEvents();
    QVERIFY(f.Form().tableDock()->isVisible());
    const QRect screen = f.Form().screen()->availableGeometry();
    QVERIFY2(screen.contains(f.Form().geometry()),
             qPrintable(QString("%1x%2").arg(f.Form().width()).arg(f.Form().height())));
    QDockWidget* dock = f.Form().learnerDock();
    const QRect inside(dock->mapToGlobal(QPoint(0, 0)), dock->size());
    for (QWidget* control :
         std::initializer_list<QWidget*>{Page(f).slipEdit(), Page(f).cliffEdit(), Page(f).holeEdit(),
                                         Page(f).windEdit(), Page(f).windColumnBox(), Page(f).windValueBox()}) {
        const QRect at(control->mapToGlobal(QPoint(0, 0)), control->size());
        QVERIFY2(inside.contains(at), qPrintable(control->objectName()));
    }
}

// New keeps the world's settings (as Clear does) on a board of another
// width: the wind shows one digit per new column.
void TestWorldPage::newShowsTheNewBoardsColumns()
{
    FormFixture f;
    f.Load(kStrip);
    ShowWorldTab(f);
    TypeWind(Page(f).windEdit(), 2, '1');
    f.ui.confirmAnswers.push_back(true);
    f.NewMaze(9, 7, 16);
    QCOMPARE(int(f.W().Maze.XSize), 9);
    QCOMPARE(Page(f).windEdit()->text(), QString("010000000"));
    QCOMPARE(Page(f).windColumnLabel()->text(), QString("of 9: wind"));
    QCOMPARE(Page(f).windColumnBox()->maximum(), 9);
}

void TestWorldPage::aChangeOfTheWorldEndsLiveTraining_data()
{
    QTest::addColumn<bool>("onTheTab");
    QTest::newRow("World tab") << true;
    QTest::newRow("Build/World") << false;
}

// A run takes the world's rules at its start: it ends before they change,
// and the change is made.
void TestWorldPage::aChangeOfTheWorldEndsLiveTraining()
{
    QFETCH(bool, onTheTab);
    FormFixture f;
    f.Load(kStrip);
    ShowWorldTab(f);
    LiveTrainingControl& live = f.Form().live();
    live.panel()->speedSlider()->setValue(0);
    f.Trigger("Live training");
    f.Click(live.panel()->trainLiveButton());
    QVERIFY(live.live().Active());
    if (onTheTab) {
        TypeWind(Page(f).windEdit(), 4, '1');
    } else {
        for (const char* answer : {"0 0 0 1 0", "0", "-100", "0"})
            f.ui.inputAnswers.push_back(answer);
        f.Trigger("World");
    }
    QVERIFY(!live.live().Active());
    QVERIFY(!live.panel()->trainLiveButton()->isChecked());
    QCOMPARE(int(f.W().Lesson.wind[4]), 1);
}

QTEST_MAIN(TestWorldPage)
#include "tst_world_page.moc"
