// SPDX-License-Identifier: GPL-3.0-or-later
// The title's file name and unsaved mark, and the question "Save changes to
// NAME?" before Exit, New, Open and closing the window, with each answer.
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <memory>

#include "FileBytes.h"
#include "FormFixture.h"
#include "RobotCells.h"
#include "SameRecord.h"
#include "app/UndoHistory.h"
#include "model/World.h"

namespace {

// What the test does after the question is answered.
enum class Command { Exit, New, Open, Close };
// How the question is answered: the three buttons, and Save whose own
// dialog is cancelled or whose file cannot be written.
enum class Answer { Save, Discard, Cancel, SaveCancelled, SaveFails };

// A maze the user has changed since it was saved (one wall placed by a click).
void ChangeTheMaze(FormFixture& f)
{
    f.Trigger("Wall");
    f.ClickBoard(50, 30); // cell (3, 2)
    QCOMPARE(CodeAt(f.W(), 3, 2), cellWall);
}

// The maze changed by one click and then saved as 'path' (".mzr" added).
void SaveChangedMaze(FormFixture& f, const std::string& path)
{
    f.Load({"######", "#M..C#", "######"});
    ChangeTheMaze(f);
    f.ui.saveAnswers.push_back(path);
    f.Trigger("Save");
}

void Run(FormFixture& f, Command command)
{
    switch (command) {
    case Command::Exit: f.Trigger("Exit"); break;
    case Command::New: f.Trigger("New"); break;
    case Command::Open: f.Trigger("Open"); break;
    case Command::Close: f.Form().close(); break;
    }
}

// The first thing the command does once it may go on.
bool WentOn(const FormFixture& f, Command command, std::size_t eventsBefore)
{
    switch (command) {
    case Command::Exit:
    case Command::Close: return !f.form->isVisible();
    case Command::New:
        for (std::size_t k = eventsBefore; k < f.ui.events.size(); ++k)
            if (f.ui.events[k].rfind("input:", 0) == 0)
                return true;
        return false;
    case Command::Open:
        for (std::size_t k = eventsBefore; k < f.ui.events.size(); ++k)
            if (f.ui.events[k] == "open-dialog")
                return true;
        return false;
    }
    return false;
}

} // namespace

Q_DECLARE_METATYPE(Command)
Q_DECLARE_METATYPE(Answer)

class TestUnsavedChanges : public QObject {
    Q_OBJECT

private slots:
    void init();

    void theTitleNamesTheFileAndMarksChanges();
    void aNewMazeIsUntitled_data();
    void aNewMazeIsUntitled();
    void eachKindOfChangeMarksTheMaze_data();
    void eachKindOfChangeMarksTheMaze();
    void aSavedMazeIsNotAsked_data();
    void aSavedMazeIsNotAsked();
    void eachAnswerDoesWhatItSays_data();
    void eachAnswerDoesWhatItSays();

private:
    std::unique_ptr<QTemporaryDir> folder_;
    std::string PathOf(const QString& name) const { return folder_->filePath(name).toStdString(); }
};

void TestUnsavedChanges::init()
{
    folder_ = std::make_unique<QTemporaryDir>();
    QVERIFY(folder_->isValid());
}

void TestUnsavedChanges::theTitleNamesTheFileAndMarksChanges()
{
    FormFixture f;
    QCOMPARE(f.Form().windowTitle(), QString("Mazora builder"));
    QVERIFY(!f.Form().isWindowModified());

    f.Load({"######", "#M..C#", "######"});
    ChangeTheMaze(f);
    QCOMPARE(f.Form().windowTitle(), QString("Untitled[*] - Mazora builder"));
    QVERIFY(f.Form().isWindowModified());

    f.ui.saveAnswers.push_back(PathOf("room"));
    f.Trigger("Save");
    QVERIFY(f.ui.errors.empty());
    QCOMPARE(f.Form().windowTitle(), QString("room.mzr[*] - Mazora builder"));
    QVERIFY(!f.Form().isWindowModified());

    f.ClickBoard(70, 30);
    QVERIFY(f.Form().isWindowModified());
    // Undo back to what was saved is as saved.
    f.Trigger(f.Form().menu().undoAction());
    QVERIFY(!f.Form().isWindowModified());
}

void TestUnsavedChanges::aNewMazeIsUntitled_data()
{
    QTest::addColumn<bool>("cancelled");
    QTest::newRow("New made") << false;
    QTest::newRow("New cancelled") << true;
}

// The maze File/New makes is not the file saved before it: the title and the
// question before the next New name it "Untitled", not the old file, so a
// Save of it is not taken for a save of that file. A cancelled New keeps the name.
void TestUnsavedChanges::aNewMazeIsUntitled()
{
    QFETCH(bool, cancelled);
    FormFixture f;
    SaveChangedMaze(f, PathOf("lesson"));
    QVERIFY(f.ui.errors.empty());
    QCOMPARE(f.Form().windowTitle(), QString("lesson.mzr[*] - Mazora builder"));

    if (cancelled)
        f.ui.inputAnswers = {std::string("6"), std::nullopt};
    else
        f.ui.inputAnswers = {std::string("6"), std::string("5"), std::string("20")};
    f.Trigger("New");
    QVERIFY(f.ui.errors.empty());
    QCOMPARE(f.W().Maze.YSize, cancelled ? 3 : 5);
    QCOMPARE(f.Form().windowTitle(),
             cancelled ? QString("lesson.mzr[*] - Mazora builder") : QString("Untitled[*] - Mazora builder"));
    QCOMPARE(f.Form().isWindowModified(), !cancelled);

    f.ui.unscriptedSaveAnswer.reset();
    f.ui.saveQuestionAnswers.push_back(SaveAnswer::Cancel);
    f.Trigger("New");
    if (cancelled)
        QVERIFY(f.ui.saveQuestions.empty());
    else
        QCOMPARE(f.ui.saveQuestions, std::vector<std::string>{"Save changes to Untitled?"});
}

void TestUnsavedChanges::eachKindOfChangeMarksTheMaze_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("wall click") << "wall";
    QTest::newRow("robot placed") << "mouse";
    QTest::newRow("New") << "New";
    QTest::newRow("Clear") << "Clear";
    QTest::newRow("Random maze") << "Random maze";
    QTest::newRow("Reset") << "Reset";
    QTest::newRow("Q-Learn") << "Q-Learn";
}

void TestUnsavedChanges::eachKindOfChangeMarksTheMaze()
{
    QFETCH(QString, change);
    FormFixture f;
    f.Load({"########", "#M....C#", "#......#", "########"});
    QVERIFY(!f.Form().isWindowModified());
    if (change == "wall") {
        ChangeTheMaze(f);
    } else if (change == "mouse") {
        f.Trigger("Robot1");
        f.ClickBoard(90, 50);
    } else if (change == "New") {
        f.NewMaze(6, 5, 20);
    } else if (change == "Clear") {
        f.ui.confirmAnswers.push_back(true);
        f.Trigger("Clear");
    } else if (change == "Random maze") {
        f.ui.confirmAnswers.push_back(true);
        f.Trigger("Random maze");
    } else if (change == "Reset") {
        f.W().Tables.CatTable[1][0] = 7.5;
        f.Trigger("Options");
        f.Click(f.Form().optionsPanel()->resetButton());
    } else if (change == "Q-Learn") {
        f.Trigger("Options");
        f.Click(f.Form().optionsPanel()->qLearnButton());
    }
    QVERIFY2(f.ui.errors.empty(), f.ui.errors.empty() ? "" : f.ui.errors.front().c_str());
    QVERIFY(f.Form().isWindowModified());
    QVERIFY(f.Form().windowTitle().contains("[*]"));
}

void TestUnsavedChanges::aSavedMazeIsNotAsked_data()
{
    QTest::addColumn<Command>("command");
    QTest::newRow("Exit") << Command::Exit;
    QTest::newRow("New") << Command::New;
    QTest::newRow("Open") << Command::Open;
    QTest::newRow("close") << Command::Close;
}

void TestUnsavedChanges::aSavedMazeIsNotAsked()
{
    QFETCH(Command, command);
    FormFixture f;
    SaveChangedMaze(f, PathOf("kept"));
    f.ui.unscriptedSaveAnswer.reset(); // a question now would fail the test
    f.ui.inputAnswers.push_back(std::nullopt);
    f.ui.openAnswers.push_back(std::nullopt);
    const std::size_t before = f.ui.events.size();
    Run(f, command);
    QVERIFY(f.ui.saveQuestions.empty());
    QVERIFY(WentOn(f, command, before));
}

void TestUnsavedChanges::eachAnswerDoesWhatItSays_data()
{
    QTest::addColumn<Command>("command");
    QTest::addColumn<Answer>("answer");
    const std::pair<const char*, Command> commands[] = {
        {"Exit", Command::Exit}, {"New", Command::New}, {"Open", Command::Open}, {"close", Command::Close}};
    const std::pair<const char*, Answer> answers[] = {{"Save", Answer::Save},
                                                      {"Discard", Answer::Discard},
                                                      {"Cancel", Answer::Cancel},
                                                      {"Save cancelled", Answer::SaveCancelled},
                                                      {"Save fails", Answer::SaveFails}};
    for (const auto& [commandName, command] : commands)
        for (const auto& [answerName, answer] : answers)
            QTest::addRow("%s, %s", commandName, answerName) << command << answer;
}

// Cancel, and a Save that does not write, change nothing and stop the
// command; Discard goes on; Save writes the maze and goes on.
void TestUnsavedChanges::eachAnswerDoesWhatItSays()
{
    QFETCH(Command, command);
    QFETCH(Answer, answer);
    FormFixture f;
    f.Load({"######", "#M..C#", "######"});
    ChangeTheMaze(f);
    const auto changed = std::make_unique<World>(f.W());

    f.ui.unscriptedSaveAnswer.reset();
    switch (answer) {
    case Answer::Save:
        f.ui.saveQuestionAnswers.push_back(SaveAnswer::Save);
        f.ui.saveAnswers.push_back(PathOf("mine"));
        break;
    case Answer::Discard: f.ui.saveQuestionAnswers.push_back(SaveAnswer::Discard); break;
    case Answer::Cancel: f.ui.saveQuestionAnswers.push_back(SaveAnswer::Cancel); break;
    case Answer::SaveCancelled:
        f.ui.saveQuestionAnswers.push_back(SaveAnswer::Save);
        f.ui.saveAnswers.push_back(std::nullopt);
        break;
    case Answer::SaveFails:
        f.ui.saveQuestionAnswers.push_back(SaveAnswer::Save);
        f.ui.saveAnswers.push_back(PathOf("no such folder/mine"));
        break;
    }
    // What the command asks once it goes on is cancelled: only whether it
    // went on is seen.
    f.ui.inputAnswers.push_back(std::nullopt);
    f.ui.openAnswers.push_back(std::nullopt);
    const std::size_t before = f.ui.events.size();
    Run(f, command);

    QCOMPARE(f.ui.saveQuestions, std::vector<std::string>{"Save changes to Untitled?"});
    const bool goesOn = answer == Answer::Save || answer == Answer::Discard;
    QCOMPARE(WentOn(f, command, before), goesOn);
    QCOMPARE(f.ui.errors.size(), answer == Answer::SaveFails ? 1u : 0u);
    // Nothing of the maze is lost, whatever the answer (the commands that go
    // on are cancelled in their own dialogs).
    QVERIFY(SameRecord(f.W(), *changed));
    QCOMPARE(QFile::exists(folder_->filePath("mine.mzr")), answer == Answer::Save);
    if (answer == Answer::Save) {
        const auto written = ReadBytes(PathOf("mine.mzr"));
        QCOMPARE(written.size(), MazeRecordSize);
        QCOMPARE(written[8 + 101 * 3 + 2], cellWall);
    }
    QCOMPARE(f.Form().isWindowModified(), answer != Answer::Save);
}

QTEST_MAIN(TestUnsavedChanges)
#include "tst_unsaved_changes.moc"
