// SPDX-License-Identifier: GPL-3.0-or-later
// The studies of View/Compare learners beyond the learning curves: a
// parameter sweep and the cumulative reward, run as mazora-compare runs
// them and written as its CSV.
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

#include "FormFixture.h"
#include "app/CompareLearnersWindow.h"
#include "app/CompareStudyPart.h"
#include "app/LearnerSettingsPart.h"
#include "charts/StudyCsv.h"
#include "learn/LearnerSettings.h"
#include "learn/LearnerStudies.h"
#include "learn/ParameterSweep.h"
#include "model/World.h"

namespace {

// Every test loads this 9 by 7 board. Its open cells form one winding corridor without branches,
// 21 straight steps from C to M.
const std::vector<std::string> kStudyMaze = {
    "#########", "#C..#...#", "###.#.#.#", "#...#.#.#", "#.###.#M#", "#.....###", "#########",
};

// An item of a closed list chosen by the keyboard: Home, then Down to its row.
void ChooseRow(QComboBox* box, int row)
{
    box->setFocus();
    // Home makes row 0 the starting point whatever was chosen before, so the number of Downs
    // equals the row: row 2 takes Home and two Downs.
    QTest::keyClick(box, Qt::Key_Home);
    for (int i = 0; i < row; ++i)
        QTest::keyClick(box, Qt::Key_Down);
    // A row of -1, which findData gives for an absent key, presses no Down and fails here, because
    // the box then stands at 0.
    QCOMPARE(box->currentIndex(), row);
}

void ClickBox(QCheckBox* box)
{
    // The click is aimed at the indicator, half its width plus one from the left edge and at
    // middle height. The centre of a box stretched wider than its text could miss the part that
    // reacts.
    QTest::mouseClick(box, Qt::LeftButton, {},
                      QPoint(box->style()->pixelMetric(QStyle::PM_IndicatorWidth) / 2 + 1, box->height() / 2));
}

// Only the given learners ticked, each under its remembered settings.
void ChooseOnly(CompareLearnersWindow& compare, const std::vector<LearnerKind>& kinds)
{
    // A click toggles, so a box is clicked only where its state differs from the wanted one.
    // Walking all the kinds also clears learners that were ticked before.
    for (const LearnerKind kind : LearnerSettingsPart::Kinds) {
        const bool wanted = std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
        if (compare.learnerBox(kind)->isChecked() != wanted)
            ClickBox(compare.learnerBox(kind));
        QCOMPARE(compare.learnerBox(kind)->isChecked(), wanted);
    }
    // Row 1 takes the remembered settings, the ones each test stores with SetSettings before it
    // opens the window.
    ChooseRow(compare.settingsChoice(), 1);
}

QByteArray FileText(const QString& path)
{
    // A file that can't be opened reads as empty, so a missing export fails the caller's check of
    // its content.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Each test works the window through its own controls. The two that let a study finish then make
// the same study by a direct call and compare the saved CSV byte for byte.
class TestCompareStudies : public QObject {
    Q_OBJECT

private slots:
    // Choices kept under Compare would carry over from one test to the next and change which rows
    // and boxes a test starts with.
    void init() { QSettings().remove("Compare"); }
    void sweepDrawsEachLearnerAtEachValueAndWritesTheStudysCsv();
    void badValuesAreRefusedWithTheParsersReason();
    void cumulativeRewardEndsAtTheRunsLastStep();
    void cancelledSweepShowsNothingNew();
};

void TestCompareStudies::sweepDrawsEachLearnerAtEachValueAndWritesTheStudysCsv()
{
    FormFixture f;
    f.Load(kStudyMaze);
    const std::vector<std::string> specs = {"q:episodes=20", "sarsa:episodes=20"};
    for (const std::string& spec : specs)
        f.Form().learnerSettings().SetSettings(*ParseLearnerSpec(spec).settings);
    f.Trigger("Compare learners...");
    CompareLearnersWindow& compare = *f.Form().compareWindow();
    ChooseOnly(compare, {LearnerKind::QLearning, LearnerKind::Sarsa});
    CompareStudyPart& study = *compare.studyPart();
    // The values field is hidden under the study the window opens with and appears once row 1, the
    // sweep, is chosen.
    QVERIFY(!study.valuesField()->isVisible());
    ChooseRow(study.studyChoice(), 1);
    QVERIFY(study.valuesField()->isVisible());
    // The key is found by its item data, so the test depends neither on its caption nor on its
    // place in the list.
    ChooseRow(study.keyChoice(), study.keyChoice()->findData("alpha"));
    TypeInto(study.valuesField(), "0.2,0.6");
    // Row 1 here is the reward, and row 1 of the episodes with 5 typed is the first 5 of the 20
    // episodes. The direct call below must name the same choices, or the CSVs differ.
    ChooseRow(study.measureChoice(), 1);
    ChooseRow(study.episodesChoice(), 1);
    TypeInto(study.episodesBox(), "5");
    TypeInto(compare.seedsBox(), "2");
    f.Click(compare.compareButton());
    // The wait keeps the event loop turning so the study can report its end; it gives up after
    // 300000 ms, five minutes.
    QTRY_VERIFY_WITH_TIMEOUT(!compare.Running(), 300000);
    QVERIFY(f.ui.messages.empty());
    QVERIFY(compare.StudyShown().has_value());
    // A finished study and a finished comparison are held apart: a sweep fills StudyShown and
    // leaves Result empty.
    QVERIFY(!compare.Result().has_value());
    const StudyResult& shown = *compare.StudyShown();
    // One curve per learner and one point per value: two learners at 0.2 and 0.6 make two curves
    // of two points.
    QCOMPARE(shown.curves.size(), std::size_t(2));
    for (const StudyCurve& curve : shown.curves)
        QCOMPARE(curve.points.size(), std::size_t(2));
    // Per learner a band and its mean line.
    QCOMPARE(compare.chartView()->chart()->series().size(), 4);

    // The same study made straight from the learner texts.
    std::vector<std::vector<LearnerSettings>> grid;
    QStringList names;
    for (const std::string& spec : specs) {
        names << QString::fromStdString(spec);
        // The grid has a row per learner and a column per value, in the order typed. Each cell is
        // the learner's text with alpha replaced, so 2 by 2 cells at 2 seeds make 8 runs.
        grid.push_back({*SweptLearner(spec, "alpha", "0.2").settings, *SweptLearner(spec, "alpha", "0.6").settings});
    }
    QCOMPARE(compare.Names(), names);
    const StudyResult expected =
        CompareSweep(f.W(), grid, 2, SweepMeasure::Reward, 1, nullptr, nullptr, {SweepEpisodes::Part::First, 5});
    QVERIFY(expected.error.empty());
    QTemporaryDir folder;
    // The save calls give a false value on success, hence the negation here and for the PNG and
    // SVG.
    QVERIFY(!compare.SaveCsv(folder.filePath("sweep.csv")));
    const QByteArray csv = FileText(folder.filePath("sweep.csv"));
    // Header and first fields are spelled out by hand, so a change of columns inside SweepCsv
    // shows here; the next check takes its expected text from SweepCsv itself.
    QVERIFY(csv.startsWith("learner,key,value,mean,low,high,settings\n\"q:episodes=20\",alpha,0.2,"));
    QCOMPARE(csv, SweepCsv(expected, names, "alpha", {"0.2", "0.6"}, grid));
    QVERIFY(!compare.SavePng(folder.filePath("sweep.png")));
    // An unreadable picture would load as a null image of size 0 by 0 and fail this check too.
    QCOMPARE(QImage(folder.filePath("sweep.png")).size(), QSize(1000, 620));
    QVERIFY(!compare.SaveSvg(folder.filePath("sweep.svg")));
    QVERIFY(FileText(folder.filePath("sweep.svg")).contains("</svg>"));
}

void TestCompareStudies::badValuesAreRefusedWithTheParsersReason()
{
    FormFixture f;
    f.Load(kStudyMaze);
    f.Form().learnerSettings().SetSettings(*ParseLearnerSpec("q:episodes=20").settings);
    f.Trigger("Compare learners...");
    CompareLearnersWindow& compare = *f.Form().compareWindow();
    ChooseOnly(compare, {LearnerKind::QLearning});
    CompareStudyPart& study = *compare.studyPart();
    ChooseRow(study.studyChoice(), 1);
    ChooseRow(study.keyChoice(), study.keyChoice()->findData("alpha"));
    // The range reads from:to:step, and here it starts at 0.5, above its end at 0.1.
    TypeInto(study.valuesField(), "0.5:0.1:0.1");
    f.Click(compare.compareButton());
    // The refusal comes within the click itself, so there is nothing to wait for.
    QVERIFY(!compare.Running());
    // The parser wants key and values as one text, so the chosen key is put before the typed
    // values to get the same reason.
    const std::string reason = ParseParameterSweep("alpha=0.5:0.1:0.1").error;
    QVERIFY(!reason.empty());
    QCOMPARE(f.ui.messages, std::vector<std::string>{reason});
    QVERIFY(!compare.StudyShown().has_value());

    // More runs than a study holds: refused before any work, as the tool refuses it.
    TypeInto(study.valuesField(), "0.005:1:0.005");
    TypeInto(compare.seedsBox(), "10000");
    f.Click(compare.compareButton());
    QVERIFY(!compare.Running());
    // Messages pile up over the test, so the second refusal stands at index 1 behind the first.
    QCOMPARE(f.ui.messages.size(), std::size_t(2));
    QCOMPARE(f.ui.messages[1],
             *StudyTooLarge(std::int64_t(ParseParameterSweep("alpha=0.005:1:0.005").sweep->values.size()) * 10000, 1));
    QVERIFY(!compare.StudyShown().has_value());
    QVERIFY(compare.compareButton()->isEnabled());
}

void TestCompareStudies::cumulativeRewardEndsAtTheRunsLastStep()
{
    FormFixture f;
    f.Load(kStudyMaze);
    f.Form().learnerSettings().SetSettings(*ParseLearnerSpec("q").settings);
    f.Trigger("Compare learners...");
    CompareLearnersWindow& compare = *f.Form().compareWindow();
    ChooseOnly(compare, {LearnerKind::QLearning});
    CompareStudyPart& study = *compare.studyPart();
    ChooseRow(study.studyChoice(), 2);
    QVERIFY(study.stepsBox()->isVisible());
    // 250 is both the length of the run and the x at which the curve has to end.
    TypeInto(study.stepsBox(), "250");
    TypeInto(compare.seedsBox(), "2");
    f.Click(compare.compareButton());
    QTRY_VERIFY_WITH_TIMEOUT(!compare.Running(), 300000);
    QVERIFY(f.ui.messages.empty());
    QVERIFY(compare.StudyShown().has_value());
    const StudyCurve& curve = compare.StudyShown()->curves.at(0);
    QVERIFY(!curve.points.empty());
    QCOMPARE(curve.points.back().x, 250.0);

    // The spacing of points decides which rows the CSV holds, so the direct call takes it from
    // DefaultPointSpacing for the same 250 steps.
    const StudyResult expected =
        CompareCumulativeReward(f.W(), {*ParseLearnerSpec("q").settings}, 2, 250, DefaultPointSpacing(250), 1);
    QTemporaryDir folder;
    QVERIFY(!compare.SaveCsv(folder.filePath("cumulative.csv")));
    QCOMPARE(FileText(folder.filePath("cumulative.csv")), CumulativeRewardCsv(expected, {"q"}));
}

// Cancel ends a study as it ends a comparison: nothing new, the last chart stays.
void TestCompareStudies::cancelledSweepShowsNothingNew()
{
    FormFixture f;
    f.Load(kStudyMaze);
    // Runs far too long to wait for.
    f.Form().learnerSettings().SetSettings(*ParseLearnerSpec("q:episodes=10000000").settings);
    f.Trigger("Compare learners...");
    CompareLearnersWindow& compare = *f.Form().compareWindow();
    ChooseOnly(compare, {LearnerKind::QLearning});
    CompareStudyPart& study = *compare.studyPart();
    ChooseRow(study.studyChoice(), 1);
    TypeInto(study.valuesField(), "0.1,0.2");
    // Two values at 3 seeds make 6 runs of 10000000 episodes each, so the study can't finish
    // before Cancel is pressed.
    TypeInto(compare.seedsBox(), "3");
    f.Click(compare.compareButton());
    // The click returns while the study is still running, which is what leaves the window free to
    // take a Cancel.
    QVERIFY(compare.Running());
    QVERIFY(!study.isEnabled());
    QVERIFY(compare.cancelButton()->isEnabled());
    f.Click(compare.cancelButton());
    // Cancel only asks for the end, so the test waits for the run to stop before it looks at the
    // window.
    QTRY_VERIFY_WITH_TIMEOUT(!compare.Running(), 300000);
    QCOMPARE(compare.statusLabel()->text(), QString("Comparison cancelled; the last chart stays."));
    // No study had finished in this window before, so after the cancel there is still none to
    // show.
    QVERIFY(!compare.StudyShown().has_value());
    QVERIFY(f.ui.messages.empty());
    QVERIFY(study.isEnabled());
    QVERIFY(compare.compareButton()->isEnabled());
}

QTEST_MAIN(TestCompareStudies)
#include "tst_compare_studies.moc"
