// SPDX-License-Identifier: GPL-3.0-or-later
// mazora-convert run as a process: a maze through all three formats by the
// names' endings, and its refusals, each leaving the folder as it was.
#include <QDir>
#include <QFile>
#include <QTest>

#include <sys/stat.h>

#include <cstring>
#include <memory>
#include <span>

#include "CliTestSupport.h"
#include "model/MazeCodec.h"

namespace {

// Runs the built converter in a fresh folder for each test and judges it by its exit code, its
// streams and the files it leaves. init() puts board.mzr there first, and the tests build on it.
// Conversions are compared with fixed texts or decoded records, refusals by a folder listing taken
// before and after the run.
const QString kTool = QStringLiteral(MAZORA_CONVERT_TOOL);

// Both sides are odd, as a micromouse maze needs: cells lie at odd coordinates, with walls and
// posts between them. 5 by 5 is thus a maze of 2 by 2 cells.
const std::vector<std::string> kBoard = {
    "#####", "#C..#", "#.###", "#..M#", "#####",
};

// kBoard in micromouse form: S stands at the cat's cell and G at the mouse's. The gap in the
// middle line is the open cell at column 1, row 2 of kBoard.
const QByteArray kMicromouse = "o---o---o\n"
                               "| S     |\n"
                               "o   o---o\n"
                               "|     G |\n"
                               "o---o---o\n";

std::unique_ptr<TMazeRecord> Decoded(const QByteArray& bytes)
{
    return DecodeMaze(std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size())));
}

} // namespace

class TestCliConvert : public QObject {
    Q_OBJECT

private slots:
    void init();

    void convertsThroughEveryFormat();
    void mzrToMzrKeepsEveryByte();
    void refusalsWriteNothing_data();
    void refusalsWriteNothing();
    void helpNamesTheFormatsAndWhereMazesAre();

private:
    QString Path(const QString& name) const { return folder_.Path(name); }
    ToolRun Convert(const QStringList& arguments) { return folder_.Run(kTool, arguments); }
    void Write(const QString& name, const QByteArray& bytes)
    {
        QFile file(Path(name));
        // A failed QVERIFY leaves only this function; the calling test is marked as failed but
        // runs on.
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    ToolFolder folder_;
};

void TestCliConvert::init()
{
    QVERIFY(folder_.Renew());
    WriteTestMaze(Path("board.mzr"), kBoard);
}

// .mzr to micromouse text to ASCII grid to .mzr: each text is the board, and
// the board comes back cell for cell.
void TestCliConvert::convertsThroughEveryFormat()
{
    ToolRun run = Convert({"board.mzr", "a.maz"});
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.err.isEmpty());
    QCOMPARE(ReadBytes(Path("a.maz")), kMicromouse);

    // The capital ending checks that formats are chosen without regard to case.
    QCOMPARE(Convert({"a.maz", "b.TXT"}).exitCode, 0);
    QCOMPARE(ReadBytes(Path("b.TXT")), QByteArray("#####\n#C..#\n#.###\n#..M#\n#####\n"));

    QCOMPARE(Convert({"b.TXT", "c.mzr"}).exitCode, 0);
    const auto back = Decoded(ReadBytes(Path("c.mzr")));
    const auto start = Decoded(ReadBytes(Path("board.mzr")));
    QCOMPARE(back->XSize, 5);
    QCOMPARE(back->YSize, 5);
    // Only the size and the cells are compared, because the text formats carry no stored tables.
    QCOMPARE(std::memcmp(back->Cells, start->Cells, sizeof start->Cells), 0);
}

void TestCliConvert::mzrToMzrKeepsEveryByte()
{
    QCOMPARE(Convert({"board.mzr", "copy.mzr"}).exitCode, 0);
    // board.mzr holds the marker values from TestMazeImage, so this also covers unused table
    // entries and the alignment bytes.
    QCOMPARE(ReadBytes(Path("copy.mzr")), ReadBytes(Path("board.mzr")));
}

void TestCliConvert::refusalsWriteNothing_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("says");
    QTest::newRow("missing maze") << QStringList{"none.maz", "out.txt"} << 1 << QByteArray("File not found");
    // The X in "| X     |" is the third character of the second line.
    QTest::newRow("broken text") << QStringList{"broken.maz", "out.mzr"} << 1 << QByteArray("line 2, column 3");
    QTest::newRow("too large") << QStringList{"wide.txt", "out.mzr"} << 1 << QByteArray("3500");
    QTest::newRow("shape refused") << QStringList{"wide.mzr", "out.maz"} << 1
                                   << QByteArray("cannot be written as a micromouse maze");
    // No board.png exists, yet the expected exit is 2 and not "File not found": the ending is
    // judged before the file is looked for.
    QTest::newRow("unknown ending in") << QStringList{"board.png", "out.txt"} << 2 << QByteArray("no maze file ending");
    QTest::newRow("unknown ending out") << QStringList{"board.mzr", "out.png"} << 2
                                        << QByteArray("no maze file ending");
    QTest::newRow("lesson file in") << QStringList{"cliff.mzl", "out.txt"} << 2
                                    << QByteArray("'cliff.mzl' is a lesson file");
    QTest::newRow("lesson file out") << QStringList{"board.mzr", "out.MZL"} << 2
                                     << QByteArray("'out.MZL' is a lesson file");
    QTest::newRow("one name") << QStringList{"board.mzr"} << 2 << QByteArray("missing OUT");
    QTest::newRow("folder in") << QStringList{"folder.maz", "out.txt"} << 1 << QByteArray("File access denied");
    QTest::newRow("fifo in") << QStringList{"pipe.maz", "out.txt"} << 1 << QByteArray("FIFO");
    // The two names differ as text but mean the same file, so comparing the strings alone would
    // not catch it.
    QTest::newRow("one file twice") << QStringList{"board.mzr", "./board.mzr"} << 2
                                    << QByteArray("names the maze file itself");
}

// Exit 1 for bad input, 2 for bad usage, one line on stderr, no file.
void TestCliConvert::refusalsWriteNothing()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, says);
    Write("broken.maz", "o---o---o\n| X     |\no---o---o\n");
    Write("wide.txt", QByteArray(101, '.') + "\n");
    // Four columns cannot be split into cells with walls on both sides, which takes an odd number,
    // so this valid .mzr has no micromouse form.
    WriteTestMaze(Path("wide.mzr"), {"####", "#CM#", "####"});
    // The ending is a valid one, so the refusal must come from what the name leads to, not from
    // the name.
    QVERIFY(QDir(folder_.Path()).mkdir("folder.maz"));
    // Nobody writes to this FIFO. A tool that waited on it would run into RunTool's time limit and
    // come back with -1 instead of 1.
    QVERIFY(mkfifo(Path("pipe.maz").toLocal8Bit().constData(), 0600) == 0);

    // Taken after all the inputs are in place, so a difference later can come only from the tool.
    // It covers files only, not folder.maz or pipe.maz.
    const QStringList listing = FolderListing(folder_.Path());
    const ToolRun run = Convert(arguments);
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(IsOneLine(run.err, "mazora-convert: "), run.err.constData());
    QVERIFY2(run.err.contains(says), run.err.constData());
    QVERIFY(run.out.isEmpty());
    QCOMPARE(FolderListing(folder_.Path()), listing);
}

void TestCliConvert::helpNamesTheFormatsAndWhereMazesAre()
{
    const ToolRun help = Convert({"--help"});
    QCOMPARE(help.exitCode, 0);
    for (const char* text : {".mzr", ".maz", ".txt", "micromouseonline/mazefiles"})
        QVERIFY2(help.out.contains(text), text);
    const ToolRun version = Convert({"--version"});
    QCOMPARE(version.exitCode, 0);
    // The literals join into one, so the output must be exactly the name, the version and a
    // newline.
    QCOMPARE(version.out, QByteArray("mazora-convert " MAZORA_VERSION "\n"));
}

QTEST_GUILESS_MAIN(TestCliConvert)
#include "tst_cli_convert.moc"
