// SPDX-License-Identifier: GPL-3.0-or-later
// Live training through the window: a run plays on the board (the cat moves,
// the value map changes), Pause stops both, Step advances exactly one step
// whose numbers in the Update panel are those of the table before and after,
// a wall placed while paused is what the next step meets, Step episode ends
// one episode, and a chase or a new maze ends live training first.
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "FileBytes.h"
#include "FormFixture.h"
#include "RobotCells.h"
#include "app/BoardWidget.h"
#include "app/LearnerSettingsPart.h"
#include "app/LearningCurveWindow.h"
#include "app/LivePanel.h"
#include "app/LiveTrainingControl.h"
#include "app/UndoHistory.h"
#include "commands/LiveTraining.h"
#include "drawing/LiveBoard.h"
#include "learn/LearnerSettings.h"
#include "learn/StepExplanation.h"
#include "learn/TableGrid.h"
#include "learn/Trainer.h"
#include "model/ActionRules.h"
#include "model/StateNumbering.h"
#include "model/World.h"

namespace {

const std::vector<std::string> kRoom = {"#########", "#C......#", "#.##.##.#", "#.......#", "#..#...M#", "#########"};

// Every row of the board 0.1, the cat's start row pointing Right.
void SeedTable(World& w)
{
    for (int s = 0; s <= MaxStates; ++s)
        for (int a = 0; a < ActionCount; ++a)
            w.Tables.CatTable[s][a] = 0.1;
    w.Tables.CatTable[StateOf(w.Maze, 2, 2)][actRight] = 0.9;
}

LiveTrainingControl& Live(FormFixture& f) { return f.Form().live(); }
const Trainer& RunOf(FormFixture& f) { return *Live(f).live().trainer(); }

// The room loaded with the seeded table.
void LoadRoom(FormFixture& f)
{
    f.Load(kRoom);
    SeedTable(f.W());
}

void StartLive(FormFixture& f, int speed)
{
    Live(f).panel()->speedSlider()->setValue(speed);
    f.Trigger("Live training");
    QVERIFY(Live(f).dock()->isVisible());
    f.Click(Live(f).panel()->trainLiveButton());
    QVERIFY(Live(f).live().Active());
}

void ShowPolicyBeforeLive(FormFixture& f)
{
    f.Trigger("Show policy");
    QVERIFY(f.Action("Show policy")->isChecked());
}

QImage BoardNow(FormFixture& f) { return f.Image().copy(); }

} // namespace

class TestLiveTraining : public QObject {
    Q_OBJECT

private slots:
    void aMazeWithoutACatIsRefusedInTrainLivesName();
    void liveRunStepsTheCatOnTheBoardAndChangesTheMap();
    void pauseStopsTrainingAndDrawing();
    void stepAdvancesOneStepExplainedByTheTable();
    void aWallPlacedWhilePausedIsMetByTheNextStep();
    void aWallUndoneWhilePausedIsGoneForTheNextStep();
    void stepEpisodeEndsExactlyOneEpisode();
    void aFinishedRunIsOverAndEachButtonStartsANewOne_data();
    void aFinishedRunIsOverAndEachButtonStartsANewOne();
    void restingOnTheCellLeftExplainsTheStep();
    void commandsThatReplaceTheBoardEndLiveTraining_data();
    void commandsThatReplaceTheBoardEndLiveTraining();
    void startingLiveTrainingEndsAChase();
    void whatItLearnedIsUnsavedAndOneUndoStep();
    void speedTexts();
};

// At 10,000 steps a second for a while: steps ran, frames were drawn (not one per step),
// the cat is drawn on the cell it trains from, its own cell shows empty, and
// the value map's colours have moved.
void TestLiveTraining::liveRunStepsTheCatOnTheBoardAndChangesTheMap()
{
    FormFixture f;
    LoadRoom(f);
    f.Trigger("Refresh Image");
    ShowPolicyBeforeLive(f);
    const QImage before = BoardNow(f);
    StartLive(f, LiveFastest - 12); // 10,000 steps a second
    QTRY_VERIFY2_WITH_TIMEOUT(RunOf(f).TotalSteps() > 2000 && Live(f).FramesDrawn() > 3,
                              qPrintable(QString("%1 steps, %2 frames, %3")
                                             .arg(RunOf(f).TotalSteps())
                                             .arg(Live(f).FramesDrawn())
                                             .arg(Live(f).panel()->statusText()->text())),
                              10000);
    f.Click(Live(f).panel()->pauseButton());
    QVERIFY(Live(f).Paused());
    QVERIFY(Live(f).FramesDrawn() < RunOf(f).TotalSteps());

    const std::int32_t cat = RunOf(f).CurrentState();
    const int cx = StateX(f.W().Maze, cat), cy = StateY(f.W().Maze, cat);
    QVERIFY(f.AllPixels(SquareOfCell(cx, cy, 20), QColor(0, 0, 255)));
    if (cat != StateOf(f.W().Maze, 2, 2))
        QVERIFY(!f.AnyPixel(SquareOfCell(2, 2, 20), QColor(0, 0, 255)));
    // The cells' shades changed with the table.
    int changed = 0;
    for (int x = 2; x <= 8; ++x)
        for (int y = 2; y <= 5; ++y) {
            const QRect sq = SquareOfCell(x, y, 20);
            changed += before.pixelColor(sq.topLeft()) != f.Image().pixelColor(sq.topLeft());
        }
    QVERIFY2(changed >= 5, qPrintable(QString::number(changed)));
    // The maze itself still has the cat on its own cell.
    QCOMPARE(CodeAt(f.W(), 2, 2), cellCat);
}

void TestLiveTraining::pauseStopsTrainingAndDrawing()
{
    FormFixture f;
    LoadRoom(f);
    StartLive(f, 40);
    QTRY_VERIFY_WITH_TIMEOUT(RunOf(f).TotalSteps() > 100, 10000);
    f.Click(Live(f).panel()->pauseButton());
    const std::int64_t steps = RunOf(f).TotalSteps();
    const std::int64_t frames = Live(f).FramesDrawn();
    const QImage board = BoardNow(f);
    QTest::qWait(300);
    QCOMPARE(RunOf(f).TotalSteps(), steps);
    QCOMPARE(Live(f).FramesDrawn(), frames);
    QCOMPARE(f.Image(), board);
    QVERIFY(!Live(f).timer()->isActive());
    // And on again.
    f.Click(Live(f).panel()->pauseButton());
    QTRY_VERIFY_WITH_TIMEOUT(RunOf(f).TotalSteps() > steps, 10000);
}

// Step from paused: one step more, the panel shows s, a, r, s' and the
// update, whose old and new weights are the table's before and after and
// whose target is Q-learning's; s and s' are framed on the board.
void TestLiveTraining::stepAdvancesOneStepExplainedByTheTable()
{
    FormFixture f;
    LoadRoom(f);
    StartLive(f, 0);
    f.Click(Live(f).panel()->pauseButton());
    for (int k = 0; k < 5; ++k) {
        const std::int64_t steps = RunOf(f).TotalSteps();
        std::vector<double> before(&f.W().Tables.CatTable.W[0][0],
                                   &f.W().Tables.CatTable.W[0][0] + std::ptrdiff_t(MaxStates + 1) * TableColumnCount);
        f.Click(Live(f).panel()->stepButton());
        QCOMPARE(RunOf(f).TotalSteps(), steps + 1);
        const StepReport& step = Live(f).live().LastStep();
        QVERIFY(step.updated);
        QCOMPARE(step.updatedS, step.s);
        QCOMPARE(step.updatedA, step.a);
        QCOMPARE(step.oldQ, before[std::size_t(step.s) * TableColumnCount + step.a]);
        QCOMPARE(step.newQ, f.W().Tables.CatTable[step.s][step.a]);
        const double* nextRow = &before[std::size_t(step.next) * TableColumnCount];
        const double best = *std::max_element(nextRow, nextRow + ActionCount);
        QCOMPARE(step.target, step.atGoal ? step.reward : step.reward + 0.99 * best);
        QCOMPARE(step.newQ, step.oldQ + 0.1 * (step.target - step.oldQ));
        const double* row = &before[std::size_t(step.s) * TableColumnCount];
        QCOMPARE(step.greedy, row[step.a] == *std::max_element(row, row + ActionCount));

        QVERIFY(Live(f).panel()->updateBox()->isVisible());
        const QString text = Live(f).panel()->updateText()->text();
        for (const double n : {step.oldQ, step.target, step.newQ, step.reward})
            QVERIFY2(text.contains(QString::fromStdString(PanelNumber(n, kGridDecimalSeparator))), qPrintable(text));
        QVERIFY(text.contains(ActionName(step.a)));
        QVERIFY(text.contains(ChoiceWord(step.greedy)));
        const int sx = StateX(f.W().Maze, step.s), sy = StateY(f.W().Maze, step.s);
        QVERIFY(f.AnyPixel(SquareOfCell(sx, sy, 20), ToQColor(StepFrameColor)));
        const int nx = StateX(f.W().Maze, step.next), ny = StateY(f.W().Maze, step.next);
        QVERIFY(f.AnyPixel(SquareOfCell(nx, ny, 20), ToQColor(StepFrameColor)));
    }
    // Running again hides the explanation.
    f.Click(Live(f).panel()->pauseButton());
    QVERIFY(!Live(f).panel()->updateBox()->isVisible());
}

// Paused with the cat on its start, a wall is placed on its right; the next
// step, greedy (Right has the best weight), bumps into it.
void TestLiveTraining::aWallPlacedWhilePausedIsMetByTheNextStep()
{
    FormFixture f;
    LoadRoom(f);
    StartLive(f, 0);
    f.Click(Live(f).panel()->pauseButton());
    QCOMPARE(RunOf(f).TotalSteps(), std::int64_t(0));
    const std::int32_t start = StateOf(f.W().Maze, 2, 2);
    QCOMPARE(RunOf(f).Board().Next(start, actRight), StateOf(f.W().Maze, 3, 2));

    f.Trigger("Wall");
    f.ClickBoard(2 * 20 + 10, 1 * 20 + 10);
    QCOMPARE(CodeAt(f.W(), 3, 2), cellWall);
    f.random.reals = {0.1}; // the mixed rule's draw below 0.5: greedy
    f.Click(Live(f).panel()->stepButton());
    const StepReport& step = Live(f).live().LastStep();
    QCOMPARE(step.s, start);
    QCOMPARE(int(step.a), int(actRight));
    QVERIFY(step.greedy);
    QCOMPARE(step.next, start);
    QCOMPARE(step.reward, -0.5);
    // The wall is drawn, the cat still on its cell.
    QVERIFY(f.AllPixels(SquareOfCell(3, 2, 20), QColor(0, 0, 0)));
    QVERIFY(f.AnyPixel(SquareOfCell(2, 2, 20), QColor(0, 0, 255)));
}

// The run has met a wall placed while paused; Undo of the step it learned
// and of the wall click puts the maze back, and the next greedy step to
// the right passes where the wall was.
void TestLiveTraining::aWallUndoneWhilePausedIsGoneForTheNextStep()
{
    FormFixture f;
    LoadRoom(f);
    StartLive(f, 0);
    f.Click(Live(f).panel()->pauseButton());
    const std::int32_t start = StateOf(f.W().Maze, 2, 2);
    f.Trigger("Wall");
    f.ClickBoard(2 * 20 + 10, 1 * 20 + 10);
    f.random.reals = {0.1};
    f.Click(Live(f).panel()->stepButton());
    QCOMPARE(Live(f).live().LastStep().next, start);
    QCOMPARE(f.Form().history().stack().count(), 2);
    f.Trigger(f.Form().menu().undoAction()); // what the step learned
    f.Trigger(f.Form().menu().undoAction()); // the wall click
    QCOMPARE(CodeAt(f.W(), 3, 2), cellEmpty);

    f.random.reals = {0.1};
    f.Click(Live(f).panel()->stepButton());
    const StepReport& step = Live(f).live().LastStep();
    QCOMPARE(step.s, start);
    QCOMPARE(int(step.a), int(actRight));
    QCOMPARE(step.next, StateOf(f.W().Maze, 3, 2));
}

void TestLiveTraining::stepEpisodeEndsExactlyOneEpisode()
{
    FormFixture f;
    LoadRoom(f);
    StartLive(f, 0);
    f.Click(Live(f).panel()->pauseButton());
    for (int e = 1; e <= 3; ++e) {
        f.Click(Live(f).panel()->stepEpisodeButton());
        QTRY_COMPARE_WITH_TIMEOUT(RunOf(f).EpisodesDone(), e, 20000);
        QTest::qWait(50);
        QCOMPARE(RunOf(f).EpisodesDone(), e);
        // The learning curve grows with each episode.
        QCOMPARE(f.form->learningCurve()->Curve().steps, RunOf(f).EpisodeSteps());
        QVERIFY(Live(f).Paused());
        QCOMPARE(RunOf(f).CurrentState(), RunOf(f).StartState());
        QVERIFY(Live(f).panel()->statusText()->text().contains(QString("Episode %1").arg(e + 1)));
        // The Update panel stays, explaining the episode's last step, its
        // numbers written as the grid writes them.
        QVERIFY(Live(f).panel()->updateBox()->isVisible());
        const QString text = Live(f).panel()->updateText()->text();
        QVERIFY2(text.startsWith(QString("Episode %1, step ").arg(e)), qPrintable(text));
        QVERIFY2(text.contains("(the episode's last)"), qPrintable(text));
        QVERIFY2(text.contains("s' = ") && text.contains(", the mouse"), qPrintable(text));
        QVERIFY2(!text.contains('.'), qPrintable(text));
        QVERIFY2(text.contains(QString::fromUtf8("\xce\xb1 = 0,1")), qPrintable(text));
    }
}

void TestLiveTraining::aMazeWithoutACatIsRefusedInTrainLivesName()
{
    FormFixture f;
    f.Load({"#####", "#..M#", "#####"});
    f.Trigger("Live training");
    f.Click(Live(f).panel()->trainLiveButton());
    QVERIFY(!Live(f).live().Active());
    QVERIFY(!Live(f).panel()->trainLiveButton()->isChecked());
    QCOMPARE(f.ui.messages, std::vector<std::string>{"Train live needs a mouse and a cat on the maze."});
}

void TestLiveTraining::aFinishedRunIsOverAndEachButtonStartsANewOne_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("Step") << "Step";
    QTest::newRow("Step episode") << "Step episode";
    QTest::newRow("Train live") << "Train live";
}

// After "Live training finished after N episodes" nothing is going: "Train
// live" is up, and each of the three buttons starts a new run as it does
// when none was started (Step and Step episode paused, after their step or
// episode), instead of doing nothing.
void TestLiveTraining::aFinishedRunIsOverAndEachButtonStartsANewOne()
{
    QFETCH(QString, button);
    FormFixture f;
    LoadRoom(f);
    f.Form().learnerSettings().SetSettings(*ParseLearnerSpec("q:episodes=3").settings);
    StartLive(f, Live(f).panel()->speedSlider()->maximum());
    QTRY_VERIFY_WITH_TIMEOUT(Live(f).live().Finished(), 20000);
    QCOMPARE(Live(f).panel()->statusText()->text(), QString("Live training finished after 3 episodes"));
    LivePanel& panel = *Live(f).panel();
    QVERIFY(!panel.trainLiveButton()->isChecked());
    QVERIFY(!panel.pauseButton()->isEnabled());

    QPushButton* pressed = button == "Step"           ? panel.stepButton()
                           : button == "Step episode" ? panel.stepEpisodeButton()
                                                      : panel.trainLiveButton();
    f.Click(pressed);
    QVERIFY(Live(f).live().Active());
    QVERIFY(panel.trainLiveButton()->isChecked());
    if (button == "Step") {
        QVERIFY(!Live(f).live().Finished());
        QVERIFY(Live(f).Paused());
        QCOMPARE(RunOf(f).EpisodesDone(), 0);
        QCOMPARE(Live(f).live().StepsInEpisode(), std::int64_t(1));
    } else if (button == "Step episode") {
        QTRY_COMPARE_WITH_TIMEOUT(RunOf(f).EpisodesDone(), 1, 20000);
        QVERIFY(Live(f).Paused());
    } else {
        QVERIFY(!Live(f).Paused());
        QVERIFY(Live(f).Running() || Live(f).live().Finished());
    }
}

// Running at 1 step a second: a rest of the pointer on the cell the cat
// last left shows the Update panel and frames that cell; elsewhere nothing.
void TestLiveTraining::restingOnTheCellLeftExplainsTheStep()
{
    FormFixture f;
    LoadRoom(f);
    StartLive(f, 0);
    f.Click(Live(f).panel()->stepButton());
    f.Click(Live(f).panel()->pauseButton()); // running again, a step a second
    QVERIFY(!Live(f).panel()->updateBox()->isVisible());
    const StepReport step = Live(f).live().LastStep();
    const int sx = StateX(f.W().Maze, step.s), sy = StateY(f.W().Maze, step.s);
    const auto rest = [&](int x, int y) {
        BoardWidget* board = f.form->board();
        const QPoint at((x - 1) * 20 + 10, (y - 1) * 20 + 10);
        QHelpEvent event(QEvent::ToolTip, at, board->mapToGlobal(at));
        QApplication::sendEvent(board, &event);
    };
    rest(8, 5); // a cell the cat did not just leave
    QVERIFY(!Live(f).panel()->updateBox()->isVisible());
    rest(sx, sy);
    QCOMPARE(Live(f).live().LastStep().stepInEpisode, step.stepInEpisode);
    QVERIFY(Live(f).panel()->updateBox()->isVisible());
    QVERIFY(f.AnyPixel(SquareOfCell(sx, sy, 20), ToQColor(StepFrameColor)));
}

void TestLiveTraining::commandsThatReplaceTheBoardEndLiveTraining_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("Start") << "Start";
    QTest::newRow("New") << "New";
    QTest::newRow("Open") << "Open";
}

// The chase starts as it always does, with the table live training left.
void TestLiveTraining::commandsThatReplaceTheBoardEndLiveTraining()
{
    QFETCH(QString, command);
    FormFixture f;
    LoadRoom(f);
    StartLive(f, 30);
    QTRY_VERIFY_WITH_TIMEOUT(RunOf(f).TotalSteps() > 10, 10000);
    f.Trigger(command);
    QVERIFY(!Live(f).live().Active());
    QVERIFY(!Live(f).timer()->isActive());
    QVERIFY(!Live(f).panel()->trainLiveButton()->isChecked());
    if (command == "Start") {
        QVERIFY(f.Form().tickTimer()->isActive());
        QCOMPARE(CodeAt(f.W(), 2, 2), cellCat);
    }
}

// The chase moves the robots; live training starts only once it has ended,
// from the cells where the chase left them.
void TestLiveTraining::startingLiveTrainingEndsAChase()
{
    FormFixture f;
    LoadRoom(f);
    f.Trigger("Start");
    QVERIFY(f.Form().tickTimer()->isActive());
    StartLive(f, 0);
    QVERIFY(!f.Form().tickTimer()->isActive());
    QCOMPARE(RunOf(f).StartState(),
             StateOf(f.W().Maze, std::uint8_t(f.W().Robots.CatX), std::uint8_t(f.W().Robots.CatY)));
}

// A live run from start to stop is one step of the history: the maze is
// unsaved, and Undo puts the table back as it was before.
void TestLiveTraining::whatItLearnedIsUnsavedAndOneUndoStep()
{
    FormFixture f;
    LoadRoom(f);
    const TQTable before = f.W().Tables.CatTable;
    QVERIFY(!f.Form().history().Unsaved());
    StartLive(f, 40);
    QTRY_VERIFY_WITH_TIMEOUT(RunOf(f).TotalSteps() > 100, 10000);
    f.Click(Live(f).panel()->trainLiveButton()); // off
    QVERIFY(!Live(f).live().Active());
    QVERIFY(f.Form().history().Unsaved());
    QVERIFY(!SameBytes(before, f.W().Tables.CatTable));
    QCOMPARE(f.Form().history().stack().count(), 1);
    QCOMPARE(f.Form().history().stack().text(0), QString("Live training"));
    f.Form().history().stack().undo();
    QVERIFY(SameBytes(before, f.W().Tables.CatTable));
}

void TestLiveTraining::speedTexts()
{
    QCOMPARE(QString::fromStdString(LiveSpeedText(0)), QString("1 step/s"));
    QCOMPARE(QString::fromStdString(LiveSpeedText(12)), QString("10 steps/s"));
    QCOMPARE(QString::fromStdString(LiveSpeedText(LiveFastest - 1)), QString("100000 steps/s"));
    QCOMPARE(QString::fromStdString(LiveSpeedText(LiveFastest)), QString("as fast as it can"));
    QCOMPARE(QString::fromStdString(LiveSpeedText(-3)), QString("1 step/s"));
}

QTEST_MAIN(TestLiveTraining)
#include "tst_live_training.moc"
