// SPDX-License-Identifier: GPL-3.0-or-later
// The tools on a game world: mazora-train trains both tables and says who
// wins, mazora-compare --metric capture writes its CSV, both seeded byte for
// byte, and their refusals.
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include "CliTestSupport.h"

namespace {

// Both paths come in as macros from the build, so the tests start the real programs and judge them
// by exit code, output and files.
const QString kTrain = QStringLiteral(MAZORA_TRAIN_TOOL);
const QString kCompare = QStringLiteral(MAZORA_COMPARE_TOOL);

// A ring of ten cells round a block with a dead end: the mouse escapes round the ring.
const QByteArray kRingLesson = R"({
  "format": "mazora-lesson",
  "version": 1,
  "board": [
    "#######",
    "#C....#",
    "#.###.#",
    "#....M#",
    "###.###",
    "#######"
  ],
  "game": true,
  "starts": "random",
  "gameLearner": "q:alpha=0.2,episodes=300,limit=40"
}
)";

} // namespace

// Qt Test runs each private slot as a test of its own, with init before every one. A test writes
// its input into the folder, runs a tool there and reads back what it left, so none relies on
// files from another.
class TestCliGame : public QObject {
    Q_OBJECT

private slots:
    // Renews the folder before each test. If this check fails, Qt Test skips the test function
    // instead of running it on leftovers.
    void init() { QVERIFY(folder_.Renew()); }

    void trainWritesBothTablesAndSaysWhoWins();
    void trainIsSeededByteForByte();
    void trainRefusesWhatAGameCannotUse();
    void compareCaptureWritesItsCsvSeeded();
    void compareCaptureRefusesBadPairs();

private:
    // The QFile is local, so its destructor flushes and closes the lesson before the caller starts
    // a tool that reads it.
    void WriteLesson() const
    {
        QFile file(folder_.Path("ring.mzl"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(kRingLesson);
    }
    // Shared by all tests. The tools get bare file names, while the checks reach the same files
    // through Path().
    ToolFolder folder_;
};

void TestCliGame::trainWritesBothTablesAndSaysWhoWins()
{
    WriteLesson();
    const ToolRun run = folder_.Run(kTrain, {"ring.mzl", "-o", "out.mzl", "--seed", "3"});
    QCOMPARE(run.exitCode, 0);
    const QStringList lines = QString::fromUtf8(run.out).split('\n');
    // No --learner is passed here, so the learner and its 300 episodes must come from the lesson's
    // own gameLearner.
    QVERIFY2(lines[0].startsWith("Game, Q-learning by self-play (q:alpha=0.2,episodes=300,limit=40): 300 episodes, "),
             qPrintable(lines[0]));
    QVERIFY2(lines[0].endsWith("; seed 3"), qPrintable(lines[0]));
    QCOMPARE(lines[1], QString("Plan: The mouse can escape for ever from here."));
    QVERIFY2(lines[2].startsWith("Greedy games from the drawn places: "), qPrintable(lines[2]));
    // The board has 5 + 2 + 5 + 1 = 13 open cells. Cat and mouse on two different cells give 13 *
    // 12 = 156 starts.
    QVERIFY2(lines[3].startsWith("Greedy games from 156 starts: Plan gives the cat "), qPrintable(lines[3]));
    const QByteArray saved = ReadBytes(folder_.Path("out.mzl"));
    QVERIFY(saved.contains("\"gameTables\": {"));
    QVERIFY(saved.contains("\"cells\": 13"));

    const ToolRun json = folder_.Run(kTrain, {"ring.mzl", "-o", "out.mzl", "--seed", "3", "--json"});
    QCOMPARE(json.exitCode, 0);
    const QJsonObject o = QJsonDocument::fromJson(json.out).object();
    QCOMPARE(o["tool"].toString(), QString("mazora-train"));
    QVERIFY(o["game"].toBool());
    QCOMPARE(o["episodes"].toInt(), 300);
    QCOMPARE(o["plan_verdict"].toString(), QString("The mouse can escape for ever from here."));
    // The mouse escapes, so there is no number of moves to a capture. The key must still be there
    // with a null value: a missing key reads as undefined, for which isNull() is false.
    QVERIFY(o["plan_cat_moves"].isNull());
    // The two counts must share out all 156 starts, with none left over or counted twice.
    QCOMPARE(o["starts"].toObject()["cat"].toInt() + o["starts"].toObject()["mouse"].toInt(), 156);
}

void TestCliGame::trainIsSeededByteForByte()
{
    WriteLesson();
    const QStringList arguments{"ring.mzl", "-o",         "a.mzl", "--seed",  "8",    "--learner",
                                "sarsa",    "--episodes", "50",    "--curve", "a.csv"};
    QCOMPARE(folder_.Run(kTrain, arguments).exitCode, 0);
    QStringList again = arguments;
    // Only the output names change, at index 2 and at the end, so any difference in the files
    // would come from the training itself.
    again[2] = "b.mzl";
    again[again.size() - 1] = "b.csv";
    QCOMPARE(folder_.Run(kTrain, again).exitCode, 0);
    QCOMPARE(ReadBytes(folder_.Path("a.mzl")), ReadBytes(folder_.Path("b.mzl")));
    QCOMPARE(ReadBytes(folder_.Path("a.csv")), ReadBytes(folder_.Path("b.csv")));
    QVERIFY(ReadBytes(folder_.Path("a.csv")).startsWith("episode,steps\n1,"));
}

void TestCliGame::trainRefusesWhatAGameCannotUse()
{
    WriteLesson();
    // Taken after the lesson is written, so the comparison further down shows that the three
    // refused runs neither added nor removed a file.
    const QStringList before = FolderListing(folder_.Path());
    const ToolRun badKey = folder_.Run(kTrain, {"ring.mzl", "--learner", "q:explore=softmax"});
    QCOMPARE(badKey.exitCode, 2);
    QCOMPARE(QString::fromUtf8(badKey.err),
             QString("mazora-train: --learner 'q:explore=softmax': unknown key 'explore' of the game's learner: use "
                     "alpha, gamma, epsilon, goal, step, episodes or limit (see mazora-train --help)\n"));
    // The arguments are well formed here, but the .mzr output cannot hold the game, hence exit
    // code 1 where a bad command line gives 2.
    const ToolRun mzr = folder_.Run(kTrain, {"ring.mzl", "-o", "ring.mzr", "--seed", "1"});
    QCOMPARE(mzr.exitCode, 1);
    QVERIFY2(mzr.err.contains("the chase as a game with the robots' two tables of it would be lost"), mzr.err);
    QCOMPARE(folder_.Run(kTrain, {"ring.mzl", "--until-learned"}).exitCode, 2);
    QCOMPARE(FolderListing(folder_.Path()), before);

    // minimax-q is the game's alone.
    WriteTestMaze(folder_.Path("plain.mzr"), kLoop);
    const ToolRun plain = folder_.Run(kTrain, {"plain.mzr", "--learner", "minimax-q"});
    QCOMPARE(plain.exitCode, 2);
    QVERIFY2(plain.err.startsWith("mazora-train: --learner 'minimax-q': unknown learner 'minimax-q'"), plain.err);
}

void TestCliGame::compareCaptureWritesItsCsvSeeded()
{
    WriteLesson();
    // Learners and mice pair up in the order given: q with random, minimax-q with plan.
    const QStringList arguments{"ring.mzl", "--metric", "capture", "--learner", "q",       "--learner", "minimax-q",
                                "--mouse",  "random",   "--mouse", "plan",      "--seeds", "3",         "--episodes",
                                "20",       "--jobs",   "2",       "--csv",     "a.csv"};
    const ToolRun run = folder_.Run(kCompare, arguments);
    QCOMPARE(run.exitCode, 0);
    const QByteArray csv = ReadBytes(folder_.Path("a.csv"));
    QVERIFY(csv.startsWith("learner,episode,capture_rate,mean_steps,low,high\n\"q vs random\",1,"));
    QVERIFY(csv.contains("\n\"minimax-q vs plan\",20,"));
    // One header line and a row per episode for each pair: 1 + 2 * 20 = 41. The three seeds are
    // merged into a row and add none.
    QCOMPARE(csv.count('\n'), 41);
    QStringList again = arguments;
    // The list ends in "--jobs", "2", "--csv", "a.csv", so size - 3 is the thread count and size -
    // 1 the file name. New arguments must go before these four.
    again[again.size() - 3] = "1"; // another number of threads, the same runs
    again[again.size() - 1] = "b.csv";
    QCOMPARE(folder_.Run(kCompare, again).exitCode, 0);
    QCOMPARE(ReadBytes(folder_.Path("b.csv")), csv);
    QVERIFY2(run.out.startsWith("q vs random: 3 runs, 20 episodes, last episode capture rate "), run.out);
}

void TestCliGame::compareCaptureRefusesBadPairs()
{
    WriteLesson();
    // Two mice for one learner fit neither accepted form, a single mouse for all or one for each
    // learner.
    const ToolRun mice = folder_.Run(
        kCompare, {"ring.mzl", "--metric", "capture", "--learner", "q", "--mouse", "plan", "--mouse", "random"});
    QCOMPARE(mice.exitCode, 2);
    QVERIFY2(mice.err.contains("--mouse is given once for every --learner, or once per --learner"), mice.err);
    const ToolRun cat = folder_.Run(kCompare, {"ring.mzl", "--metric", "capture", "--mouse", "cat"});
    QCOMPARE(cat.exitCode, 2);
    QVERIFY2(cat.err.contains("--mouse is random, learner or plan, not 'cat'"), cat.err);
    // Without --metric capture, even a valid mouse is refused as a usage error.
    QCOMPARE(folder_.Run(kCompare, {"ring.mzl", "--mouse", "plan"}).exitCode, 2);
    WriteTestMaze(folder_.Path("plain.mzr"), kLoop);
    // The command line is right this time and the world is what does not fit, so the code is 1.
    const ToolRun plain = folder_.Run(kCompare, {"plain.mzr", "--metric", "capture"});
    QCOMPARE(plain.exitCode, 1);
    QVERIFY2(plain.err.contains("This world is no game"), plain.err);
}

// Supplies a main() without a GUI application, so no display is needed. The .moc include follows
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestCliGame)
#include "tst_cli_game.moc"
