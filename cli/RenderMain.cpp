// mazora-render: the board of a maze file as a PNG picture, drawn by the same
// code as "Refresh Image", with the policy overlay and the cell numbers on
// request. Needs no display.
#include <QGuiApplication>
#include <QSaveFile>

#include <algorithm>
#include <memory>

#include "cli/OpenedMaze.h"
#include "cli/QImageCanvas.h"
#include "cli/ToolCommandLine.h"
#include "model/Errors.h"
#include "model/MazeFile.h"
#include "model/World.h"
#include "commands/BoardCommands.h"
#include "drawing/PolicyOverlay.h"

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
    const QCommandLineOption policy("policy", "Show the cat's learned choice in every empty cell, as \"Show policy\".");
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

} // namespace

int main(int argc, char* argv[])
{
    // Text needs a QGuiApplication for its fonts, and that needs a platform.
    UseOffscreenPlatformUnlessChosen();
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName("mazora-render");
    QGuiApplication::setApplicationVersion(MAZORA_VERSION);
    const RenderOptions options = ParseOptions();

    const std::unique_ptr<World> world = OpenMazeFileOrSay(options.mazePath);
    if (!world)
        return exitBadInput;

    const QSize size = BoardSize(*world);
    QImageCanvas canvas(size, clWhite);
    if (canvas.Image().isNull()) {
        PrintErrorLine(options.mazePath + ": a picture of " + QString::number(size.width()) + " x " +
                       QString::number(size.height()) + " pixels is too large to make.");
        return exitBadInput;
    }
    DrawBoard(*world, canvas);
    if (options.policy)
        DrawPolicyOverlay(*world, canvas);
    if (options.numbers)
        DrawCellNumbers(*world, canvas);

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
