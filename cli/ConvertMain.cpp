// SPDX-License-Identifier: GPL-3.0-or-later
// mazora-convert: a maze from one file format into another, each chosen by
// its file name's ending or by --from and --to; "-" reads standard input or
// writes standard output. Needs no display.
#include <QCoreApplication>

#include <cstdio>
#include <memory>
#include <tuple>
#include <vector>

#include "cli/StandardStreams.h"
#include "cli/SummaryJson.h"
#include "cli/ToolCommandLine.h"
#include "cli/ToolOutputs.h"
#include "commands/FileFormats.h"
#include "model/Errors.h"
#include "model/FileWriter.h"
#include "model/MazeFile.h"

namespace {

// The stated limits follow from the board size: 16 x 16 cells become 33 x 33 = 1089, below 3500,
// while 32 x 32 become 65 x 65 = 4225, above it. Keep these figures in step with the cell limit.
const char* const kDescription =
    "Converts a maze between the file formats Mazora knows, chosen by each name's ending:\n"
    "  .mzr  Mazora's own maze file, with the mouse's and the cat's tables\n"
    "  .maz  the micromouse maze text contest mazes are shared in: posts 'o', walls\n"
    "        '---' and '|', 'S' in the start cell, 'G' in the goal cells\n"
    "  .txt  an ASCII grid: one line per board row, '#' wall, '.' empty, 'M' mouse, 'C' cat\n"
    "A micromouse maze of n x m cells becomes a board of (2n+1) x (2m+1) cells, the cat\n"
    "on S and the mouse on the goal nearest to it; a text read gets even tables.\n"
    "Contest mazes can be found in the public micromouse maze collections on GitHub,\n"
    "such as micromouseonline/mazefiles; they are often named .txt there, so convert\n"
    "them with --from maz. 16 x 16 classic mazes convert;\n"
    "32 x 32 half-size mazes are larger than the 3500 cells Mazora holds.\n"
    "--from and --to name a format in place of the ending (mzr, maz or txt), so a contest\n"
    "maze named .txt converts with --from maz. IN or OUT '-' is standard input or output,\n"
    "whose format --from or --to then gives.\n"
    "Exit codes: 0 done, 1 a file that cannot be read, converted or written, 2 a wrong command line.";

} // namespace

// Works in stages so that the earlier ones can stop the tool before OUT is written: settle both
// formats, refuse equal files, read the maze, build the output in memory, write it, then report.
// The decoded names in positional serve the messages, while the raw in and out go to the file
// functions.
int main(int argc, char* argv[])
{
    // Called before the application object exists, so that it already holds while Qt starts up.
    KeepQtNoticesOffStandardError();
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("mazora-convert");
    QCoreApplication::setApplicationVersion(MAZORA_VERSION);

    QCommandLineParser parser;
    parser.setApplicationDescription(kDescription);
    parser.addPositionalArgument("IN", "The maze to read (.mzr, .maz or .txt); - reads standard input.");
    parser.addPositionalArgument("OUT",
                                 "The file to write (.mzr, .maz or .txt); replaced as a whole; - writes standard "
                                 "output.");
    const QCommandLineOption from("from", "Read IN as this format, whatever its ending: mzr, maz or txt.", "FORMAT");
    const QCommandLineOption to("to", "Write OUT as this format, whatever its ending: mzr, maz or txt.", "FORMAT");
    const QCommandLineOption json("json",
                                  "Print what was converted as one JSON object on one line: the formats read and "
                                  "written and the board's columns and rows.");
    parser.addOptions({from, to, json});
    const QStringList positional = ParseCommandLine(parser, {"IN", "OUT"});
    const FileFormat* fromFormat = FormatOption(parser, from);
    const FileFormat* toFormat = FormatOption(parser, to);
    // The names byte for byte, as the system gave them.
    const RawArguments raw = SplitRawArguments(argc, argv, {{"from", "from"}, {"to", "to"}});
    const std::string in = raw.positional.at(0);
    const std::string out = raw.positional.at(1);
    // Checks both names by the same rules before a file is read. An explicit --from or --to goes
    // into FormatFor along with the name, so a.txt with --from maz passes as maz.
    for (const auto& [name, chosen, option] :
         {std::tuple{in, fromFormat, "--from"}, std::tuple{out, toFormat, "--to"}}) {
        const FileFormat* format = FormatFor(name, chosen);
        // Having a format is not enough: it must also have a record format, which a lesson file
        // lacks.
        if (format && format->RecordFormat())
            continue;
        // This test comes before the general one below because '-' has no ending to complain
        // about; the remedy is the option named in the message.
        if (!format && IsStandardStream(name))
            ExitBadUsage(QString("'-' has no ending to say its format: give ") + option + " mzr, maz or txt");
        // A lesson file is the program's too, but it holds a whole world, not only a maze.
        if (format)
            ExitBadUsage((chosen ? QString(option) + " " + QString::fromStdString(format->Extension().substr(1))
                                 : "'" + QString::fromLocal8Bit(name) + "'") +
                         " is a lesson file, which holds more than a maze (cliffs, holes, wind, the learner): "
                         "mazora-convert converts between .mzr, .maz and .txt; open the lesson in Mazora and "
                         "save it as .mzr to keep its maze.");
        // Reached only when no format was found and the name is not a standard stream.
        ExitBadUsage("'" + QString::fromLocal8Bit(name) +
                     "' has no maze file ending: " + QString::fromStdString(KnownMazeEndings()));
    }
    // Reading and then replacing the same file would lose the source maze. A '-' names no file, so
    // the comparison is left out when either side is a stream.
    if (!IsStandardStream(in) && !IsStandardStream(out) && NameTheSameFile(RealFileSystem(), out, in))
        ExitBadUsage(positional[1] + " names the maze file itself");

    std::unique_ptr<TMazeRecord> maze;
    if (!StepSucceeds(positional[0], [&] { maze = ImportMaze(ToolFileSystem(), in, fromFormat); }))
        return exitBadInput;
    std::vector<std::uint8_t> bytes;
    // The whole output is built before writing starts, so a maze that the chosen format cannot
    // take ends the tool here with OUT untouched.
    if (!StepSucceeds(positional[1], [&] { bytes = ExportedMazeBytes(out, *maze, toFormat); }))
        return exitBadInput;
    if (!WriteToolOutputs({{positional[1], {out, bytes}}}))
        return exitBadInput;
    // The report comes after a successful write, so a JSON line means that the conversion was
    // done.
    if (parser.isSet(json)) {
        // Dereferences FormatFor without a check, which holds because the loop above ended the
        // tool for a name without a format. substr(1) drops the leading dot, so .maz is reported
        // as maz.
        const auto ending = [](const std::string& name, const FileFormat* chosen) {
            return FormatFor(name, chosen)->Extension().substr(1);
        };
        std::fprintf(ReportStream({{"OUT", out}}), "%s\n",
                     ConversionJson(ending(in, fromFormat), ending(out, toFormat), maze->XSize, maze->YSize).c_str());
    }
    return FinishStandardOutput(exitSuccess);
}
