// SPDX-License-Identifier: GPL-3.0-or-later
// The tools in a pipe: "-" reads standard input or writes standard output
// with the same bytes a file would get, --from and --to choose a format in
// place of the ending, and a file named "-" is never made.
#include <QDir>
#include <QFile>
#include <QTest>

#include "CliTestSupport.h"

namespace {

const QString kTrain = QStringLiteral(MAZORA_TRAIN_TOOL);
const QString kRender = QStringLiteral(MAZORA_RENDER_TOOL);
const QString kCompare = QStringLiteral(MAZORA_COMPARE_TOOL);
const QString kConvert = QStringLiteral(MAZORA_CONVERT_TOOL);

// A maze two cells wide and two high: each cell is three characters between posts, so a line has 1
// + 2 * 4 = 9. The only gap in the middle wall is on the left, so the way from S goes down and
// then right to G.
const QByteArray kMicromouse = "o---o---o\n"
                               "| S     |\n"
                               "o   o---o\n"
                               "|     G |\n"
                               "o---o---o\n";

} // namespace

// The rows hold only arguments and file names, because Qt Test runs a _data function before init()
// has made any file. init() then runs before each row, so a row can count on the input files but
// not on what another row wrote. Reference runs write names starting with f and stream runs write
// names starting with s, which keeps both results apart in the one folder.
class TestCliStreams : public QObject {
    Q_OBJECT

private slots:
    void init();

    void standardStreamsCarryTheFileBytes_data();
    void standardStreamsCarryTheFileBytes();
    void wrongUsesOfTheStreamsAreRefused_data();
    void wrongUsesOfTheStreamsAreRefused();

private:
    void Write(const QString& name, const QByteArray& bytes)
    {
        // The file is closed when it goes out of scope at the end of Write, so the bytes are on
        // disk before a tool is started on them.
        QFile file(folder_.Path(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    ToolFolder folder_;
};

void TestCliStreams::init()
{
    QVERIFY(folder_.Renew());
    WriteTestMaze(folder_.Path("m.mzr"), kLoop);
    // The same bytes under two endings: contest.txt serves the row where --from maz must win over
    // the ending, contest.maz the rows that go by the ending or feed standard input.
    Write("contest.txt", kMicromouse);
    Write("contest.maz", kMicromouse);
    // A lesson file of the maze, for the rows that read one as --from mzl.
    QCOMPARE(folder_.Run(kTrain, {"m.mzr", "-o", "l.mzl", "--episodes", "1", "--seed", "1"}).exitCode, 0);
}

void TestCliStreams::standardStreamsCarryTheFileBytes_data()
{
    QTest::addColumn<QString>("tool");
    // Run with a file: the bytes of 'fileOutput' are what the run with
    // streams must give on standard output, or write into 'streamOutput'.
    QTest::addColumn<QStringList>("withFiles");
    QTest::addColumn<QString>("fileOutput");
    QTest::addColumn<QStringList>("withStreams");
    QTest::addColumn<QString>("input");        // the file fed to standard input, or none
    QTest::addColumn<QString>("streamOutput"); // the file the streams run writes, or standard output

    // Both runs of a training row get the same seed and episode count; without them the two
    // results could not be compared byte for byte.
    const QStringList seeded{"--seed", "5", "--episodes", "10"};
    QTest::newRow("convert to standard output")
        << kConvert << QStringList{"m.mzr", "f.txt"} << "f.txt" << QStringList{"m.mzr", "-", "--to", "txt"} << ""
        << "";
    QTest::newRow("convert from standard input") << kConvert << QStringList{"contest.maz", "f.mzr"} << "f.mzr"
                                                 << QStringList{"-", "s.mzr", "--from", "maz"} << "contest.maz"
                                                 << "s.mzr";
    // No stream is used here: the reference reads contest.maz by its ending, the second run reads
    // the same text as contest.txt and must give the same maze.
    QTest::newRow("convert a contest maze named .txt") << kConvert << QStringList{"contest.maz", "f.mzr"} << "f.mzr"
                                                       << QStringList{"contest.txt", "s.mzr", "--from", "maz"} << ""
                                                       << "s.mzr";
    QTest::newRow("convert with --to in place of the ending")
        << kConvert << QStringList{"m.mzr", "f.maz"} << "f.maz" << QStringList{"m.mzr", "s.out", "--to", "maz"} << ""
        << "s.out";
    QTest::newRow("render to standard output")
        << kRender << QStringList{"m.mzr", "f.png"} << "f.png" << QStringList{"m.mzr", "-"} << ""
        << "";
    // The maze comes in and the picture goes out through '-' in one run; one '-' for input and one
    // for output do not clash.
    QTest::newRow("render from standard input") << kRender << QStringList{"m.mzr", "f.png", "--policy"} << "f.png"
                                                << QStringList{"-", "-", "--policy"} << "m.mzr"
                                                << "";
    QTest::newRow("render SVG to standard output")
        << kRender << QStringList{"m.mzr", "f.svg"} << "f.svg" << QStringList{"m.mzr", "-", "--to", "svg"} << ""
        << "";
    QTest::newRow("train to standard output") << kTrain << QStringList{"m.mzr", "-o", "f.mzr"} + seeded << "f.mzr"
                                              << QStringList{"m.mzr", "-o", "-"} + seeded << ""
                                              << "";
    // The second run has no -o: with the maze read from '-', the trained maze is expected on
    // standard output by itself.
    QTest::newRow("train from standard input back to standard output")
        << kTrain << QStringList{"m.mzr", "-o", "f.mzr"} + seeded << "f.mzr" << QStringList{"-"} + seeded << "m.mzr"
        << "";
    // The trained maze goes to s.mzr so that standard output carries the curve alone, which is
    // compared with f.csv.
    QTest::newRow("train's curve to standard output")
        << kTrain << QStringList{"m.mzr", "-o", "f.mzr", "--curve", "f.csv"} + seeded << "f.csv"
        << QStringList{"m.mzr", "-o", "s.mzr", "--curve", "-"} + seeded << ""
        << "";
    // Neither -o nor --to is given, so this also checks that a lesson read from standard input
    // comes out as a lesson, equal to f.mzl.
    QTest::newRow("train a lesson from standard input with --from")
        << kTrain << QStringList{"l.mzl", "-o", "f.mzl"} + seeded << "f.mzl"
        << QStringList{"-", "--from", "mzl"} + seeded << "l.mzl"
        << "";
    QTest::newRow("train a lesson into a maze file with --to")
        << kTrain << QStringList{"l.mzl", "-o", "f.mzr"} + seeded << "f.mzr"
        << QStringList{"-", "--from", "mzl", "--to", "mzr", "-o", "s.out"} + seeded << "l.mzl"
        << "s.out";
    QTest::newRow("render a lesson from standard input with --from")
        << kRender << QStringList{"l.mzl", "f.png"} << "f.png" << QStringList{"-", "-", "--from", "mzl"} << "l.mzl"
        << "";
    QTest::newRow("compare a lesson from standard input with --from")
        << kCompare << QStringList{"l.mzl", "--seeds", "2", "--episodes", "5", "--csv", "f.csv"} << "f.csv"
        << QStringList{"-", "--from", "mzl", "--seeds", "2", "--episodes", "5", "--csv", "-"} << "l.mzl"
        << "";
    QTest::newRow("compare's CSV to standard output")
        << kCompare << QStringList{"m.mzr", "--learner", "q", "--seeds", "2", "--episodes", "5", "--csv", "f.csv"}
        << "f.csv" << QStringList{"-", "--learner", "q", "--seeds", "2", "--episodes", "5", "--csv", "-"} << "m.mzr"
        << "";
}

// The expected bytes come from the same tool run with plain files, not from a stored sample, so a
// change of format needs no change here. What is checked is that both ways agree.
void TestCliStreams::standardStreamsCarryTheFileBytes()
{
    QFETCH(QString, tool);
    QFETCH(QStringList, withFiles);
    QFETCH(QString, fileOutput);
    QFETCH(QStringList, withStreams);
    QFETCH(QString, input);
    QFETCH(QString, streamOutput);

    const ToolRun files = folder_.Run(tool, withFiles);
    QVERIFY2(files.exitCode == 0, files.err.constData());
    const QByteArray expected = ReadBytes(folder_.Path(fileOutput));
    // Two empty results would compare equal, so an empty reference must fail first.
    QVERIFY(!expected.isEmpty());

    const QByteArray fed = input.isEmpty() ? QByteArray() : ReadBytes(folder_.Path(input));
    const ToolRun streams = folder_.Run(tool, withStreams, fed);
    QVERIFY2(streams.exitCode == 0, streams.err.constData());
    // An empty streamOutput means the result is on standard output; otherwise it is read from the
    // named file.
    if (streamOutput.isEmpty()) {
        QCOMPARE(streams.out, expected);
    } else {
        QCOMPARE(ReadBytes(folder_.Path(streamOutput)), expected);
        // Only the training tool may write to standard error when its result goes into a file.
        QVERIFY(streams.err.isEmpty() || tool == kTrain);
    }
    QVERIFY(!QFile::exists(folder_.Path("-")));
}

void TestCliStreams::wrongUsesOfTheStreamsAreRefused_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("says");

    QTest::newRow("train: two outputs to standard output")
        << kTrain << QStringList{"m.mzr", "-o", "-", "--curve", "-"} << "only one output may be '-'";
    // Without -o the maze read from '-' is also written to standard output, so it collides with
    // the curve there.
    QTest::newRow("train: the maze from standard input back there, and the curve")
        << kTrain << QStringList{"-", "--curve", "-"} << "MAZE and --curve both are";
    QTest::newRow("compare: both outputs to standard output")
        << kCompare << QStringList{"m.mzr", "--learner", "q", "--csv", "-", "--png", "-"} << "--csv and --png both are";
    QTest::newRow("convert: standard input without --from") << kConvert << QStringList{"-", "o.mzr"} << "give --from";
    QTest::newRow("convert: standard output without --to") << kConvert << QStringList{"m.mzr", "-"} << "give --to";
    QTest::newRow("convert: an unknown format")
        << kConvert << QStringList{"m.mzr", "o.mzr", "--from", "gif"} << "--from is one of mzr, maz, txt and mzl";
    // mzl is a known format, as the row above shows for --from, but this tool refuses it as a
    // target.
    QTest::newRow("convert: a lesson format")
        << kConvert << QStringList{"m.mzr", "-", "--to", "mzl"} << "--to mzl is a lesson file";
    QTest::newRow("render: an unknown picture kind")
        << kRender << QStringList{"m.mzr", "-", "--to", "gif"} << "--to is png or svg";
    QTest::newRow("render: frames to standard output")
        << kRender << QStringList{"m.mzr", "-", "--frames"} << "--frames writes its frames into a folder";
}

// A refusal is exit code 2, nothing on standard output and a single line on standard error holding
// the row's words.
void TestCliStreams::wrongUsesOfTheStreamsAreRefused()
{
    QFETCH(QString, tool);
    QFETCH(QStringList, arguments);
    QFETCH(QString, says);
    // The listing is taken after init() has made the inputs, so an equal listing afterwards shows
    // that the refused run added or removed no file.
    const QStringList before = FolderListing(folder_.Path());
    const ToolRun run = folder_.Run(tool, arguments);
    QCOMPARE(run.exitCode, 2);
    QVERIFY(run.out.isEmpty());
    QVERIFY2(run.err.contains(says.toUtf8()) && run.err.count('\n') == 1, run.err.constData());
    QCOMPARE(FolderListing(folder_.Path()), before);
}

// No GUI application is needed, since this test compares bytes and draws nothing in its own
// process.
QTEST_GUILESS_MAIN(TestCliStreams)
#include "tst_cli_streams.moc"
