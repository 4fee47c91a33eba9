// SPDX-License-Identifier: GPL-3.0-or-later
// mazora-compare: compares learners on one maze. K seeded runs of each
// learner (seeds 1..K) from the maze's cat and mouse, in parallel; the mean
// steps per episode with its 95 % interval as CSV, and as the chart the
// window draws, in a PNG.
#include <QApplication>
#include <QBuffer>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <span>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "charts/CompareChart.h"
#include "charts/ComparisonCsv.h"
#include "cli/CompareStudies.h"
#include "cli/GameCompareTool.h"
#include "cli/OpenedMaze.h"
#include "cli/ProgressBar.h"
#include "cli/StandardStreams.h"
#include "cli/SummaryJson.h"
#include "cli/ToolCommandLine.h"
#include "cli/ToolOutputs.h"
#include "commands/FileFormats.h"
#include "learn/LearnerComparison.h"
#include "learn/LearnerSettings.h"
#include "learn/SharedSettings.h"
#include "model/Errors.h"
#include "model/FileWriter.h"
#include "model/MazeFile.h"
#include "model/World.h"

namespace {

// Upper bounds for CountOption; --smooth shares the episode bound. They limit each number alone,
// not their product: 10,000 seeds of 1,000,000 episodes pass here and still make 10,000,000,000
// episodes per learner, which is why ExitWhenTooLarge looks at the learners and seeds together.
constexpr int kMaxSeeds = 10'000;
constexpr int kMaxEpisodes = 1'000'000;
constexpr int kMaxJobs = 1'024;

// What ParseOptions hands to main. Outside capture mode, specs and learners run in parallel:
// specs[l] is the text of learners[l], and the CSV, the legend and the summary rely on that. In
// capture mode learners stays empty and the texts in specs go on as they are.
struct CompareOptions {
    QString mazePath;
    QStringList specs;
    std::vector<LearnerSettings> learners;
    int seeds = 10;
    // Unset leaves each learner the count from its own text; set, it replaces the count of every
    // learner.
    std::optional<int> episodes;
    int jobs = 0; // all cores
    // An empty path means that the output was not asked for, and the code below tests just that.
    // These texts serve messages; the byte strings that follow are what gets opened.
    QString csvPath, pngPath;
    // The file names byte for byte, as the system gave them.
    std::string mazeFile, csvFile, pngFile;
    const FileFormat* fromFormat = nullptr; // --from: in place of the maze's ending
    // Only the outputs asked for, in the order csv, png; used to refuse standard output twice and
    // to choose where the summary goes.
    std::vector<NamedOutput> outputs;
    bool json = false;    // --json: the summary as one JSON object
    bool reward = false;  // --metric reward
    int smooth = 1;       // the chart's curves: the mean of this many episodes up to each
    bool capture = false; // --metric capture: pairs of game learners (cli/GameCompareTool.h)
    QStringList mice;     // --mouse, for --metric capture
    // --metric cumulative-reward or rms, or --sweep: a study of its own (cli/CompareStudies.h).
    std::optional<StudyRequest> study;
};

// One learner to compare, under --episodes as given; 'named' adds its learner text
// to those the CSV and the chart name.
void AddLearner(CompareOptions& options, const QString& spec, LearnerSettings settings, bool named)
{
    // The count is applied while the learner is added, so options.episodes has to be set before
    // the first call.
    if (options.episodes)
        settings.episodes = *options.episodes;
    options.learners.push_back(settings);
    // ParseOptions passes false, because specs already holds the command line's texts; the stored
    // learner passes true, because its text is not there yet. The wrong value would leave the two
    // lists out of step.
    if (named)
        options.specs.push_back(spec);
}

// Without --learner, a lesson file compares the learner it holds.
void TakeStoredLearner(CompareOptions& options, const World& world)
{
    // The text the maze file carries becomes the learner's name in the CSV and the chart, just as
    // a --learner text would.
    if (const std::optional<LearnerSettings> stored = StoredLearner(world))
        AddLearner(options, QString::fromStdString(world.LearnerSpec), *stored, true);
}

// Runs times episodes beyond what memory holds is bad usage: the tool would
// otherwise work for hours and then fail.
void ExitWhenTooLarge(const CompareOptions& options)
{
    // Called twice: by ParseOptions for the learners on the command line, before the maze is
    // opened, and by main once a stored learner may have joined them.
    if (const std::optional<std::string> tooLarge = ComparisonTooLarge(options.learners, options.seeds))
        ExitBadUsage(QString::fromStdString(*tooLarge));
}

// Reads the command line twice: through Qt's parser for the values, then through SplitRawArguments
// for the file names as bytes. Values and combinations that cannot work end the tool here through
// ExitBadUsage, which does not return, so the code after each check may rely on it.
CompareOptions ParseOptions(int argc, const char* const* argv)
{
    QCommandLineParser parser;
    parser.setApplicationDescription("Compares learners on one maze: K seeded runs of each, the mean steps per "
                                     "episode with its 95 % interval, as CSV and as a chart.");
    parser.addPositionalArgument("MAZE.mzr", "The maze file (.mzr) or lesson file (.mzl); it is only read; - reads "
                                             "it from standard input.");
    const QCommandLineOption from("from", "Read MAZE as this format, whatever its ending: mzr or mzl.", "FORMAT");
    const QCommandLineOption learner("learner",
                                     "A learner to compare, NAME[:KEY=VALUE,...] as for mazora-train; give it once "
                                     "per learner. Without it a lesson file (.mzl) compares its own learner; a .mzr "
                                     "file needs at least one.",
                                     "SPEC");
    const QCommandLineOption seeds("seeds", "Runs per learner, seeded 1..K (default 10).", "K");
    const QCommandLineOption episodes("episodes", "Episodes per run (default: the SPEC's, 2000).", "N");
    const QCommandLineOption jobs("jobs", "Threads to run on (default: all cores).", "J");
    const QCommandLineOption metric("metric",
                                    "What is compared: steps (the default) or reward, the sum of the rewards of "
                                    "each episode; cumulative-reward, the sum of every reward since the run's start "
                                    "against the training steps (with --steps); rms, the root-mean-square error of "
                                    "a prediction learner's (td, mc-prediction) state values after each episode "
                                    "against the exact values of its random policy; or, on a game world (a lesson with "
                                    "\"game\": true), capture: the share of the runs whose episode ended in a capture "
                                    "and the mean moves to it, each --learner a cat's game learner (q, sarsa, "
                                    "minimax-q) against its --mouse.",
                                    "steps|reward|cumulative-reward|rms|capture");
    const QCommandLineOption mouse("mouse",
                                   "With --metric capture, the mouse the cat learns against: random (moves at "
                                   "random), learner (learns as the cat does: self-play; the default) or plan "
                                   "(Plan's mouse, the exact solution's best move). Once for every --learner, or "
                                   "once per --learner in their order.",
                                   "random|learner|plan");
    const QCommandLineOption smooth("smooth",
                                    "Draw each curve as the mean of the last N episodes up to each one (default 1: "
                                    "as they are); the CSV keeps every episode's own mean.",
                                    "N");
    const QCommandLineOption csv("csv",
                                 "Write learner,episode,mean_steps,low,high (with --metric reward: "
                                 "learner,episode,mean_reward,low,high; cumulative-reward: "
                                 "learner,step,mean_cumulative_reward,low,high; rms: learner,episode,rms,low,high; "
                                 "--sweep: learner,parameter,value,mean,low,high), each row ending in the learner's "
                                 "settings, to OUT.csv (- for standard output).",
                                 "OUT.csv");
    const QCommandLineOption png("png", "Draw the chart into OUT.png (- for standard output).", "OUT.png");
    const QCommandLineOption json("json", "Print the summary as one JSON object on one line: each learner's runs, "
                                          "episodes and the last episode's mean with its interval.");
    const StudyCommandLine study;
    parser.addOptions({learner, from, seeds, episodes, jobs, metric, mouse, smooth, csv, png, json, study.steps,
                       study.every, study.sweep, study.interim, study.asymptotic});

    const QStringList positional = ParseCommandLine(parser, {"MAZE.mzr"});
    CompareOptions options;
    options.mazePath = positional[0];
    options.fromFormat = FormatOption(parser, from);
    options.json = parser.isSet(json);
    options.specs = parser.values(learner);
    // Without the option the default of the struct stands: 10 seeds here, and 0 jobs, meaning all
    // cores, below.
    if (parser.isSet(seeds))
        options.seeds = CountOption(parser, seeds, kMaxSeeds);
    // Has to come before the loop over the learner texts, since AddLearner puts this count into
    // each learner as it adds it.
    if (parser.isSet(episodes))
        options.episodes = CountOption(parser, episodes, kMaxEpisodes);
    if (parser.isSet(jobs))
        options.jobs = CountOption(parser, jobs, kMaxJobs);
    // Read ahead of the check of the metric's name, because the checks on --mouse, --png and
    // --smooth and the parsing of the learners depend on it. An unknown name counts as no capture
    // here and is refused further down.
    options.capture = parser.isSet(metric) && parser.value(metric) == "capture";
    options.mice = parser.values(mouse);
    if (!options.mice.isEmpty() && !options.capture)
        ExitBadUsage("--mouse is for --metric capture");
    if (options.capture && parser.isSet(png))
        ExitBadUsage("--png draws steps and rewards; --metric capture writes its CSV and summary only");
    if (options.capture && parser.isSet(smooth))
        ExitBadUsage("--smooth is for the chart; --metric capture draws none");
    // Capture mode loops over an empty list: its learner texts are not parsed here but passed on
    // unread to RunCaptureComparison.
    for (const QString& spec : options.capture ? QStringList() : options.specs) {
        const ParsedLearner parsed = ParseLearnerSpec(spec.toStdString());
        if (!parsed.settings)
            ExitBadUsage("--learner '" + spec + "': " + QString::fromStdString(parsed.error));
        // The text is in specs already, so only the settings are added.
        AddLearner(options, spec, *parsed.settings, false);
    }
    if (parser.isSet(metric)) {
        const QString value = parser.value(metric);
        // The two study metrics are recognised by IsStudyMetric, so a new study metric needs
        // adding there and in this message. Without --metric, reward stays false, which means
        // steps.
        if (value != "steps" && value != "reward" && value != "capture" && !IsStudyMetric(value))
            ExitBadUsage("--metric is steps, reward, cumulative-reward, rms or capture, not '" + value + "'");
        options.reward = value == "reward";
    }
    // An empty result means an ordinary comparison. --sweep makes a study out of any metric, even
    // the default steps, and so also out of capture: that pair comes back as a sweep and is
    // refused by the next check.
    options.study = ReadStudyOptions(parser, study, parser.isSet(metric) ? parser.value(metric) : "steps");
    if (options.study && options.capture)
        ExitBadUsage("--sweep measures the steps, reward or rms of each episode, not --metric capture");
    if (options.study && parser.isSet(smooth))
        ExitBadUsage("--smooth smooths the steps or reward of each episode, not --metric cumulative-reward, rms or "
                     "--sweep");
    if (parser.isSet(smooth))
        options.smooth = CountOption(parser, smooth, kMaxEpisodes);
    if (parser.isSet(csv))
        options.csvPath = FileNameOption(parser, csv);
    if (parser.isSet(png))
        options.pngPath = FileNameOption(parser, png);

    // A file name turned into a QString may not turn back into the same bytes, so the names are
    // taken from argv itself. The table lists the options above that take a value; --json takes
    // none and is left out. A new option with a value belongs here too, or its value could be
    // mistaken for the maze's name.
    const RawArguments raw = SplitRawArguments(argc, argv,
                                               {{"learner", "learner"},
                                                {"seeds", "seeds"},
                                                {"episodes", "episodes"},
                                                {"jobs", "jobs"},
                                                {"csv", "csv"},
                                                {"png", "png"},
                                                {"from", "from"},
                                                {"metric", "metric"},
                                                {"smooth", "smooth"},
                                                {"steps", "steps"},
                                                {"every", "every"},
                                                {"sweep", "sweep"},
                                                {"interim", "interim"},
                                                {"asymptotic", "asymptotic"},
                                                {"mouse", "mouse"}});
    options.mazeFile = raw.positional.at(0);
    // A lesson file holds a learner of its own; a .mzr file does not.
    if (options.specs.isEmpty() && !options.capture &&
        !DocumentFormatFor(options.mazeFile, options.fromFormat).Holds().learner)
        ExitBadUsage("--learner is needed at least once");
    // A study keeps one value per point of each run, not every episode.
    if (!options.study)
        ExitWhenTooLarge(options);
    // The same two options as csvPath and pngPath, now as bytes for opening and comparing files.
    options.csvFile = PathArgument(raw, "csv");
    options.pngFile = PathArgument(raw, "png");
    if (!options.csvPath.isEmpty())
        options.outputs.push_back({"--csv", options.csvFile});
    if (!options.pngPath.isEmpty())
        options.outputs.push_back({"--png", options.pngFile});
    // Two outputs mixed in one stream could not be told apart. The file checks that follow leave
    // standard output out, so this case has to be caught here.
    ExitWhenStandardOutputTwice(options.outputs);
    // Writing over the maze, or both outputs into one file, would lose one.
    for (const auto& [path, file] : {std::pair{options.csvPath, options.csvFile}, {options.pngPath, options.pngFile}})
        if (!path.isEmpty() && !IsStandardStream(file) && NameTheSameFile(RealFileSystem(), file, options.mazeFile))
            ExitBadUsage(path + " names the maze file itself");
    // Only the CSV needs the test for standard output: if both were -, the tool has ended above,
    // and if only the PNG is, the two cannot be one file.
    if (!options.csvPath.isEmpty() && !options.pngPath.isEmpty() && !IsStandardStream(options.csvFile) &&
        NameTheSameFile(RealFileSystem(), options.csvFile, options.pngFile))
        ExitBadUsage("--csv and --png name the same file");
    return options;
}

// The comparison; on a terminal a progress bar counts the runs done, so a
// long comparison is not a silent one.
ComparisonResult CompareWithProgress(const World& world, const CompareOptions& options)
{
    // Without a terminal there is nothing to redraw, so the comparison runs straight on this
    // thread and no counter is passed.
    if (!ProgressBar::IsTerminal(stderr))
        return CompareLearners(world, options.learners, options.seeds, options.jobs);
    // Widened before multiplying, so that the product is not computed in int. Three learners with
    // 10 seeds make 30 runs, the bar's full length.
    const std::int64_t runs = std::int64_t(options.learners.size()) * options.seeds;
    ProgressBar progress(stderr, runs);
    // Counted up by the comparison while this thread reads it, hence atomic. The result needs no
    // lock: the work thread writes it, and this thread reads it only after the join.
    std::atomic<int> done{0};
    std::atomic<bool> finished{false};
    ComparisonResult result;
    // The comparison moves to a thread of its own so that this one is free to draw. The lambda
    // holds references to the locals here, so the thread has to be joined before the function
    // returns.
    std::thread work([&] {
        result = CompareLearners(world, options.learners, options.seeds, options.jobs, &done);
        finished = true;
    });
    // Looks at the counter every 50 ms, about 20 times a second; a finished comparison is
    // therefore noticed at most about that much later.
    while (!finished) {
        progress.Show(done, "run " + std::to_string(done.load()) + " of " + std::to_string(runs));
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    work.join();
    // The loop can end without having shown the last runs, so the final count is drawn once more
    // before the bar is closed.
    progress.Show(done, "run " + std::to_string(done.load()) + " of " + std::to_string(runs));
    progress.Finish();
    return result;
}

// --metric capture (cli/GameCompareTool.h).
int CompareCapturesOf(const World& world, const CompareOptions& options)
{
    // Copies what the capture comparison uses. There is no PNG and no smoothing to pass, since
    // ParseOptions refuses both with this metric, and the learners go as texts because none was
    // parsed.
    CaptureCompareRequest request;
    request.mazePath = options.mazePath;
    request.specs = options.specs;
    request.mice = options.mice;
    request.seeds = options.seeds;
    request.episodes = options.episodes;
    request.jobs = options.jobs;
    request.json = options.json;
    request.csvPath = options.csvPath;
    request.csvFile = options.csvFile;
    request.outputs = options.outputs;
    return RunCaptureComparison(world, request);
}

// A view of the array's memory, not a copy: the QByteArray has to outlive the span and stay
// unchanged while it is in use.
std::span<const std::uint8_t> Bytes(const QByteArray& bytes)
{
    return {reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size())};
}

} // namespace

// Reads the options, opens the maze, then takes one of three ways: captures, a study, or the plain
// comparison, which is finished here. Bad usage ends inside the calls with its own exit code; a
// maze, an output or a comparison that fails returns exitBadInput.
int main(int argc, char* argv[])
{
    KeepQtNoticesOffStandardError();
    // The chart needs a QApplication, and that needs a platform.
    UseOffscreenPlatformUnlessChosen();
    // Qt picks its platform in this constructor, so the offscreen choice has to be made before it.
    QApplication app(argc, argv);
    QApplication::setApplicationName("mazora-compare");
    QApplication::setApplicationVersion(MAZORA_VERSION);
    // Not const, because a lesson file's own learner may still be added once the maze is open.
    CompareOptions options = ParseOptions(argc, argv);

    std::unique_ptr<World> world;
    // Opening the maze and taking its learner are one step, so a failure in either is put down to
    // the maze file and ends with exitBadInput.
    if (!StepSucceeds(options.mazePath, [&] {
            world = OpenMazeFile(ToolFileSystem(), options.mazeFile, options.fromFormat);
            if (options.specs.isEmpty() && !options.capture)
                TakeStoredLearner(options, *world);
        }))
        return exitBadInput;
    // Leaves before the size and output checks below, which are for the plain comparison and the
    // studies; the request carries the paths and outputs along.
    if (options.capture)
        return CompareCapturesOf(*world, options);
    // With a lesson file and no --learner, the check in ParseOptions saw no learners at all; only
    // now is the stored one counted. Studies check their own size in RunStudyTool.
    if (!options.study)
        ExitWhenTooLarge(options);

    // Checked before the work, so that a file that cannot be written stops
    // the tool first; nothing shows on disk until every output is complete.
    for (const auto& output : {std::pair{options.csvPath, options.csvFile}, {options.pngPath, options.pngFile}})
        if (!output.first.isEmpty() && !OutputCanBeWritten(output.first, output.second))
            return exitBadInput;

    if (options.study) {
        // The learners already carry the --episodes count, yet it is passed as well: a sweep
        // parses each text anew and has to apply the count again.
        StudyRun run;
        run.mazePath = options.mazePath;
        run.specs = options.specs;
        run.learners = options.learners;
        run.episodes = options.episodes;
        run.seeds = options.seeds;
        run.jobs = options.jobs;
        run.csvPath = options.csvPath;
        run.csvFile = options.csvFile;
        run.pngPath = options.pngPath;
        run.pngFile = options.pngFile;
        run.outputs = options.outputs;
        run.json = options.json;
        return RunStudyTool(*world, *options.study, run);
    }

    const ComparisonResult result = CompareWithProgress(*world, options);
    // No comparison means that it failed, and result.error holds the reason. Nothing has been
    // written at this point.
    if (!result.comparison) {
        PrintErrorLine(options.mazePath + ": " + QString::fromStdString(ErrorBoxText(result.error)));
        return exitBadInput;
    }
    const Comparison& comparison = *result.comparison;

    std::vector<ToolOutput> outputs;
    // Declared outside the blocks that fill them because Bytes only gives a view: both arrays have
    // to live until WriteToolOutputs is done.
    QByteArray csvText, pngBytes;
    if (!options.csvPath.isEmpty()) {
        csvText = ComparisonCsv(comparison, options.specs, options.reward ? ChartMetric::Reward : ChartMetric::Steps);
        outputs.push_back({options.csvPath, {options.csvFile, Bytes(csvText)}});
    }
    if (!options.pngPath.isEmpty()) {
        // The legend names each curve by its learner's title; the CSV
        // keeps the full settings.
        std::vector<std::string> specs;
        for (const QString& spec : options.specs)
            specs.push_back(spec.toStdString());
        // One name per learner, in the order of the learners, which is how the chart matches names
        // to curves.
        QStringList legend;
        for (const std::string& name : ShortLearnerNames(options.learners, specs))
            legend << QString::fromStdString(name);
        // Smoothing is for the chart alone: the comparison itself stays as it is for the CSV and
        // the summary. With --smooth 10, the point at episode 50 is the mean of episodes 41 to 50.
        const CompareChart chart(SmoothedComparison(comparison, options.smooth), legend,
                                 options.reward ? ChartMetric::Reward : ChartMetric::Steps);
        // The PNG is encoded in memory first. If that fails, the tool returns before
        // WriteToolOutputs, so the CSV is not written either.
        QBuffer buffer(&pngBytes);
        buffer.open(QIODevice::WriteOnly);
        if (!chart.Render(1000, 620).save(&buffer, "PNG")) {
            PrintErrorLine(options.pngPath + ": the chart could not be drawn.");
            return exitBadInput;
        }
        outputs.push_back({options.pngPath, {options.pngFile, Bytes(pngBytes)}});
    }
    if (!WriteToolOutputs(outputs))
        return exitBadInput;

    // The choice depends on the outputs, since summary lines in the same stream would spoil a CSV
    // or PNG sent to standard output with -.
    std::FILE* report = ReportStream(options.outputs);
    if (options.json) {
        std::vector<std::string> specs;
        for (const QString& spec : options.specs)
            specs.push_back(spec.toStdString());
        // The JSON object replaces the text lines below, so this branch returns instead of going
        // on to them.
        std::fprintf(report, "%s\n", ComparisonJson(comparison, specs, options.seeds, options.reward).c_str());
        return FinishStandardOutput(exitSuccess);
    }
    // The index l picks the curve and its text alike, so the curves have to come in the order of
    // the learners.
    for (std::size_t l = 0; l < comparison.curves.size(); ++l) {
        if (options.reward) {
            const auto& rewards = comparison.curves[l].rewards;
            // The local 8-bit text is a temporary that lives until the call ends, so its pointer
            // is good here but must not be kept. A curve without episodes prints 0.00, because
            // back() on an empty vector is undefined.
            std::fprintf(report, "%s: %d runs, %zu episodes, last episode %.2f reward\n",
                         options.specs[int(l)].toLocal8Bit().constData(), options.seeds, rewards.size(),
                         rewards.empty() ? 0.0 : rewards.back().mean);
            continue;
        }
        const auto& episodes = comparison.curves[l].episodes;
        // The shortest length belongs to the comparison, not to the curve, so every learner's line
        // shows the same number. The reward lines leave it out.
        std::fprintf(report, "%s: %d runs, %zu episodes, last episode %.1f steps (shortest %d)\n",
                     options.specs[int(l)].toLocal8Bit().constData(), options.seeds, episodes.size(),
                     episodes.empty() ? 0.0 : episodes.back().mean, comparison.shortest);
    }
    return FinishStandardOutput(exitSuccess);
}
