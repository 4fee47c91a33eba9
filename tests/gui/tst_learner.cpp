// SPDX-License-Identifier: GPL-3.0-or-later
// The learning lab in the window: the "Learner" page and what Q-Learn does
// with it, the status sentence after a run, the learner on the learning
// curve, and View/Compare learners beside mazora-compare.
#include <QAbstractSeries>
#include <QApplication>
#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDockWidget>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QMenu>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "FileBytes.h"
#include "FormFixture.h"
#include "SameRecord.h"
#include "app/CompareLearnersWindow.h"
#include "app/LearnerPage.h"
#include "app/LearnerSettingsPart.h"
#include "app/LearningCurveWindow.h"
#include "app/MainMenu.h"
#include "app/WorldPage.h"
#include "charts/CompareChart.h"
#include "learn/LearnerSettings.h"
#include "learn/SharedSettings.h"
#include "learn/Trainer.h"
#include "model/MazeFile.h"
#include "model/Paths.h"
#include "model/World.h"

Q_DECLARE_METATYPE(LearnerKind)

namespace {

// A winding corridor with a dead end: the cat must learn to turn four times.
const std::vector<std::string> kWinding = {
    "#########", "#C..#...#", "###.#.#.#", "#...#.#.#", "#.###.#M#", "#.....###", "#########",
};

// Every entry 0..4 of the board's rows the same, in the live and the stored
// cat table, so a maze file written from the world trains the same.
void EvenTables(World& w)
{
    for (int s = 1; s <= w.Maze.XSize * w.Maze.YSize; ++s)
        for (int a = 0; a < 5; ++a)
            w.Tables.CatTable.W[s][a] = w.Extras.Edit().StoredCatTable.W[s][a] = 0.2;
}

LearnerPage& Page(FormFixture& f) { return *f.Form().learnerPage(); }

void ShowPage(FormFixture& f)
{
    if (!f.Form().learnerDock()->isVisible())
        f.Trigger("Learner");
    QVERIFY(f.Form().learnerDock()->isVisible());
}

// Chooses a learner on the page by the keyboard, as a user does on a
// closed list: Home, then Down to its row.
void ChooseLearner(FormFixture& f, LearnerKind kind)
{
    QComboBox* box = Page(f).learnerBox();
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Home);
    const int row = box->findData(int(kind));
    for (int i = 0; i < row; ++i)
        QTest::keyClick(box, Qt::Key_Down);
    QCOMPARE(box->currentData().toInt(), int(kind));
}

// A click on a check box's square, whatever the width its row gives it.
void Tick(QCheckBox* box)
{
    const bool was = box->isChecked();
    QTest::mouseClick(box, Qt::LeftButton, {},
                      QPoint(box->style()->pixelMetric(QStyle::PM_IndicatorWidth) / 2 + 1, box->height() / 2));
    QCOMPARE(box->isChecked(), !was);
}

void QLearn(FormFixture& f)
{
    f.Click(f.Form().optionsPanel()->qLearnButton());
    QVERIFY(!f.Form().TrainingRunning());
}

void WaitForComparison(CompareLearnersWindow& compare) { QTRY_VERIFY_WITH_TIMEOUT(!compare.Running(), 300000); }

} // namespace

class TestLearner : public QObject {
    Q_OBJECT

private slots:
    void init();

    void compareRefusesAMazeWithoutACatInItsOwnName();
    void choicesAreRememberedBetweenStarts();
    void eachLearnerKeepsItsOwnSettings();
    void untriedIsOfferedToTheLearnersWithAModelOnly();
    void badValueIsRefusedAndTrainsNothing_data();
    void badValueIsRefusedAndTrainsNothing();
    void defaultsRestoreTheLearnersDefaults();
    void pageSitsBesideTheBoard();
    void aLongPasteKeepsThePagesWithinTheScreen_data();
    void aLongPasteKeepsThePagesWithinTheScreen();
    void pageTakesNoInputDuringARun();
    void eachLearnerIsSelectableAndTrains_data();
    void eachLearnerIsSelectableAndTrains();
    void untilLearnedEndsOnAShortestWay();
    void untilLearnedOnTheCliffSettlesAndSaysWhatToTry();
    void theCurveAndTheStatusCountOneShortestWayOnTheCliff();
    void statusSaysWhatTheCatLearned();
    void learningCurveNamesTheLearner();
    void compareDrawsEachLearnerAndWritesTheToolsCsv();
    void cancelledCompareLeavesEverythingAlone();
    void compareRefusesWhatCannotBeCompared();
    void compareRefusesMoreRunsThanMemoryHolds();
    void compareAndCancelByTheKeyboard();
    void aChartOfManyEpisodesKeepsEachStretchsExtremes();
    void compareRemembersItsChoice();
    void compareIsFairByDefault();
    void compareDrawsTheCliffFigureOfRewards();
};

void TestLearner::init()
{
    // Every test starts from the defaults; the fixture keeps the settings
    // in a scratch folder of the process.
    FormFixture warmUp; // sets the scratch folder before the first read
    QSettings().remove("Learner");
    QSettings().remove("Compare");
}

// What is chosen on the page survives the window: a new window shows it and
// trains with it.
void TestLearner::choicesAreRememberedBetweenStarts()
{
    {
        FormFixture f;
        ShowPage(f);
        ChooseLearner(f, LearnerKind::DynaQ);
        TypeInto(Page(f).alphaEdit(), "0,5");
        TypeInto(Page(f).planningEdit(), "25");
        Tick(Page(f).untilLearnedBox());
        QVERIFY(Page(f).problemLabel()->text().isEmpty());
    }
    QCOMPARE(QSettings().value("Learner/dyna-q").toString(), QString("dyna-q:alpha=0.5,planning=25"));
    QCOMPARE(QSettings().value("Learner/chosen").toString(), QString("dyna-q"));

    FormFixture f;
    const LearnerSettings s = f.Form().learnerSettings().Current();
    QCOMPARE(s.kind, LearnerKind::DynaQ);
    QCOMPARE(s.alpha, 0.5);
    QCOMPARE(s.planning, 25);
    QVERIFY(s.untilLearned);
    QCOMPARE(Page(f).learnerBox()->currentText(), QString("Dyna-Q"));
    QCOMPARE(Page(f).alphaEdit()->text(), QString("0.5"));
    QVERIFY(Page(f).untilLearnedBox()->isChecked());

    // A remembered learner text that no longer reads leaves that learner's defaults.
    QSettings().setValue("Learner/dyna-q", "dyna-q:alpha=7");
    FormFixture again;
    QCOMPARE(FormatLearnerSpec(again.Form().learnerSettings().Current()), std::string("dyna-q"));
}

void TestLearner::eachLearnerKeepsItsOwnSettings()
{
    FormFixture f;
    ShowPage(f);
    TypeInto(Page(f).episodesEdit(), "300");
    ChooseLearner(f, LearnerKind::Sarsa);
    QCOMPARE(Page(f).episodesEdit()->text(), QString("2000"));
    QCOMPARE(Page(f).explorationBox()->currentText(), QString("Epsilon-greedy"));
    ChooseLearner(f, LearnerKind::QLearning);
    QCOMPARE(Page(f).episodesEdit()->text(), QString("300"));
}

// "Untried first" walks by a learned model: chosen for Dyna-Q and sweeping
// by default, greyed for the others, whose keyboard skips it.
void TestLearner::untriedIsOfferedToTheLearnersWithAModelOnly()
{
    FormFixture f;
    ShowPage(f);
    QComboBox* box = Page(f).explorationBox();
    const int untried = box->findData(int(Exploration::Untried));
    QCOMPARE(box->itemText(untried), QString("Untried first"));
    for (const LearnerKind kind : {LearnerKind::QLearning, LearnerKind::Sarsa, LearnerKind::ExpectedSarsa,
                                   LearnerKind::DoubleQ, LearnerKind::DynaQ, LearnerKind::Sweep}) {
        ChooseLearner(f, kind);
        const auto* items = qobject_cast<QStandardItemModel*>(box->model());
        QVERIFY(items);
        QCOMPARE(items->item(untried)->isEnabled(), KeepsAModel(kind));
        if (KeepsAModel(kind)) {
            QCOMPARE(box->currentText(), QString("Untried first"));
        } else {
            box->setFocus();
            QTest::keyClick(box, Qt::Key_End);
            QCOMPARE(box->currentText(), QString("Softmax"));
        }
    }
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Home);
    QCOMPARE(FormatLearnerSpec(f.Form().learnerSettings().Current()), std::string("sweep:explore=mixed"));
}

void TestLearner::badValueIsRefusedAndTrainsNothing_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("learning rate above 1") << "AlphaEdit"
                                           << "1.5"
                                           << "The learning rate must be above 0 and at most 1, not 1.5.";
    QTest::newRow("learning rate 0") << "AlphaEdit"
                                     << "0"
                                     << "";
    QTest::newRow("discount below 0") << "GammaEdit"
                                      << "-0.1"
                                      << "";
    QTest::newRow("discount not a number") << "GammaEdit"
                                           << "abc"
                                           << "'abc' is not a number: enter the discount as a number.";
    QTest::newRow("reward not finite") << "GoalEdit"
                                       << "1e400"
                                       << "'1e400' is not a number: enter the reward at the mouse as a number.";
    QTest::newRow("reward nan") << "BumpEdit"
                                << "nan"
                                << "'nan' is not a number: enter the reward per bump as a number.";
    QTest::newRow("episodes 0") << "EpisodesEdit"
                                << "0"
                                << "";
    QTest::newRow("episodes negative") << "EpisodesEdit"
                                       << "-5"
                                       << "'-5' is not a whole number: enter the episodes per run as a whole number.";
    QTest::newRow("episodes fractional")
        << "EpisodesEdit"
        << "2.5"
        << "'2.5' is not a whole number: enter the episodes per run as a whole number.";
    QTest::newRow("episodes beyond every range")
        << "EpisodesEdit"
        << "99999999999999999999999"
        << "The episodes per run must be from 1 to 10000000, not 99999999999999999999999.";
    QTest::newRow("episodes beyond a whole number")
        << "EpisodesEdit"
        << "3000000000"
        << "The episodes per run must be from 1 to 10000000, not 3000000000.";
    QTest::newRow("cap 0") << "CapEdit"
                           << "0"
                           << "";
    QTest::newRow("step limit empty") << "LimitEdit"
                                      << ""
                                      << "'' is not a whole number: enter the step limit as a whole number.";
}

// A value out of range or not a number is named on the page and by Q-Learn,
// which trains nothing; the remembered settings keep the last good ones.
void TestLearner::badValueIsRefusedAndTrainsNothing()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, message);
    FormFixture f;
    f.Load(kWinding);
    EvenTables(f.W());
    ShowPage(f);
    QLineEdit* edit = f.Control<QLineEdit>(field.toLatin1().constData());
    QVERIFY(edit);
    if (field == "CapEdit") {
        QVERIFY(!edit->isEnabled()); // only until learned has a cap
        Tick(Page(f).untilLearnedBox());
    }
    TypeInto(edit, text);
    QVERIFY(!Page(f).problemLabel()->text().isEmpty());
    if (!message.isEmpty())
        QCOMPARE(Page(f).problemLabel()->text(), message);

    const auto before = std::make_unique<World>(f.W());
    QLearn(f);
    QCOMPARE(f.ui.messages.size(), std::size_t(1));
    QCOMPARE(QString::fromStdString(f.ui.messages[0]), Page(f).problemLabel()->text());
    QVERIFY(SameBytes(f.W().Tables.CatTable, before->Tables.CatTable));
    QVERIFY(f.Form().LastTrainingEpisodeSteps().empty());
    QCOMPARE(edit->text(), text); // kept as typed, to be mended
    QCOMPARE(FormatLearnerSpec(f.Form().learnerSettings().Current()), std::string("q"));
}

void TestLearner::defaultsRestoreTheLearnersDefaults()
{
    FormFixture f;
    ShowPage(f);
    ChooseLearner(f, LearnerKind::Sarsa);
    TypeInto(Page(f).alphaEdit(), "0.3");
    TypeInto(Page(f).stepEdit(), "0");
    QCOMPARE(FormatLearnerSpec(f.Form().learnerSettings().Current()), std::string("sarsa:alpha=0.3,step=0"));
    f.Click(Page(f).defaultsButton());
    QCOMPARE(FormatLearnerSpec(f.Form().learnerSettings().Current()), std::string("sarsa"));
    QCOMPARE(Page(f).alphaEdit()->text(), QString("0.1"));
    QCOMPARE(Page(f).stepEdit()->text(), QString("-0.05"));
    QCOMPARE(Page(f).explorationBox()->currentText(), QString("Epsilon-greedy"));
    QCOMPARE(QSettings().value("Learner/sarsa").toString(), QString("sarsa"));
    // Defaults also clears a field typed wrong.
    TypeInto(Page(f).gammaEdit(), "2");
    QVERIFY(!Page(f).problemLabel()->text().isEmpty());
    f.Click(Page(f).defaultsButton());
    QVERIFY(Page(f).problemLabel()->text().isEmpty());
    QCOMPARE(Page(f).gammaEdit()->text(), QString("1"));
}

// The page is a dock beside the board: showing it covers no board pixel,
// and its item follows the dock.
void TestLearner::pageSitsBesideTheBoard()
{
    FormFixture f;
    f.Load(kWinding);
    QVERIFY(!f.Form().learnerDock()->isVisible());
    ShowPage(f);
    QVERIFY(f.Form().menu().learnerAction()->isChecked());
    QDockWidget* dock = f.Form().learnerDock();
    QWidget* shown = f.Form().boardView().scrollArea()->viewport();
    const QRect board(shown->mapTo(&f.Form(), QPoint(0, 0)), shown->size());
    const QRect page(dock->mapTo(&f.Form(), QPoint(0, 0)), dock->size());
    QVERIFY(!board.intersects(page));
    dock->close();
    QVERIFY(!f.Form().menu().learnerAction()->isChecked());
}

// A run's settings are fixed at its start: the page is disabled while it
// goes and comes back as it was.
void TestLearner::aLongPasteKeepsThePagesWithinTheScreen_data()
{
    QTest::addColumn<bool>("world");
    QTest::addColumn<QString>("sentence");
    QTest::newRow("learning rate") << false << "is not a number: enter the learning rate as a number.";
    QTest::newRow("wind") << true << "is not.";
}

// Text pasted into a field, thousands of characters long, is named in a
// short quote: the red sentence, one word as wide as the text, would
// otherwise widen the dock and the window past the screen and squeeze the
// board to a column or two.
void TestLearner::aLongPasteKeepsThePagesWithinTheScreen()
{
    QFETCH(bool, world);
    QFETCH(QString, sentence);
    FormFixture f;
    f.Load(kWinding);
    ShowPage(f);
    const int screenWidth = f.Form().screen()->availableGeometry().width();
    QLineEdit* field = world ? f.Form().worldPage()->windEdit() : Page(f).alphaEdit();
    QLabel* problem = world ? f.Form().worldPage()->problemLabel() : Page(f).problemLabel();
    if (world)
        f.Form().learnerTabs()->setCurrentWidget(f.Form().worldPage());
    QApplication::clipboard()->setText(QString(5000, QChar('x')));
    field->setFocus();
    QTest::keyClick(field, Qt::Key_End);
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Return);
    QVERIFY2(problem->text().endsWith(sentence), qPrintable(problem->text()));
    QVERIFY2(problem->text().size() < 160, qPrintable(problem->text().left(200)));
    QVERIFY(problem->text().contains(QString::fromUtf8("xxx\u2026' ")));
    QVERIFY(f.Form().learnerDock()->sizeHint().width() < screenWidth / 2);
    QVERIFY(f.Form().learnerDock()->minimumSizeHint().width() < screenWidth / 2);
}

void TestLearner::pageTakesNoInputDuringARun()
{
    FormFixture f;
    f.Load(BorderedBoard(35, 27, 2, 2, 34, 26));
    EvenTables(f.W());
    ShowPage(f);
    bool seenRunning = false, enabledDuringRun = true;
    QTimer probe;
    QObject::connect(&probe, &QTimer::timeout, [&] {
        if (f.Form().TrainingRunning()) {
            seenRunning = true;
            enabledDuringRun = enabledDuringRun && Page(f).isEnabled();
        }
    });
    probe.start(0);
    QLearn(f);
    probe.stop();
    QVERIFY(seenRunning);
    QVERIFY(!enabledDuringRun);
    QVERIFY(Page(f).isEnabled());
}

void TestLearner::eachLearnerIsSelectableAndTrains_data()
{
    QTest::addColumn<LearnerKind>("kind");
    for (const LearnerKind kind : LearnerSettingsPart::Kinds)
        QTest::newRow(LearnerName(kind)) << kind;
}

void TestLearner::eachLearnerIsSelectableAndTrains()
{
    QFETCH(LearnerKind, kind);
    FormFixture f;
    f.Load(kWinding);
    EvenTables(f.W());
    ShowPage(f);
    ChooseLearner(f, kind);
    // REINFORCE walks whole episodes by a softmax of small preferences,
    // thousands of steps each on this maze: a few episodes show it trains.
    if (Page(f).episodesEdit()->isEnabled())
        TypeInto(Page(f).episodesEdit(), kind == LearnerKind::Reinforce ? "10" : "200");
    const auto before = std::make_unique<World>(f.W());
    QLearn(f);
    // Monte Carlo and REINFORCE walk a whole episode by one policy before
    // they learn, and a policy that goes round in a loop may walk to the step
    // limit, which the run then says.
    const bool learnsAtTheEnd = kind == LearnerKind::MonteCarlo || kind == LearnerKind::Reinforce;
    const bool loopedToTheLimit = learnsAtTheEnd && f.ui.messages.size() == 1 &&
                                  f.ui.messages.front().find("ended at the step limit") != std::string::npos;
    QVERIFY2(f.ui.messages.empty() || loopedToTheLimit, f.ui.messages.empty() ? "" : f.ui.messages.front().c_str());
    QCOMPARE(f.Form().tables().LastTrainingSettings().kind, kind);
    QVERIFY(!f.Form().LastTrainingEpisodeSteps().empty());
    QVERIFY(!SameBytes(f.W().Tables.CatTable, before->Tables.CatTable));
    QVERIFY(QString::fromStdString(f.ui.status).startsWith("The cat "));
}

// Until learned through the window: the run ends when the greedy cat takes a
// shortest way, and the status bar says so.
void TestLearner::untilLearnedEndsOnAShortestWay()
{
    FormFixture f;
    f.Load(kWinding);
    EvenTables(f.W());
    ShowPage(f);
    TypeInto(Page(f).episodesEdit(), "1");
    Tick(Page(f).untilLearnedBox());
    QLearn(f);
    const std::optional<int> greedy = GreedyPathLength(f.W());
    QVERIFY(greedy.has_value());
    QCOMPARE(*greedy, 21);
    QCOMPARE(f.ui.status, std::string("The cat reaches the mouse in 21 steps (shortest 21)"));
    QVERIFY(f.Form().LastTrainingEpisodeSteps().size() < std::size_t(100000));
}

// The cliff lesson's SARSA (a constant learning rate, exploring) never takes
// one way many episodes in a row: until learned it settles on the way most
// of the last episodes took, says so and what to try, and never advises to
// tick the box that is ticked.
void TestLearner::untilLearnedOnTheCliffSettlesAndSaysWhatToTry()
{
    FormFixture f;
    QAction* cliff = nullptr;
    for (QAction* a : f.Form().menu().examplesMenu()->actions())
        if (a->text() == "Cliff walking")
            cliff = a;
    QVERIFY(cliff);
    cliff->trigger();
    ShowPage(f);
    Tick(Page(f).untilLearnedBox());
    QLearn(f);
    QVERIFY2(f.ui.status.find("of the last 2000 episodes: SARSA has settled on a longer, safer way; for the "
                              "shortest, lower epsilon or train Q-learning") != std::string::npos,
             f.ui.status.c_str());
    QVERIFY(f.Form().LastTrainingEpisodeSteps().size() < std::size_t(100000));
    QVERIFY(f.ui.status.find("tick Until learned") == std::string::npos);
}

// The cliff is no wall, but no way either: the learning curve's dashed line
// and the status bar both count the way round it, 13 steps, not the walls'
// 11 along its edge.
void TestLearner::theCurveAndTheStatusCountOneShortestWayOnTheCliff()
{
    FormFixture f;
    for (QAction* a : f.Form().menu().examplesMenu()->actions())
        if (a->text() == "Cliff walking")
            a->trigger();
    QVERIFY(f.ui.errors.empty());
    QLearn(f);
    QVERIFY2(f.ui.status.find("(shortest 13)") != std::string::npos, f.ui.status.c_str());
    QCOMPARE(f.Form().learningCurve()->Curve().shortestPath, std::optional<int>(13));
}

// Both sentences: a cat that learned nothing yet (one episode from a table
// of zeros stands still) and one trained as usual.
void TestLearner::statusSaysWhatTheCatLearned()
{
    FormFixture f;
    f.Load(kWinding);
    EvenTables(f.W());
    ShowPage(f);
    TypeInto(Page(f).episodesEdit(), "1");
    Page(f).startBox()->setFocus();
    QTest::keyClick(Page(f).startBox(), Qt::Key_Down);
    QCOMPARE(f.Form().learnerSettings().Current().init, TableStart::Zero);
    QLearn(f);
    QVERIFY(!GreedyPathLength(f.W()));
    QCOMPARE(f.ui.status,
             std::string("The cat does not reach the mouse yet (shortest 21): train again or tick Until learned"));

    f.Click(Page(f).defaultsButton());
    EvenTables(f.W());
    QLearn(f);
    const std::optional<int> greedy = GreedyPathLength(f.W());
    QVERIFY(greedy.has_value());
    QCOMPARE(f.ui.status, "The cat reaches the mouse in " + std::to_string(*greedy) + " steps (shortest 21)");
}

void TestLearner::learningCurveNamesTheLearner()
{
    FormFixture f;
    f.Load(kWinding);
    EvenTables(f.W());
    QLearn(f);
    const LearningCurveWindow& curve = *f.Form().learningCurve();
    QCOMPARE(curve.ChartTitle(), QString("Steps of each episode of the last Q-Learn run: Q-learning (q)"));
    ShowPage(f);
    ChooseLearner(f, LearnerKind::DynaQ);
    TypeInto(Page(f).episodesEdit(), "50");
    Tick(Page(f).untilLearnedBox());
    QLearn(f);
    QCOMPARE(curve.ChartTitle(),
             QString("Steps of each episode of the last Q-Learn run: Dyna-Q (dyna-q:episodes=50, until learned)"));
    QCOMPARE(curve.StepsName(), QString("Steps, Dyna-Q (dyna-q:episodes=50, until learned)"));
}

// The comparison draws a line and a band per learner and the shortest way,
// and its CSV is the one mazora-compare writes for the same maze and seeds.
void TestLearner::compareDrawsEachLearnerAndWritesTheToolsCsv()
{
    FormFixture f;
    f.Load(kWinding);
    EvenTables(f.W());
    f.Form().learnerSettings().SetSettings(*ParseLearnerSpec("q:episodes=40").settings);
    f.Form().learnerSettings().SetSettings(*ParseLearnerSpec("sweep:episodes=30,planning=5").settings);
    f.Form().learnerSettings().Choose(LearnerKind::QLearning);
    const auto before = std::make_unique<World>(f.W());

    f.Trigger("Compare learners...");
    CompareLearnersWindow& compare = *f.Form().compareWindow();
    QVERIFY(compare.isVisible());
    // Beside the main window where the screen has room (the test runs again
    // on a 1280 x 800 screen).
    QWidget* board = f.Form().boardView().scrollArea()->viewport();
    if (f.Form().screen()->availableGeometry().width() >= 1280)
        QVERIFY(!compare.frameGeometry().intersects(QRect(board->mapToGlobal(QPoint(0, 0)), board->size())));
    QCOMPARE(compare.seedsBox()->value(), 10);
    for (const LearnerKind kind : LearnerSettingsPart::Kinds)
        if (compare.learnerBox(kind)->isChecked() != (kind == LearnerKind::QLearning || kind == LearnerKind::Sweep))
            Tick(compare.learnerBox(kind));
    // Each learner with the settings it has on the Learner page.
    compare.settingsChoice()->setCurrentIndex(1);
    compare.seedsBox()->setValue(4);
    f.Click(compare.compareButton());
    WaitForComparison(compare);
    QVERIFY(f.ui.messages.empty());
    QVERIFY(compare.Result().has_value());
    QCOMPARE(compare.Names(), (QStringList{"q:episodes=40", "sweep:episodes=30,planning=5"}));
    QCOMPARE(compare.Result()->curves[0].episodes.size(), std::size_t(40));
    QCOMPARE(compare.Result()->curves[1].episodes.size(), std::size_t(30));
    QVERIFY(SameBytes(f.W().Tables.CatTable, before->Tables.CatTable));

    QStringList named;
    for (QAbstractSeries* series : compare.chartView()->chart()->series())
        named << series->name();
    // The legend names the learners; their full settings are its tooltips.
    QVERIFY(named.contains("Q-learning"));
    QVERIFY(named.contains("Prioritized sweeping"));
    QCOMPARE(compare.LegendTip("Prioritized sweeping"),
             QString::fromStdString(FullLearnerSpec(*ParseLearnerSpec("sweep:episodes=30,planning=5").settings)));

    QTemporaryDir folder;
    const QString maze = folder.filePath("winding.mzr");
    WriteMazeFile(RealFileSystem(), maze.toStdString(), *MazeRecordOf(f.W()));
    QProcess tool;
    tool.start(MAZORA_COMPARE_TOOL, {maze, "--learner", "q:episodes=40", "--learner", "sweep:episodes=30,planning=5",
                                     "--seeds", "4", "--csv", folder.filePath("tool.csv")});
    QVERIFY(tool.waitForFinished(300000));
    QCOMPARE(tool.exitCode(), 0);

    QVERIFY(!compare.SaveCsv(folder.filePath("window.csv")));
    QFile toolCsv(folder.filePath("tool.csv")), windowCsv(folder.filePath("window.csv"));
    QVERIFY(toolCsv.open(QIODevice::ReadOnly) && windowCsv.open(QIODevice::ReadOnly));
    const QByteArray expected = toolCsv.readAll();
    QVERIFY(expected.startsWith("learner,episode,mean_steps,low,high,settings\n\"q:episodes=40\",1,"));
    QCOMPARE(windowCsv.readAll(), expected);

    QVERIFY(!compare.SavePng(folder.filePath("chart.png")));
    QCOMPARE(QImage(folder.filePath("chart.png")).size(), QSize(1000, 620));
    QVERIFY(!compare.SaveSvg(folder.filePath("chart.svg")));
    QFile svg(folder.filePath("chart.svg"));
    QVERIFY(svg.open(QIODevice::ReadOnly));
    const QByteArray svgText = svg.readAll();
    QVERIFY(svgText.contains("<svg"));
    QVERIFY(svgText.contains("</svg>"));
    // A file that cannot be written is named with the reason.
    const std::optional<QString> failure = compare.SaveCsv(folder.filePath("missing/out.csv"));
    QVERIFY(failure);
    QVERIFY(failure->startsWith("Could not write "));
}

// Cancel ends the comparison between runs: no result, the last chart stays,
// and the maze and both tables are as they were.
void TestLearner::cancelledCompareLeavesEverythingAlone()
{
    FormFixture f;
    f.Load(BorderedBoard(40, 30, 1, 1, 40, 30));
    EvenTables(f.W());
    // Runs far too long to wait for: Cancel ends them in the middle.
    f.Form().learnerSettings().SetSettings(*ParseLearnerSpec("q:episodes=10000000").settings);
    const auto before = std::make_unique<World>(f.W());
    f.Trigger("Compare learners...");
    CompareLearnersWindow& compare = *f.Form().compareWindow();
    // Q-learning's long runs beside Dyna-Q's remembered short ones.
    compare.settingsChoice()->setCurrentIndex(1);
    compare.seedsBox()->setValue(3);
    f.Click(compare.compareButton());
    QVERIFY(compare.Running());
    QVERIFY(!compare.compareButton()->isEnabled());
    QVERIFY(compare.cancelButton()->isEnabled());
    // The window goes on meanwhile: the main window still answers a command.
    f.Trigger("Refresh Image");
    f.Click(compare.cancelButton());
    WaitForComparison(compare);
    QVERIFY(!compare.Result().has_value());
    QCOMPARE(compare.statusLabel()->text(), QString("Comparison cancelled; the last chart stays."));
    QVERIFY(SameBytes(f.W().Tables.CatTable, before->Tables.CatTable));
    QVERIFY(SameBytes(f.W().Tables.MouseTable, before->Tables.MouseTable));
    QVERIFY(SameRecord(f.W(), *before));
    QVERIFY(compare.compareButton()->isEnabled());
    QVERIFY(f.ui.messages.empty());
}

// Nothing ticked, or a maze the cat cannot train on: a message says why and
// the last chart stays.
void TestLearner::compareRefusesWhatCannotBeCompared()
{
    FormFixture f;
    f.Load({"#####", "#C#M#", "#####"});
    f.Trigger("Compare learners...");
    CompareLearnersWindow& compare = *f.Form().compareWindow();
    for (const LearnerKind kind : LearnerSettingsPart::Kinds)
        if (compare.learnerBox(kind)->isChecked())
            Tick(compare.learnerBox(kind));
    f.Click(compare.compareButton());
    QVERIFY(!compare.Running());
    QCOMPARE(f.ui.messages, std::vector<std::string>{"Choose at least one learner to compare."});

    Tick(compare.learnerBox(LearnerKind::Plan));
    f.Click(compare.compareButton());
    WaitForComparison(compare);
    QCOMPARE(f.ui.messages.size(), std::size_t(2));
    QVERIFY(QString::fromStdString(f.ui.messages[1]).contains("mouse"));
    QVERIFY(!compare.Result().has_value());
    QVERIFY(compare.compareButton()->isEnabled());
}

void TestLearner::compareRefusesAMazeWithoutACatInItsOwnName()
{
    FormFixture f;
    f.Load({"#####", "#..M#", "#####"});
    f.Trigger("Compare learners...");
    CompareLearnersWindow& compare = *f.Form().compareWindow();
    f.Click(compare.compareButton());
    WaitForComparison(compare);
    QCOMPARE(f.ui.messages, std::vector<std::string>{"Compare needs a mouse and a cat on the maze."});
    QVERIFY(!compare.Result().has_value());
}

// Every run's episodes are kept until the means are taken: a comparison
// beyond what memory holds is refused at once with a message, before any
// work, where it would run for hours and then end the program.
void TestLearner::compareRefusesMoreRunsThanMemoryHolds()
{
    FormFixture f;
    f.Load(kWinding);
    f.Form().learnerSettings().SetSettings(*ParseLearnerSpec("q:episodes=1000000").settings);
    f.Trigger("Compare learners...");
    CompareLearnersWindow& compare = *f.Form().compareWindow();
    for (const LearnerKind kind : LearnerSettingsPart::Kinds)
        if (compare.learnerBox(kind)->isChecked() != (kind == LearnerKind::QLearning))
            Tick(compare.learnerBox(kind));
    compare.seedsBox()->setValue(10000);
    f.Click(compare.compareButton());
    QVERIFY(!compare.Running());
    QCOMPARE(f.ui.messages.size(), std::size_t(1));
    QVERIFY2(QString::fromStdString(f.ui.messages[0]).startsWith("This comparison would keep 10004000000 episodes"),
             f.ui.messages[0].c_str());
    QVERIFY(!compare.Result().has_value());
    QVERIFY(compare.compareButton()->isEnabled());

    // Fewer runs fit and compare.
    f.Form().learnerSettings().SetSettings(*ParseLearnerSpec("q:episodes=5").settings);
    compare.seedsBox()->setValue(3);
    f.Click(compare.compareButton());
    WaitForComparison(compare);
    QCOMPARE(f.ui.messages.size(), std::size_t(1));
    QVERIFY(compare.Result().has_value());
}

// The keyboard alone: runs typed and Return compares; the focus is then on
// Cancel, so Space cancels, and then back on Compare.
void TestLearner::compareAndCancelByTheKeyboard()
{
    FormFixture f;
    f.Load(kWinding);
    // Runs far too long to wait for.
    f.Form().learnerSettings().SetSettings(*ParseLearnerSpec("q:episodes=10000000").settings);
    f.Trigger("Compare learners...");
    CompareLearnersWindow& compare = *f.Form().compareWindow();
    compare.settingsChoice()->setCurrentIndex(1);
    QApplication::setActiveWindow(&compare);
    QCOMPARE(QApplication::activeWindow(), &compare);
    QSpinBox* runs = compare.seedsBox();
    runs->setFocus();
    runs->selectAll();
    QTest::keyClicks(runs, "3");
    QTest::keyClick(runs, Qt::Key_Return);
    QVERIFY(compare.Running());
    QCOMPARE(runs->text(), QString("3"));
    QCOMPARE(QApplication::focusWidget(), compare.cancelButton());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    WaitForComparison(compare);
    QCOMPARE(compare.statusLabel()->text(), QString("Comparison cancelled; the last chart stays."));
    QCOMPARE(QApplication::focusWidget(), compare.compareButton());

    // An emptied box compares with the runs it holds, and shows them.
    runs->setFocus();
    runs->selectAll();
    QTest::keyClick(runs, Qt::Key_Delete);
    QCOMPARE(runs->text(), QString());
    QTest::keyClick(runs, Qt::Key_Return);
    QVERIFY(compare.Running());
    QCOMPARE(runs->text(), QString("3"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    WaitForComparison(compare);
    QVERIFY(f.ui.messages.empty());
}

// Qt takes minutes to draw a million episodes (the window would hang after
// the comparison): a line keeps, of each stretch of episodes, its lowest and
// highest point, so a spike stays on the chart and few points remain.
void TestLearner::aChartOfManyEpisodesKeepsEachStretchsExtremes()
{
    for (const std::size_t episodes : {std::size_t(300), std::size_t(1000000)}) {
        Comparison comparison;
        comparison.shortest = 2;
        LearnerCurve curve;
        curve.episodes.resize(episodes);
        for (std::size_t e = 0; e < episodes; ++e) {
            const double steps = 10 + double(e % 7);
            curve.episodes[e] = EpisodeMean{steps, steps - 1, steps + 1, 2};
        }
        const std::size_t spike = episodes * 2 / 3;
        curve.episodes[spike] = EpisodeMean{5000, 4000, 6000, 2};
        comparison.curves.push_back(curve);
        CompareChart chart(comparison, {"q"});
        std::unique_ptr<QChart> shown(chart.Release());
        const QList<QAbstractSeries*> all = shown->series();
        int lines = 0;
        for (QAbstractSeries* series : all) {
            if (auto* band = qobject_cast<QAreaSeries*>(series)) {
                QVERIFY(band->upperSeries()->count() <= 2000);
                QVERIFY(band->lowerSeries()->count() <= 2000);
                QVERIFY(band->upperSeries()->count() >= int(std::min<std::size_t>(episodes, 2000)));
            }
            auto* line = qobject_cast<QLineSeries*>(series);
            if (!line || line->name() != "q")
                continue;
            ++lines;
            const QList<QPointF> points = line->points();
            QVERIFY(points.size() <= 2000);
            if (episodes <= 2000)
                QCOMPARE(points.size(), qsizetype(episodes));
            double highest = 0;
            for (int i = 1; i < points.size(); ++i)
                QVERIFY(points[i].x() > points[i - 1].x());
            for (const QPointF& p : points)
                highest = std::max(highest, p.y());
            QCOMPARE(highest, 5000.0);
            QVERIFY(std::any_of(points.begin(), points.end(),
                                [&](const QPointF& p) { return p.x() == double(spike + 1); }));
        }
        QCOMPARE(lines, 1);
    }
}

// The learners and the runs of the last comparison are ticked again at the
// next start.
void TestLearner::compareRemembersItsChoice()
{
    {
        FormFixture f;
        f.Load(kWinding);
        EvenTables(f.W());
        f.Form().learnerSettings().SetSettings(*ParseLearnerSpec("plan").settings);
        f.Trigger("Compare learners...");
        CompareLearnersWindow& compare = *f.Form().compareWindow();
        Tick(compare.learnerBox(LearnerKind::QLearning));
        Tick(compare.learnerBox(LearnerKind::DynaQ));
        Tick(compare.learnerBox(LearnerKind::Plan));
        compare.seedsBox()->setValue(2);
        f.Click(compare.compareButton());
        WaitForComparison(compare);
        QCOMPARE(compare.Names(), QStringList{"plan"});
    }
    FormFixture f;
    CompareLearnersWindow& compare = *f.Form().compareWindow();
    for (const LearnerKind kind : LearnerSettingsPart::Kinds)
        QCOMPARE(compare.learnerBox(kind)->isChecked(), kind == LearnerKind::Plan);
    QCOMPARE(compare.seedsBox()->value(), 2);
}

// By default every learner trains under the chosen learner's settings with
// only its own keys kept, and the window says which settings it used.
void TestLearner::compareIsFairByDefault()
{
    FormFixture f;
    f.Load(kWinding);
    EvenTables(f.W());
    f.Form().learnerSettings().SetSettings(*ParseLearnerSpec("sweep:episodes=30,planning=5").settings);
    f.Form().learnerSettings().SetSettings(*ParseLearnerSpec("q:episodes=40,alpha=0.3").settings);
    f.Trigger("Compare learners...");
    CompareLearnersWindow& compare = *f.Form().compareWindow();
    QCOMPARE(compare.settingsChoice()->currentIndex(), 0);
    QVERIFY2(compare.settingsText()->text().contains("40 episodes, alpha 0.3"),
             qPrintable(compare.settingsText()->text()));
    QVERIFY(compare.settingsText()->text().contains("Q-learning"));
    QCOMPARE(compare.ownKeysText(LearnerKind::Sweep)->text(), QString("its own: planning 5"));
    QCOMPARE(compare.ownKeysText(LearnerKind::Sarsa)->text(), QString());
    for (const LearnerKind kind : LearnerSettingsPart::Kinds)
        if (compare.learnerBox(kind)->isChecked() != (kind == LearnerKind::QLearning || kind == LearnerKind::Sweep))
            Tick(compare.learnerBox(kind));
    compare.seedsBox()->setValue(3);
    f.Click(compare.compareButton());
    QVERIFY(compare.Running());
    // The worker tells the window of its runs; no timer looks at them.
    for (const QTimer* timer : compare.findChildren<QTimer*>(Qt::FindDirectChildrenOnly))
        QVERIFY(!timer->isActive());
    WaitForComparison(compare);
    QVERIFY(f.ui.messages.empty());
    QVERIFY(compare.Result().has_value());
    const Comparison& result = *compare.Result();
    QCOMPARE(result.curves[0].episodes.size(), std::size_t(40));
    QCOMPARE(result.curves[1].episodes.size(), std::size_t(40));
    const LearnerSettings sweep = result.curves[1].settings;
    QCOMPARE(sweep.kind, LearnerKind::Sweep);
    QCOMPARE(sweep.planning, 5);
    QCOMPARE(sweep.alpha, 0.3);
    QCOMPARE(sweep.explore, Exploration::Mixed);
    QCOMPARE(compare.LegendNames(), (QStringList{"Q-learning", "Prioritized sweeping"}));
    QCOMPARE(compare.LegendTip("Prioritized sweeping"), QString::fromStdString(FullLearnerSpec(sweep)));
    QVERIFY2(compare.statusLabel()->text().contains("Every learner: 40 episodes"),
             qPrintable(compare.statusLabel()->text()));
    // The worker's queued calls carried the progress to the end.
    QCOMPARE(compare.progressBar()->value(), compare.progressBar()->maximum());

    // The other choice: each learner's own remembered settings.
    compare.settingsChoice()->setCurrentIndex(1);
    QVERIFY(compare.ownKeysText(LearnerKind::Sweep)->text().contains("episodes=30"));
    f.Click(compare.compareButton());
    WaitForComparison(compare);
    QCOMPARE(compare.Result()->curves[1].episodes.size(), std::size_t(30));
    QCOMPARE(compare.Result()->curves[1].settings.explore, Exploration::Untried);
}

// The textbook's cliff figure: SARSA against Q-learning on the cliff lesson,
// reward per episode smoothed; Q-learning walks the edge, falls now and then
// while it explores, and earns less per episode than SARSA's safer way.
void TestLearner::compareDrawsTheCliffFigureOfRewards()
{
    FormFixture f;
    QAction* cliff = nullptr;
    for (QAction* a : f.Form().menu().examplesMenu()->actions())
        if (a->text() == "Cliff walking")
            cliff = a;
    QVERIFY(cliff);
    cliff->trigger();
    QVERIFY(f.ui.errors.empty());
    f.Trigger("Compare learners...");
    CompareLearnersWindow& compare = *f.Form().compareWindow();
    QVERIFY(compare.settingsText()->text().contains("SARSA"));
    for (const LearnerKind kind : LearnerSettingsPart::Kinds)
        if (compare.learnerBox(kind)->isChecked() != (kind == LearnerKind::QLearning || kind == LearnerKind::Sarsa))
            Tick(compare.learnerBox(kind));
    compare.seedsBox()->setValue(10);
    compare.metricChoice()->setCurrentIndex(1);
    compare.smoothBox()->setValue(10);
    f.Click(compare.compareButton());
    WaitForComparison(compare);
    QVERIFY(f.ui.messages.empty());
    const Comparison& result = *compare.Result();
    QCOMPARE(result.curves.size(), std::size_t(2));
    const auto lastMean = [](const LearnerCurve& curve) {
        double sum = 0;
        const std::size_t from = curve.rewards.size() - 100;
        for (std::size_t e = from; e < curve.rewards.size(); ++e)
            sum += curve.rewards[e].mean;
        return sum / 100;
    };
    QCOMPARE(result.curves[0].settings.kind, LearnerKind::QLearning);
    QCOMPARE(result.curves[0].settings.alpha, 0.5);
    QCOMPARE(result.curves[0].rewards.size(), std::size_t(500));
    QVERIFY2(
        lastMean(result.curves[1]) > lastMean(result.curves[0]) + 5,
        qPrintable(QString("SARSA %1, Q-learning %2").arg(lastMean(result.curves[1])).arg(lastMean(result.curves[0]))));
    QVERIFY(compare.chartView()->chart()->title().startsWith("Reward per episode"));
    QStringList named;
    for (QAbstractSeries* series : compare.chartView()->chart()->series())
        named << series->name();
    QVERIFY(named.contains("Q-learning"));
    QVERIFY(named.contains("SARSA"));
    // The smoothed line is what the chart draws.
    const Comparison smoothed = SmoothedComparison(result, 10);
    for (QAbstractSeries* series : compare.chartView()->chart()->series())
        if (series->name() == "SARSA") {
            const QList<QPointF> points = static_cast<QLineSeries*>(series)->points();
            QCOMPARE(points.size(), qsizetype(500));
            QCOMPARE(points[200].y(), smoothed.curves[1].rewards[200].mean);
        }
    // Both curves are drawn in the window, in their own colours.
    compare.show();
    QVERIFY(QTest::qWaitForWindowExposed(&compare));
    const QImage shot = compare.chartView()->grab().toImage();
    const auto drawn = [&](const QColor& colour) {
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                if (shot.pixelColor(x, y) == colour)
                    return true;
        return false;
    };
    QVERIFY(drawn(QColor(31, 119, 180)));
    QVERIFY(drawn(QColor(214, 39, 40)));
    // The CSV follows the metric and keeps the full settings.
    QTemporaryDir folder;
    QVERIFY(!compare.SaveCsv(folder.filePath("cliff.csv")));
    QFile csv(folder.filePath("cliff.csv"));
    QVERIFY(csv.open(QIODevice::ReadOnly));
    const QByteArray text = csv.readAll();
    QVERIFY(text.startsWith("learner,episode,mean_reward,low,high,settings\n"));
    QVERIFY(text.contains(QByteArray::fromStdString(FullLearnerSpec(result.curves[0].settings))));
}

QTEST_MAIN(TestLearner)
#include "tst_learner.moc"
