// SPDX-License-Identifier: GPL-3.0-or-later
// mazora-train run as a process: the file it writes, its summary and curve,
// and its refusals.
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <cmath>
#include <cstring>
#include <memory>

#include "CliTestSupport.h"
#include "cli/OpenedMaze.h"
#include "model/MazeCodec.h"
#include "model/MazeFile.h"
#include "model/Paths.h"
#include "model/StateNumbering.h"
#include "model/World.h"

namespace {

const QString kTool = QStringLiteral(MAZORA_TRAIN_TOOL);

constexpr std::size_t kCatTableOffset = 178264;
constexpr std::size_t kRowBytes = 48;

// Offsets of the bytes the trainer may change: cat rows 1..cells, entries 0..4.
bool IsLearnedCatByte(std::size_t offset, int cells)
{
    if (offset < kCatTableOffset + kRowBytes)
        return false;
    const std::size_t row = (offset - kCatTableOffset) / kRowBytes;
    const std::size_t entryByte = (offset - kCatTableOffset) % kRowBytes;
    return row <= std::size_t(cells) && entryByte < 8 * std::size_t(ActionCount);
}

// The summary without its speed, which the clock decides.
QString WithoutRate(const QByteArray& summary)
{
    return QString::fromUtf8(summary).remove(QRegularExpression(R"(, [0-9.]+[kMG]? steps/s)"));
}

QRegularExpressionMatch MatchSummary(const QByteArray& out)
{
    static const QRegularExpression summary(
        R"(^(\d+) episodes?, (\d+) steps?, [0-9.]+[kMG]? steps/s; (?:greedy path (\d+) steps?|greedy cat does not reach the mouse), shortest (\d+); seed (\d+)\n$)");
    return summary.match(QString::fromUtf8(out));
}

} // namespace

class TestCliTrain : public QObject {
    Q_OBJECT

private slots:
    void init();

    void seededRunWritesTheSameFileTwiceInPlaceOrNot();
    void onlyTheLearnedCatRowsChange();
    void summaryReportsTheWrittenTablesGreedyPath();
    void clockSeededRunCanBeRepeatedFromItsSeed();
    void curveHoldsEveryEpisodeOfTheLastRun();
    void badInputSaysWhyOnOneLineAndWritesNothing_data();
    void badInputSaysWhyOnOneLineAndWritesNothing();
    void badUsageExitsTwoAndWritesNothing_data();
    void badUsageExitsTwoAndWritesNothing();
    void helpAndVersionGoToStandardOutput_data();
    void helpAndVersionGoToStandardOutput();

private:
    QString Path(const QString& name) const { return folder_.Path(name); }
    ToolRun Train(const QStringList& arguments) { return folder_.Run(kTool, arguments); }

    ToolFolder folder_;
};

void TestCliTrain::init()
{
    QVERIFY(folder_.Renew());
    WriteTestMaze(Path("loop.mzr"), kLoop);
}

// Repeatable runs: a seed fixes every draw, and in place or -o write the same bytes.
void TestCliTrain::seededRunWritesTheSameFileTwiceInPlaceOrNot()
{
    const QByteArray input = ReadBytes(Path("loop.mzr"));
    QVERIFY(QFile::copy(Path("loop.mzr"), Path("inplace.mzr")));
    const QStringList common = {"--episodes", "40", "--seed", "12345"};

    const ToolRun first = Train(QStringList{"loop.mzr", "-o", "a.mzr"} + common);
    const ToolRun second = Train(QStringList{"loop.mzr", "--output", "b.mzr"} + common);
    const ToolRun inPlace = Train(QStringList{"inplace.mzr"} + common);
    for (const ToolRun& run : {first, second, inPlace}) {
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.err, QByteArray()); // no progress bar when stderr is no terminal
    }
    QCOMPARE(ReadBytes(Path("loop.mzr")), input); // -o leaves the input alone
    const QByteArray written = ReadBytes(Path("a.mzr"));
    QCOMPARE(written.size(), qsizetype(MazeRecordSize));
    QVERIFY(written != input);
    QCOMPARE(ReadBytes(Path("b.mzr")), written);
    QCOMPARE(ReadBytes(Path("inplace.mzr")), written);
    QCOMPARE(WithoutRate(second.out), WithoutRate(first.out));
    // Nothing but the three outputs and the input is left in the folder.
    QCOMPARE(QDir(folder_.Path()).entryList(QDir::Files | QDir::Hidden),
             (QStringList{"a.mzr", "b.mzr", "inplace.mzr", "loop.mzr"}));
}

// Save stores rows 1..N, entries 0..4, of the live tables: the mouse's come
// back as they were read, the cat's as trained; cells, sizes, cell size, the
// unused rows and entries and the alignment bytes keep their bytes.
void TestCliTrain::onlyTheLearnedCatRowsChange()
{
    const ToolRun run = Train({"loop.mzr", "-o", "out.mzr", "--episodes", "30", "--seed", "1"});
    QCOMPARE(run.exitCode, 0);
    const QByteArray before = ReadBytes(Path("loop.mzr"));
    const QByteArray after = ReadBytes(Path("out.mzr"));
    QCOMPARE(after.size(), before.size());

    const int cells = int(kLoop.size() * kLoop[0].size());
    int changed = 0;
    for (qsizetype i = 0; i < after.size(); ++i)
        if (after[i] != before[i]) {
            if (!IsLearnedCatByte(std::size_t(i), cells))
                QFAIL(qPrintable(QString("byte %1 changed outside the learned cat rows").arg(i)));
            ++changed;
        }
    QVERIFY(changed > 0);

    // And it is a maze the program opens.
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(after.constData()),
                                              std::size_t(after.size()));
    QVERIFY(DecodeMaze(bytes) != nullptr);
}

// The summary's greedy path is that of the table the file now holds, from the
// cat's cell to the mouse's, beside the shortest path.
void TestCliTrain::summaryReportsTheWrittenTablesGreedyPath()
{
    const ToolRun run = Train({"loop.mzr", "-o", "out.mzr", "--episodes", "200", "--runs", "2", "--seed", "99"});
    QCOMPARE(run.exitCode, 0);
    const QRegularExpressionMatch summary = MatchSummary(run.out);
    QVERIFY2(summary.hasMatch(), run.out.constData());
    QCOMPARE(summary.captured(1).toInt(), 400);
    QCOMPARE(summary.captured(4).toInt(), kLoopShortest);
    QCOMPARE(summary.captured(5), QString("99"));

    const std::unique_ptr<World> world = OpenMazeFile(RealFileSystem(), Path("out.mzr").toStdString());
    LocateRobots(*world);
    const std::optional<int> greedy = GreedyPathLength(*world);
    QCOMPARE(summary.captured(3).isEmpty(), !greedy.has_value());
    if (greedy)
        QCOMPARE(summary.captured(3).toInt(), *greedy);
}

// Without --seed the clock seeds the run, and the summary names the seed so
// that the run can be made again.
void TestCliTrain::clockSeededRunCanBeRepeatedFromItsSeed()
{
    const ToolRun run = Train({"loop.mzr", "-o", "clock.mzr", "--episodes", "20"});
    QCOMPARE(run.exitCode, 0);
    const QRegularExpressionMatch summary = MatchSummary(run.out);
    QVERIFY2(summary.hasMatch(), run.out.constData());
    const ToolRun again = Train({"loop.mzr", "-o", "again.mzr", "--episodes", "20", "--seed", summary.captured(5)});
    QCOMPARE(again.exitCode, 0);
    QCOMPARE(ReadBytes(Path("again.mzr")), ReadBytes(Path("clock.mzr")));
}

// --curve: a header and one "episode,steps" line per episode of the last run.
void TestCliTrain::curveHoldsEveryEpisodeOfTheLastRun()
{
    const ToolRun one = Train({"loop.mzr", "-o", "one.mzr", "--episodes", "25", "--seed", "3", "--curve", "one.csv"});
    const ToolRun two =
        Train({"loop.mzr", "-o", "two.mzr", "--episodes", "25", "--runs", "2", "--seed", "3", "--curve", "two.csv"});
    QCOMPARE(one.exitCode, 0);
    QCOMPARE(two.exitCode, 0);

    QList<QByteArray> curves[2];
    for (int k = 0; k < 2; ++k) {
        const QByteArray text = ReadBytes(Path(k == 0 ? "one.csv" : "two.csv"));
        QVERIFY(text.endsWith('\n'));
        curves[k] = text.chopped(1).split('\n');
        QCOMPARE(curves[k].size(), 26);
        QCOMPARE(curves[k][0], QByteArray("episode,steps"));
        for (int i = 1; i <= 25; ++i) {
            const QList<QByteArray> fields = curves[k][i].split(',');
            QCOMPARE(fields.size(), 2);
            QCOMPARE(fields[0].toInt(), i);
            bool ok = false;
            QVERIFY(fields[1].toLongLong(&ok) >= kLoopShortest && ok); // no episode beats the shortest path
        }
    }
    // With one run the curve adds up to the summary's steps.
    qint64 sum = 0;
    for (int i = 1; i <= 25; ++i)
        sum += curves[0][i].split(',')[1].toLongLong();
    const QRegularExpressionMatch summary = MatchSummary(one.out);
    QVERIFY(summary.hasMatch());
    QCOMPARE(summary.captured(2).toLongLong(), sum);
    // With two runs it is the second's: the first run of the same seed is the one above.
    QVERIFY(curves[1] != curves[0]);
}

void TestCliTrain::badInputSaysWhyOnOneLineAndWritesNothing_data()
{
    QTest::addColumn<QByteArray>("contents"); // empty: no file at all
    QTest::addColumn<QByteArray>("reason");   // a word the line must hold

    const auto image = [](const std::vector<std::string>& rows) {
        const std::vector<std::uint8_t> bytes = TestMazeImage(rows);
        return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
    };
    const QByteArray loop = image(kLoop);
    QByteArray wide = loop;
    const std::int32_t xs101 = 101;
    std::memcpy(wide.data(), &xs101, 4);
    QByteArray nan = loop;
    const double notANumber = std::nan("");
    std::memcpy(nan.data() + kCatTableOffset + kRowBytes * 9, &notANumber, 8);

    QTest::newRow("missing file") << QByteArray() << QByteArray("File not found");
    QTest::newRow("one byte short") << loop.chopped(1) << QByteArray("Read beyond end of file");
    QTest::newRow("text, not a maze") << QByteArray("hello\n") << QByteArray("Read beyond end of file");
    QTest::newRow("101 columns") << wide << QByteArray("101");
    QTest::newRow("weight not a number") << nan << QByteArray("finite");
    QTest::newRow("no cat") << image({"#####", "#..M#", "#####"}) << QByteArray("cat");
    QTest::newRow("no mouse") << image({"#####", "#C..#", "#####"}) << QByteArray("mouse");
    QTest::newRow("mouse walled off") << image({"#######", "#C.#.M#", "#######"}) << QByteArray("reach");
}

// Bad input: exit 1, one line on stderr, nothing written or left behind.
void TestCliTrain::badInputSaysWhyOnOneLineAndWritesNothing()
{
    QFETCH(QByteArray, contents);
    QFETCH(QByteArray, reason);
    if (!contents.isEmpty()) {
        QFile file(Path("maze.mzr"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }
    for (const QStringList& output : {QStringList{"-o", "out.mzr"}, QStringList{}}) {
        const QStringList listing = FolderListing(folder_.Path());
        const ToolRun run = Train(QStringList{"maze.mzr", "--episodes", "5", "--curve", "c.csv"} + output);
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(IsOneLine(run.err, "mazora-train: maze.mzr: "), run.err.constData());
        QVERIFY2(run.err.contains(reason), run.err.constData());
        QCOMPARE(run.out, QByteArray());
        QCOMPARE(FolderListing(folder_.Path()), listing);
    }
}

void TestCliTrain::badUsageExitsTwoAndWritesNothing_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("no maze") << QStringList{};
    QTest::newRow("two mazes") << QStringList{"loop.mzr", "loop.mzr"};
    QTest::newRow("unknown option") << QStringList{"loop.mzr", "--episode", "5"};
    QTest::newRow("option without its value") << QStringList{"loop.mzr", "--episodes"};
    QTest::newRow("episodes not a number") << QStringList{"loop.mzr", "--episodes", "many"};
    QTest::newRow("episodes zero") << QStringList{"loop.mzr", "--episodes", "0"};
    QTest::newRow("episodes negative") << QStringList{"loop.mzr", "--episodes", "-5"};
    QTest::newRow("episodes fraction") << QStringList{"loop.mzr", "--episodes", "2.5"};
    QTest::newRow("episodes beyond 32 bits") << QStringList{"loop.mzr", "--episodes", "4294967297"};
    QTest::newRow("runs zero") << QStringList{"loop.mzr", "--runs", "0"};
    QTest::newRow("seed negative") << QStringList{"loop.mzr", "--seed", "-1"};
    QTest::newRow("seed beyond 64 bits") << QStringList{"loop.mzr", "--seed", "18446744073709551616"};
    QTest::newRow("seed not a number") << QStringList{"loop.mzr", "--seed", "0x10"};
}

// Bad usage: exit 2, one line on stderr, the maze untouched.
void TestCliTrain::badUsageExitsTwoAndWritesNothing()
{
    QFETCH(QStringList, arguments);
    const QStringList listing = FolderListing(folder_.Path());
    const ToolRun run = Train(arguments + QStringList{"--curve", "c.csv"});
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(IsOneLine(run.err, "mazora-train: "), run.err.constData());
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(FolderListing(folder_.Path()), listing);
}

void TestCliTrain::helpAndVersionGoToStandardOutput_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QString>("name");
    QTest::newRow("train") << kTool << "mazora-train";
    QTest::newRow("render") << QStringLiteral(MAZORA_RENDER_TOOL) << "mazora-render";
}

// The usual conventions: --help and --version print on stdout and exit 0.
void TestCliTrain::helpAndVersionGoToStandardOutput()
{
    QFETCH(QString, tool);
    QFETCH(QString, name);
    const ToolRun version = RunTool(tool, {"--version"}, folder_.Path());
    QCOMPARE(version.exitCode, 0);
    QCOMPARE(version.out, (name + " " + MAZORA_VERSION + "\n").toUtf8());
    QCOMPARE(version.err, QByteArray());

    const ToolRun help = RunTool(tool, {"--help"}, folder_.Path());
    QCOMPARE(help.exitCode, 0);
    QVERIFY(help.out.contains("MAZE.mzr"));
    QVERIFY(help.out.contains("--version"));
    QCOMPARE(help.err, QByteArray());
}

QTEST_GUILESS_MAIN(TestCliTrain)
#include "tst_cli_train.moc"
