// SPDX-License-Identifier: GPL-3.0-or-later
// The learners from the command line: mazora-train's --learner and
// --until-learned, and mazora-compare's CSV, chart and refusals.
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTest>

#include <memory>

#include "CliTestSupport.h"
#include "learn/LearnerSettings.h"

namespace {

// Runs the two tools in a scratch folder and checks what a user would see: exit code, standard
// output, standard error and the files left behind. The folder is renewed and given one small maze
// before each test, so a test states only its arguments and any further file it needs. Tests of
// refusals list the folder before and after the run, so a file left by a refused command shows up.
// The other tests read the summary, the CSV or the chart and hold them against numbers worked out
// from the boards. Exit code 2 goes with bad usage, 1 with a file that cannot be used or written.
const QString kTrain = QStringLiteral(MAZORA_TRAIN_TOOL);
// Both macros must reach the compiler as string literals that name the built tools; without them
// this file does not compile.
const QString kCompare = QStringLiteral(MAZORA_COMPARE_TOOL);

// A winding way with dead ends: 22 steps at best.
const std::vector<std::string> kWinding = {
    "#########", "#C..#...#", "###.#.#.#", "#...#.#.#", "#.###.#.#", "#.....#M#", "#########",
};
// Counted along the corridor: 2 right, 2 down, 2 left, 2 down, 4 right, 4 up, 2 right, 4 down make
// 22. Change the board and this number together; the patterns and messages below also spell out
// 22.
constexpr int kWindingShortest = 22;

} // namespace

// Qt Test calls the private slots by name, so a new test needs only a slot here and a body. Tests
// share nothing but the folder, which starts afresh each time, so many of them can use the same
// output names.
class TestCliLearners : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and again before each data row; if a check
    // fails in here, that test or row is not run.
    void init();

    // A slot named like a test with _data at the end fills that test's table and is not a test
    // itself. The two names must match exactly, or the test runs without its rows.
    void everyLearnerUntilLearnedEndsOnAShortestWay_data();
    void everyLearnerUntilLearnedEndsOnAShortestWay();
    void aCapThatComesFirstIsSaid();
    void aLearnerThatSettlesOnALongerWayIsSaid();
    void badSpecExitsTwoAndWritesNothing_data();
    void badSpecExitsTwoAndWritesNothing();
    void compareWritesOneRowPerLearnerPerEpisode();
    void compareGivesTheSameResultsWhateverTheJobs();
    void compareDrawsTheChart();
    void compareRefusals_data();
    void compareRefusals();
    void compareWritesNothingWhenAnOutputCannotBeWritten();
    void compareCountsItsRunsOnATerminal();
    void anEmptyFileNameIsBadUsage_data();
    void anEmptyFileNameIsBadUsage();
    void compareOfRewardsInALessonWorld();
    void trainWritesALessonFileBackAndRefusesToLoseItsWorld();

private:
    // Full path for files the test itself writes or reads. The tools are given bare names instead,
    // which their messages then repeat, as in "none.mzr: File not found."
    QString Path(const QString& name) const { return folder_.Path(name); }
    // The bare file names in the arguments resolve only because the tool works inside the scratch
    // folder.
    ToolRun Run(const QString& tool, const QStringList& arguments) { return folder_.Run(tool, arguments); }

    ToolFolder folder_;
};

void TestCliLearners::init()
{
    QVERIFY(folder_.Renew());
    WriteTestMaze(Path("winding.mzr"), kWinding);
}

void TestCliLearners::everyLearnerUntilLearnedEndsOnAShortestWay_data()
{
    // The spec goes to the tool as it stands and must come back unchanged in the summary; the
    // title is the name the tool prints before it.
    QTest::addColumn<QString>("spec");
    QTest::addColumn<QString>("title");
    QTest::newRow("q") << "q"
                       << "Q-learning";
    QTest::newRow("double-q") << "double-q"
                              << "Double Q-learning";
    QTest::newRow("dyna-q") << "dyna-q:planning=20"
                            << "Dyna-Q";
    QTest::newRow("sweep") << "sweep"
                           << "Prioritized sweeping";
    QTest::newRow("plan") << "plan"
                          << "Plan";
    QTest::newRow("sarsa epsilon") << "sarsa:explore=epsilon,epsilon=0.05,init=zero"
                                   << "SARSA";
}

// The summary names the learner and the episodes until learned; the second
// line says what the cat learned.
void TestCliLearners::everyLearnerUntilLearnedEndsOnAShortestWay()
{
    QFETCH(QString, spec);
    QFETCH(QString, title);
    // With the seed fixed, the run and so its episode count repeat from one test run to the next.
    const ToolRun run =
        Run(kTrain, {"winding.mzr", "-o", "out.mzr", "--seed", "5", "--learner", spec, "--until-learned"});
    QCOMPARE(run.exitCode, 0);
    const QStringList lines = QString::fromUtf8(run.out).split('\n', Qt::SkipEmptyParts);
    // The output ends in a newline, which would leave an empty last piece; with empty parts
    // skipped, exactly the summary and the line about the cat remain.
    QCOMPARE(lines.size(), 2);
    // Title and spec are escaped because the brackets around the spec would otherwise form a group
    // and shift the numbers of the captures below. For "q" the pattern starts with "Q-learning
    // (q): ".
    const QRegularExpression summary(
        "^" + QRegularExpression::escape(title + " (" + spec + "): ") +
        R"((\d+) episodes?, .*; greedy path 22 steps, shortest 22; learned after (\d+) episodes?; seed 5$)");
    const QRegularExpressionMatch match = summary.match(lines[0]);
    QVERIFY2(match.hasMatch(), qPrintable(lines[0]));
    // The first capture is the number of episodes run, the second the number after which the
    // learner had learned. They must agree: the run stops as soon as the way is learned.
    QCOMPARE(match.captured(1), match.captured(2));
    // One arg call fills both places marked %1, so the steps walked and the shortest are the same
    // 22.
    QCOMPARE(lines[1], QString("The cat reaches the mouse in %1 steps (shortest %1)").arg(kWindingShortest));
    QVERIFY(QFile::exists(Path("out.mzr")));
}

void TestCliLearners::aCapThatComesFirstIsSaid()
{
    // One episode is not enough to learn the 22 steps from a table of zeros, so the cap ends the
    // run first. That is still a success with exit code 0, and only the text tells the difference.
    const ToolRun run = Run(
        kTrain, {"winding.mzr", "-o", "out.mzr", "--seed", "1", "--learner", "q:cap=1,init=zero", "--until-learned"});
    QCOMPARE(run.exitCode, 0);
    // The singular "1 episode" is part of the check.
    QVERIFY2(run.out.contains("; not learned: the cap ended the run after 1 episode; seed 1\n"), run.out.constData());
    QVERIFY2(run.out.contains("The cat does not reach the mouse yet (shortest 22): train again or raise the cap"),
             run.out.constData());
}

// Bumps that cost much beside a corridor: Expected SARSA's cat goes round by
// the open field, four steps longer, and the run ends by saying so.
void TestCliLearners::aLearnerThatSettlesOnALongerWayIsSaid()
{
    // The straight way along the top is 21 steps with walls on both sides. The 27 steps expected
    // below fit a way three rows down, 21 across and three up, which keeps one row clear of the
    // inner wall while it crosses.
    WriteTestMaze(Path("field.mzr"), {
                                         "########################",
                                         "#C....................M#",
                                         "#.####################.#",
                                         "#......................#",
                                         "#......................#",
                                         "#......................#",
                                         "#......................#",
                                         "########################",
                                     });
    const ToolRun run = Run(kTrain, {"field.mzr", "-o", "out.mzr", "--seed", "5", "--learner",
                                     "expected-sarsa:bump=-50", "--until-learned"});
    QCOMPARE(run.exitCode, 0);
    // The \1 in the pattern refers back to the first capture, so the total named at the end must
    // be the same number as at the start of the summary.
    const QRegularExpressionMatch settled =
        QRegularExpression(R"(: (\d+) episodes, .*; greedy path 27 steps, shortest 21; not learned: settled on one )"
                           R"(way, taken after (\d+) of the last 2000 of \1 episodes; seed 5\n)")
            .match(QString::fromUtf8(run.out));
    QVERIFY2(settled.hasMatch(), run.out.constData());
    // More than half of a whole window.
    QVERIFY(2 * settled.captured(2).toInt() > 2000);
    // The share is taken over the last 2000 episodes, so the run cannot settle before that many
    // have been played.
    QVERIFY(settled.captured(1).toInt() >= 2000);
    QVERIFY2(run.out.contains("The cat reaches the mouse in 27 steps (shortest 21), its way after " +
                              settled.captured(2).toUtf8() +
                              " of the last 2000 episodes: Expected SARSA has settled on a longer, safer way; for the "
                              "shortest, lower epsilon or train Q-learning"),
             run.out.constData());
}

void TestCliLearners::badSpecExitsTwoAndWritesNothing_data()
{
    QTest::addColumn<QString>("spec");
    // Only a part of the message, looked for anywhere in the line; the start of the line is
    // checked on its own in the test.
    QTest::addColumn<QString>("error");
    QTest::newRow("unknown name") << "td-lambda"
                                  << "unknown learner 'td-lambda'";
    QTest::newRow("unknown key") << "q:speed=1"
                                 << "unknown key 'speed'";
    QTest::newRow("out of range") << "q:gamma=2"
                                  << "The discount must be from 0 to 1, not 2.";
    QTest::newRow("not a number") << "q:alpha=fast"
                                  << "the value of 'alpha' must be a number, not 'fast'";
}

void TestCliLearners::badSpecExitsTwoAndWritesNothing()
{
    QFETCH(QString, spec);
    QFETCH(QString, error);
    // Taken after init has written the maze, so the maze is in both listings and any new file
    // makes them differ, whatever its name.
    const QStringList before = FolderListing(folder_.Path());
    const ToolRun run = Run(kTrain, {"winding.mzr", "--seed", "1", "--learner", spec});
    QCOMPARE(run.exitCode, 2);
    // The message must quote the spec as it was typed, so that a user with several options sees
    // which one is at fault.
    QVERIFY2(IsOneLine(run.err, "mazora-train: --learner '" + spec.toUtf8() + "': "), run.err.constData());
    QVERIFY2(run.err.contains(error.toUtf8()), run.err.constData());
    QCOMPARE(FolderListing(folder_.Path()), before);
}

void TestCliLearners::compareWritesOneRowPerLearnerPerEpisode()
{
    const ToolRun run = Run(kCompare, {"winding.mzr", "--learner", "q", "--learner", "dyna-q:planning=5,alpha=0.5",
                                       "--seeds", "3", "--episodes", "7", "--csv", "out.csv"});
    QCOMPARE(run.exitCode, 0);
    const QStringList lines = QString::fromUtf8(ReadBytes(Path("out.csv"))).split('\n', Qt::SkipEmptyParts);
    // One header line, then seven rows for each of the two learners: 15 lines.
    QCOMPARE(lines.size(), 1 + 2 * 7);
    QCOMPARE(lines[0], QString("learner,episode,mean_steps,low,high,settings"));
    QVERIFY2(lines[1].startsWith("\"q\",1,"), qPrintable(lines[1]));
    QVERIFY2(lines[8].startsWith("\"dyna-q:planning=5,alpha=0.5\",1,"), qPrintable(lines[8]));
    QVERIFY2(lines[14].startsWith("\"dyna-q:planning=5,alpha=0.5\",7,"), qPrintable(lines[14]));
    // Each row ends with the learner's full settings, every key written.
    const QString full = lines[14].mid(lines[14].lastIndexOf(",\"") + 2).chopped(1);
    QVERIFY2(full.contains("gamma=") && full.contains("limit=") && full.contains("init=table"), qPrintable(full));
    // The text between the last pair of quotes must read as a spec again, so that a row of the CSV
    // is enough to repeat its learner.
    const ParsedLearner back = ParseLearnerSpec(full.toStdString());
    QVERIFY2(back.settings, back.error.c_str());
    // Both sides are read and formatted again, so only the settings count and not the order or
    // spelling of the keys. The expected spec has episodes=7 because --episodes 7 becomes part of
    // the settings.
    QCOMPARE(QString::fromStdString(FormatLearnerSpec(*back.settings)),
             QString::fromStdString(
                 FormatLearnerSpec(*ParseLearnerSpec("dyna-q:planning=5,alpha=0.5,episodes=7").settings)));
    for (int i = 1; i < lines.size(); ++i) {
        // The last field, the full settings in quotes, holds commas.
        const QString numbers = lines[i].left(lines[i].lastIndexOf(",\""));
        // The learner's name may hold commas too, so the fields are counted from the right: n
        // commas give n + 1 pieces, and starting at n - 3 keeps the last four. With
        // "dyna-q:planning=5,alpha=0.5",1,m,l,h there are 5 commas, so pieces 2 to 5 remain:
        // episode, mean, low, high.
        const QStringList f = numbers.split(',').mid(numbers.count(',') - 3);
        const double mean = f[1].toDouble(), low = f[2].toDouble(), high = f[3].toDouble();
        // No episode can reach the mouse in fewer than 22 steps, so no mean may lie below that,
        // and the mean must lie within its own band.
        QVERIFY2(mean >= kWindingShortest && low <= mean && mean <= high, qPrintable(lines[i]));
    }
}

void TestCliLearners::compareGivesTheSameResultsWhateverTheJobs()
{
    // Three learners with five seeds make 15 runs, which neither 2 nor 7 jobs share out evenly, so
    // runs end in differing order.
    const QStringList common = {"winding.mzr", "--learner", "q", "--learner",  "sarsa", "--learner",
                                "sweep",       "--seeds",   "5", "--episodes", "20"};
    QByteArray first;
    for (const char* jobs : {"1", "2", "7"}) {
        const QString csv = QString("jobs%1.csv").arg(jobs);
        const ToolRun run = Run(kCompare, common + QStringList{"--jobs", jobs, "--csv", csv});
        QCOMPARE(run.exitCode, 0);
        const QByteArray bytes = ReadBytes(Path(csv));
        // The file from one job is the measure for the other two; in the first round it is
        // compared with itself.
        if (first.isEmpty())
            first = bytes;
        QCOMPARE(bytes, first);
    }
}

void TestCliLearners::compareDrawsTheChart()
{
    const ToolRun run = Run(kCompare, {"winding.mzr", "--learner", "q", "--learner", "plan", "--seeds", "2",
                                       "--episodes", "10", "--png", "chart.png"});
    QCOMPARE(run.exitCode, 0);
    QImage image;
    QVERIFY(image.load(Path("chart.png")));
    QCOMPARE(image.size(), QSize(1000, 620));
    // The first learner's line colour is on the picture.
    bool blue = false;
    // The search stops at the first exact match. Smoothed edges blend with the background, so the
    // line must have at least one pixel of its pure colour.
    for (int y = 0; y < image.height() && !blue; ++y)
        for (int x = 0; x < image.width() && !blue; ++x)
            blue = image.pixel(x, y) == qRgb(31, 119, 180);
    QVERIFY(blue);
    // Plan has one episode; its steps run across the plot as a level line,
    // so its colour is on the plot's right half too (above the legend).
    bool red = false;
    // Leaves out the lowest 100 rows, because the same red in the legend would pass the test
    // without any line in the plot.
    for (int y = 0; y < image.height() - 100 && !red; ++y)
        for (int x = image.width() / 2; x < image.width() && !red; ++x)
            red = image.pixel(x, y) == qRgb(214, 39, 40);
    QVERIFY2(red, "Plan's line reaches the last episode");
}

void TestCliLearners::compareRefusals_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("error");
    // Code 2 marks arguments that are wrong in themselves, code 1 a file that is missing or holds
    // no cat. Scripts can tell the two apart, so each row states its code.
    QTest::newRow("no learner") << QStringList{"winding.mzr"} << 2 << "--learner is needed at least once";
    QTest::newRow("bad spec") << QStringList{"winding.mzr", "--learner", "q:alpha=0"} << 2
                              << "--learner 'q:alpha=0': The learning rate must be above 0";
    QTest::newRow("seeds zero") << QStringList{"winding.mzr", "--learner", "q", "--seeds", "0"} << 2
                                << "--seeds needs a whole number";
    QTest::newRow("jobs word") << QStringList{"winding.mzr", "--learner", "q", "--jobs", "all"} << 2
                               << "--jobs needs a whole number";
    QTest::newRow("missing file") << QStringList{"none.mzr", "--learner", "q"} << 1 << "none.mzr: File not found.";
    QTest::newRow("metric word") << QStringList{"winding.mzr", "--learner", "q", "--metric", "time"} << 2
                                 << "--metric is steps, reward, cumulative-reward, rms or capture, not 'time'";
    QTest::newRow("no cat") << QStringList{"nocat.mzr", "--learner", "q"} << 1
                            << "nocat.mzr: Q-Learn needs a mouse and a cat on the maze.";
    // Every run's episodes are kept until the means are taken: more than
    // memory holds is refused at once, not after hours and a crash.
    QTest::newRow("runs times episodes") << QStringList{"winding.mzr", "--learner",  "q",      "--seeds",
                                                        "10000",       "--episodes", "1000000"}
                                         << 2 << "This comparison would keep 10004000000 episodes in memory";
    // The figures in these messages fit learners x episodes x (seeds + 4). Here that is 2 x 10000
    // x 5004 = 100080000, and in the row above 1 x 1000000 x 10004 = 10004000000.
    QTest::newRow("two learners") << QStringList{"winding.mzr", "--learner", "q",          "--learner", "sarsa",
                                                 "--seeds",     "5000",      "--episodes", "10000"}
                                  << 2 << "This comparison would keep 100080000 episodes";
    // No --learner and no --episodes: the 10000000 episodes come from the lesson file, so the size
    // must be checked after the file is read. 10000000 x 14 gives the 140000000.
    QTest::newRow("lesson's learner") << QStringList{"long.mzl", "--seeds", "10"} << 2
                                      << "This comparison would keep 140000000 episodes";
}

void TestCliLearners::compareRefusals()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, error);
    WriteTestMaze(Path("nocat.mzr"), {"#####", "#..M#", "#####"});
    QFile lesson(Path("long.mzl"));
    QVERIFY(lesson.open(QIODevice::WriteOnly));
    lesson.write(R"({"format": "mazora-lesson", "version": 1, "board": ["C..M"], "learner": "q:episodes=10000000"})");
    // Closing writes out what is still buffered; without it the tool could read an empty or
    // cut-off lesson.
    lesson.close();
    // Must come after both extra files are written, or they would count as the tool's own output.
    const QStringList before = FolderListing(folder_.Path());
    // Both outputs are asked for in every row, so the listing can show that neither was begun.
    const ToolRun run = Run(kCompare, arguments + QStringList{"--csv", "out.csv", "--png", "out.png"});
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(IsOneLine(run.err, "mazora-compare: "), run.err.constData());
    QVERIFY2(run.err.contains(error.toUtf8()), run.err.constData());
    QCOMPARE(FolderListing(folder_.Path()), before);
}

// A chart in a folder that is not there stops the tool before the work, and
// the CSV beside it is not written either.
void TestCliLearners::compareWritesNothingWhenAnOutputCannotBeWritten()
{
    const QStringList before = FolderListing(folder_.Path());
    const ToolRun run =
        Run(kCompare, {"winding.mzr", "--learner", "q", "--csv", "out.csv", "--png", "missing/chart.png"});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(IsOneLine(run.err, "mazora-compare: missing/chart.png: "), run.err.constData());
    QCOMPARE(FolderListing(folder_.Path()), before);

    // An output over the maze, or both outputs in one file, is bad usage.
    const ToolRun overMaze = Run(kCompare, {"winding.mzr", "--learner", "q", "--csv", "winding.mzr"});
    QCOMPARE(overMaze.exitCode, 2);
    QVERIFY2(IsOneLine(overMaze.err, "mazora-compare: winding.mzr names the maze file itself"),
             overMaze.err.constData());
    // The two names differ as text but mean one file, so a plain comparison of the strings would
    // not be enough here.
    const ToolRun twice = Run(kCompare, {"winding.mzr", "--learner", "q", "--csv", "x.out", "--png", "./x.out"});
    QCOMPARE(twice.exitCode, 2);
    QVERIFY2(IsOneLine(twice.err, "mazora-compare: --csv and --png name the same file"), twice.err.constData());
    QCOMPARE(FolderListing(folder_.Path()), before);
}

void TestCliLearners::anEmptyFileNameIsBadUsage_data()
{
    QTest::addColumn<bool>("compare");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error");
    QTest::newRow("train's curve") << false << QStringList{"winding.mzr", "--curve", "", "--episodes", "3"}
                                   << "--curve needs a file name";
    QTest::newRow("train's output") << false << QStringList{"winding.mzr", "-o", ""} << "--output needs a file name";
    QTest::newRow("train's maze") << false << QStringList{""} << "MAZE.mzr is an empty name";
    QTest::newRow("compare's csv") << true << QStringList{"winding.mzr", "--learner", "q", "--csv", ""}
                                   << "--csv needs a file name";
    // An empty value joined by an equals sign, where the other rows pass an empty argument of its
    // own; both forms must be refused alike.
    QTest::newRow("compare's png") << true << QStringList{"winding.mzr", "--learner", "q", "--png="}
                                   << "--png needs a file name";
    QTest::newRow("compare's maze") << true << QStringList{"", "--learner", "q"} << "MAZE.mzr is an empty name";
}

// An output named by an empty text is bad usage, said so with exit 2; taken
// as no output asked for, the tool would work and write nothing it was asked
// for.
void TestCliLearners::anEmptyFileNameIsBadUsage()
{
    QFETCH(bool, compare);
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);
    const QStringList before = FolderListing(folder_.Path());
    const ToolRun run = Run(compare ? kCompare : kTrain, arguments);
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(IsOneLine(run.err, QByteArray(compare ? "mazora-compare: " : "mazora-train: ") + error.toUtf8()),
             run.err.constData());
    // Nothing on standard output either: the refusal comes before any summary is printed.
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(FolderListing(folder_.Path()), before);
}

// A comparison of many runs takes long: on a terminal a bar counts the runs
// done; the CSV is the same as without it.
void TestCliLearners::compareCountsItsRunsOnATerminal()
{
    const QStringList options{"winding.mzr", "--learner", "q",          "--learner", "sarsa",
                              "--seeds",     "3",         "--episodes", "20"};
    const ToolRun shown = RunToolOnATerminal(kCompare, options + QStringList{"--csv", "shown.csv"}, folder_.Path());
    QCOMPARE(shown.exitCode, 0);
    // Two learners with three seeds are 6 runs, so the bar must end at 6 of 6. It goes to standard
    // error, which keeps standard output free for the results.
    QVERIFY2(shown.err.contains("100%  run 6 of 6"), shown.err.constData());
    const ToolRun piped = Run(kCompare, options + QStringList{"--csv", "piped.csv"});
    QCOMPARE(piped.exitCode, 0);
    // Without a terminal no bar may appear, or logs and scripts would collect it.
    QVERIFY2(piped.err.isEmpty(), piped.err.constData());
    QCOMPARE(ReadBytes(Path("shown.csv")), ReadBytes(Path("piped.csv")));
    QCOMPARE(shown.out, piped.out);
}

namespace {

// A corridor with a cliff cell beside it: every step pays -1, the cliff -100.
const char* const kCliffLesson = R"({"format": "mazora-lesson", "version": 1,
  "board": ["....", "CXXM"], "rewards": {"cliff": -100}})";

} // namespace

void TestCliLearners::compareOfRewardsInALessonWorld()
{
    QFile file(Path("cliff.mzl"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(kCliffLesson);
    file.close();
    // Every kind of move pays -1, the last one onto the mouse too, so outside the cliff an
    // episode's reward is minus its number of steps.
    const QString spec = "sarsa:goal=-1,bump=-1,step=-1,init=zero";
    const ToolRun run = Run(kCompare, {"cliff.mzl", "--learner", spec, "--seeds", "4", "--episodes", "60", "--metric",
                                       "reward", "--csv", "out.csv", "--png", "out.png"});
    QCOMPARE(run.exitCode, 0);
    const QStringList lines = QString::fromUtf8(ReadBytes(Path("out.csv"))).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 1 + 60);
    // The third column takes its name from the metric: mean_reward here, mean_steps when no metric
    // is given.
    QCOMPARE(lines[0], QString("learner,episode,mean_reward,low,high,settings"));
    for (int i = 1; i < lines.size(); ++i) {
        // The last field, the full settings in quotes, holds commas.
        const QString numbers = lines[i].left(lines[i].lastIndexOf(",\""));
        const QStringList f = numbers.split(',').mid(numbers.count(',') - 3);
        const double mean = f[1].toDouble(), low = f[2].toDouble(), high = f[3].toDouble();
        // The best way is up, three right and down: -5; no episode pays more.
        QVERIFY2(mean <= -5 && low <= mean && mean <= high, qPrintable(lines[i]));
    }
    QVERIFY(QImage(Path("out.png")).width() == 1000);
}

void TestCliLearners::trainWritesALessonFileBackAndRefusesToLoseItsWorld()
{
    QFile file(Path("cliff.mzl"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(kCliffLesson);
    file.close();
    const ToolRun saved = Run(kTrain, {"cliff.mzl", "--episodes", "20", "--seed", "1", "-o", "trained.mzl"});
    QCOMPARE(saved.exitCode, 0);
    const QByteArray text = ReadBytes(Path("trained.mzl"));
    // The row of the board with its two cliff cells must survive the round trip, and the trained
    // tables must have been added to it.
    QVERIFY(text.contains("\"CXXM\""));
    QVERIFY(text.contains("\"tables\""));

    // Listed after the first run, so trained.mzl belongs to both listings and only plain.mzr would
    // make a difference.
    const QStringList before = FolderListing(folder_.Path());
    const ToolRun refused = Run(kTrain, {"cliff.mzl", "--episodes", "20", "--seed", "1", "-o", "plain.mzr"});
    QCOMPARE(refused.exitCode, 1);
    // The message counts what a maze file would lose: the two X cells of "CXXM".
    QVERIFY2(refused.err.contains("2 cliff cells"), refused.err.constData());
    QCOMPARE(FolderListing(folder_.Path()), before);
}

// Starts the tests without a window system, so they also run on a machine with no display; loading
// a QImage does not need one.
QTEST_GUILESS_MAIN(TestCliLearners)
#include "tst_cli_learners.moc"
