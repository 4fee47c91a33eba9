// SPDX-License-Identifier: GPL-3.0-or-later
// mazora-train: "Q-Learn" from the command line. Loads a maze file as File/Open
// does, trains the cat's table with the window's trainer, and writes the file
// back as File/Save does, through the same safe save. "-" reads the maze from
// standard input or writes a file to standard output.
#include <QCoreApplication>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "cli/GameTrainTool.h"
#include "cli/OpenedMaze.h"
#include "cli/ProgressBar.h"
#include "cli/StandardStreams.h"
#include "cli/SummaryJson.h"
#include "cli/ToolCommandLine.h"
#include "cli/ToolOutputs.h"
#include "cli/TrainingSummary.h"
#include "commands/DocumentFiles.h"
#include "commands/FileFormats.h"
#include "commands/LearningCurveCsv.h"
#include "commands/QTableCsv.h"
#include "learn/GameLearnerText.h"
#include "learn/LearnedSummary.h"
#include "learn/LearnerSettings.h"
#include "learn/Trainer.h"
#include "learn/TrainingRun.h"
#include "model/Errors.h"
#include "model/FileWriter.h"
#include "model/MazeFile.h"
#include "model/Paths.h"
#include "model/RandomSource.h"
#include "model/World.h"

namespace {

// The trainer keeps every episode's steps of a run; this keeps that list
// within a few tens of megabytes.
constexpr int kMaxEpisodes = 10'000'000;
constexpr int kMaxRuns = 1'000'000;

struct TrainOptions {
    // As shown in messages; the files are named by the raw bytes below.
    QString mazePath;
    QString outputPath;
    std::string mazeFile;
    std::string outputFile;
    std::string curveFile;
    int episodes = Trainer::EpisodesPerRun;
    int runs = 1;
    std::optional<std::uint64_t> seed;
    QString curvePath;
    QString tablePath; // --table-csv
    std::string tableFile;
    LearnerSettings learner;
    QString learnerSpec; // as given; empty without --learner
    bool named = false;  // --learner or --until-learned given, or the lesson file's learner taken
    bool learnerGiven = false;
    std::optional<int> episodesGiven;
    const FileFormat* fromFormat = nullptr; // --from: in place of the maze's ending
    const FileFormat* toFormat = nullptr;   // --to, or the maze's own for standard output
    std::vector<NamedOutput> outputs;       // every file the run writes
    bool json = false;                      // --json: the summary as one JSON object
    // --learner names a learner of the game only (minimax-q): its fault for
    // a world that is no game.
    QString gameOnlyLearnerFault;
    bool untilLearnedGiven = false;
};

TrainOptions ParseOptions(int argc, const char* const* argv)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Trains the cat's Q table of a maze file as the \"Q-Learn\" button does and writes the file back.");
    parser.addPositionalArgument("MAZE.mzr", "The maze file (.mzr) or lesson file (.mzl); it is written back in "
                                             "place unless -o is given. - reads it from standard input and writes "
                                             "the trained maze to standard output unless -o is given.");
    const QCommandLineOption output({"o", "output"},
                                    "Write the trained maze to OUT.mzr; MAZE.mzr stays as it is. - writes it to "
                                    "standard output, and the summary goes to standard error.",
                                    "OUT.mzr");
    const QCommandLineOption from("from", "Read MAZE as this format, whatever its ending: mzr or mzl.", "FORMAT");
    const QCommandLineOption to("to",
                                "Write the trained maze as this format, whatever its ending: mzr or mzl "
                                "(for standard output, the maze's own).",
                                "FORMAT");
    const QCommandLineOption episodes("episodes", "Episodes per run (default 2000).", "N");
    const QCommandLineOption runs("runs", "Runs one after the other, as many clicks of \"Q-Learn\" (default 1).", "K");
    const QCommandLineOption seed("seed",
                                  "Seed of the random source, 0 to 18446744073709551615; the same seed and maze "
                                  "give the same file. Without it the clock seeds it.",
                                  "S");
    const QCommandLineOption curve("curve",
                                   "Write the steps of every episode of the last run as CSV (- for standard "
                                   "output).",
                                   "FILE.csv");
    const QCommandLineOption learner(
        "learner",
        "The learner and its settings: NAME[:KEY=VALUE,...]. Names q (default), sarsa, expected-sarsa, double-q, "
        "dyna-q, dyna-q-plus, sweep, plan, nstep-sarsa, nstep-expected-sarsa, tree-backup, sarsa-lambda, q-lambda, "
        "monte-carlo, policy-iteration, reinforce, actor-critic; keys alpha, gamma, epsilon, temperature, explore "
        "(mixed|epsilon|softmax|untried|ucb), c, planning, goal, bump, step, episodes, limit, cap, init "
        "(table|zero|a number), n, lambda, trace (accumulating|replacing|dutch), visit (first|every), start "
        "(cat|exploring), kappa, alpha_w, baseline (on|off). Without it a lesson file (.mzl) trains with its "
        "own learner and settings. A game world (a lesson with \"game\": true) trains both robots' tables by "
        "self-play with q (the default), sarsa or minimax-q; keys alpha, gamma, epsilon, goal (the cat's reward for "
        "a capture), step (for any other move; the mouse gets the negatives), episodes, limit.",
        "SPEC");
    const QCommandLineOption untilLearned(
        "until-learned", "Train until the greedy cat takes a shortest way (at most the cap of episodes).");
    const QCommandLineOption tableCsv("table-csv",
                                      "Write the cat's trained table as CSV: state,x,y,down,left,up,right,stop, one "
                                      "line per cell (- for standard output).",
                                      "FILE.csv");
    const QCommandLineOption json("json", "Print the summary as one JSON object on one line: learner, episodes, steps, "
                                          "greedy and shortest lengths, learned or why not.");
    parser.addOptions({output, from, to, episodes, runs, seed, curve, tableCsv, learner, untilLearned, json});

    const QStringList positional = ParseCommandLine(parser, {"MAZE.mzr"});
    TrainOptions options;
    options.fromFormat = FormatOption(parser, from);
    options.toFormat = FormatOption(parser, to);
    options.json = parser.isSet(json);
    options.mazePath = positional[0];
    if (parser.isSet(learner)) {
        options.learnerSpec = parser.value(learner);
        const ParsedLearner parsed = ParseLearnerSpec(options.learnerSpec.toStdString());
        const QString fault = "--learner '" + options.learnerSpec + "': " + QString::fromStdString(parsed.error);
        if (!parsed.settings && !ParseGameLearner(options.learnerSpec.toStdString()).settings)
            ExitBadUsage(fault);
        if (parsed.settings)
            options.learner = *parsed.settings;
        else
            options.gameOnlyLearnerFault = fault;
        options.named = true;
        options.learnerGiven = true;
    }
    if (parser.isSet(untilLearned)) {
        options.untilLearnedGiven = true;
        options.learner.untilLearned = true;
        options.named = true;
    }
    options.episodes = options.learner.episodes;
    options.outputPath = parser.isSet(output) ? FileNameOption(parser, output) : options.mazePath;
    if (parser.isSet(episodes)) {
        options.episodes = CountOption(parser, episodes, kMaxEpisodes);
        options.learner.episodes = options.episodes;
        options.episodesGiven = options.episodes;
    }
    if (parser.isSet(runs))
        options.runs = CountOption(parser, runs, kMaxRuns);
    if (parser.isSet(seed))
        options.seed = SeedOption(parser, seed);
    if (parser.isSet(curve))
        options.curvePath = FileNameOption(parser, curve);
    if (parser.isSet(tableCsv))
        options.tablePath = FileNameOption(parser, tableCsv);

    const RawArguments raw = SplitRawArguments(argc, argv,
                                               {{"o", "o"},
                                                {"output", "o"},
                                                {"episodes", "episodes"},
                                                {"runs", "runs"},
                                                {"seed", "seed"},
                                                {"curve", "curve"},
                                                {"table-csv", "table-csv"},
                                                {"from", "from"},
                                                {"to", "to"}});
    options.mazeFile = raw.positional.at(0);
    options.outputFile = parser.isSet(output) ? PathArgument(raw, "o") : options.mazeFile;
    options.curveFile = PathArgument(raw, "curve");
    options.tableFile = PathArgument(raw, "table-csv");
    if (!options.toFormat && IsStandardStream(options.outputFile))
        options.toFormat = &DocumentFormatFor(options.mazeFile, options.fromFormat);
    options.outputs.push_back({parser.isSet(output) ? QString("-o") : QString("MAZE"), options.outputFile});
    if (!options.curvePath.isEmpty())
        options.outputs.push_back({"--curve", options.curveFile});
    if (!options.tablePath.isEmpty())
        options.outputs.push_back({"--table-csv", options.tableFile});
    ExitWhenStandardOutputTwice(options.outputs);
    if (!options.tablePath.isEmpty() && !IsStandardStream(options.tableFile)) {
        if (NameTheSameFile(RealFileSystem(), options.tableFile, options.mazeFile))
            ExitBadUsage("--table-csv " + options.tablePath + " names the maze file itself");
        if (NameTheSameFile(RealFileSystem(), options.tableFile, options.outputFile))
            ExitBadUsage("--table-csv " + options.tablePath + " names the same file as the trained maze");
        if (!options.curvePath.isEmpty() && NameTheSameFile(RealFileSystem(), options.tableFile, options.curveFile))
            ExitBadUsage("--table-csv " + options.tablePath + " names the same file as --curve");
    }

    // The trained maze may go back over its input, as it does without -o;
    // anything else that names one file twice would lose one of them.
    if (!options.curvePath.isEmpty() && !IsStandardStream(options.curveFile)) {
        if (NameTheSameFile(RealFileSystem(), options.curveFile, options.mazeFile))
            ExitBadUsage("--curve " + options.curvePath + " names the maze file itself");
        if (NameTheSameFile(RealFileSystem(), options.curveFile, options.outputFile))
            ExitBadUsage("--curve " + options.curvePath + " names the same file as the trained maze");
    }
    return options;
}

// Saving decides without asking: the tables go into a lesson file, and a
// world a .mzr file cannot hold is refused with what it would lose.
class ToolSaveQuestions final : public SaveQuestions {
public:
    explicit ToolSaveQuestions(const QString& shownName) : shownName_(shownName) {}
    bool KeepTables() override { return true; }
    bool SaveWithLoss(const std::string& loss) override
    {
        PrintErrorLine(shownName_ + ": " + QString::fromStdString(loss));
        return false;
    }

private:
    QString shownName_;
};

std::uint64_t ClockSeed()
{
    const auto wall = std::chrono::system_clock::now().time_since_epoch().count();
    const auto steady = std::chrono::steady_clock::now().time_since_epoch().count();
    return std::uint64_t(wall) ^ (std::uint64_t(steady) << 32) ^ (std::uint64_t(steady) >> 32);
}

// Without --learner, a lesson file trains with the learner it holds, under
// --episodes and --until-learned as given.
void TakeStoredLearner(TrainOptions& options, const World& world)
{
    if (options.learnerGiven)
        return;
    const std::optional<LearnerSettings> stored = StoredLearner(world);
    if (!stored)
        return;
    const bool untilLearned = options.learner.untilLearned;
    options.learner = *stored;
    options.learner.untilLearned = untilLearned;
    if (options.episodesGiven)
        options.learner.episodes = *options.episodesGiven;
    options.episodes = options.learner.episodes;
    options.learnerSpec = QString::fromStdString(world.LearnerSpec);
    options.named = true;
}

// A game world: both robots' tables by self-play (cli/GameTrainTool.h).
int TrainGame(const TrainOptions& options, World& world)
{
    if (options.untilLearnedGiven)
        ExitBadUsage("--until-learned is for one robot's world; a game world trains its episodes");
    if (!options.tablePath.isEmpty())
        ExitBadUsage("--table-csv writes the cat's table of one robot's world; a game world's tables go into the "
                     "lesson file");
    GameTrainRequest request;
    request.mazePath = options.mazePath;
    request.learner = options.learnerSpec;
    request.episodes = options.episodesGiven;
    request.runs = options.runs;
    request.seed = options.seed ? *options.seed : ClockSeed();
    request.json = options.json;
    request.outputPath = options.outputPath;
    request.outputFile = options.outputFile;
    request.toFormat = options.toFormat;
    request.curvePath = options.curvePath;
    request.curveFile = options.curveFile;
    request.outputs = options.outputs;
    return TrainGameWorld(world, request);
}

} // namespace

int main(int argc, char* argv[])
{
    KeepQtNoticesOffStandardError();
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("mazora-train");
    QCoreApplication::setApplicationVersion(MAZORA_VERSION);
    TrainOptions options = ParseOptions(argc, argv);

    std::unique_ptr<World> world;
    if (!StepSucceeds(options.mazePath, [&] {
            world = OpenMazeFile(ToolFileSystem(), options.mazeFile, options.fromFormat);
            if (!world->Lesson.game)
                TakeStoredLearner(options, *world);
        }))
        return exitBadInput;
    if (world->Lesson.game)
        return TrainGame(options, *world);
    if (!options.gameOnlyLearnerFault.isEmpty())
        ExitBadUsage(options.gameOnlyLearnerFault);

    // Checked before the training, so that an output that cannot be
    // written stops the tool before the work is done; nothing shows on disk
    // until every output is complete.
    if (!OutputCanBeWritten(options.outputPath, options.outputFile))
        return exitBadInput;
    if (!options.curvePath.isEmpty() && !OutputCanBeWritten(options.curvePath, options.curveFile))
        return exitBadInput;
    if (!options.tablePath.isEmpty() && !OutputCanBeWritten(options.tablePath, options.tableFile))
        return exitBadInput;

    const std::uint64_t seed = options.seed ? *options.seed : ClockSeed();
    Xoshiro256 random(seed);
    const bool showProgress = ProgressBar::IsTerminal(stderr);
    ProgressBar progress(stderr, std::int64_t(options.episodes) * options.runs);
    // Short slices let the bar move; without it one slice takes a whole run.
    const std::int64_t slice = showProgress ? (std::int64_t(1) << 16) : (std::int64_t(1) << 40);

    TrainingSummary summary;
    summary.Seed = seed;
    std::vector<std::int64_t> lastCurve;
    std::string limitMessage; // of the last run that had episodes cut
    const auto started = std::chrono::steady_clock::now();
    // The trainer's shortest way: in a lesson world it walks the world's
    // step rules (cliffs, holes, wind), where the walls alone say less.
    // Every run sets it, and there is at least one.
    int shortest = 0;
    std::optional<PlanningCounts> planning; // of the last run, policy iteration's
    try {
        for (int run = 1; run <= options.runs; ++run) {
            TrainingRun training(*world, random, options.learner);
            if (const std::optional<std::string> refusal = training.Begin()) {
                if (showProgress && run > 1)
                    progress.Finish();
                PrintErrorLine(options.mazePath + ": " + QString::fromStdString(*refusal));
                return exitBadInput;
            }
            const Trainer& trainer = training.trainer();
            shortest = trainer.ShortestPath();
            while (!training.Done()) {
                summary.Steps += training.RunFor(RunBudget::Steps(slice));
                if (showProgress)
                    progress.Show(std::int64_t(run - 1) * options.episodes + trainer.EpisodesDone(),
                                  "run " + std::to_string(run) + "/" + std::to_string(options.runs) + ", episode " +
                                      std::to_string(trainer.EpisodesDone()) + "/" + std::to_string(options.episodes));
            }
            summary.Episodes += trainer.EpisodesDone();
            if (options.learner.untilLearned) {
                summary.UntilLearned = trainer.Learned() ? std::optional<int>(trainer.EpisodesDone()) : std::nullopt;
                summary.Settled = trainer.Settled() ? trainer.SameWayEpisodes() : 0;
            }
            if (const std::optional<std::string> message = trainer.LimitMessage())
                limitMessage = (options.runs > 1 ? "run " + std::to_string(run) + ": " : std::string()) + *message;
            lastCurve = trainer.EpisodeSteps();
            planning = trainer.PolicyIterationCounts();
        }
    } catch (const MazoraError& e) {
        if (showProgress)
            progress.Finish();
        PrintErrorLine(options.mazePath + ": " + QString::fromStdString(ErrorBoxText(e.what())) +
                       " Nothing was written.");
        return exitBadInput;
    }
    summary.Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    if (showProgress)
        progress.Finish();

    // The trainer's Begin has located the robots.
    summary.GreedyPath = GreedyPathLength(*world);
    summary.ShortestPath = shortest;

    // A lesson file keeps its world and gets both tables; a .mzr file cannot
    // hold a lesson world, and a tool does not ask whether to lose it.
    ToolSaveQuestions questions(options.outputPath);
    const std::optional<DocumentBytes> document = SaveDocument(*world, options.outputFile, questions, options.toFormat);
    if (!document)
        return exitBadInput;
    std::string curveText;
    std::vector<ToolOutput> outputs{{options.outputPath, {options.outputFile, document->bytes}}};
    if (!options.curvePath.isEmpty()) {
        curveText = LearningCurveCsv(lastCurve);
        outputs.push_back({options.curvePath,
                           {options.curveFile,
                            std::span(reinterpret_cast<const std::uint8_t*>(curveText.data()), curveText.size())}});
    }
    std::string tableText;
    if (!options.tablePath.isEmpty()) {
        tableText = IsKingsWorld(MovesOf(world->Lesson))
                        ? QTableCsv(world->Maze, world->Tables.WideCatTable, MovesOf(world->Lesson))
                        : QTableCsv(world->Maze, world->Tables.CatTable);
        outputs.push_back({options.tablePath,
                           {options.tableFile,
                            std::span(reinterpret_cast<const std::uint8_t*>(tableText.data()), tableText.size())}});
    }
    if (!WriteToolOutputs(outputs))
        return exitBadInput;

    // A cut episode is worth knowing but is no failure: the table is written.
    if (!limitMessage.empty())
        PrintErrorLine(QString::fromStdString(limitMessage));
    if (options.named) {
        // --episodes changes what ran: the learner text shown is then the one that ran.
        const QString spec = options.episodesGiven ? QString::fromStdString(FormatLearnerSpec(options.learner))
                             : options.learnerSpec.isEmpty() ? QString(LearnerName(options.learner.kind))
                                                             : options.learnerSpec;
        summary.Learner = QString(LearnerTitle(options.learner.kind)) + " (" + spec + ")";
        summary.Named = true;
        summary.UntilLearnedAsked = options.learner.untilLearned;
    }
    std::FILE* report = ReportStream(options.outputs);
    SummaryContext context{world->Lesson.slip > 0, summary.UntilLearned.has_value(),
                           options.learner.untilLearned ? "raise the cap" : "use --until-learned", summary.Settled,
                           Trainer::SettleWindow};
    if (planning) {
        context.sweeps = planning->sweeps;
        context.improvements = planning->improvements;
    }
    const std::string sentence =
        summary.ShortestPath ? LearnedSummary(summary.GreedyPath, *summary.ShortestPath, options.learner.kind, context)
                             : std::string();
    if (options.json) {
        std::fprintf(report, "%s\n", TrainingJson(summary, options.learner, options.runs, sentence).c_str());
        return FinishStandardOutput(exitSuccess);
    }
    std::fprintf(report, "%s\n", SummaryLine(summary).toLocal8Bit().constData());
    if (options.named && summary.ShortestPath)
        std::fprintf(report, "%s\n", sentence.c_str());
    return FinishStandardOutput(exitSuccess);
}
