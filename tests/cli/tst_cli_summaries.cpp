// SPDX-License-Identifier: GPL-3.0-or-later
// The tools' summaries for scripts: --json prints one JSON object on one
// line with the facts of the prose, and mazora-train --table-csv writes the
// cat's table as the trained file holds it.
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <memory>
#include <span>

#include "CliTestSupport.h"
#include "model/MazeCodec.h"

namespace {

// Checks the machine-readable output of the train, compare, render and convert tools against facts
// known from elsewhere: the prose of an equal run, the maze file just written, or the known size
// and shortest path of the test maze. Before each test init renews the folder and writes that maze
// as m.mzr. OneObject turns a tool's output into a JSON object, or into an empty one when the
// output is not exactly one line of JSON. The summary is looked for on standard output, or on
// standard error when the tool's file itself goes to standard output.
const QString kTrain = QStringLiteral(MAZORA_TRAIN_TOOL);
const QString kCompare = QStringLiteral(MAZORA_COMPARE_TOOL);

// Every failure gives the same empty object: no final newline, more than one line, broken JSON, or
// JSON that is no object, since object() of an array document is empty. Callers test isEmpty or
// compare a value that an empty object cannot give.
QJsonObject OneObject(const QByteArray& line)
{
    if (!line.endsWith('\n') || line.count('\n') != 1)
        return {};
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(line, &error);
    return error.error == QJsonParseError::NoError ? document.object() : QJsonObject();
}

} // namespace

// The tests share only folder_, and init renews it before each test and each data row, so their
// order does not matter.
class TestCliSummaries : public QObject {
    Q_OBJECT

private slots:
    void init();

    void trainJsonSaysWhatTheProseSays_data();
    void trainJsonSaysWhatTheProseSays();
    void trainJsonGoesToStandardErrorBesideAFileOnStandardOutput();
    void compareJsonHasEveryLearnersRuns();
    void tableCsvHoldsTheTrainedTable();
    void renderAndConvertJsonSayWhatWasMade_data();
    void renderAndConvertJsonSayWhatWasMade();

private:
    ToolFolder folder_;
};

void TestCliSummaries::init()
{
    QVERIFY(folder_.Renew());
    WriteTestMaze(folder_.Path("m.mzr"), kLoop);
}

// The flag untilLearned picks which meaning of "learned" the test applies; it has to agree with
// the arguments of its row.
void TestCliSummaries::trainJsonSaysWhatTheProseSays_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("learner");
    QTest::addColumn<bool>("untilLearned");
    QTest::newRow("until learned") << QStringList{"--until-learned"} << "q" << true;
    QTest::newRow("one episode") << QStringList{"--episodes", "1"} << "q" << false;
    QTest::newRow("sarsa, three runs") << QStringList{"--learner", "sarsa", "--episodes", "3", "--runs", "3"} << "sarsa"
                                       << false;
    QTest::newRow("plan until learned") << QStringList{"--learner", "plan", "--until-learned"} << "plan" << true;
}

void TestCliSummaries::trainJsonSaysWhatTheProseSays()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, learner);
    QFETCH(bool, untilLearned);
    // With -o the result goes to out.mzr and m.mzr stays as it was. The second run therefore
    // starts from the same maze as the first and only overwrites its output; training in place
    // would start it from a table already trained.
    const QStringList common{"m.mzr", "-o", "out.mzr", "--seed", "7"};
    const ToolRun json = folder_.Run(kTrain, common + arguments + QStringList{"--json"});
    QCOMPARE(json.exitCode, 0);
    const QJsonObject summary = OneObject(json.out);
    QVERIFY2(!summary.isEmpty(), json.out.constData());
    QCOMPARE(summary["tool"].toString(), QString("mazora-train"));
    QCOMPARE(summary["learner"].toString(), learner);
    // Read as a 64-bit integer, as are the steps below; toInt would give 0 for a number beyond 32
    // bits.
    QCOMPARE(summary["seed"].toInteger(), 7);
    QCOMPARE(summary["until_learned"].toBool(), untilLearned);
    QCOMPARE(summary["shortest_length"].toInt(), kLoopShortest);

    // The prose run of the same seed says the same numbers.
    const ToolRun prose = folder_.Run(kTrain, common + arguments);
    QCOMPARE(prose.exitCode, 0);
    const QString line = QString::fromUtf8(prose.out.left(prose.out.indexOf('\n')));
    // The word is left in the singular so that both "1 episode" and "3 episodes" match.
    QVERIFY2(line.contains(QString::number(summary["episodes"].toInt()) + " episode"), qPrintable(line));
    QVERIFY2(line.contains(QString::number(summary["steps"].toInteger()) + " step"), qPrintable(line));
    // A greedy path that misses the mouse is an explicit null. An absent key would not count as
    // null, and toInt would then make the test look for "greedy path 0 step" in the prose.
    const bool reaches = !summary["greedy_length"].isNull();
    QCOMPARE(line.contains("greedy path " + QString::number(summary["greedy_length"].toInt()) + " step"), reaches);

    // Learned, or a reason why not: never both, never neither.
    const bool learned = summary["learned"].toBool();
    QCOMPARE(summary["why_not"].isNull(), learned);
    // With --until-learned the prose states the verdict itself. With a fixed number of episodes
    // the verdict must follow from the path: learned only if the greedy path exists and is as long
    // as the shortest one.
    if (untilLearned)
        QCOMPARE(learned, line.contains("learned after"));
    else
        QCOMPARE(learned, reaches && summary["greedy_length"].toInt() == kLoopShortest);
}

void TestCliSummaries::trainJsonGoesToStandardErrorBesideAFileOnStandardOutput()
{
    // The dash sends the maze's bytes to standard output, where a line of JSON would mix with
    // them.
    const ToolRun run = folder_.Run(kTrain, {"m.mzr", "-o", "-", "--seed", "3", "--episodes", "5", "--json"});
    QCOMPARE(run.exitCode, 0);
    QVERIFY(DecodeMaze(std::span(reinterpret_cast<const std::uint8_t*>(run.out.constData()),
                                 std::size_t(run.out.size()))) != nullptr);
    // Needs no isEmpty check: an empty object would give 0 episodes, not 5. OneObject also makes
    // sure that standard error holds nothing besides the summary.
    QCOMPARE(OneObject(run.err)["episodes"].toInt(), 5);
}

void TestCliSummaries::compareJsonHasEveryLearnersRuns()
{
    const ToolRun run = folder_.Run(kCompare, {"m.mzr", "--learner", "q", "--learner", "sarsa:alpha=0.4", "--seeds",
                                               "3", "--episodes", "4", "--json"});
    QCOMPARE(run.exitCode, 0);
    const QJsonObject summary = OneObject(run.out);
    QVERIFY2(!summary.isEmpty(), run.out.constData());
    QCOMPARE(summary["metric"].toString(), QString("steps"));
    QCOMPARE(summary["shortest_length"].toInt(), kLoopShortest);
    const QJsonArray runs = summary["runs"].toArray();
    // Must come before the indexing below, which is out of range on a shorter array.
    QCOMPARE(runs.size(), 2);
    QCOMPARE(runs[0].toObject()["learner"].toString(), QString("q"));
    QCOMPARE(runs[1].toObject()["learner"].toString(), QString("sarsa:alpha=0.4"));
    // Each learner has one run per seed, so 3. No episode can take fewer steps than the shortest
    // path, so neither can the mean of the last one.
    for (const auto& value : runs) {
        const QJsonObject learner = value.toObject();
        QCOMPARE(learner["runs"].toInt(), 3);
        QCOMPARE(learner["episodes"].toInt(), 4);
        QVERIFY(learner["last_low"].toDouble() <= learner["last_mean"].toDouble());
        QVERIFY(learner["last_mean"].toDouble() <= learner["last_high"].toDouble());
        QVERIFY(learner["last_mean"].toDouble() >= kLoopShortest);
    }
}

void TestCliSummaries::tableCsvHoldsTheTrainedTable()
{
    const ToolRun run =
        folder_.Run(kTrain, {"m.mzr", "-o", "out.mzr", "--seed", "2", "--episodes", "30", "--table-csv", "table.csv"});
    QVERIFY2(run.exitCode == 0, run.err.constData());
    // The span passed to DecodeMaze only borrows these bytes, so the array has to live until the
    // call returns.
    const QByteArray file = ReadBytes(folder_.Path("out.mzr"));
    const std::unique_ptr<TMazeRecord> maze =
        DecodeMaze(std::span(reinterpret_cast<const std::uint8_t*>(file.constData()), std::size_t(file.size())));
    QVERIFY(maze);
    // Empty parts are kept here, so the piece after the last newline counts. For the 7 x 5 maze
    // that makes a header, 35 states and one empty piece, 37 in all, which is states + 2.
    const QList<QByteArray> lines = ReadBytes(folder_.Path("table.csv")).split('\n');
    QCOMPARE(lines.first(), QByteArray("state,x,y,down,left,up,right,stop"));
    QCOMPARE(lines.last(), QByteArray()); // the last line ends too
    const int states = maze->XSize * maze->YSize;
    QCOMPARE(lines.size(), states + 2);
    // States count from 1, as do the rows of StoredCatTable, and the header at index 0 makes line
    // s the row of state s.
    for (int s = 1; s <= states; ++s) {
        const QList<QByteArray> fields = lines[s].split(',');
        QCOMPARE(fields.size(), 8);
        QCOMPARE(fields[0].toInt(), s);
        // Cells are numbered row by row, with x and y from 1. In a maze 7 wide, state 9 is x = 2,
        // y = 2, because 2 + (2 - 1) * 7 = 9.
        QCOMPARE(fields[1].toInt() + (fields[2].toInt() - 1) * maze->XSize, s);
        for (int a = 0; a < 5; ++a) {
            // Text that is no number converts to 0, which a weight of 0 would match, so the
            // conversion has to report its success separately.
            bool ok = false;
            // Every weight reads back as the very double the file holds.
            QCOMPARE(fields[3 + a].toDouble(&ok), maze->StoredCatTable[s][a]);
            QVERIFY(ok);
        }
    }
}

void TestCliSummaries::renderAndConvertJsonSayWhatWasMade_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("onStandardError"); // the picture or maze went to standard output
    // Names only the keys that the test compares. Further keys in the summary do not make it fail.
    QTest::addColumn<QVariantMap>("expected");
    const QString render = QStringLiteral(MAZORA_RENDER_TOOL);
    const QString convert = QStringLiteral(MAZORA_CONVERT_TOOL);
    // kLoop: 7 x 5 cells of 20 pixels.
    QTest::newRow("render a PNG") << render << QStringList{"m.mzr", "m.png"} << false
                                  << QVariantMap{{"kind", "png"}, {"width", 141}, {"height", 101}, {"cell_size", 20}};
    // A picture is one pixel larger than its cells each way: 7 * 9 + 1 = 64 and 5 * 9 + 1 = 46,
    // just as 20 pixels a cell give 141 by 101.
    QTest::newRow("render an SVG to standard output")
        << render << QStringList{"m.mzr", "-", "--to", "svg", "--cell-size", "9"} << true
        << QVariantMap{{"kind", "svg"}, {"width", 64}, {"height", 46}, {"cell_size", 9}};
    QTest::newRow("render frames") << render << QStringList{"--frames", "m.mzr", ".", "--frame-count", "2"} << false
                                   << QVariantMap{{"kind", "png"}, {"frames", 2}, {"cell_size", 20}};
    QTest::newRow("convert") << convert << QStringList{"m.mzr", "m.txt"} << false
                             << QVariantMap{{"from", "mzr"}, {"to", "txt"}, {"columns", 7}, {"rows", 5}};
    QTest::newRow("convert to standard output")
        << convert << QStringList{"m.mzr", "-", "--to", "maz"} << true
        << QVariantMap{{"from", "mzr"}, {"to", "maz"}, {"columns", 7}, {"rows", 5}};
}

void TestCliSummaries::renderAndConvertJsonSayWhatWasMade()
{
    QFETCH(QString, tool);
    QFETCH(QStringList, arguments);
    QFETCH(bool, onStandardError);
    QFETCH(QVariantMap, expected);
    const ToolRun run = folder_.Run(tool, arguments + QStringList{"--json"});
    QVERIFY2(run.exitCode == 0, run.err.constData());
    // The summary must be on the stream that the row names; on the other one OneObject would find
    // the file's content or nothing, and return an empty object.
    const QJsonObject summary = OneObject(onStandardError ? run.err : run.out);
    QVERIFY2(!summary.isEmpty(), (onStandardError ? run.err : run.out).constData());
    QCOMPARE(summary["tool"].toString(), QFileInfo(tool).fileName());
    // A key missing from the summary gives an invalid variant, which equals none of the expected
    // values, so absence fails like a wrong value.
    for (auto it = expected.begin(); it != expected.end(); ++it)
        QCOMPARE(summary[it.key()].toVariant(), it.value());
}

QTEST_GUILESS_MAIN(TestCliSummaries)
#include "tst_cli_summaries.moc"
