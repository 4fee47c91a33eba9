// SPDX-License-Identifier: GPL-3.0-or-later
// View/Show traces: off at first, and on offer only while the learner is a
// trace learner; ticked during live training of SARSA(lambda), every cell
// that holds a trace shows its bar, the freshest longer than the oldest,
// and unticked none does.
#include <QAction>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <string>
#include <vector>

#include "FormFixture.h"
#include "app/LearnerSettingsPart.h"
#include "app/LivePanel.h"
#include "app/LiveTrainingControl.h"
#include "commands/LiveTraining.h"
#include "drawing/LiveBoard.h"
#include "learn/LearnerSettings.h"
#include "learn/TraceLearners.h"
#include "learn/Trainer.h"
#include "model/StateNumbering.h"
#include "model/World.h"

namespace {

// Checks when Show traces can be chosen and what it paints, by counting the pixels of the trace
// colour in each cell of the board image. The painting test trains in this room, pauses, and steps
// by hand until at least four cells hold a trace. It then compares the image with the traces read
// from the trainer, before, during and after the tick. No step is taken between those readings, so
// one list of traces serves for all three.
const std::vector<std::string> kRoom = {"#########", "#C......#", "#.##.##.#", "#.......#", "#..#...M#", "#########"};

int TracePixels(FormFixture& f, std::int32_t s)
{
    // The state number is turned back into its column and row to find the square. The 20 must be
    // the cell size of the loaded maze, or the wrong pixels are counted.
    const QRect square = SquareOfCell(StateX(f.W().Maze, s), StateY(f.W().Maze, s), 20);
    const QColor trace = ToQColor(TraceColor);
    int count = 0;
    for (int x = square.left(); x <= square.right(); ++x)
        for (int y = square.top(); y <= square.bottom(); ++y)
            count += f.Image().pixelColor(x, y) == trace;
    return count;
}

} // namespace

class TestShowTraces : public QObject {
    Q_OBJECT

private slots:
    void offeredOnlyForTheTraceLearners();
    void eachCellsLargestTraceShowsWhileTicked();
};

void TestShowTraces::offeredOnlyForTheTraceLearners()
{
    FormFixture f;
    QAction* traces = f.Action("Show traces");
    QVERIFY(traces);
    QVERIFY(traces->isCheckable());
    QVERIFY(!traces->isChecked());
    QVERIFY(!traces->isEnabled());
    for (const char* spec : {"sarsa-lambda", "q-lambda:lambda=0.5", "sarsa-lambda:trace=dutch"}) {
        // The item is read right after SetSettings with no event processing between, so it must
        // follow the learner at once.
        f.Form().learnerSettings().SetSettings(*ParseLearnerSpec(spec).settings);
        QVERIFY2(traces->isEnabled(), spec);
    }
    // These come after the trace learners, so the first one also checks the change from enabled
    // back to disabled.
    for (const char* spec : {"q", "nstep-sarsa", "monte-carlo"}) {
        f.Form().learnerSettings().SetSettings(*ParseLearnerSpec(spec).settings);
        QVERIFY2(!traces->isEnabled(), spec);
    }
}

void TestShowTraces::eachCellsLargestTraceShowsWhileTicked()
{
    FormFixture f;
    f.Load(kRoom);
    f.Form().learnerSettings().SetSettings(*ParseLearnerSpec("sarsa-lambda:step=-0.05").settings);
    LiveTrainingControl& live = f.Form().live();
    live.panel()->speedSlider()->setValue(0);
    f.Trigger("Live training");
    f.Click(live.panel()->trainLiveButton());
    QVERIFY(live.live().Active());
    f.Click(live.panel()->pauseButton());
    // Steps until several cells hold a trace.
    const Trainer& run = *live.live().trainer();
    // HeldTraces() is tested before it is dereferenced, as there may be none yet. The limit of 200
    // clicks turns a learner that never gets four traces into a failed check below, not an endless
    // loop.
    for (int k = 0; k < 200 && (!run.HeldTraces() || LargestTraces(*run.HeldTraces()).size() < 4); ++k)
        f.Click(live.panel()->stepButton());
    QVERIFY(run.HeldTraces());
    const std::vector<StateTrace> held = LargestTraces(*run.HeldTraces());
    QVERIFY2(held.size() >= 4, qPrintable(QString::number(held.size())));
    for (const StateTrace& t : held)
        QCOMPARE(TracePixels(f, t.state), 0);

    f.Trigger("Show traces");
    QVERIFY(f.Action("Show traces")->isChecked());
    // Both results are iterators into held, valid to dereference because the size check above
    // rules out an empty list.
    const auto [oldest, freshest] = std::minmax_element(
        held.begin(), held.end(), [](const StateTrace& a, const StateTrace& b) { return a.trace < b.trace; });
    for (const StateTrace& t : held)
        QVERIFY2(TracePixels(f, t.state) > 0, qPrintable(QString::number(t.state)));
    // Bars are drawn in whole pixels, so close values may look alike. Traces of 1.0 and 0.4 would
    // be compared, 1.0 and 0.6 would not.
    if (freshest->trace > 2 * oldest->trace)
        QVERIFY(TracePixels(f, freshest->state) > TracePixels(f, oldest->state));
    // A cell without a trace shows none.
    for (std::int32_t s = 1; s <= f.W().Maze.XSize * f.W().Maze.YSize; ++s)
        if (std::none_of(held.begin(), held.end(), [s](const StateTrace& t) { return t.state == s; }))
            QCOMPARE(TracePixels(f, s), 0);

    f.Trigger("Show traces");
    for (const StateTrace& t : held)
        QCOMPARE(TracePixels(f, t.state), 0);
}

QTEST_MAIN(TestShowTraces)
#include "tst_show_traces.moc"
