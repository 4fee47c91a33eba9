// SPDX-License-Identifier: GPL-3.0-or-later
// mazora-render run as a process without a display: the picture it writes,
// read back pixel by pixel, and its refusals.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>

#include <cmath>
#include <memory>

#include "AsciiMaze.h"
#include "CliTestSupport.h"
#include "RampPosition.h"
#include "drawing/ValueLegend.h"
#include "drawing/ValueRamp.h"
#include "learn/LessonFile.h"
#include "learn/RunRecording.h"
#include "model/MazeCodec.h"
#include "model/MazeFile.h"
#include "model/StateNumbering.h"
#include "model/World.h"

namespace {

const QString kTool = QStringLiteral(MAZORA_RENDER_TOOL);

const std::vector<std::string> kBoard = {
    "######",
    "#C..M#",
    "#.#..#",
    "######",
};

const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);
const QColor kGreen(0, 128, 0);
const QColor kBlue(0, 0, 255);

QColor CodeColor(char cell)
{
    switch (cell) {
    case '#': return kBlack;
    case 'M': return kGreen;
    case 'C': return kBlue;
    default: return kWhite;
    }
}

// The square of cell (x, y): columns and rows (x-1)*cs+2 .. x*cs-2.
QRect CellSquare(int x, int y, int cs)
{
    return QRect(QPoint((x - 1) * cs + 2, (y - 1) * cs + 2), QPoint(x * cs - 2, y * cs - 2));
}

bool SamePixels(const QImage& a, const QImage& b, const QRect& area)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return false;
    return true;
}

bool Holds(const QImage& image, const QRect& area, const QColor& color)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y) == color)
                return true;
    return false;
}

QColor ToQColor(TColor c) { return QColor(c.r, c.g, c.b); }

double RampPositionOf(const QColor& c)
{
    return RampPositionOf(TColor{std::uint8_t(c.red()), std::uint8_t(c.green()), std::uint8_t(c.blue())});
}

} // namespace

class TestCliRender : public QObject {
    Q_OBJECT

private slots:
    void init();

    void pictureShowsTheBoardAtItsSize_data();
    void pictureShowsTheBoardAtItsSize();
    void policyMarksOnlyEmptyCells();
    void policyColoursFollowTheTableWithTheBarBeside();
    void numbersGoIntoEmptyCellsOnly();
    void svgDrawsTheBoardThePngShows_data();
    void svgDrawsTheBoardThePngShows();
    void badInputOrUsageWritesNoPicture_data();
    void badInputOrUsageWritesNoPicture();
    void framesPlayASeededLiveRun();
    void framesNeedAMazeToTrainOn();
    void framesPlayARecording();
    void framesCountOnATerminal();
    void framesSayWhenTheirFolderIsNone_data();
    void framesSayWhenTheirFolderIsNone();

private:
    QString Path(const QString& name) const { return folder_.Path(name); }
    ToolRun Render(const QStringList& arguments) { return folder_.Run(kTool, arguments); }
    // Renders board.mzr with the given options and reads the picture back.
    QImage Picture(const QStringList& options, const QString& name);

    ToolFolder folder_;
};

void TestCliRender::init()
{
    QVERIFY(folder_.Renew());
    WriteTestMaze(Path("board.mzr"), kBoard);
}

QImage TestCliRender::Picture(const QStringList& options, const QString& name)
{
    const ToolRun run = Render(QStringList{"board.mzr", name} + options);
    if (run.exitCode != 0 || !run.err.isEmpty() || !run.out.isEmpty())
        qWarning("mazora-render failed (%d): %s", run.exitCode, run.err.constData());
    QImage image(Path(name), "PNG");
    return image.convertToFormat(QImage::Format_RGB32);
}

void TestCliRender::pictureShowsTheBoardAtItsSize_data()
{
    QTest::addColumn<int>("cellSize");
    QTest::newRow("20-pixel cells") << 20;
    QTest::newRow("9-pixel cells") << 9;
}

// The picture is "Refresh Image" of the opened maze: XSize*CellSize+1 by
// YSize*CellSize+1, cells in their codes' colours, black grid lines, and
// white where nothing is drawn.
void TestCliRender::pictureShowsTheBoardAtItsSize()
{
    QFETCH(int, cellSize);
    WriteTestMaze(Path("board.mzr"), kBoard, std::uint8_t(cellSize));
    const QImage image = Picture({}, "board.png");
    const int xs = int(kBoard[0].size()), ys = int(kBoard.size());
    QCOMPARE(image.size(), QSize(xs * cellSize + 1, ys * cellSize + 1));

    for (int y = 1; y <= ys; ++y)
        for (int x = 1; x <= xs; ++x) {
            const QRect square = CellSquare(x, y, cellSize);
            const QColor expected = CodeColor(kBoard[std::size_t(y - 1)][std::size_t(x - 1)]);
            QCOMPARE(image.pixelColor(square.topLeft()), expected);
            QCOMPARE(image.pixelColor(square.bottomRight()), expected);
        }
    for (int d = 0; d <= xs; ++d)
        QCOMPARE(image.pixelColor(d * cellSize, cellSize + cellSize / 2), kBlack);
    for (int e = 0; e <= ys; ++e)
        QCOMPARE(image.pixelColor(cellSize + cellSize / 2, e * cellSize), kBlack);
    QCOMPARE(image.pixelColor(0, 0), kWhite);
    QCOMPARE(image.pixelColor(xs * cellSize, ys * cellSize), kWhite);
}

// --policy: every empty cell shows the greedy cat's choice; walls, robots,
// grid lines and the frame keep their pixels. The colour bar lies below the
// board, which keeps its size.
void TestCliRender::policyMarksOnlyEmptyCells()
{
    const QImage plain = Picture({}, "plain.png");
    const QImage whole = Picture({"--policy"}, "policy.png");
    QVERIFY(whole.height() > plain.height() + kLegendBarThickness);
    QVERIFY(whole.width() >= plain.width());
    const QImage policy = whole.copy(plain.rect());

    QImage outsideEmptyCells = plain;
    for (int y = 1; y <= int(kBoard.size()); ++y)
        for (int x = 1; x <= int(kBoard[0].size()); ++x) {
            const QRect square = CellSquare(x, y, 20);
            if (kBoard[std::size_t(y - 1)][std::size_t(x - 1)] == '.') {
                QVERIFY2(!SamePixels(plain, policy, square), qPrintable(QString("cell %1,%2").arg(x).arg(y)));
                for (int py = square.top(); py <= square.bottom(); ++py)
                    for (int px = square.left(); px <= square.right(); ++px)
                        outsideEmptyCells.setPixel(px, py, policy.pixel(px, py));
            }
        }
    QCOMPARE(policy, outsideEmptyCells);
}

// --policy on a corridor whose best weights rise to the right: each cell's
// colour lies further along the ramp than its left neighbour's, from the
// ramp's start to its end; the marks contrast with their cells; the bar below
// the board runs from the ramp's start at its left to its end at its right.
void TestCliRender::policyColoursFollowTheTableWithTheBarBeside()
{
    const std::vector<std::string> corridor = {"########", "#C.....#", "#......#", "########"};
    auto world = std::make_unique<World>();
    LoadAscii(*world, corridor);
    const Terrain& maze = world->Maze;
    for (int x = 1; x <= maze.XSize; ++x)
        for (int y = 1; y <= maze.YSize; ++y) {
            double* row = world->Extras.Edit().StoredCatTable[StateOf(maze, std::uint8_t(x), std::uint8_t(y))];
            for (int a = 0; a < ActionCount; ++a)
                row[a] = 0.1;
            row[actRight] = 0.2 + 0.1 * x; // from 0.4 at x = 2 to 0.9 at x = 7
        }
    WriteBytes(Path("corridor.mzr"), EncodeMaze(*MazeRecordOf(*world)));
    const ToolRun run = Render({"corridor.mzr", "corridor.png", "--policy"});
    QCOMPARE(run.exitCode, 0);
    const QImage image = QImage(Path("corridor.png"), "PNG").convertToFormat(QImage::Format_RGB32);

    for (int y = 2; y <= 3; ++y) {
        double last = -1;
        for (int x = 2; x <= 7; ++x) {
            if (corridor[std::size_t(y - 1)][std::size_t(x - 1)] != '.')
                continue;
            const QRect square = CellSquare(x, y, 20);
            const QColor shade = image.pixelColor(square.topLeft());
            const double t = RampPositionOf(shade);
            QVERIFY2(t > last, qPrintable(QString("cell %1,%2 at %3 after %4").arg(x).arg(y).arg(t).arg(last)));
            last = t;
            const TColor tshade{std::uint8_t(shade.red()), std::uint8_t(shade.green()), std::uint8_t(shade.blue())};
            QVERIFY(Holds(image, square, ToQColor(MarkColorOn(tshade))));
        }
        QVERIFY(std::abs(last - 1.0) < 0.002);
    }
    // The lowest best weight (0.4) is that of the cat's column: (2, 3) has the
    // ramp's start, (4, 2) at 0.6 lies two fifths along.
    QCOMPARE(image.pixelColor(CellSquare(2, 3, 20).topLeft()), ToQColor(RampColor(0)));
    QVERIFY(std::abs(RampPositionOf(image.pixelColor(CellSquare(4, 2, 20).topLeft())) - 0.4) < 0.01);

    // The bar: a black outline, the ramp inside, from its start at the left
    // to its end at the right, with the numbers in black under it.
    const int boardHeight = int(corridor.size()) * 20 + 1;
    int row = -1, left = -1, right = -1;
    for (int y = boardHeight; y < image.height() && row < 0; ++y)
        for (int x = 0; x < image.width(); ++x)
            if (RampPositionOf(image.pixelColor(x, y)) >= 0) {
                if (left < 0)
                    left = x, row = y;
                right = x;
            }
    QVERIFY(row > boardHeight && right - left >= 150);
    row += kLegendBarThickness / 2 - 1; // the bar's middle
    QCOMPARE(image.pixelColor(left - 1, row), kBlack);
    QCOMPARE(image.pixelColor(right + 1, row), kBlack);
    QCOMPARE(image.pixelColor(left, row), ToQColor(RampColor(0)));
    QCOMPARE(image.pixelColor(right, row), ToQColor(RampColor(1)));
    QVERIFY(Holds(image, QRect(left, row + kLegendBarThickness, right - left, 20), kBlack));
    QVERIFY2(Holds(image, QRect(0, row - 8, left - 2, 16), kBlack), "the title left of the bar");
    // Nothing between the board and the bar.
    QVERIFY(!Holds(image, QRect(0, boardHeight + 1, image.width(), 6), kBlack));
}

// --numbers: the cell numbers in black on the empty cells; walls and robots get none.
void TestCliRender::numbersGoIntoEmptyCellsOnly()
{
    const QImage plain = Picture({}, "plain.png");
    const QImage numbers = Picture({"--numbers"}, "numbers.png");
    QCOMPARE(numbers.size(), plain.size());
    for (int y = 1; y <= int(kBoard.size()); ++y)
        for (int x = 1; x <= int(kBoard[0].size()); ++x) {
            const QRect square = CellSquare(x, y, 20);
            if (kBoard[std::size_t(y - 1)][std::size_t(x - 1)] == '.')
                QVERIFY2(Holds(numbers, square, kBlack), qPrintable(QString("cell %1,%2").arg(x).arg(y)));
            else
                QVERIFY(SamePixels(plain, numbers, square));
        }
}

void TestCliRender::svgDrawsTheBoardThePngShows_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("svgName");
    QTest::newRow("by the name's ending") << QStringList{} << "out.SVG";
    QTest::newRow("with the value map") << QStringList{"--policy"} << "out.svg";
    QTest::newRow("by --to, whatever the name") << QStringList{"--to", "svg"} << "out.picture";
}

// An SVG picture is the same drawing as the PNG: its size, and every cell's
// colour where the renderer paints it.
void TestCliRender::svgDrawsTheBoardThePngShows()
{
    QFETCH(QStringList, options);
    QFETCH(QString, svgName);
    const QStringList pictureOptions = options.contains("--to") ? QStringList{} : options;
    const QImage png = Picture(pictureOptions, "out.png");
    QVERIFY(!png.isNull());
    const ToolRun run = Render(QStringList{"board.mzr", svgName} + options);
    QVERIFY2(run.exitCode == 0, run.err.constData());
    const QByteArray svg = ReadBytes(Path(svgName));
    QVERIFY(svg.startsWith("<?xml"));
    QSvgRenderer renderer(svg);
    QVERIFY(renderer.isValid());
    QCOMPARE(renderer.defaultSize(), png.size());
    QImage drawn(png.size(), QImage::Format_RGB32);
    drawn.fill(Qt::magenta);
    QPainter painter(&drawn);
    renderer.render(&painter);
    painter.end();
    const int cs = 20;
    for (int y = 1; y <= int(kBoard.size()); ++y)
        for (int x = 1; x <= int(kBoard[0].size()); ++x) {
            const QPoint centre((x - 1) * cs + cs / 2, (y - 1) * cs + cs / 2);
            QCOMPARE(drawn.pixelColor(centre), png.pixelColor(centre));
        }
}

void TestCliRender::badInputOrUsageWritesNoPicture_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("missing maze") << QStringList{"none.mzr", "out.png"} << 1;
    QTest::newRow("short maze") << QStringList{"short.mzr", "out.png"} << 1;
    QTest::newRow("no such folder") << QStringList{"board.mzr", "no/such/out.png"} << 1;
    QTest::newRow("no picture name") << QStringList{"board.mzr"} << 2;
    QTest::newRow("three names") << QStringList{"board.mzr", "out.png", "more.png"} << 2;
    QTest::newRow("unknown option") << QStringList{"board.mzr", "out.png", "--polcy"} << 2;
    QTest::newRow("frames into no folder") << QStringList{"--frames", "board.mzr", "no/such"} << 1;
    QTest::newRow("frames into a file") << QStringList{"--frames", "board.mzr", "board.mzr"} << 1;
    QTest::newRow("no frames") << QStringList{"--frames", "--frame-count", "0", "board.mzr", "."} << 2;
    QTest::newRow("frame steps not a number") << QStringList{"--frames", "--frame-steps", "x", "board.mzr", "."} << 2;
    QTest::newRow("seed not a number") << QStringList{"--frames", "--seed", "-1", "board.mzr", "."} << 2;
    QTest::newRow("frame count without frames") << QStringList{"board.mzr", "out.png", "--frame-count", "3"} << 2;
    QTest::newRow("frame steps without frames") << QStringList{"board.mzr", "out.png", "--frame-steps", "9"} << 2;
    QTest::newRow("seed without frames") << QStringList{"--seed", "4", "board.mzr", "out.png"} << 2;
    // An empty folder name would put the frames into the root folder ("" + "/frame-0001.png").
    QTest::newRow("frames into an empty name") << QStringList{"--frames", "--frame-count", "2", "board.mzr", ""} << 2;
    QTest::newRow("empty picture name") << QStringList{"board.mzr", ""} << 2;
    QTest::newRow("empty maze name") << QStringList{"", "out.png"} << 2;
}

// Exit 1 for bad input, 2 for bad usage, one line on stderr, no file.
void TestCliRender::badInputOrUsageWritesNoPicture()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QByteArray shortMaze = ReadBytes(Path("board.mzr"));
    shortMaze.chop(1);
    QFile file(Path("short.mzr"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(shortMaze);
    file.close();

    const QStringList listing = FolderListing(folder_.Path());
    const ToolRun run = Render(arguments);
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(IsOneLine(run.err, "mazora-render: "), run.err.constData());
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(FolderListing(folder_.Path()), listing);
}

// --frames: one picture per frame, the first before any step (the cat on its
// own cell), later ones with the cat where it trains and its trail; the
// same seed gives the same frames, another seed others.
void TestCliRender::framesPlayASeededLiveRun()
{
    const auto frames = [&](const QString& folder, const QString& seed) {
        QVERIFY(QDir(folder_.Path()).mkdir(folder));
        const ToolRun run =
            Render({"--frames", "--frame-count", "6", "--frame-steps", "2", "--seed", seed, "board.mzr", folder});
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.err.isEmpty(), run.err.constData());
    };
    frames("a", "5");
    frames("b", "5");
    frames("c", "6");
    const QStringList names = QDir(Path("a")).entryList(QDir::Files, QDir::Name);
    QCOMPARE(names, (QStringList{"frame-0001.png", "frame-0002.png", "frame-0003.png", "frame-0004.png",
                                 "frame-0005.png", "frame-0006.png"}));
    bool otherSeedDiffers = false;
    for (const QString& name : names) {
        QCOMPARE(ReadBytes(Path("a/" + name)), ReadBytes(Path("b/" + name)));
        otherSeedDiffers = otherSeedDiffers || ReadBytes(Path("a/" + name)) != ReadBytes(Path("c/" + name));
    }
    QVERIFY(otherSeedDiffers);

    const QImage first = QImage(Path("a/frame-0001.png")).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(first.pixelColor(CellSquare(2, 2, 20).center()), kBlue);
    QVERIFY(first.height() > int(kBoard.size()) * 20 + 1); // the colour bar below
    bool catMoved = false;
    for (const QString& name : names) {
        const QImage frame = QImage(Path("a/" + name)).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(frame.size(), first.size());
        // One cat on the board, wherever it is.
        int cats = 0;
        for (int x = 1; x <= int(kBoard[0].size()); ++x)
            for (int y = 1; y <= int(kBoard.size()); ++y)
                cats += frame.pixelColor(CellSquare(x, y, 20).center()) == kBlue;
        QCOMPARE(cats, 1);
        catMoved = catMoved || frame.pixelColor(CellSquare(2, 2, 20).center()) != kBlue;
    }
    QVERIFY(catMoved);
}

// --frames of a recording: its world, the cat where each recorded step took
// it, ending with the recording; the run's own steps, so no seed.
void TestCliRender::framesPlayARecording()
{
    auto world = std::make_unique<World>();
    LoadAscii(*world, kBoard);
    RecordingWriter writer(EncodeLesson(*world, false), 24, std::vector<double>(std::size_t(24) * 5, 0.0));
    for (int x = 2; x <= 4; ++x) {
        const std::int32_t s = StateOf(world->Maze, std::uint8_t(x), 2);
        writer.Add(RecordedStep{s, actRight, x == 4 ? 1.0 : 0.0, s + 1, 1, x == 4, false, {}});
        writer.AddChange(RecordedChange{s, {}, {0, 0, 0, 0.5 * (x - 1), 0}});
    }
    WriteRecordingFile(RealFileSystem(), Path("run.mzrun").toStdString(), writer);
    QVERIFY(QDir(folder_.Path()).mkdir("run"));
    const ToolRun run = Render({"--frames", "--frame-count", "10", "run.mzrun", "run"});
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.err.isEmpty(), run.err.constData());
    const QStringList names = QDir(Path("run")).entryList(QDir::Files, QDir::Name);
    QCOMPARE(names, (QStringList{"frame-0001.png", "frame-0002.png", "frame-0003.png", "frame-0004.png"}));
    // The cat's cell in each frame; after the last step the episode is over
    // and the cat back on its own cell.
    const int catAt[] = {2, 3, 4, 2};
    for (int k = 0; k < 4; ++k) {
        const QImage frame = QImage(Path("run/" + names[k])).convertToFormat(QImage::Format_RGB32);
        for (int x = 2; x <= 4; ++x)
            QCOMPARE(frame.pixelColor(CellSquare(x, 2, 20).center()) == kBlue, x == catAt[k]);
    }
    // The value map of the recorded table: the cells the learner valued are
    // coloured, by the last frame.
    const QImage last = QImage(Path("run/frame-0004.png")).convertToFormat(QImage::Format_RGB32);
    const QImage first = QImage(Path("run/frame-0001.png")).convertToFormat(QImage::Format_RGB32);
    QVERIFY(last.pixelColor(CellSquare(3, 2, 20).topLeft() + QPoint(3, 3)) !=
            first.pixelColor(CellSquare(3, 2, 20).topLeft() + QPoint(3, 3)));

    const ToolRun seeded = Render({"--frames", "--seed", "3", "run.mzrun", "run"});
    QCOMPARE(seeded.exitCode, 2);
    QVERIFY2(seeded.err.contains("--seed is for a live run"), seeded.err.constData());
    QByteArray cut = ReadBytes(Path("run.mzrun"));
    cut.chop(4);
    QFile file(Path("cut.mzrun"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(cut);
    file.close();
    const ToolRun refused = Render({"--frames", "cut.mzrun", "run"});
    QCOMPARE(refused.exitCode, 1);
    QVERIFY2(IsOneLine(refused.err, "mazora-render: "), refused.err.constData());
    QVERIFY2(refused.err.contains("cut off"), refused.err.constData());
}

// Thousands of frames take minutes: on a terminal a bar counts them, and the
// frames are the same as without it.
void TestCliRender::framesCountOnATerminal()
{
    QVERIFY(QDir(folder_.Path()).mkdir("shown"));
    QVERIFY(QDir(folder_.Path()).mkdir("piped"));
    const QStringList options{"--frames", "--frame-count", "4", "--frame-steps", "2", "--seed", "5", "board.mzr"};
    const ToolRun shown = RunToolOnATerminal(kTool, options + QStringList{"shown"}, folder_.Path());
    QCOMPARE(shown.exitCode, 0);
    QVERIFY2(shown.err.contains("100%  frame 4 of 4"), shown.err.constData());
    QVERIFY(shown.err.endsWith("\r\n"));
    const ToolRun piped = Render(options + QStringList{"piped"});
    QCOMPARE(piped.exitCode, 0);
    QVERIFY2(piped.err.isEmpty(), piped.err.constData());
    const QStringList names = QDir(Path("piped")).entryList(QDir::Files, QDir::Name);
    QCOMPARE(names.size(), 4);
    QCOMPARE(QDir(Path("shown")).entryList(QDir::Files, QDir::Name), names);
    for (const QString& name : names)
        QCOMPARE(ReadBytes(Path("shown/" + name)), ReadBytes(Path("piped/" + name)));
}

void TestCliRender::framesSayWhenTheirFolderIsNone_data()
{
    QTest::addColumn<QString>("folder");
    QTest::newRow("a file") << "board.mzr";
    QTest::newRow("a missing folder") << "no/such";
    QTest::newRow("a device") << "/dev/null";
}

// The frames go into a folder that exists; anything else is said in those
// words before the run, not as "FOLDER/frame-0001.png: Invalid filename."
void TestCliRender::framesSayWhenTheirFolderIsNone()
{
    QFETCH(QString, folder);
    const QStringList listing = FolderListing(folder_.Path());
    const ToolRun run = Render({"--frames", "board.mzr", folder});
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(
        run.err,
        ("mazora-render: " + folder + ": no folder; --frames writes its frames into a folder that exists.\n").toUtf8());
    QCOMPARE(FolderListing(folder_.Path()), listing);
}

void TestCliRender::framesNeedAMazeToTrainOn()
{
    WriteTestMaze(Path("nocat.mzr"), {"#####", "#..M#", "#####"});
    QVERIFY(QDir(folder_.Path()).mkdir("f"));
    const ToolRun run = Render({"--frames", "nocat.mzr", "f"});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(IsOneLine(run.err, "mazora-render: "), run.err.constData());
    QVERIFY(run.err.contains("needs a mouse and a cat"));
    QVERIFY(QDir(Path("f")).isEmpty());
}

// A QGuiApplication: the SVG pictures read back draw their text with its fonts.
QTEST_MAIN(TestCliRender)
#include "tst_cli_render.moc"
