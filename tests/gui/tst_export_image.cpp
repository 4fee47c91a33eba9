// SPDX-License-Identifier: GPL-3.0-or-later
// File/Export image... (the board as PNG or SVG, at its own or a chosen cell
// size) and the learning curve's pictures (PNG, SVG) and CSV.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <memory>

#include "AsciiMaze.h"
#include "FileBytes.h"
#include "FormFixture.h"
#include "SameRecord.h"
#include "app/LearningCurveWindow.h"
#include "model/World.h"

namespace {

// 8 columns and 6 rows make 48 cells, with one cat at (2, 2) and one mouse at (7, 5), counted from
// 1. The tests below rely on these numbers: the loops over table rows run to 48, and the expected
// pictures measure 8 and 6 cells plus one pixel. A change of this room changes them too.
const std::vector<std::string> kRoom{"########", "#C..#..#", "#.#.#.##", "#......#", "#..#..M#", "########"};

// The SVG document's root size and its pixels: every rect filled into an
// image over 'background'. A board without the value map is rectangles and
// level or upright lines only, which the canvas writes as rects; anything
// else makes the picture invalid.
struct ParsedSvg {
    QSize size;
    // Stays a null image until the root element gives its size, so a rect met before it would
    // paint nothing.
    QImage pixels;
    int rects = 0;
    bool onlyRects = true;
    QString error;
};

// Rects are painted in document order, a later one over an earlier one, as SVG itself does. A
// pixel no rect covers keeps 'background', so a caller that passes a colour the board doesn't use
// can see gaps.
ParsedSvg ParseSvg(const QByteArray& document, QColor background)
{
    ParsedSvg parsed;
    QXmlStreamReader xml(document);
    // atEnd() also turns true after a parse error, so a broken document ends the loop; the error
    // is picked up after it.
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto a = xml.attributes();
        if (xml.name() == u"svg") {
            // toInt() gives 0 for a missing attribute or one with a unit, such as "161px", and the
            // caller's comparison of sizes then fails.
            parsed.size = QSize(a.value("width").toInt(), a.value("height").toInt());
            parsed.pixels = QImage(parsed.size, QImage::Format_RGB32);
            parsed.pixels.fill(background);
        } else if (xml.name() == u"rect") {
            ++parsed.rects;
            // right() and bottom() are the last pixels inside, hence the <= in the loops: x = 20
            // with width 21 paints columns 20 to 40. A missing x or y reads as 0, which is also
            // SVG's default.
            const QRect r(a.value("x").toInt(), a.value("y").toInt(), a.value("width").toInt(),
                          a.value("height").toInt());
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    if (parsed.pixels.rect().contains(x, y))
                        parsed.pixels.setPixelColor(x, y, QColor(a.value("fill").toString()));
        } else {
            // Lines, text and groups all end here. They are not painted, so 'pixels' is the full
            // picture only while this flag is still true.
            parsed.onlyRects = false;
        }
    }
    if (xml.hasError())
        parsed.error = xml.errorString();
    return parsed;
}

// A file that can't be opened gives an empty array. ParseSvg then reports an XML error, so a
// missing export fails the test instead of passing unseen.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestExportImage : public QObject {
    Q_OBJECT

private slots:
    void theLargestBoardExportsAsPng();
    // Qt Test calls this before each test function and, for those with data, before each row.
    void init();

    void aPngAtItsOwnSizeIsTheBoardImage_data();
    void aPngAtItsOwnSizeIsTheBoardImage();
    void aPngAtAChosenCellSizeIsTheBoardDrawnAtIt();
    void anSvgParsesAndShowsTheBoard_data();
    void anSvgParsesAndShowsTheBoard();
    void theValueMapGoesIntoTheSvg();
    void refusalsWriteNothing_data();
    void refusalsWriteNothing();
    void theLearningCurveSavesPngSvgAndCsv();

private:
    // Replacing the pointer deletes the previous folder with its files, so no row sees what
    // another one wrote.
    std::unique_ptr<QTemporaryDir> folder_;
    QString PathOf(const QString& name) const { return folder_->filePath(name); }
};

void TestExportImage::init()
{
    folder_ = std::make_unique<QTemporaryDir>();
    QVERIFY(folder_->isValid());
}

void TestExportImage::aPngAtItsOwnSizeIsTheBoardImage_data()
{
    QTest::addColumn<bool>("policy");
    QTest::addColumn<bool>("numbers");
    QTest::newRow("board") << false << false;
    QTest::newRow("value map") << true << false;
    QTest::newRow("cell numbers") << false << true;
}

void TestExportImage::aPngAtItsOwnSizeIsTheBoardImage()
{
    QFETCH(bool, policy);
    QFETCH(bool, numbers);
    FormFixture f;
    f.Load(kRoom);
    // A different column is set from row to row (row 5 gets 0.5 in column 1), so the value map has
    // both varied values and varied greedy actions to show.
    for (int s = 1; s <= 48; ++s)
        f.W().Tables.CatTable[s][s % 4] = 0.1 * s;
    f.Trigger("Refresh Image");
    if (policy)
        f.Trigger(f.Form().menu().showPolicyAction());
    if (numbers)
        f.Form().ShowCellNumbers();
    // Both answers must be queued before the Trigger that uses them: first the cell size, then the
    // file name.
    f.ui.inputAnswers.push_back(std::string("20"));
    f.ui.writeFileAnswers.push_back(PathOf("board.png").toStdString());
    f.Trigger("Export image...");
    QVERIFY(f.ui.errors.empty());
    QCOMPARE(f.ui.inputCalls.back().prompt, std::string("Cell size in pixels (1 to 255):"));
    QCOMPARE(f.ui.inputCalls.back().defaultText, std::string("20"));
    const QImage saved(PathOf("board.png"));
    // 8 cells of 20 pixels and one closing pixel give 161; 6 cells give 121.
    QCOMPARE(saved.size(), QSize(8 * 20 + 1, 6 * 20 + 1));
    // QImage's comparison also looks at the format, and a loaded PNG need not be RGB32, so it is
    // converted first. The copy cuts the board out of the window's larger image.
    QCOMPARE(saved.convertToFormat(QImage::Format_RGB32), f.Image().copy(0, 0, 8 * 20 + 1, 6 * 20 + 1));
}

void TestExportImage::aPngAtAChosenCellSizeIsTheBoardDrawnAtIt()
{
    FormFixture f;
    f.Load(kRoom);
    f.Trigger("Refresh Image");
    const auto before = std::make_unique<World>(f.W());
    f.ui.inputAnswers.push_back(std::string("9"));
    // The upper-case ending checks that the file type is recognised whatever its case.
    f.ui.writeFileAnswers.push_back(PathOf("small.PNG").toStdString());
    f.Trigger("Export image...");
    QVERIFY(f.ui.errors.empty());
    const QImage saved(PathOf("small.PNG"));
    QCOMPARE(saved.size(), QSize(8 * 9 + 1, 6 * 9 + 1));
    // The expected picture comes from a second world with the same maze at cell size 9, so drawing
    // it leaves the window's world alone for the checks below.
    auto atNine = std::make_unique<World>(f.W());
    LoadAscii(*atNine, kRoom, 9);
    QImage like(saved.size(), QImage::Format_RGB32);
    like.fill(f.Background());
    QCOMPARE(saved.convertToFormat(QImage::Format_RGB32), Redrawn(*atNine, like));
    // The window's own board and maze are as they were.
    QCOMPARE(f.W().Maze.CellSize, std::uint8_t(20));
    QVERIFY(SameRecord(f.W(), *before));
}

// The largest board at the largest cell size, 227 million pixels, is
// exported from its tiles: the file says its size in its header.
void TestExportImage::theLargestBoardExportsAsPng()
{
    // 50 rows of 70 are 3500 cells. At 255 pixels a cell the picture is 70 * 255 + 1 = 17851 wide
    // and 50 * 255 + 1 = 12751 high.
    std::vector<std::string> rows(50, std::string(70, '.'));
    rows[1][1] = 'C';
    rows[48][68] = 'M';
    FormFixture f;
    f.Load(rows);
    f.ui.inputAnswers.push_back(std::string("255"));
    f.ui.writeFileAnswers.push_back(PathOf("large.png").toStdString());
    f.Trigger("Export image...");
    // The message is guarded because front() on an empty vector is undefined, and the macro may
    // evaluate its text even when the check passes.
    QVERIFY2(f.ui.errors.empty(), f.ui.errors.empty() ? "" : f.ui.errors.front().c_str());
    // The reader takes the size without decoding the pixels, which would need about 910 MB at 4
    // bytes each.
    QImageReader reader(PathOf("large.png"));
    QCOMPARE(reader.format(), QByteArray("png"));
    QCOMPARE(reader.size(), QSize(17851, 12751));
}

void TestExportImage::anSvgParsesAndShowsTheBoard_data()
{
    QTest::addColumn<int>("cellSize");
    QTest::newRow("own size") << 20;
    QTest::newRow("cells of 7") << 7;
}

// Filled rect by rect, the SVG gives the very pixels of the board drawn at
// that cell size.
void TestExportImage::anSvgParsesAndShowsTheBoard()
{
    QFETCH(int, cellSize);
    FormFixture f;
    f.Load(kRoom);
    f.Trigger("Refresh Image");
    f.ui.inputAnswers.push_back(std::to_string(cellSize));
    f.ui.writeFileAnswers.push_back(PathOf("board.svg").toStdString());
    f.Trigger("Export image...");
    QVERIFY(f.ui.errors.empty());
    // Magenta is not a board colour. Since the result is compared with a board over the window's
    // background, the SVG's rects have to cover the whole picture.
    const ParsedSvg svg = ParseSvg(ReadAll(PathOf("board.svg")), Qt::magenta);
    QVERIFY2(svg.error.isEmpty(), qPrintable(svg.error));
    // Needed before the pixels are compared, as ParseSvg leaves out other elements.
    QVERIFY(svg.onlyRects);
    QCOMPARE(svg.size, QSize(8 * cellSize + 1, 6 * cellSize + 1));
    // Built from the room and the cell size alone, not copied from the window's world, so the
    // expected pixels don't depend on the state the export used.
    auto drawn = std::make_unique<World>();
    LoadAscii(*drawn, kRoom, std::uint8_t(cellSize));
    QImage like(svg.size, QImage::Format_RGB32);
    like.fill(f.Background());
    QCOMPARE(svg.pixels, Redrawn(*drawn, like));
}

void TestExportImage::theValueMapGoesIntoTheSvg()
{
    FormFixture f;
    f.Load(kRoom);
    for (int s = 1; s <= 48; ++s)
        f.W().Tables.CatTable[s][1] = 0.05 * s;
    f.Trigger(f.Form().menu().showPolicyAction());
    f.ui.inputAnswers.push_back(std::string("20"));
    f.ui.writeFileAnswers.push_back(PathOf("policy.svg").toStdString());
    f.Trigger("Export image...");
    QVERIFY(f.ui.errors.empty());
    const ParsedSvg svg = ParseSvg(ReadAll(PathOf("policy.svg")), Qt::magenta);
    QVERIFY2(svg.error.isEmpty(), qPrintable(svg.error));
    // An empty cell is not plain white: it has its value colour.
    const QColor inside = svg.pixels.pixelColor(2 * 20 + 3, 20 + 3);
    QVERIFY(inside != QColor(Qt::white));
    QCOMPARE(inside, f.Pixel(2 * 20 + 3, 20 + 3));
}

void TestExportImage::refusalsWriteNothing_data()
{
    // An empty 'size' or 'name' means that answer is not scripted; an empty 'said' accepts
    // whatever text the error has.
    QTest::addColumn<bool>("maze");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("said");
    QTest::newRow("no maze") << false << ""
                             << ""
                             << "There is no board to export";
    QTest::newRow("size 0") << true << "0"
                            << ""
                            << "from 1 to 255, not '0'";
    // The first value an 8-bit cell size can't hold: converted unchecked, it would become 0.
    QTest::newRow("size 256") << true << "256"
                              << ""
                              << "not '256'";
    QTest::newRow("size text") << true << "big"
                               << ""
                               << "not 'big'";
    QTest::newRow("other ending") << true << "20"
                                  << "board.bmp"
                                  << "ends in .png or .svg";
    // The ending is fine here, so the failure comes from writing. find("") matches at position 0,
    // which leaves the wording of that error open.
    QTest::newRow("no folder") << true << "20"
                               << "missing/board.png"
                               << "";
}

void TestExportImage::refusalsWriteNothing()
{
    QFETCH(bool, maze);
    QFETCH(QString, size);
    QFETCH(QString, name);
    QFETCH(QString, said);
    FormFixture f;
    if (maze)
        f.Load(kRoom);
    if (!size.isEmpty())
        f.ui.inputAnswers.push_back(size.toStdString());
    if (!name.isEmpty())
        f.ui.writeFileAnswers.push_back(PathOf(name).toStdString());
    f.Trigger("Export image...");
    QCOMPARE(f.ui.errors.size(), 1u);
    QVERIFY2(f.ui.errors.front().find(said.toStdString()) != std::string::npos, f.ui.errors.front().c_str());
    // This also shows that the "missing" folder was not created on the way.
    QVERIFY(QDir(folder_->path()).isEmpty());
}

void TestExportImage::theLearningCurveSavesPngSvgAndCsv()
{
    FormFixture f;
    f.Load({"#######", "#C...M#", "#######"});
    f.Trigger("Options");
    // The run gives the curve its data; the pictures and the CSV below are made from it.
    f.Click(f.Form().optionsPanel()->qLearnButton());
    QVERIFY(f.ui.errors.empty());
    f.Trigger(f.Form().menu().learningCurveAction());
    LearningCurveWindow* curve = f.Form().learningCurve();
    QVERIFY(curve->isVisible());
    QVERIFY(curve->findChild<QPushButton*>("SaveImage")->isEnabled());

    // An empty optional means the file was written; a refusal returns a value, as the .bmp name
    // shows at the end. The file's ending picks the format.
    QCOMPARE(curve->SaveImage(PathOf("curve.png")), std::nullopt);
    const QImage png(PathOf("curve.png"));
    QVERIFY(!png.isNull());
    QVERIFY(png.width() > 100 && png.height() > 100);

    QCOMPARE(curve->SaveImage(PathOf("curve.svg")), std::nullopt);
    QXmlStreamReader xml(ReadAll(PathOf("curve.svg")));
    int polylines = 0;
    QString points;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"polyline") {
            ++polylines;
            // Each polyline overwrites the points of the one before, so the check for exactly one
            // must hold before these points are counted.
            points = xml.attributes().value("points").toString();
        }
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QCOMPARE(polylines, 1);
    // One point for each recorded step count: "x,y x,y" splits at the space into two. Empty parts
    // are skipped so that a trailing space doesn't count as a point.
    QCOMPARE(qsizetype(points.split(' ', Qt::SkipEmptyParts).size()), qsizetype(curve->Curve().steps.size()));

    QCOMPARE(curve->SaveCsv(PathOf("curve.csv")), std::nullopt);
    QVERIFY(ReadAll(PathOf("curve.csv")).startsWith("episode,steps\n"));

    QVERIFY(curve->SaveImage(PathOf("curve.bmp")).has_value());
    QVERIFY(!QFile::exists(PathOf("curve.bmp")));
}

QTEST_MAIN(TestExportImage)
#include "tst_export_image.moc"
