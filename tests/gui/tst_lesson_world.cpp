// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson world in the window: Build/Cliff, Hole and Reward cell placed
// by real clicks and drags on the board, their pixels, and Build/World's
// wind drawn on the columns' top edges.
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

#include "FormFixture.h"
#include "RobotCells.h"
#include "app/BoardWidget.h"
#include "app/LearnerSettingsPart.h"
#include "app/MainWindow.h"
#include "drawing/Canvas.h"
#include "learn/LearnerSettings.h"
#include "model/World.h"

namespace {

// Drives the main window through FormFixture and checks the outcome in the world model, in board
// pixels and in stored settings. Answers to prompts and file dialogs are queued in f.ui before the
// menu item is triggered, because the command takes them while it runs. A test then reads f.W()
// for what the model holds and f.Pixel() for what was drawn. QSettings outlives a fixture, so the
// test about remembering a learner clears that group itself. Pixel positions assume cells of 20
// pixels, numbered from 1.
constexpr int kCs = 20;

// Cell (2, 1) gives (30, 10): column 2 covers x 20 to 39, row 1 covers y 0 to 19.
QPoint Middle(int x, int y) { return QPoint((x - 1) * kCs + kCs / 2, (y - 1) * kCs + kCs / 2); }

// A one-row lesson whose learner is SARSA.
bool WriteSarsaLesson(const QString& path)
{
    // The destructor closes the file on return, so the text is on disk before a test opens it.
    QFile file(path);
    return file.open(QIODevice::WriteOnly) &&
           file.write(R"({"format": "mazora-lesson", "version": 1, "board": ["C..........M"],
                          "learner": "sarsa:alpha=0.5,step=-1"})") > 0;
}

} // namespace

class TestLessonWorld : public QObject {
    Q_OBJECT

private slots:
    void eachKindIsPlacedByADragAndDrawn_data();
    void eachKindIsPlacedByADragAndDrawn();
    void aRewardCellTakesTheTypedValue();
    void worldSettingsDrawTheWind();
    void aLessonFileBringsItsLearnerToTheLearnerPage();
    void aLessonsLearnerIsNotRememberedAsTheUsersOwn();
};

void TestLessonWorld::eachKindIsPlacedByADragAndDrawn_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("code");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("cliff") << "Cliff" << int(cellCliff) << ToQColor(clCliff);
    QTest::newRow("hole") << "Hole" << int(cellHole) << ToQColor(clHole);
    QTest::newRow("reward cell") << "Reward cell" << int(cellReward) << ToQColor(clReward);
}

void TestLessonWorld::eachKindIsPlacedByADragAndDrawn()
{
    QFETCH(QString, item);
    QFETCH(int, code);
    QFETCH(QColor, colour);
    FormFixture f;
    f.Load({"C....", ".....", "....M"});
    // Reward cell asks for its value as soon as it is chosen, so the answer has to be waiting
    // before Trigger.
    f.ui.inputAnswers.push_back("2");
    f.Trigger(item);
    QVERIFY(f.S().PlacingActive);
    BoardWidget* board = f.form->board();
    QTest::mousePress(board, Qt::LeftButton, Qt::NoModifier, Middle(2, 2));
    // The drag passes through cell 3 as well as ending on 4, since the loop below expects all
    // three cells filled.
    QTest::mouseMove(board, Middle(3, 2));
    QTest::mouseMove(board, Middle(4, 2));
    QTest::mouseRelease(board, Qt::LeftButton, Qt::NoModifier, Middle(4, 2));
    for (int x = 2; x <= 4; ++x) {
        QCOMPARE(int(CodeAt(f.W(), x, 2)), code);
        // Probes near the cell's corner, for x = 2 at (25, 23), not at its middle.
        QCOMPARE(f.Pixel((x - 1) * kCs + 5, kCs + 3), colour);
    }
    // A click on a placed cell clears it.
    f.ClickBoard(Middle(3, 2).x(), Middle(3, 2).y());
    QCOMPARE(int(CodeAt(f.W(), 3, 2)), int(cellEmpty));
    QCOMPARE(f.Pixel(2 * kCs + 3, kCs + 3), QColor(Qt::white));
}

void TestLessonWorld::aRewardCellTakesTheTypedValue()
{
    FormFixture f;
    f.Load({"C....", "....M"});
    f.ui.inputAnswers.push_back("-3.5");
    f.Trigger("Reward cell");
    f.ClickBoard(Middle(2, 1).x(), Middle(2, 1).y());
    // Indexed by column, then row, both from 1, like the clicked cell.
    QCOMPARE(f.W().Lesson.rewardValue[2][1], -3.5);
    QCOMPARE(f.ui.inputCalls.back().title, std::string("Reward cell"));
    // Text that is no number makes the command fail at the prompt, before any click.
    f.ui.inputAnswers.push_back("many");
    f.Trigger("Reward cell");
    QVERIFY(!f.ui.errors.empty()); // refused in the error box, the value kept
    QCOMPARE(f.W().Lesson.lastRewardValue, -3.5);
}

void TestLessonWorld::worldSettingsDrawTheWind()
{
    FormFixture f;
    f.Load({"C....", "....M"});
    // Answers are taken in order. The first lists the wind by column: 2 in column 2, 1 in column
    // 4, none elsewhere.
    for (const char* answer : {"0 2 0 1 0", "0", "-100", "0"})
        f.ui.inputAnswers.push_back(answer);
    f.Trigger("World");
    QCOMPARE(int(f.W().Lesson.wind[2]), 2);
    // Wind 2 draws two marks in column 2, at x 26 and 33; wind 1 draws a single one in the middle
    // of column 4, at x 70. Column 3 is probed at x 50 to show that no wind leaves no mark.
    QCOMPARE(f.Pixel(kCs + 6, 4), ToQColor(clWind));
    QCOMPARE(f.Pixel(kCs + 13, 4), ToQColor(clWind));
    QCOMPARE(f.Pixel(3 * kCs + 10, 4), ToQColor(clWind));
    QVERIFY(f.Pixel(2 * kCs + 10, 4) != ToQColor(clWind));
}

void TestLessonWorld::aLessonFileBringsItsLearnerToTheLearnerPage()
{
    QTemporaryDir folder;
    const QString path = folder.filePath("lesson.mzl");
    QVERIFY(WriteSarsaLesson(path));
    FormFixture f;
    f.ui.openAnswers.push_back(QFile::encodeName(path).toStdString());
    f.Trigger("Open");
    // The board string is 12 characters long, so this shows the lesson was really loaded before
    // its learner is checked.
    QCOMPARE(int(f.W().Maze.XSize), 12);
    const LearnerSettings current = f.Form().learnerSettings().Current();
    QCOMPARE(current.kind, LearnerKind::Sarsa);
    QCOMPARE(current.alpha, 0.5);
    QCOMPARE(current.step, -1.0);
    // The world keeps the learner as text, which must agree with what the page shows.
    QCOMPARE(f.W().LearnerSpec, FormatLearnerSpec(current));
}

// An example opened once must not become what Q-Learn trains with on every
// maze after it, nor at the next start.
void TestLessonWorld::aLessonsLearnerIsNotRememberedAsTheUsersOwn()
{
    // Done before the fixture is built, so it starts without a stored learner, even if an earlier
    // run stopped at a failed check and missed the removal at the end.
    QSettings().remove("Learner");
    QTemporaryDir folder;
    const QString lesson = folder.filePath("lesson.mzl");
    QVERIFY(WriteSarsaLesson(lesson));
    FormFixture f;
    f.ui.openAnswers.push_back(QFile::encodeName(lesson).toStdString());
    f.Trigger("Open");
    QCOMPARE(f.Form().learnerSettings().Kind(), LearnerKind::Sarsa);
    QVERIFY(QSettings().value("Learner/chosen").toString() != "sarsa");
    // A newly built part reads the stored settings, as the next start of the program would.
    QCOMPARE(LearnerSettingsPart().Kind(), LearnerKind::QLearning);

    // The same board as a .mzr file holds no learner: the user's own returns.
    const QString plain = folder.filePath("plain.mzr");
    f.ui.saveAnswers.push_back(QFile::encodeName(plain).toStdString());
    f.Trigger("Save");
    f.ui.openAnswers.push_back(QFile::encodeName(plain).toStdString());
    f.Trigger("Open");
    QCOMPARE(int(f.W().Maze.XSize), 12);
    QCOMPARE(f.Form().learnerSettings().Kind(), LearnerKind::QLearning);
    // The kind alone would not show a leak: the lesson's alpha of 0.5 could have stayed behind
    // under Q-learning.
    QCOMPARE(f.Form().learnerSettings().Current().alpha, DefaultSettings(LearnerKind::QLearning).alpha);
    QVERIFY(f.W().LearnerSpec.empty());

    // A change the user makes while a lesson's learner is shown is theirs.
    f.ui.openAnswers.push_back(QFile::encodeName(lesson).toStdString());
    f.Trigger("Open");
    // Editing the shown learner stores it as the user's choice, so opening the plain maze below
    // now keeps SARSA where it earlier went back to Q-learning.
    f.Form().learnerSettings().SetUntilLearned(true);
    QCOMPARE(QSettings().value("Learner/chosen").toString(), QString("sarsa"));
    f.ui.openAnswers.push_back(QFile::encodeName(plain).toStdString());
    f.Trigger("Open");
    QCOMPARE(f.Form().learnerSettings().Kind(), LearnerKind::Sarsa);
    QSettings().remove("Learner");
}

// Supplies main() with the application object that widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(TestLessonWorld)
#include "tst_lesson_world.moc"
