// SPDX-License-Identifier: GPL-3.0-or-later
// The learner a lesson file holds, from the command line: mazora-train and
// mazora-compare take it when no --learner is given, --learner wins over
// it, and a stored learner that does not read is refused naming the file.
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <memory>

#include "CliTestSupport.h"

namespace {

// Writes small lesson files into a fresh folder, runs the tools on them and checks which learner
// was really used. The choice shows in the start of the summary or of the CSV rows, and more
// strictly in whole output files compared byte by byte between a run with the stored learner and
// one with the same text given as --learner. Such pairs must share seed and episodes, or they
// would differ for other reasons. Lessons with a broken learner must end in one line of error and
// no new file.
const QString kTrain = QStringLiteral(MAZORA_TRAIN_TOOL);
const QString kCompare = QStringLiteral(MAZORA_COMPARE_TOOL);

// Names no number of episodes, so the tests can see both the tool's own default and an added
// --episodes.
constexpr const char* kSarsaSpec = "sarsa:epsilon=0.2,step=-1";

// An open room whose lesson trains SARSA.
QByteArray Lesson(const QByteArray& learnerField)
{
    // The fixed part ends at column 78, so after a comma and a space the learner key starts at
    // column 81. The error tests below expect that number; any change to this text moves it. An
    // empty field leaves the key out altogether.
    return R"({"format": "mazora-lesson", "version": 1, "board": ["C....", ".....", "....M"])" +
           (learnerField.isEmpty() ? QByteArray() : ", " + learnerField) + "}";
}

} // namespace

// Each test finds sarsa.mzl, which stores a learner, and plain.mzl, which stores none, both newly
// written by init.
class TestCliLessonLearner : public QObject {
    Q_OBJECT

private slots:
    void init();

    void trainTakesTheLessonsLearner_data();
    void trainTakesTheLessonsLearner();
    void trainWithTheStoredLearnerIsTrainWithItsSpec();
    void aStoredLearnerThatDoesNotReadIsRefused_data();
    void aStoredLearnerThatDoesNotReadIsRefused();
    void compareTakesTheLessonsLearner();
    void compareOfAMazeFileNeedsALearner();
    void theShortestWayWalksTheWorldsRules();

private:
    QString Path(const QString& name) const { return folder_.Path(name); }
    ToolRun Run(const QString& tool, const QStringList& arguments) { return folder_.Run(tool, arguments); }
    // A failed check in here ends only this helper, and the calling test goes on, though it is
    // already marked as failed. The file closes when the helper returns, so its text is complete
    // before a tool reads it.
    void Write(const QString& name, const QByteArray& text)
    {
        QFile file(Path(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    ToolFolder folder_;
};

// A cliff between the cat and the mouse on the bottom row: the walls alone
// give 4 steps, the world's rules (the cliff sends the cat back) 6.
void TestCliLessonLearner::theShortestWayWalksTheWorldsRules()
{
    Write("cliff.mzl", R"({"format": "mazora-lesson", "version": 1, "board": [".....", "CXXXM"]})");
    const ToolRun run = Run(kTrain, {"cliff.mzl", "--seed", "1", "--episodes", "50", "-o", "out.mzl"});
    QCOMPARE(run.exitCode, 0);
    // The way of 6 is one up, four right along the open row and one down.
    QVERIFY2(run.out.contains(", shortest 6; seed 1\n"), run.out.constData());
    // The hint to tick a box must not appear in the output of a tool that has no box to tick.
    QVERIFY2(!run.out.contains("tick Until learned"), run.out.constData());
}

void TestCliLessonLearner::init()
{
    QVERIFY(folder_.Renew());
    Write("sarsa.mzl", Lesson(QByteArray(R"("learner": ")") + kSarsaSpec + "\""));
    Write("plain.mzl", Lesson({}));
}

void TestCliLessonLearner::trainTakesTheLessonsLearner_data()
{
    // Each row expects only the start of the summary, because what follows depends on the
    // training.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("summary");
    QTest::newRow("the file's learner") << QStringList{"sarsa.mzl"}
                                        << QString("SARSA (%1): 2000 episodes, ").arg(kSarsaSpec);
    // Here --episodes is added to the stored learner rather than replacing it: epsilon and step
    // stay, and the spec shown gains episodes=7.
    QTest::newRow("--episodes over the file's") << QStringList{"sarsa.mzl", "--episodes", "7"}
                                                << QString("SARSA (%1,episodes=7): 7 episodes, ").arg(kSarsaSpec);
    // Here nothing of the stored learner is left, neither its epsilon nor its step: --learner
    // replaces it whole.
    QTest::newRow("--learner wins") << QStringList{"sarsa.mzl", "--learner", "dyna-q:episodes=9"}
                                    << QString("Dyna-Q (dyna-q:episodes=9): 9 episodes, ");
    // No count is expected, since the run ends when the way is learned; the test looks for
    // "learned after" instead.
    QTest::newRow("--until-learned with the file's")
        << QStringList{"sarsa.mzl", "--until-learned"} << QString("SARSA (%1): ").arg(kSarsaSpec);
    QTest::newRow("a lesson without a learner: the default")
        << QStringList{"plain.mzl", "--episodes", "5"} << QString("Q-learning (q:episodes=5): 5 episodes, ");
}

void TestCliLessonLearner::trainTakesTheLessonsLearner()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, summary);
    const ToolRun run = Run(kTrain, arguments + QStringList{"--seed", "3", "-o", "out.mzl"});
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.out.startsWith(summary.toUtf8()), run.out.constData());
    if (arguments.contains("--until-learned"))
        QVERIFY2(run.out.contains("learned after"), run.out.constData());
    // The trained lesson keeps the learner it was opened with.
    const QByteArray trained = ReadBytes(Path("out.mzl"));
    // Holds for the rows with --learner and --episodes too: options on the command line steer one
    // run and do not change the learner stored in the lesson.
    if (arguments.first() == "sarsa.mzl")
        QVERIFY2(trained.contains(QByteArray("\"learner\": \"") + kSarsaSpec + "\""), trained.constData());
}

// The file's learner trains exactly as the same learner text given: the same file,
// and not the one the default learner makes.
void TestCliLessonLearner::trainWithTheStoredLearnerIsTrainWithItsSpec()
{
    // Same lesson, seed and number of episodes in all three runs, so the learner is the only thing
    // that can make the files differ.
    QCOMPARE(Run(kTrain, {"sarsa.mzl", "--seed", "11", "--episodes", "40", "-o", "stored.mzl"}).exitCode, 0);
    QCOMPARE(Run(kTrain, {"sarsa.mzl", "--seed", "11", "--episodes", "40", "--learner", kSarsaSpec, "-o", "given.mzl"})
                 .exitCode,
             0);
    QCOMPARE(Run(kTrain, {"sarsa.mzl", "--seed", "11", "--episodes", "40", "--learner", "q", "-o", "q.mzl"}).exitCode,
             0);
    QCOMPARE(ReadBytes(Path("stored.mzl")), ReadBytes(Path("given.mzl")));
    // Without this the equality above would prove little: it would also hold if the tool ignored
    // every learner and trained with the default.
    QVERIFY(ReadBytes(Path("stored.mzl")) != ReadBytes(Path("q.mzl")));
}

void TestCliLessonLearner::aStoredLearnerThatDoesNotReadIsRefused_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QByteArray>("learner");
    QTest::addColumn<QString>("error");
    // Three broken learners for each of the two tools make six rows; the tool's file name goes
    // into the row's name to keep them apart.
    for (const QString& tool : {kTrain, kCompare}) {
        const QString name = QFileInfo(tool).fileName();
        QTest::addRow("%s, out of range", qPrintable(name))
            << tool << QByteArray(R"("learner": "sarsa:alpha=7")")
            << "broken.mzl: line 1, column 81: 'learner': The learning rate must be above 0 and at most 1, not";
        QTest::addRow("%s, unknown name", qPrintable(name))
            << tool << QByteArray(R"("learner": "td-lambda")") << "broken.mzl: line 1, column 81: 'learner': ";
        // A number where a text belongs.
        QTest::addRow("%s, not a text", qPrintable(name))
            << tool << QByteArray(R"("learner": 3)") << "broken.mzl: line 1, column 81: ";
    }
}

void TestCliLessonLearner::aStoredLearnerThatDoesNotReadIsRefused()
{
    QFETCH(QString, tool);
    QFETCH(QByteArray, learner);
    QFETCH(QString, error);
    Write("broken.mzl", Lesson(learner));
    const QStringList before = FolderListing(folder_.Path());
    // Each tool is asked for its own kind of output, so the listing can show that none was
    // written.
    const QStringList outputs = tool == kTrain ? QStringList{"-o", "out.mzl"} : QStringList{"--csv", "out.csv"};
    const ToolRun run = Run(tool, QStringList{"broken.mzl"} + outputs);
    // Code 1 and not 2, since the fault lies in the file; the same spec typed after --learner
    // would be bad usage.
    QCOMPARE(run.exitCode, 1);
    const QByteArray prefix = (QFileInfo(tool).fileName() + ": " + error).toUtf8();
    QVERIFY2(IsOneLine(run.err, prefix), run.err.constData());
    QCOMPARE(FolderListing(folder_.Path()), before);
}

void TestCliLessonLearner::compareTakesTheLessonsLearner()
{
    const ToolRun stored = Run(kCompare, {"sarsa.mzl", "--seeds", "3", "--episodes", "12", "--csv", "stored.csv"});
    QCOMPARE(stored.exitCode, 0);
    QVERIFY2(stored.out.startsWith(QByteArray(kSarsaSpec) + ": 3 runs, 12 episodes"), stored.out.constData());
    const QStringList lines = QString::fromUtf8(ReadBytes(Path("stored.csv"))).split('\n', Qt::SkipEmptyParts);
    // The header and twelve episodes of one learner, so nothing was compared beside the stored
    // one.
    QCOMPARE(lines.size(), 1 + 12);
    QVERIFY2(lines[1].startsWith(QString("\"%1\",1,").arg(kSarsaSpec)), qPrintable(lines[1]));
    // The same numbers as the learner text given.
    const ToolRun given =
        Run(kCompare, {"sarsa.mzl", "--learner", kSarsaSpec, "--seeds", "3", "--episodes", "12", "--csv", "given.csv"});
    QCOMPARE(given.exitCode, 0);
    QCOMPARE(ReadBytes(Path("stored.csv")), ReadBytes(Path("given.csv")));
    // A --learner given is compared instead of the file's.
    const ToolRun other = Run(kCompare, {"sarsa.mzl", "--learner", "q", "--seeds", "2", "--episodes", "5"});
    QCOMPARE(other.exitCode, 0);
    QVERIFY2(other.out.startsWith("q: 2 runs, 5 episodes"), other.out.constData());
    QVERIFY(!other.out.contains("sarsa"));
}

void TestCliLessonLearner::compareOfAMazeFileNeedsALearner()
{
    // A plain maze file gives the tool no learner to fall back on, and compare, unlike train, does
    // not choose a default.
    WriteTestMaze(Path("maze.mzr"), {"C....", "....M"});
    const ToolRun run = Run(kCompare, {"maze.mzr", "--seeds", "2"});
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(IsOneLine(run.err, "mazora-compare: --learner is needed at least once (see"), run.err.constData());
    QVERIFY(run.out.isEmpty());
}

QTEST_GUILESS_MAIN(TestCliLessonLearner)
#include "tst_cli_lesson_learner.moc"
