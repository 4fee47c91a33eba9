// SPDX-License-Identifier: GPL-3.0-or-later
// A recorded run played in the window: opening a recording (by name, File/Open
// recording... or a drop) shows its world and plays its steps on the live
// training panel; Step plays exactly one recorded step, the cat drawn where it
// went and the Update panel giving the recorded old and new values; Step
// episode plays to the episode's end and the learning curve grows; the file
// on disk is never touched; what was played is undone as live training is; and a recording
// that is cut off, spoilt, too large or none is refused, changing nothing.
#include <QAction>
#include <QDockWidget>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUndoStack>
#include <QUrl>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "AsciiMaze.h"
#include "FileBytes.h"
#include "FormFixture.h"
#include "SameRecord.h"
#include "app/LearningCurveWindow.h"
#include "app/LivePanel.h"
#include "app/LiveTrainingControl.h"
#include "app/UndoHistory.h"
#include "commands/LiveTraining.h"
#include "commands/RecordingPlayback.h"
#include "drawing/LiveBoard.h"
#include "learn/LessonFile.h"
#include "learn/RunRecording.h"
#include "learn/Trainer.h"
#include "model/StateNumbering.h"
#include "model/World.h"

namespace {

const std::vector<std::string> kRoom = {"#######", "#C....#", "#.###.#", "#....M#", "#######"};

// The cells the cat walks each episode, from its own to the mouse's.
const std::vector<std::pair<int, int>> kPath = {{2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}, {6, 3}, {6, 4}};

std::uint8_t ActionBetween(std::pair<int, int> from, std::pair<int, int> to)
{
    if (to.first > from.first)
        return actRight;
    if (to.first < from.first)
        return actLeft;
    return to.second > from.second ? actDown : actUp;
}

// Two episodes along the path; each step sets its own value to the
// episode's number times -1 (the last step, into the mouse, to +10).
std::vector<std::uint8_t> RecordingBytes()
{
    auto world = std::make_unique<World>();
    LoadAscii(*world, kRoom);
    const Terrain& maze = world->Maze;
    const int states = maze.XSize * maze.YSize;
    RecordingWriter writer(EncodeLesson(*world, false), states, std::vector<double>(std::size_t(states) * 5, 0.0));
    for (int episode = 1; episode <= 2; ++episode)
        for (std::size_t k = 0; k + 1 < kPath.size(); ++k) {
            const std::int32_t s = StateOf(maze, std::uint8_t(kPath[k].first), std::uint8_t(kPath[k].second));
            const std::int32_t next =
                StateOf(maze, std::uint8_t(kPath[k + 1].first), std::uint8_t(kPath[k + 1].second));
            const std::uint8_t a = ActionBetween(kPath[k], kPath[k + 1]);
            const bool last = k + 2 == kPath.size();
            writer.Add(RecordedStep{s, a, last ? 10.0 : -1.0, next, episode, last, false, {}});
            RecordedChange change{s, {}, {}};
            change.before[a] = episode == 1 ? 0.0 : (last ? 10.0 : -1.0);
            change.after[a] = last ? 10.0 : -1.0 * episode;
            writer.AddChange(change);
        }
    return writer.Bytes();
}

QString Write(const QTemporaryDir& dir, const QString& name, const std::vector<std::uint8_t>& bytes)
{
    QString path = dir.filePath(name);
    std::ofstream(path.toStdString(), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return path;
}

LiveTrainingControl& Live(FormFixture& f) { return f.Form().live(); }

std::int32_t StateAt(FormFixture& f, int x, int y) { return StateOf(f.W().Maze, std::uint8_t(x), std::uint8_t(y)); }

// The square of a cell with the frame of the explained step around it.
QRect CellWithFrame(int x, int y) { return QRect((x - 1) * 20, (y - 1) * 20, 21, 21); }

} // namespace

class TestReplay : public QObject {
    Q_OBJECT

private slots:
    void init();
    void aRecordingPlaysToItsEndLeavingTheFileAndTheRecordedTable();
    void stepPlaysOneRecordedStepDrawnAndExplained();
    void stepEpisodePlaysToTheEpisodesEndAndTheCurveGrows();
    void whatWasPlayedIsUndoneAndAChaseEndsThePlayback();
    void whatEndsThePlaybackKeepsWhatWasPlayed_data();
    void whatEndsThePlaybackKeepsWhatWasPlayed();
    void aRecordingOpenedDuringAChaseEndsIt();
    void fileOpenRecordingAndADropPlayToo();
    void aBadRecordingIsRefusedAndChangesNothing_data();
    void aBadRecordingIsRefusedAndChangesNothing();

private:
    std::unique_ptr<QTemporaryDir> dir_;
    QString recording_;
};

void TestReplay::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    recording_ = Write(*dir_, "room.mzrun", RecordingBytes());
}

void TestReplay::aRecordingPlaysToItsEndLeavingTheFileAndTheRecordedTable()
{
    FormFixture f;
    Live(f).panel()->speedSlider()->setValue(LiveFastest);
    QVERIFY(f.Form().document().OpenNamed(QFile::encodeName(recording_).toStdString()));
    QCOMPARE(f.W().Maze.XSize, 7);
    QVERIFY(Live(f).dock()->isVisible());
    QVERIFY(Live(f).Replaying());
    QVERIFY(f.Action("Show policy")->isChecked());
    // The recording is no file of the world: Save asks for a name.
    QVERIFY(f.S().MazeFileName.empty());
    QVERIFY2(f.Form().windowTitle().startsWith("room (recording)"), qPrintable(f.Form().windowTitle()));
    QTRY_VERIFY_WITH_TIMEOUT(Live(f).playback().Finished(), 10000);
    QCOMPARE(Live(f).panel()->statusText()->text(), QString("Played room.mzrun: 12 steps, 2 episodes finished"));
    QCOMPARE(f.W().Tables.CatTable[StateAt(f, 2, 2)][actRight], -2.0);
    QCOMPARE(f.W().Tables.CatTable[StateAt(f, 6, 3)][actDown], 10.0);
    QCOMPARE(f.Form().learningCurve()->Curve().steps, (std::vector<std::int64_t>{6, 6}));
    QCOMPARE(f.Form().learningCurve()->Curve().shortestPath, 6);
    QCOMPARE(*ReadFileBytes(recording_.toStdString()), RecordingBytes());
    QVERIFY(f.ui.errors.empty());
    // Played out, Step trains live from the table reached, as after a live run's end.
    f.Click(Live(f).panel()->stepButton());
    QVERIFY(!Live(f).Replaying());
    QVERIFY(Live(f).live().Active());
    QCOMPARE(Live(f).live().trainer()->TotalSteps(), std::int64_t(1));
}

void TestReplay::stepPlaysOneRecordedStepDrawnAndExplained()
{
    FormFixture f;
    Live(f).panel()->speedSlider()->setValue(0); // 1 step a second
    QVERIFY(f.Form().document().OpenNamed(QFile::encodeName(recording_).toStdString()));
    f.Click(Live(f).panel()->pauseButton());
    QVERIFY(Live(f).Paused());
    const std::int64_t played = Live(f).playback().Played();
    QCOMPARE(played, std::int64_t(0));
    f.Click(Live(f).panel()->stepButton());
    QCOMPARE(Live(f).playback().Played(), played + 1);
    // The cat where the step took it, its own cell empty, the step's cells framed.
    // (its frame runs round the cell's edge, the label "s'" over its top left corner)
    const QRect cat = SquareOfCell(3, 2, 20);
    QVERIFY(f.AllPixels(QRect(cat.center(), QSize(4, 4)), QColor(0, 0, 255)));
    QVERIFY(!f.AnyPixel(SquareOfCell(2, 2, 20), QColor(0, 0, 255)));
    QVERIFY(f.AnyPixel(CellWithFrame(2, 2), ToQColor(StepFrameColor)));
    QVERIFY(f.AnyPixel(CellWithFrame(3, 2), ToQColor(StepFrameColor)));
    QVERIFY(Live(f).panel()->updateBox()->isVisible());
    const QString text = Live(f).panel()->updateText()->text();
    QVERIFY2(text.startsWith("Episode 1, step 1\ns = 9 (2, 2)\na = Right, greedy\n"), qPrintable(text));
    QVERIFY2(text.contains("old Q(s, a) = 0 (recorded)\nnew Q(s, a) = -1 (recorded)"), qPrintable(text));
    QCOMPARE(f.W().Tables.CatTable[StateAt(f, 2, 2)][actRight], -1.0);
    QCOMPARE(Live(f).panel()->statusText()->text(),
             QString("Playing room.mzrun: episode 1, step 1 (1 of 12), last step greedy"));
    // Paused, nothing more is played.
    QTest::qWait(1200);
    QCOMPARE(Live(f).playback().Played(), played + 1);
}

void TestReplay::stepEpisodePlaysToTheEpisodesEndAndTheCurveGrows()
{
    FormFixture f;
    Live(f).panel()->speedSlider()->setValue(0);
    QVERIFY(f.Form().document().OpenNamed(QFile::encodeName(recording_).toStdString()));
    QVERIFY(f.Form().learningCurve()->Curve().steps.empty());
    f.Click(Live(f).panel()->stepEpisodeButton());
    QTRY_COMPARE_WITH_TIMEOUT(Live(f).playback().Played(), std::int64_t(6), 5000);
    QVERIFY(Live(f).Paused());
    QCOMPARE(f.Form().learningCurve()->Curve().steps, (std::vector<std::int64_t>{6}));
    // The next episode starts on the cat's own cell.
    QVERIFY(f.AllPixels(SquareOfCell(2, 2, 20), QColor(0, 0, 255)));
    QVERIFY(!f.AnyPixel(SquareOfCell(6, 4, 20), QColor(0, 0, 255)));
}

void TestReplay::whatWasPlayedIsUndoneAndAChaseEndsThePlayback()
{
    FormFixture f;
    Live(f).panel()->speedSlider()->setValue(0);
    QVERIFY(f.Form().document().OpenNamed(QFile::encodeName(recording_).toStdString()));
    const TQTable before = f.W().Tables.CatTable;
    QVERIFY(!f.Form().history().Unsaved());
    f.Click(Live(f).panel()->pauseButton());
    for (int k = 0; k < 3; ++k)
        f.Click(Live(f).panel()->stepButton());
    f.Trigger("Start");
    QVERIFY(!Live(f).Replaying());
    f.Trigger("Stop");
    QCOMPARE(f.W().Tables.CatTable[StateAt(f, 4, 2)][actRight], -1.0);
    QVERIFY(f.Form().history().Unsaved());
    // As live training: one undo step to each pause, and each Step pauses.
    QUndoStack& stack = f.Form().history().stack();
    QCOMPARE(stack.count(), 3);
    for (int k = 0; k < 3; ++k)
        QCOMPARE(stack.text(k), QString("Play recording"));
    while (stack.canUndo())
        stack.undo();
    QVERIFY(SameBytes(before, f.W().Tables.CatTable));
}

void TestReplay::whatEndsThePlaybackKeepsWhatWasPlayed_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("New") << "New";
    QTest::newRow("Open") << "Open";
    QTest::newRow("Train live") << "Train live";
    QTest::newRow("a wall drawn") << "Wall";
    QTest::newRow("another recording") << "recording";
}

// Each ends the playback (New and Open before their first question, here
// cancelled); the table keeps the two steps played. Another recording starts
// afresh from its own first step and table.
void TestReplay::whatEndsThePlaybackKeepsWhatWasPlayed()
{
    QFETCH(QString, command);
    FormFixture f;
    Live(f).panel()->speedSlider()->setValue(0);
    QVERIFY(f.Form().document().OpenNamed(QFile::encodeName(recording_).toStdString()));
    f.Click(Live(f).panel()->stepButton());
    f.Click(Live(f).panel()->stepButton());
    QCOMPARE(Live(f).playback().Played(), std::int64_t(2));
    if (command == "Train live") {
        f.Click(Live(f).panel()->trainLiveButton());
        QVERIFY(Live(f).live().Active());
        QVERIFY(Live(f).panel()->trainLiveButton()->isChecked());
    } else if (command == "Wall") {
        f.Trigger("Wall");
        f.ClickBoard(30, 50); // cell (2, 3)
        QCOMPARE(f.W().Maze.Cells[2][3], cellWall);
    } else if (command == "recording") {
        QVERIFY(f.Form().document().OpenNamed(QFile::encodeName(recording_).toStdString()));
        QVERIFY(Live(f).Replaying());
        QCOMPARE(Live(f).playback().Played(), std::int64_t(0));
        QCOMPARE(f.W().Tables.CatTable[StateAt(f, 2, 2)][actRight], 0.0);
        return;
    } else {
        f.Trigger(command);
    }
    QTRY_VERIFY(!Live(f).Replaying());
    if (command != "Train live")
        QVERIFY(!Live(f).timer()->isActive());
    QCOMPARE(f.W().Tables.CatTable[StateAt(f, 2, 2)][actRight], -1.0);
    QCOMPARE(f.W().Tables.CatTable[StateAt(f, 3, 2)][actRight], -1.0);
    QCOMPARE(f.W().Tables.CatTable[StateAt(f, 4, 2)][actRight], 0.0);
    QCOMPARE(f.W().Maze.XSize, 7);
}

void TestReplay::aRecordingOpenedDuringAChaseEndsIt()
{
    FormFixture f;
    f.Load({"#####", "#C.M#", "#####"});
    f.Trigger("Start");
    QVERIFY(f.Form().tickTimer()->isActive());
    QVERIFY(f.Form().document().OpenNamed(QFile::encodeName(recording_).toStdString()));
    QVERIFY(!f.Form().tickTimer()->isActive());
    QVERIFY(Live(f).Replaying());
    QCOMPARE(f.Form().history().stack().count(), 0);
}

void TestReplay::fileOpenRecordingAndADropPlayToo()
{
    FormFixture f;
    f.ui.readFileAnswers.push_back(QFile::encodeName(recording_).toStdString());
    f.Trigger("Open recording...");
    QVERIFY(Live(f).Replaying());
    QVERIFY(QString::fromStdString(f.ui.fileFilters.back()).contains("*.mzrun"));
    f.Load(kRoom);
    f.Form().OpenDropped({QUrl::fromLocalFile(recording_)});
    QVERIFY(Live(f).Replaying());
    QVERIFY(f.ui.errors.empty());
}

void TestReplay::aBadRecordingIsRefusedAndChangesNothing_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("said");
    QTest::newRow("cut off") << 0 << "cut off";
    QTest::newRow("spoilt byte") << 1 << "version";
    QTest::newRow("not a recording") << 2 << "not a Mazora recording";
    QTest::newRow("too large") << 3 << "larger than";
    QTest::newRow("missing") << 4 << "";
}

void TestReplay::aBadRecordingIsRefusedAndChangesNothing()
{
    QFETCH(int, kind);
    QFETCH(QString, said);
    std::vector<std::uint8_t> bytes = RecordingBytes();
    if (kind == 0)
        bytes.resize(bytes.size() - 3);
    if (kind == 1)
        bytes[8] = 9;
    if (kind == 2)
        bytes[1] = 'x';
    QString path = Write(*dir_, "bad.mzrun", bytes);
    if (kind == 3)
        std::filesystem::resize_file(path.toStdString(), MaxRecordingBytes + 1);
    if (kind == 4)
        path = dir_->filePath("none.mzrun");
    FormFixture f;
    f.Load({"#####", "#C.M#", "#####"});
    f.S().MazeFileName = "small.mzr";
    const auto before = std::make_unique<World>(f.W());
    QVERIFY(!f.Form().document().OpenNamed(QFile::encodeName(path).toStdString()));
    QCOMPARE(f.ui.errors.size(), std::size_t(1));
    QVERIFY2(QString::fromStdString(f.ui.errors[0]).contains(said), f.ui.errors[0].c_str());
    QVERIFY(SameRecord(*before, f.W()));
    QVERIFY(SameBytes(before->Tables, f.W().Tables));
    QCOMPARE(f.S().MazeFileName, std::string("small.mzr"));
    QVERIFY(!Live(f).Replaying());
    QVERIFY(Live(f).dock()->isHidden());
}

QTEST_MAIN(TestReplay)
#include "tst_replay.moc"
