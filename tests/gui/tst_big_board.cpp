// SPDX-License-Identifier: GPL-3.0-or-later
// The largest board File/New makes, 70 x 50 cells of 255 pixels (an image
// of 17851 x 12751): the window's resident memory stays bounded, every pixel
// of the board and of the screen is what the drawing rules give, and a
// drawing that cannot get its memory says so.
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <string>

#include "FormFixture.h"
#include "RobotCells.h"
#include "Sanitized.h"
#include "app/BoardWidget.h"
#include "model/World.h"

namespace {

constexpr int kCs = 255;
constexpr int kXs = 70, kYs = 50;
const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);

// The process's resident memory in bytes, from /proc/self/statm.
std::int64_t ResidentBytes()
{
    std::ifstream statm("/proc/self/statm");
    std::int64_t pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * ::sysconf(_SC_PAGESIZE);
}

// What the board widget shows on the screen in 'widgetArea', against the
// image pixel under each widget pixel.
bool ScreenShowsTheImage(FormFixture& f, const QRect& widgetArea)
{
    BoardWidget* board = f.Form().board();
    const QImage shown = board->grab(widgetArea).toImage().convertToFormat(QImage::Format_RGB32);
    if (shown.size() != widgetArea.size())
        return false;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const QPoint pixel = board->ImagePixelAt(widgetArea.topLeft() + QPoint(x, y));
            if (shown.pixelColor(x, y) != board->PixelColor(pixel.x(), pixel.y())) {
                qWarning("widget pixel %d,%d shows %s, image pixel %d,%d is %s", widgetArea.x() + x, widgetArea.y() + y,
                         qPrintable(shown.pixelColor(x, y).name()), pixel.x(), pixel.y(),
                         qPrintable(board->PixelColor(pixel.x(), pixel.y()).name()));
                return false;
            }
        }
    return true;
}

} // namespace

class TestBigBoard : public QObject {
    Q_OBJECT

private slots:
    void newOfTheLargestBoardKeepsTheWindowSmall();
    void everyPixelIsTheDrawingRules();
    void theScreenShowsTheImageAtEveryZoom_data();
    void theScreenShowsTheImageAtEveryZoom();
    void drawingWithoutMemorySaysSo();
};

// A flat image of this board alone takes 910 MB; the whole window, Qt and
// the test included, stays within 200 MB, also after Refresh Image.
void TestBigBoard::newOfTheLargestBoardKeepsTheWindowSmall()
{
#ifdef MAZORA_SANITIZED
    QSKIP("the sanitizers' own memory hides the window's");
#endif
    FormFixture f;
    f.NewMaze(kXs, kYs, kCs);
    QVERIFY(f.ui.errors.empty());
    QCOMPARE(f.Form().board()->ImageSize(), QSize(kXs * kCs + 1, kYs * kCs + 1));
    const std::int64_t limit = std::int64_t(200) << 20;
    QVERIFY2(ResidentBytes() < limit, qPrintable(QString("%1 MB resident").arg(ResidentBytes() >> 20)));
    f.Trigger("Refresh Image");
    QVERIFY2(ResidentBytes() < limit, qPrintable(QString("%1 MB resident").arg(ResidentBytes() >> 20)));
}

// Walls on the ring, white inside, grid lines on multiples of 255, a robot
// placed by a click in the far corner, nothing past the board.
void TestBigBoard::everyPixelIsTheDrawingRules()
{
    FormFixture f;
    f.NewMaze(kXs, kYs, kCs);
    QVERIFY(f.ui.errors.empty());
    for (const auto& [x, y] : {std::pair{1, 1}, std::pair{70, 50}, std::pair{35, 1}, std::pair{1, 25}})
        QVERIFY2(f.AllPixels(SquareOfCell(x, y, kCs), kBlack), qPrintable(QString("wall %1,%2").arg(x).arg(y)));
    for (const auto& [x, y] : {std::pair{2, 2}, std::pair{69, 49}, std::pair{35, 25}})
        QVERIFY2(f.AllPixels(SquareOfCell(x, y, kCs), kWhite), qPrintable(QString("cell %1,%2").arg(x).arg(y)));
    QVERIFY(f.AllPixels(QRect(69 * kCs, 1, 1, kYs * kCs), kBlack));      // a vertical grid line, whole
    QVERIFY(f.AllPixels(QRect(1, kYs * kCs, kXs * kCs - 1, 1), kBlack)); // the last horizontal one
    QCOMPARE(f.Pixel(kXs * kCs + 1, 100), QColor());                     // past the image

    f.Trigger("Robot1");
    f.Form().boardView().scrollArea()->ensureVisible(68 * kCs + 100, 48 * kCs + 100);
    f.ClickBoard(68 * kCs + 100, 48 * kCs + 100);
    QCOMPARE(int(CodeAt(f.W(), 69, 49)), int(cellMouse));
    QVERIFY(f.AllPixels(SquareOfCell(69, 49, kCs).adjusted(1, 1, -1, -1), QColor(0, 128, 0)));
}

void TestBigBoard::theScreenShowsTheImageAtEveryZoom_data()
{
    QTest::addColumn<double>("zoom");
    QTest::newRow("1") << 1.0;
    QTest::newRow("2") << 2.0;
    QTest::newRow("1/3") << 1.0 / 3;
    QTest::newRow("1/4") << 0.25;
}

// Scrolled to the far corner, where the image's last cells and grid lines
// are, the screen shows each image pixel under its widget pixels.
void TestBigBoard::theScreenShowsTheImageAtEveryZoom()
{
    QFETCH(double, zoom);
    FormFixture f;
    f.NewMaze(kXs, kYs, kCs);
    f.Trigger("Robot2");
    f.Form().boardView().scrollArea()->ensureVisible(68 * kCs + 3, 48 * kCs + 3);
    f.ClickBoard(68 * kCs + 3, 48 * kCs + 3);
    QCOMPARE(int(CodeAt(f.W(), 69, 49)), int(cellCat));
    f.Form().board()->SetZoom(zoom);
    QScrollArea* scroll = f.Form().boardView().scrollArea();
    scroll->horizontalScrollBar()->setValue(scroll->horizontalScrollBar()->maximum());
    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    const QRect visible(-f.Form().board()->pos(), scroll->viewport()->size());
    QVERIFY(!visible.isEmpty());
    QVERIFY(ScreenShowsTheImage(f, visible));
}

// Beyond the memory the board may take, New says so in the error box rather
// than showing a board cut short.
void TestBigBoard::drawingWithoutMemorySaysSo()
{
    FormFixture f;
    f.Form().board()->Pixels().SetMemoryLimit(std::size_t(4) << 20);
    f.NewMaze(kXs, kYs, kCs);
    QCOMPARE(f.ui.errors.size(), std::size_t(1));
    QCOMPARE(f.ui.errors.front(), std::string("There is not enough memory to draw the board of 17851 x 12751 pixels."));

    // A board that fits draws as ever.
    f.NewMaze(5, 4, 20);
    QCOMPARE(f.ui.errors.size(), std::size_t(1));
    QVERIFY(f.AllPixels(QRect(42, 42, 17, 17), kWhite));
}

QTEST_MAIN(TestBigBoard)
#include "tst_big_board.moc"
