// mazora-render: the board of a maze file as a PNG picture, drawn by the same
// code as "Refresh Image", with the value map and its colour bar (right of
// the board) and the cell numbers on request. Needs no display.
#include <QFontMetrics>
#include <QGuiApplication>
#include <QSaveFile>

#include <algorithm>
#include <memory>
#include <optional>

#include "cli/OpenedMaze.h"
#include "cli/QImageCanvas.h"
#include "cli/ToolCommandLine.h"
#include "model/Errors.h"
#include "model/MazeFile.h"
#include "model/World.h"
#include "view/BoardDrawing.h"
#include "view/PolicyOverlay.h"
#include "view/ValueLegend.h"

namespace {

struct RenderOptions {
    QString mazePath;
    QString imagePath;
    bool policy = false;
    bool numbers = false;
};

RenderOptions ParseOptions()
{
    QCommandLineParser parser;
    parser.setApplicationDescription("Draws the board of a maze file into a PNG picture, as the window shows it.");
    parser.addPositionalArgument("MAZE.mzr", "The maze file.");
    parser.addPositionalArgument("OUT.png", "The picture to write (PNG, whatever the name's ending).");
    const QCommandLineOption policy("policy", "Show the value map: every empty cell coloured by its best weight with the cat's learned choice, and the colour bar beside the board, as \"Show policy\".");
    const QCommandLineOption numbers("numbers", "Write the cell numbers over the board, as a click on \"Options\".");
    parser.addOptions({policy, numbers});

    const QStringList positional = ParseCommandLine(parser, {"MAZE.mzr", "OUT.png"});
    RenderOptions options;
    options.mazePath = positional[0];
    options.imagePath = positional[1];
    options.policy = parser.isSet(policy);
    options.numbers = parser.isSet(numbers);
    return options;
}

// The board as the window holds it: the field up to BoardWidth and
// BoardHeight, the grid lines up to XSize*CellSize and YSize*CellSize,
// whichever reaches further, and the one pixel on which the last lines lie.
QSize BoardSize(const World& world)
{
    const TMazeRecord& maze = world.Maze;
    return QSize(std::max(world.BoardWidth, maze.XSize * maze.CellSize) + 1,
                 std::max(world.BoardHeight, maze.YSize * maze.CellSize) + 1);
}

// The colour bar's place: right of the board, a gap away, as tall as the
// board allows within bounds that keep it readable.
constexpr int kLegendGap = 12;

LegendPlace LegendPlaceBeside(QSize board)
{
    LegendPlace place;
    place.left = board.width() + kLegendGap;
    place.top = 1;
    place.textHeight = QFontMetrics(QImageCanvas::TextFont()).height();
    place.barHeight = 0;
    const int overhead = LegendHeight(place);
    place.barHeight = std::clamp(board.height() - 2 - overhead, 80, 400);
    return place;
}

// The board and, with the value map, the colour bar beside it.
QSize PictureSize(QSize board, const std::optional<WeightRange>& range, const LegendPlace& place)
{
    int width = 0;
    const QFontMetrics metrics(QImageCanvas::TextFont());
    for (const std::string& text : LegendTexts(range, place))
        width = std::max(width, metrics.horizontalAdvance(QString::fromStdString(text)));
    if (width == 0)
        return board;
    return QSize(LegendTextLeft(place) + width + kLegendGap, std::max(board.height(), place.top + LegendHeight(place) + 1));
}

} // namespace

int main(int argc, char* argv[])
{
    // Text needs a QGuiApplication for its fonts, and that needs a platform;
    // the offscreen one needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName("mazora-render");
    QGuiApplication::setApplicationVersion(MAZORA_VERSION);
    const RenderOptions options = ParseOptions();

    std::unique_ptr<World> world;
    try {
        world = OpenMazeFile(RealFileSystem(), options.mazePath.toStdString());
    } catch (const MazoraError& e) {
        PrintErrorLine(options.mazePath + ": " + QString::fromStdString(ErrorBoxText(e.what())));
        return exitBadInput;
    }

    const QSize board = BoardSize(*world);
    const LegendPlace legend = LegendPlaceBeside(board);
    std::optional<WeightRange> range;
    if (options.policy)
        range = BestWeightRange(*world);
    const QSize size = options.policy ? PictureSize(board, range, legend) : board;
    QImageCanvas canvas(size, clWhite);
    if (canvas.Image().isNull()) {
        PrintErrorLine(options.mazePath + ": a picture of " + QString::number(size.width()) + " x " +
                       QString::number(size.height()) + " pixels is too large to make.");
        return exitBadInput;
    }
    ReDrawImg1Click(*world, canvas);
    if (options.policy) {
        DrawPolicyOverlay(*world, canvas);
        DrawValueLegend(range, canvas, legend);
    }
    if (options.numbers)
        Label1Click(*world, canvas);

    // All or nothing: a picture that fails half-way leaves no file behind.
    QSaveFile file(options.imagePath);
    if (!file.open(QIODevice::WriteOnly)) {
        PrintErrorLine(options.imagePath + ": " + file.errorString());
        return exitBadInput;
    }
    if (!canvas.Image().save(&file, "PNG")) {
        file.cancelWriting();
        PrintErrorLine(options.imagePath + ": the PNG picture could not be written.");
        return exitBadInput;
    }
    if (!file.commit()) {
        PrintErrorLine(options.imagePath + ": " + file.errorString());
        return exitBadInput;
    }
    return exitSuccess;
}
