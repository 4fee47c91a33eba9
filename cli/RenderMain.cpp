// mazora-render: the board of a maze file as a PNG picture, drawn by the same
// code as "Refresh Image", with the value map and its colour bar (below
// the board) and the cell numbers on request; or, with --frames, the frames
// of a seeded live training run, or of a recorded run (a .mzrun file), one
// PNG picture each, as the window's live training draws them. Needs no display.
#include <QFontMetrics>
#include <QGuiApplication>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "cli/OpenedMaze.h"
#include "cli/PngPicture.h"
#include "cli/ProgressBar.h"
#include "cli/QImageCanvas.h"
#include "cli/ToolCommandLine.h"
#include "commands/BoardCommands.h"
#include "commands/LiveTraining.h"
#include "commands/RecordingPlayback.h"
#include "drawing/PolicyOverlay.h"
#include "drawing/ValueLegend.h"
#include "model/Errors.h"
#include "model/FileWriter.h"
#include "model/MazeFile.h"
#include "model/RandomSource.h"
#include "model/World.h"

namespace {

// The largest picture drawn: 200 MB of pixels, a 14142-pixel square.
constexpr std::int64_t kMaxPixels = 50'000'000;

struct RenderOptions {
    // As shown in messages; the files are named by the raw bytes below.
    QString mazePath;
    QString imagePath;
    std::string mazeFile;
    std::string imageFile;
    bool policy = false;
    bool numbers = false;
    std::optional<int> cellSize;
    // --frames: the second name is a folder; the frames of a live run.
    bool frames = false;
    int frameCount = 120;
    int frameSteps = 1;
    std::uint64_t seed = 1;
    bool seedGiven = false;
};

RenderOptions ParseOptions(int argc, const char* const* argv)
{
    QCommandLineParser parser;
    parser.setApplicationDescription("Draws the board of a maze file into a PNG picture, as the window shows it.");
    parser.addPositionalArgument("MAZE.mzr", "The maze file.");
    parser.addPositionalArgument("OUT.png", "The picture to write (PNG, whatever the name's ending).");
    const QCommandLineOption policy("policy",
                                    "Show the value map: every empty cell coloured by its best weight with the cat's "
                                    "learned choice, and the colour bar below the board, as \"Show policy\".");
    const QCommandLineOption numbers("numbers", "Write the cell numbers over the board, as a click on \"Options\".");
    const QCommandLineOption cellSize("cell-size",
                                      "Draw every cell N pixels wide and high, 1 to 255, instead of the maze's own "
                                      "cell size.",
                                      "N");
    const QCommandLineOption frames(
        "frames", "Write the frames of a live training run into the folder OUT (which must exist) instead: "
                  "frame-0001.png, ..., each the board as live training shows it, with the value map, "
                  "the cat, its trail and the colour bar.");
    const QCommandLineOption frameCount("frame-count", "With --frames: this many frames, 1 to 100000 (120).", "N");
    const QCommandLineOption frameSteps("frame-steps",
                                        "With --frames: this many training steps from one frame to the next, 1 to "
                                        "1000000 (1).",
                                        "N");
    const QCommandLineOption seed("seed", "With --frames: the seed of the run's draws (1).", "N");
    parser.addOptions({policy, numbers, cellSize, frames, frameCount, frameSteps, seed});

    const QStringList positional = ParseCommandLine(parser, {"MAZE.mzr", "OUT.png"});
    RenderOptions options;
    options.mazePath = positional[0];
    options.imagePath = positional[1];
    options.policy = parser.isSet(policy);
    options.numbers = parser.isSet(numbers);
    if (parser.isSet(cellSize)) {
        options.cellSize = ParseCount(parser.value(cellSize), 255);
        if (!options.cellSize)
            ExitBadUsage("--cell-size needs a whole number from 1 to 255, not '" + parser.value(cellSize) + "'");
    }

    options.frames = parser.isSet(frames);
    // They would change nothing in a picture of the board: said, not ignored.
    if (!options.frames)
        for (const QCommandLineOption* onlyWithFrames : {&frameCount, &frameSteps, &seed})
            if (parser.isSet(*onlyWithFrames))
                ExitBadUsage("--" + onlyWithFrames->names().front() +
                             " is for --frames; a picture of the board has no "
                             "training run");
    if (parser.isSet(frameCount))
        options.frameCount = CountOption(parser, frameCount, 100000);
    if (parser.isSet(frameSteps))
        options.frameSteps = CountOption(parser, frameSteps, 1000000);
    options.seedGiven = parser.isSet(seed);
    if (options.seedGiven)
        options.seed = SeedOption(parser, seed);

    const RawArguments raw = SplitRawArguments(
        argc, argv,
        {{"cell-size", "cell-size"}, {"frame-count", "frame-count"}, {"frame-steps", "frame-steps"}, {"seed", "seed"}});
    options.mazeFile = raw.positional.at(0);
    options.imageFile = raw.positional.at(1);
    if (!options.frames && NameTheSameFile(RealFileSystem(), options.imageFile, options.mazeFile))
        ExitBadUsage(options.imagePath + " names the maze file itself");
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

// The colour bar's place: below the board, a gap away, about as long as the
// board is wide, within bounds that keep it readable.
constexpr int kLegendGap = 10;

LegendPlace LegendPlaceBelow(QSize board)
{
    LegendPlace place;
    const QFontMetrics metrics(QImageCanvas::TextFont());
    place.left = 1;
    place.top = board.height() + kLegendGap;
    place.textHeight = metrics.height();
    place.textWidth = [metrics](const std::string& text) {
        return metrics.horizontalAdvance(QString::fromStdString(text));
    };
    place.barLength = std::clamp(board.width() - (LegendBarLeft(place) - place.left) - 40, 160, 400);
    return place;
}

// The board and, with the value map, the colour bar below it.
QSize PictureSize(QSize board, const std::optional<WeightRange>& range, const LegendPlace& place)
{
    const int width = LegendWidth(range, place);
    if (width == 0)
        return board;
    return QSize(std::max(board.width(), place.left + width + kLegendGap),
                 place.top + LegendHeight(place) + kLegendGap);
}

// Encodes the picture and writes it through the one file writer; false
// (the failure printed) when either fails.
bool WritePicture(const QImage& image, const QString& shownPath, const std::string& file)
{
    QString failure;
    const std::optional<QByteArray> png = EncodePng(image, kPngFastQuality, &failure);
    if (!png) {
        PrintErrorLine(shownPath + ": the PNG picture could not be made: " + failure);
        return false;
    }
    // A picture that fails half-way leaves no file behind.
    return StepSucceeds(shownPath, [&] {
        WriteWholeFile(RealFileSystem(), file,
                       std::span(reinterpret_cast<const std::uint8_t*>(png->constData()), std::size_t(png->size())));
    });
}

// --frames: the first frame before any step, then one every frameSteps
// steps; a run that ends early ends the frames there. 'recording', when
// given, is played instead of a live run.
int WriteLiveFrames(World& world, const RenderOptions& options, QSize board, const LegendPlace& legend,
                    std::optional<Recording> recording)
{
    // Said before the run: a file or a missing name there would otherwise
    // fail at the first frame as "FOLDER/frame-0001.png: Invalid filename."
    if (!RealFileSystem().IsFolder(options.imageFile)) {
        PrintErrorLine(options.imagePath + ": no folder; --frames writes its frames into a folder that exists.");
        return exitBadInput;
    }
    Xoshiro256 random(options.seed);
    LiveTraining training(world, random);
    RecordingPlayback playback(world);
    LiveRun* run = &training;
    if (recording) {
        playback.Begin(std::move(*recording), "");
        run = &playback;
    } else if (const std::optional<std::string> refusal = training.Begin(LearnerSettings{})) {
        PrintErrorLine(options.mazePath + ": " + QString::fromStdString(*refusal));
        return exitBadInput;
    }
    LiveRun& live = *run;
    // The colour bar's place is kept for the widest range the run may reach.
    const QSize size = PictureSize(board, WeightRange{-1.23456, 1.23456}, legend);
    QImageCanvas canvas(size, clWhite);
    if (canvas.Image().isNull()) {
        PrintErrorLine(options.mazePath + ": a frame of " + QString::number(size.width()) + " x " +
                       QString::number(size.height()) + " pixels is too large to make.");
        return exitBadInput;
    }
    // On a terminal a progress bar counts the frames written: thousands of
    // them take minutes.
    const bool showProgress = ProgressBar::IsTerminal(stderr);
    ProgressBar progress(stderr, options.frameCount);
    int written = 0;
    const auto finish = [&] {
        if (showProgress)
            progress.Finish();
    };
    for (int frame = 1; frame <= options.frameCount; ++frame) {
        if (showProgress)
            progress.Show(written, "frame " + std::to_string(frame) + " of " + std::to_string(options.frameCount));
        if (frame > 1 && live.Run(options.frameSteps) == 0)
            break;
        canvas.Pen.Color = clWhite;
        canvas.Brush.Color = clWhite;
        canvas.Rectangle(0, 0, size.width(), size.height());
        live.Draw(canvas, true, false);
        DrawValueLegend(BestWeightRange(world), canvas, legend);
        char name[32];
        std::snprintf(name, sizeof name, "/frame-%04d.png", frame);
        if (!WritePicture(canvas.Image(), options.imagePath + QString::fromLatin1(name), options.imageFile + name)) {
            finish();
            return exitBadInput;
        }
        ++written;
    }
    if (showProgress)
        progress.Show(written, "frame " + std::to_string(written) + " of " + std::to_string(options.frameCount));
    finish();
    return exitSuccess;
}

} // namespace

int main(int argc, char* argv[])
{
    KeepQtNoticesOffStandardError();
    // Text needs a QGuiApplication for its fonts, and that needs a platform.
    UseOffscreenPlatformUnlessChosen();
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName("mazora-render");
    QGuiApplication::setApplicationVersion(MAZORA_VERSION);
    const RenderOptions options = ParseOptions(argc, argv);

    std::unique_ptr<World> world;
    // A recording brings its world, with the table as its run began.
    std::optional<Recording> recording;
    if (!StepSucceeds(options.mazePath, [&] {
            if (IsRecordingName(options.mazeFile)) {
                recording = ReadRecordingFile(RealFileSystem(), options.mazeFile);
                world = std::make_unique<World>();
                TakeRecordedWorld(*world, *recording);
            } else {
                world = OpenMazeFile(RealFileSystem(), options.mazeFile);
            }
        }))
        return exitBadInput;
    if (recording && options.seedGiven)
        ExitBadUsage("--seed is for a live run; a recording's steps are played as they were recorded");

    if (options.cellSize) {
        world->Maze.CellSize = std::uint8_t(*options.cellSize);
        world->BoardWidth = *options.cellSize * world->Maze.XSize;
        world->BoardHeight = *options.cellSize * world->Maze.YSize;
    }
    const QSize board = BoardSize(*world);
    const LegendPlace legend = LegendPlaceBelow(board);
    std::optional<WeightRange> range;
    if (options.policy)
        range = BestWeightRange(*world);
    if (options.frames) {
        if (std::int64_t(board.width()) * board.height() > kMaxPixels) {
            PrintErrorLine(options.mazePath + ": frames of this board are larger than the " +
                           QString::number(kMaxPixels) + " pixels this tool draws; choose a smaller --cell-size.");
            return exitBadInput;
        }
        int code = exitBadInput;
        if (StepSucceeds(options.mazePath,
                         [&] { code = WriteLiveFrames(*world, options, board, legend, std::move(recording)); }))
            return code;
        return exitBadInput;
    }
    const QSize size = options.policy ? PictureSize(board, range, legend) : board;
    if (std::int64_t(size.width()) * size.height() > kMaxPixels) {
        PrintErrorLine(options.mazePath + ": a picture of " + QString::number(size.width()) + " x " +
                       QString::number(size.height()) + " pixels is larger than the " + QString::number(kMaxPixels) +
                       " pixels this tool draws; choose a smaller --cell-size.");
        return exitBadInput;
    }
    // An output that cannot be written stops the tool before the drawing.
    if (!StepSucceeds(options.imagePath, [&] { CheckOutput(RealFileSystem(), options.imageFile); }))
        return exitBadInput;

    QImageCanvas canvas(size, clWhite);
    if (canvas.Image().isNull()) {
        PrintErrorLine(options.mazePath + ": a picture of " + QString::number(size.width()) + " x " +
                       QString::number(size.height()) + " pixels is too large to make.");
        return exitBadInput;
    }
    DrawBoard(*world, canvas);
    if (options.policy) {
        DrawPolicyOverlay(*world, canvas);
        DrawValueLegend(range, canvas, legend);
    }
    if (options.numbers)
        DrawCellNumbers(*world, canvas);

    if (!WritePicture(canvas.Image(), options.imagePath, options.imageFile))
        return exitBadInput;
    return exitSuccess;
}
