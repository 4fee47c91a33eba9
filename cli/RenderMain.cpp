// SPDX-License-Identifier: GPL-3.0-or-later
// mazora-render: the board of a maze file as a PNG or SVG picture, drawn by the same
// code as "Refresh Image", with the value map and its colour bar (below
// the board) and the cell numbers on request; or, with --frames, the frames
// of a seeded live training run, or of a recorded run (a .mzrun file), one
// PNG picture each, as the window's live training draws them. Needs no display.
#include <QFontMetrics>
#include <QGuiApplication>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "cli/OpenedMaze.h"
#include "cli/PngPicture.h"
#include "cli/ProgressBar.h"
#include "cli/QImageCanvas.h"
#include "cli/StandardStreams.h"
#include "cli/SummaryJson.h"
#include "cli/TiledImageCanvas.h"
#include "cli/ToolCommandLine.h"
#include "cli/ToolOutputs.h"
#include "commands/BoardCommands.h"
#include "commands/FileFormats.h"
#include "commands/LiveTraining.h"
#include "commands/RecordingPlayback.h"
#include "drawing/PolicyOverlay.h"
#include "drawing/SvgCanvas.h"
#include "drawing/TiledPng.h"
#include "drawing/ValueLegend.h"
#include "model/Errors.h"
#include "model/FileWriter.h"
#include "model/MazeFile.h"
#include "model/RandomSource.h"
#include "model/World.h"

namespace {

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
    const FileFormat* fromFormat = nullptr; // --from: in place of the maze's ending
    PictureKind kind = PictureKind::Png;    // --to, or the picture's ending
    bool json = false;                      // --json: what was drawn, as one JSON object
};

RenderOptions ParseOptions(int argc, const char* const* argv)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Draws the board of a maze file into a PNG or SVG picture, as the window shows it.");
    parser.addPositionalArgument(
        "MAZE.mzr", "The maze file (.mzr), lesson file (.mzl) or recording (.mzrun); - reads standard input.");
    parser.addPositionalArgument("OUT.png",
                                 "The picture to write: SVG when its name ends in .svg, PNG otherwise; - writes "
                                 "standard output.");
    const QCommandLineOption from("from", "Read MAZE as this format, whatever its ending: mzr or mzl.", "FORMAT");
    const QCommandLineOption to("to", "Write the picture as png or svg, whatever its name's ending.", "KIND");
    const QCommandLineOption policy("policy",
                                    "Show the value map: every empty cell coloured by its best weight with the cat's "
                                    "learned choice, and the colour bar below the board, as \"Show policy\".");
    const QCommandLineOption numbers("numbers", "Write the cell numbers over the board, as a click on \"Options\".");
    const QCommandLineOption cellSize("cell-size",
                                      "Draw every cell N pixels wide and high, 1 to 255, instead of the maze's own "
                                      "cell size.",
                                      "N");
    const QCommandLineOption frames(
        "frames", "Write the frames of a live training run (or a recording's run) into the folder OUT (which must "
                  "exist) instead: "
                  "frame-0001.png, ..., each the board as live training shows it, with the value map, "
                  "the cat, its trail and the colour bar.");
    const QCommandLineOption frameCount("frame-count", "With --frames: this many frames, 1 to 100000 (120).", "N");
    const QCommandLineOption frameSteps("frame-steps",
                                        "With --frames: this many training steps from one frame to the next, 1 to "
                                        "1000000 (1).",
                                        "N");
    const QCommandLineOption seed("seed", "With --frames: the seed of the run's draws (1).", "N");
    const QCommandLineOption json("json",
                                  "Print what was drawn as one JSON object on one line: the picture's kind, width "
                                  "and height, the cell size and the frames written.");
    parser.addOptions({from, to, policy, numbers, cellSize, frames, frameCount, frameSteps, seed, json});

    const QStringList positional = ParseCommandLine(parser, {"MAZE.mzr", "OUT.png"});
    RenderOptions options;
    options.mazePath = positional[0];
    options.imagePath = positional[1];
    options.fromFormat = FormatOption(parser, from);
    options.json = parser.isSet(json);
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

    const RawArguments raw = SplitRawArguments(argc, argv,
                                               {{"cell-size", "cell-size"},
                                                {"frame-count", "frame-count"},
                                                {"frame-steps", "frame-steps"},
                                                {"seed", "seed"},
                                                {"from", "from"},
                                                {"to", "to"}});
    options.mazeFile = raw.positional.at(0);
    options.imageFile = raw.positional.at(1);
    if (parser.isSet(to)) {
        const std::optional<PictureKind> kind = PictureKindNamed(parser.value(to).toStdString());
        if (!kind)
            ExitBadUsage("--to is png or svg, not '" + parser.value(to) + "'");
        options.kind = *kind;
    } else {
        options.kind = PictureKindForPath(options.imageFile).value_or(PictureKind::Png);
    }
    if (options.frames && IsStandardStream(options.imageFile))
        ExitBadUsage("--frames writes its frames into a folder, and '-' is standard output");
    if (options.frames && parser.isSet(to))
        ExitBadUsage("--to is for a picture of the board; --frames writes PNG pictures");
    if (!options.frames && !IsStandardStream(options.imageFile) &&
        NameTheSameFile(RealFileSystem(), options.imageFile, options.mazeFile))
        ExitBadUsage(options.imagePath + " names the maze file itself");
    return options;
}

// The board as the window holds it: the field up to BoardWidth and
// BoardHeight, the grid lines up to XSize*CellSize and YSize*CellSize,
// whichever reaches further, and the one pixel on which the last lines lie.
QSize BoardSize(const World& world)
{
    const Terrain& maze = world.Maze;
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

// The picture 'draw' makes, drawn a band of rows at a time (the drawing
// again for each band), encoded and written through the one file writer:
// no more than a band is ever held, and a picture that fails half-way
// leaves no file behind. False (the failure printed) when either fails.
bool WriteBandedPicture(QSize size, const std::function<void(Canvas&)>& draw, const QString& shownPath,
                        const std::string& file)
{
    std::vector<std::uint8_t> png;
    const std::string failure = WriteBandedPng(
        size.width(), size.height(),
        [size](int top, int count) { return std::make_unique<TiledImageCanvas>(size, clWhite, top, count); }, draw,
        [&png](std::span<const std::uint8_t> bytes) {
            png.insert(png.end(), bytes.begin(), bytes.end());
            return true;
        });
    if (!failure.empty()) {
        PrintErrorLine(shownPath + ": the PNG picture could not be made: " + QString::fromStdString(failure) + ".");
        return false;
    }
    return WriteToolOutputs({{shownPath, {file, png}}});
}

// PNG's own bound, the one a picture of any board is far within.
bool WithinPngBound(QSize size, const QString& mazePath)
{
    if (size.width() <= kPngMaxSide && size.height() <= kPngMaxSide)
        return true;
    PrintErrorLine(mazePath + ": a picture of " + QString::number(size.width()) + " x " +
                   QString::number(size.height()) +
                   " pixels has more than the 2147483647 rows or columns a PNG picture holds.");
    return false;
}

void SayNoMemory(QSize size, const QString& mazePath)
{
    PrintErrorLine(mazePath + ": the memory for a picture of " + QString::number(size.width()) + " x " +
                   QString::number(size.height()) + " pixels cannot be had.");
}

// With --json, what was drawn, on standard output unless the picture went there.
void ReportPicture(const RenderOptions& options, QSize size, int cellSize, std::optional<int> frames)
{
    if (!options.json)
        return;
    std::fprintf(
        ReportStream({{"OUT", options.frames ? std::string() : options.imageFile}}), "%s\n",
        PictureJson(options.kind == PictureKind::Svg && !options.frames, size.width(), size.height(), cellSize, frames)
            .c_str());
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
    if (!WithinPngBound(size, options.mazePath))
        return exitBadInput;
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
        const std::optional<WeightRange> range = BestWeightRange(world);
        const auto draw = [&](Canvas& canvas) {
            canvas.Pen.Color = clWhite;
            canvas.Brush.Color = clWhite;
            canvas.Rectangle(0, 0, size.width(), size.height());
            live.Draw(canvas, true, false);
            DrawValueLegend(range, canvas, legend);
        };
        char name[32];
        std::snprintf(name, sizeof name, "/frame-%04d.png", frame);
        if (!WriteBandedPicture(size, draw, options.imagePath + QString::fromLatin1(name), options.imageFile + name)) {
            finish();
            return exitBadInput;
        }
        ++written;
    }
    if (showProgress)
        progress.Show(written, "frame " + std::to_string(written) + " of " + std::to_string(options.frameCount));
    finish();
    ReportPicture(options, size, world.Maze.CellSize, written);
    return exitSuccess;
}

// The picture as SVG: the same drawing, each figure an element.
int WriteSvg(const World& world, const RenderOptions& options, QSize size, const std::optional<WeightRange>& range,
             const LegendPlace& legend)
{
    if (!OutputCanBeWritten(options.imagePath, options.imageFile))
        return exitBadInput;
    SvgCanvas canvas(size.width(), size.height(), clWhite);
    DrawBoard(world, canvas);
    if (options.policy) {
        DrawPolicyOverlay(world, canvas);
        DrawValueLegend(range, canvas, legend);
    }
    if (options.numbers)
        DrawCellNumbers(world, canvas);
    const std::string document = canvas.Document();
    if (!WriteToolOutputs({{options.imagePath,
                            {options.imageFile,
                             std::span(reinterpret_cast<const std::uint8_t*>(document.data()), document.size())}}}))
        return exitBadInput;
    ReportPicture(options, size, world.Maze.CellSize, std::nullopt);
    return FinishStandardOutput(exitSuccess);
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
            if (IsRecordingName(options.mazeFile) && !options.fromFormat) {
                recording = ReadRecordingFile(ToolFileSystem(), options.mazeFile);
                world = std::make_unique<World>();
                TakeRecordedWorld(*world, *recording);
            } else {
                world = OpenMazeFile(ToolFileSystem(), options.mazeFile, options.fromFormat);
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
        int code = exitBadInput;
        try {
            if (StepSucceeds(options.mazePath,
                             [&] { code = WriteLiveFrames(*world, options, board, legend, std::move(recording)); }))
                return code == exitSuccess ? FinishStandardOutput(code) : code;
        } catch (const std::bad_alloc&) {
            SayNoMemory(board, options.mazePath);
        }
        return exitBadInput;
    }
    const QSize size = options.policy ? PictureSize(board, range, legend) : board;
    if (options.kind == PictureKind::Svg)
        return WriteSvg(*world, options, size, range, legend);
    if (!WithinPngBound(size, options.mazePath))
        return exitBadInput;
    // An output that cannot be written stops the tool before the drawing.
    if (!OutputCanBeWritten(options.imagePath, options.imageFile))
        return exitBadInput;

    try {
        const auto draw = [&](Canvas& canvas) {
            DrawBoard(*world, canvas);
            if (options.policy) {
                DrawPolicyOverlay(*world, canvas);
                DrawValueLegend(range, canvas, legend);
            }
            if (options.numbers)
                DrawCellNumbers(*world, canvas);
        };
        if (!WriteBandedPicture(size, draw, options.imagePath, options.imageFile))
            return exitBadInput;
    } catch (const std::bad_alloc&) {
        SayNoMemory(size, options.mazePath);
        return exitBadInput;
    }
    ReportPicture(options, size, world->Maze.CellSize, std::nullopt);
    return FinishStandardOutput(exitSuccess);
}
