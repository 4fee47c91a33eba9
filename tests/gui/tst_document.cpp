// SPDX-License-Identifier: GPL-3.0-or-later
// The window's document: each command that changes the maze is one step
// named for it and says what changed in one signal; a change of mode ends
// live training first, whatever else listens to the same control.
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QUndoStack>

#include <memory>
#include <vector>

#include "FormFixture.h"
#include "app/LivePanel.h"
#include "app/LiveTrainingControl.h"
#include "app/MazeDocument.h"
#include "app/UndoHistory.h"
#include "model/WorldSnapshot.h"

namespace {

using Change = MazeDocument::Change;
using Changes = MazeDocument::Changes;

// The tests click at (50, 30), which with cells of 20 pixels is the third column of the second
// row, a free cell beside C.
const std::vector<std::string> kRoom = {"#########", "#C......#", "#.##.##.#", "#.......#", "#..#...M#", "#########"};

Changes Said(const QSignalSpy& spy)
{
    // One command may send several signals, so their flags are joined into one set. The spy goes
    // on collecting, and a test must clear it between commands to tell them apart.
    Changes all;
    for (const QList<QVariant>& call : spy)
        all |= call.at(0).value<Changes>();
    return all;
}

void StartLive(FormFixture& f)
{
    f.Trigger("Live training");
    f.Click(f.Form().live().panel()->trainLiveButton());
    QVERIFY(f.Form().live().live().Active());
    // Until it has learned something.
    const std::unique_ptr<WorldSnapshot> before = TakeSnapshot(f.W());
    // The world is compared with the copy until it differs, for at most 10 seconds. Ending the
    // training then has something to record as a step.
    QTRY_VERIFY_WITH_TIMEOUT(!SameAsSnapshot(f.W(), *before), 10000);
}

} // namespace

// The tests read the document from outside, through its changed signal, its mode and the undo
// stack, while commands are given by menu and mouse.
class TestDocument : public QObject {
    Q_OBJECT

private slots:
    void eachCommandSaysWhatChanged();
    void aClickThatChangesNothingSaysNothingOfTheMaze();
    void theModeFollowsTheCommands();
    void qLearnEndsLiveTrainingBeforeItsStep();
};

void TestDocument::eachCommandSaysWhatChanged()
{
    FormFixture f;
    f.Load(kRoom);
    MazeDocument& d = f.Form().document();
    QSignalSpy spy(&d, &MazeDocument::changed);

    f.Trigger("Wall");
    f.ClickBoard(50, 30);
    QVERIFY(Said(spy) & Change::Cells);
    QVERIFY(Said(spy) & Change::SavedState);
    QVERIFY(!(Said(spy) & Change::Tables));

    spy.clear();
    f.Trigger("Options");
    // Reset touches what was learned and leaves the board, so Tables must be reported and Cells
    // must not.
    f.Click(f.Form().optionsPanel()->resetButton());
    QVERIFY(Said(spy) & Change::Tables);
    QVERIFY(!(Said(spy) & Change::Cells));

    spy.clear();
    // Taking back the reset brings the tables back, so Restored comes together with the kind of
    // change that was undone.
    f.Trigger(f.Form().menu().undoAction());
    QVERIFY(Said(spy) & Change::Restored);
    QVERIFY(Said(spy) & Change::Tables);
}

void TestDocument::aClickThatChangesNothingSaysNothingOfTheMaze()
{
    FormFixture f;
    f.Load(kRoom);
    QSignalSpy spy(&f.Form().document(), &MazeDocument::changed);
    f.ClickBoard(50, 30); // not placing
    // Only the two flags about the maze are ruled out; a signal with others may still come from
    // the click.
    QVERIFY(!(Said(spy) & (Changes(Change::Cells) | Change::SavedState)));
    QCOMPARE(f.Form().history().stack().count(), 0);
}

void TestDocument::theModeFollowsTheCommands()
{
    FormFixture f;
    f.Load(kRoom);
    MazeDocument& d = f.Form().document();
    QSignalSpy spy(&d, &MazeDocument::changed);
    QCOMPARE(d.mode(), MazeDocument::Mode::Idle);
    f.Trigger("Wall");
    QCOMPARE(d.mode(), MazeDocument::Mode::Placing);
    QVERIFY(Said(spy) & Change::Mode);
    f.Trigger("End");
    QCOMPARE(d.mode(), MazeDocument::Mode::Idle);
    f.Trigger("Start");
    QCOMPARE(d.mode(), MazeDocument::Mode::Chasing);
    // Live training ends the chase as it starts.
    StartLive(f);
    QCOMPARE(d.mode(), MazeDocument::Mode::TrainingLive);
    // The chase is driven by this timer, so it must stand still once live training has taken over.
    QVERIFY(!f.Form().tickTimer()->isActive());
    f.Trigger("Start");
    QCOMPARE(d.mode(), MazeDocument::Mode::Chasing);
    // It works the other way round as well: starting a chase ends the live training.
    QVERIFY(!f.Form().live().live().Active());
    f.Trigger("Stop");
    QCOMPARE(d.mode(), MazeDocument::Mode::Idle);
}

// What live training learned is a step of its own, before Q-Learn's.
void TestDocument::qLearnEndsLiveTrainingBeforeItsStep()
{
    FormFixture f;
    f.Load(kRoom);
    StartLive(f);
    f.Trigger("Options");
    f.Click(f.Form().optionsPanel()->qLearnButton());
    QVERIFY(!f.Form().live().live().Active());
    QUndoStack& stack = f.Form().history().stack();
    // Step 0 is the older one. Undoing once takes back Q-Learn alone and keeps what live training
    // learned.
    QCOMPARE(stack.count(), 2);
    QCOMPARE(stack.text(0), QString("Live training"));
    QCOMPARE(stack.text(1), QString("Q-Learn"));
    // The training's changes were closed into their own step, so nothing is left over to be added
    // to a later one.
    QVERIFY(!f.Form().history().Pending());
}

QTEST_MAIN(TestDocument)
#include "tst_document.moc"
