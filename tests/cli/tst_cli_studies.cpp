// SPDX-License-Identifier: GPL-3.0-or-later
// mazora-compare's studies: the cumulative reward against the steps, the
// RMS error of the prediction learners, the parameter sweep; their CSV, their
// seeded shape and their refusals.
#include <QFile>
#include <QImage>
#include <QTest>

#include "CliTestSupport.h"

namespace {

// Runs the compare tool on two small lessons and checks what its studies leave behind: the CSV
// rows, the chart and the error messages. Before each test init empties the shared folder and
// writes the lessons there, so the tests name them by relative paths. A study's CSV comes back
// through Lines, which cuts it into rows, and Numbers, which picks the numeric fields out of a
// row. Refusals are told apart by exit code, 2 for a bad command line and 1 for a learner that
// does not suit the metric, and neither may leave a CSV.
const QString kCompare = QStringLiteral(MAZORA_COMPARE_TOOL);

// A corridor with a cliff beside it; after 30 steps a cliff cell becomes
// ground, a shorter way. Every reward of the learners below is negative.
const char* const kCliffLesson = R"({"format": "mazora-lesson", "version": 1,
  "board": ["....", "CXXM"], "rewards": {"cliff": -100}, "moves": 4,
  "changes": [{"afterSteps": 30, "board": ["....", "CX.M"]}]})";

// The random walk: a hole paying 0, five cells, the mouse paying 1.
const char* const kRandomWalk = R"({"format": "mazora-lesson", "version": 1,
  "board": ["O..C..M"], "rewards": {"hole": 0}, "moves": 4})";

// The numbers of a row before its last field, the settings in quotes.
QStringList Numbers(const QString& line)
{
    // The learner field may hold commas inside its quotes, so fields are counted from the end. The
    // cut at the last comma followed by a quote drops the settings, and the start index of commas
    // minus 3 keeps the last four fields. For "q:goal=-1,bump=-1,step=-1",10,-10,-12,-9 there are
    // six commas and seven parts, and mid(3) gives 10, -10, -12, -9.
    const QString numbers = line.left(line.lastIndexOf(",\""));
    return numbers.split(',').mid(numbers.count(',') - 3);
}

} // namespace

// QtTest finds the private slots through the meta-object and runs them by itself, so a new test
// needs only a slot here and a body. A slot ending in _data is no test: it fills the table for the
// slot of the same name, which then runs once per row.
class TestCliStudies : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls this before every test function and again before every data row, so no run sees
    // files of an earlier one.
    void init();

    void cumulativeRewardFallsWhereEveryRewardIsNegative();
    void cumulativeRewardIsTheSameWhateverTheJobs();
    void rmsErrorOfTdFallsOnTheRandomWalk();
    void sweepWritesOneRowPerLearnerPerValue();
    void badUsageOfTheStudies_data();
    void badUsageOfTheStudies();
    void rmsOfALearnerOfControlIsRefused();
    void eachStudyDrawsItsChart_data();
    void eachStudyDrawsItsChart();

private:
    QString Path(const QString& name) const { return folder_.Path(name); }
    ToolRun Run(const QStringList& arguments) { return folder_.Run(kCompare, arguments); }
    // A failing QVERIFY returns from this helper only. The failure is recorded, but the caller
    // goes on to its next statement.
    void Write(const QString& name, const char* text)
    {
        QFile file(Path(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The text ends at its terminating zero. The data is sure to be on disk only when the
        // QFile closes as it leaves scope, which happens before any tool is started.
        file.write(text);
    }
    // Skipping empty parts drops the piece after the final newline, so the size is the header plus
    // the data rows and the tests can write it as 1 + learners * rows.
    QStringList Lines(const QString& name) const
    {
        return QString::fromUtf8(ReadBytes(Path(name))).split('\n', Qt::SkipEmptyParts);
    }

    // The one state the tests share. Both the tool's relative paths and Path lead into this
    // folder.
    ToolFolder folder_;
};

void TestCliStudies::init()
{
    QVERIFY(folder_.Renew());
    Write("cliff.mzl", kCliffLesson);
    Write("walk.mzl", kRandomWalk);
}

void TestCliStudies::cumulativeRewardFallsWhereEveryRewardIsNegative()
{
    // The 95 steps are no multiple of 10, so the run covers a shorter last interval, and they pass
    // step 30, where the lesson changes its board.
    const ToolRun run = Run({"cliff.mzl", "--metric", "cumulative-reward", "--steps", "95", "--every", "10", "--seeds",
                             "3", "--learner", "q:goal=-1,bump=-1,step=-1", "--learner",
                             "sarsa:goal=-1,bump=-1,step=-1", "--csv", "out.csv"});
    QCOMPARE(run.exitCode, 0);
    const QStringList lines = Lines("out.csv");
    // Rows at 10, 20, ..., 90 and at the last step, 95, for each learner.
    QCOMPARE(lines.size(), 1 + 2 * 10);
    QCOMPARE(lines[0], QString("learner,step,mean_cumulative_reward,low,high,settings"));
    for (int l = 0; l < 2; ++l) {
        double before = 0;
        for (int i = 0; i < 10; ++i) {
            const QString& line = lines[1 + l * 10 + i];
            const QStringList f = Numbers(line);
            QCOMPARE(f[0].toInt(), i < 9 ? 10 * (i + 1) : 95);
            const double mean = f[1].toDouble();
            // At least -1 a step, and the cliff's -100 at most once a step.
            QVERIFY2(mean < before && mean >= -100.0 * f[0].toInt(), qPrintable(line));
            // Low and high must enclose the mean; equality is allowed, as when all seeds agree.
            QVERIFY2(f[2].toDouble() <= mean && mean <= f[3].toDouble(), qPrintable(line));
            before = mean;
        }
    }
    // A learner's text with commas must be quoted in the first column too, or the columns after it
    // would shift.
    QVERIFY(lines[1].startsWith("\"q:goal=-1,bump=-1,step=-1\",10,"));
}

void TestCliStudies::cumulativeRewardIsTheSameWhateverTheJobs()
{
    // Two learners with four seeds give several runs to share out, so three jobs can finish in
    // another order than one job does.
    const QStringList args = {"cliff.mzl", "--metric",  "cumulative-reward", "--steps",   "200", "--seeds",
                              "4",         "--learner", "dyna-q:planning=3", "--learner", "q"};
    QCOMPARE(Run(args + QStringList{"--jobs", "1", "--csv", "one.csv"}).exitCode, 0);
    QCOMPARE(Run(args + QStringList{"--jobs", "3", "--csv", "three.csv"}).exitCode, 0);
    // Comparing bytes covers the order of the rows and the printed digits as well as the values.
    // The row count below also rules out that two empty files passed as equal.
    QCOMPARE(ReadBytes(Path("one.csv")), ReadBytes(Path("three.csv")));
    // Without --every, a row every max(1, 200/1000) = 1 step.
    QCOMPARE(Lines("one.csv").size(), 1 + 2 * 200);
}

void TestCliStudies::rmsErrorOfTdFallsOnTheRandomWalk()
{
    // Both learners start every cell at 0.5, which gives the known error before learning that the
    // first episode is measured against.
    const ToolRun run = Run({"walk.mzl", "--metric", "rms", "--seeds", "20", "--episodes", "60", "--learner",
                             "td:alpha=0.1,bump=0,init=0.5", "--learner", "mc-prediction:alpha=0.03,bump=0,init=0.5",
                             "--csv", "out.csv"});
    QCOMPARE(run.exitCode, 0);
    const QStringList lines = Lines("out.csv");
    QCOMPARE(lines.size(), 1 + 2 * 60);
    QCOMPARE(lines[0], QString("learner,episode,rms,low,high,settings"));
    // All values 0.5 against 1/6 .. 5/6: sqrt((4/36 + 1/36 + 0 + 1/36 + 4/36) / 5).
    const double initial = std::sqrt(10.0 / 36.0 / 5.0);
    for (int l = 0; l < 2; ++l) {
        const QStringList first = Numbers(lines[1 + l * 60]), last = Numbers(lines[60 + l * 60]);
        QCOMPARE(first[0].toInt(), 1);
        QCOMPARE(last[0].toInt(), 60);
        QVERIFY2(first[1].toDouble() < initial, qPrintable(lines[1 + l * 60]));
        QVERIFY2(last[1].toDouble() < first[1].toDouble() / 2, qPrintable(lines[60 + l * 60]));
    }
}

void TestCliStudies::sweepWritesOneRowPerLearnerPerValue()
{
    // The first learner brings its own alpha of 0.9 and the second brings none, so the sweep must
    // replace a setting in one case and add it in the other.
    const ToolRun run = Run({"cliff.mzl", "--sweep", "alpha=0.1:0.5:0.2", "--metric", "reward", "--episodes", "20",
                             "--seeds", "3", "--learner", "sarsa:alpha=0.9,goal=-1,bump=-1,step=-1", "--learner",
                             "q:goal=-1,bump=-1,step=-1", "--csv", "out.csv"});
    QCOMPARE(run.exitCode, 0);
    const QStringList lines = Lines("out.csv");
    QCOMPARE(lines.size(), 1 + 2 * 3);
    QCOMPARE(lines[0], QString("learner,key,value,mean,low,high,settings"));
    // The range includes its end, and the values must print in short form: 0.1 + 0.2 in doubles is
    // not exactly 0.3, yet the row must read 0.3.
    const QStringList values = {"0.1", "0.3", "0.5"};
    for (int i = 1; i < lines.size(); ++i) {
        const QString& line = lines[i];
        // The values run fastest, within each learner. Row 5 gives (5 - 1) % 3 = 1, so 0.3, and
        // being past row 3 it belongs to q.
        const QString& value = values[(i - 1) % 3];
        QVERIFY2(line.contains(",alpha," + value + ","), qPrintable(line));
        // The settings hold the swept value, in place of the text's own.
        QVERIFY2(line.contains("\"" + QString(i <= 3 ? "sarsa" : "q") + ":alpha=" + value + ","), qPrintable(line));
        // In a sweep the last four numbers are value, mean, low and high, so the mean is f[1] and
        // f[0] is the swept value. With every reward negative the mean must be below 0.
        const QStringList f = Numbers(line);
        QVERIFY2(f[2].toDouble() <= f[1].toDouble() && f[1].toDouble() <= f[3].toDouble() && f[1].toDouble() < 0,
                 qPrintable(line));
    }
}

void TestCliStudies::badUsageOfTheStudies_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("message");
    // Ends in the option itself, so the first string a row appends is the value of --sweep.
    const QStringList sweep = {"cliff.mzl", "--learner", "q", "--sweep"};
    QTest::newRow("no key") << sweep + QStringList{"0.1:1:0.1"}
                            << "--sweep is KEY=FROM:TO:STEP or KEY=V1,V2,..., not '0.1:1:0.1'";
    QTest::newRow("no values") << sweep + QStringList{"alpha="}
                               << "--sweep is KEY=FROM:TO:STEP or KEY=V1,V2,..., not 'alpha='";
    QTest::newRow("step of 0") << sweep + QStringList{"alpha=0.1:1:0"}
                               << "--sweep alpha=0.1:1:0: the step must be above 0";
    QTest::newRow("step below 0") << sweep + QStringList{"alpha=0.1:1:-0.1"}
                                  << "--sweep alpha=0.1:1:-0.1: the step must be above 0";
    QTest::newRow("from above to") << sweep + QStringList{"alpha=1:0.1:0.1"}
                                   << "--sweep alpha=1:0.1:0.1: FROM must not be above TO";
    QTest::newRow("not a number") << sweep + QStringList{"alpha=0.1:one:0.1"}
                                  << "--sweep alpha=0.1:one:0.1: 'one' is not a number";
    QTest::newRow("two numbers") << sweep + QStringList{"alpha=0.1:1"}
                                 << "--sweep alpha=0.1:1: a range is FROM:TO:STEP, three numbers";
    // From 0 to 1 in steps of 0.0001 makes 10000 steps, and with the start itself 10001 values.
    QTest::newRow("too many") << sweep + QStringList{"alpha=0:1:0.0001"}
                              << "--sweep alpha=0:1:0.0001: at most 1000 values, not 10001";
    QTest::newRow("an empty value") << sweep + QStringList{"alpha=0.1,,0.2"}
                                    << "--sweep alpha=0.1,,0.2: a value is empty";
    // The range gives 0.5, 1 and 1.5. The first two are allowed, so the message must name the
    // value that fails and not the whole range.
    QTest::newRow("a value out of range")
        << sweep + QStringList{"alpha=0.5:1.5:0.5"}
        << "--sweep alpha=1.5 on 'q': The learning rate must be above 0 and at most 1, not 1.5.";
    // Here every value fails, and the message names the first one.
    QTest::newRow("an unknown key") << sweep + QStringList{"speed=1,2"}
                                    << "--sweep speed=1 on 'q': unknown key 'speed'";
    QTest::newRow("steps without the metric") << QStringList{"cliff.mzl", "--learner", "q", "--steps", "100"}
                                              << "--steps and --every go with --metric cumulative-reward";
    QTest::newRow("cumulative reward without steps")
        << QStringList{"cliff.mzl", "--learner", "q", "--metric", "cumulative-reward"}
        << "--metric cumulative-reward needs --steps N";
    // One above the greatest number of steps allowed.
    QTest::newRow("too many steps") << QStringList{"cliff.mzl",         "--learner", "q",       "--metric",
                                                   "cumulative-reward", "--steps",   "10000001"}
                                    << "--steps needs a whole number from 1 to 10000000, not '10000001'";
    QTest::newRow("a sweep of the cumulative reward")
        << QStringList{"cliff.mzl", "--learner", "q",       "--metric",     "cumulative-reward",
                       "--steps",   "9",         "--sweep", "alpha=0.1,0.2"}
        << "--sweep measures the steps, reward or rms of each episode, not the cumulative reward";
    // The sweep has exactly 1000 values, which its own limit still allows; times 10000 seeds and
    // one learner that is 10000000 runs, so only the limit on runs refuses it.
    QTest::newRow("too many runs") << sweep + QStringList{"alpha=0.001:1:0.001", "--seeds", "10000"}
                                   << "This study would make 10000000 runs, more than the 1000000 it can hold";
    // A row at each of 10000000 steps for 11 seeds makes 110000000 values. Ten seeds would just
    // meet the limit.
    QTest::newRow("too many points")
        << QStringList{"cliff.mzl", "--learner", "q",       "--metric", "cumulative-reward", "--steps", "10000000",
                       "--every",   "1",         "--seeds", "11"}
        << "This study would keep 110000000 values in memory, more than the 100000000 it can hold";
    QTest::newRow("a smoothed study") << QStringList{"walk.mzl", "--learner", "td", "--metric", "rms", "--smooth", "3"}
                                      << "--smooth smooths the steps or reward of each episode";
    QTest::newRow("interim without a sweep") << QStringList{"cliff.mzl", "--learner", "q", "--interim", "10"}
                                             << "--interim and --asymptotic go with --sweep";
    QTest::newRow("interim and asymptotic")
        << sweep + QStringList{"alpha=0.1,0.2", "--interim", "10", "--asymptotic", "10"}
        << "--interim and --asymptotic are two ways to measure a sweep; give one";
    // Only the start of the message is given, which is enough because the test compares prefixes.
    QTest::newRow("interim of no episodes")
        << sweep + QStringList{"alpha=0.1,0.2", "--interim", "0"} << "--interim needs a whole number";
}

void TestCliStudies::badUsageOfTheStudies()
{
    QFETCH(QStringList, args);
    QFETCH(QString, message);
    // Taken before the run, so the comparison at the end shows any file the refused command
    // created or removed, not only out.csv.
    const QStringList before = FolderListing(folder_.Path());
    const ToolRun run = Run(args + QStringList{"--csv", "out.csv"});
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.startsWith("mazora-compare: " + message.toUtf8()), run.err.constData());
    QCOMPARE(FolderListing(folder_.Path()), before);
}

void TestCliStudies::rmsOfALearnerOfControlIsRefused()
{
    // The command line is well formed, but q is no prediction learner. Hence exit code 1 here,
    // where the usage errors above give 2.
    const ToolRun run = Run({"walk.mzl", "--metric", "rms", "--learner", "q", "--csv", "out.csv"});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains("a prediction learner (td, mc-prediction)"), run.err.constData());
    QVERIFY(!QFile::exists(Path("out.csv")));
}

void TestCliStudies::eachStudyDrawsItsChart_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::newRow("cumulative reward") << QStringList{"cliff.mzl",         "--learner", "q",  "--metric",
                                                      "cumulative-reward", "--steps",   "100"};
    QTest::newRow("rms") << QStringList{"walk.mzl", "--learner", "td", "--metric", "rms", "--episodes", "20"};
    QTest::newRow("sweep") << QStringList{"walk.mzl",   "--learner", "td",      "--metric",         "rms",
                                          "--episodes", "20",        "--sweep", "alpha=0.1,0.2,0.4"};
}

void TestCliStudies::eachStudyDrawsItsChart()
{
    QFETCH(QStringList, args);
    const ToolRun run = Run(args + QStringList{"--seeds", "3", "--png", "out.png", "--csv", "out.csv"});
    QCOMPARE(run.exitCode, 0);
    // An image that is missing or cannot be read loads as a null QImage of size 0 x 0, so the size
    // check fails for it as well.
    const QImage png(Path("out.png"));
    QCOMPARE(png.size(), QSize(1000, 620));
    // Something besides the white background: the curves, axes and texts.
    int drawn = 0;
    // Every fourth pixel both ways gives 250 * 155 = 38750 samples, so more than 1000 drawn ones
    // means that over 2.5 percent are not white.
    for (int y = 0; y < png.height(); y += 4)
        for (int x = 0; x < png.width(); x += 4)
            drawn += png.pixel(x, y) != qRgb(255, 255, 255);
    QVERIFY(drawn > 1000);
    QVERIFY(QFile::exists(Path("out.csv")));
}

// A QCoreApplication is enough, since QImage loads files and reads pixels without a window system;
// the test needs no display.
QTEST_GUILESS_MAIN(TestCliStudies)
#include "tst_cli_studies.moc"
