// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CompareStudies.h"

#include <QBuffer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <span>
#include <thread>

#include <nlohmann/json.hpp>

#include "charts/StudyChart.h"
#include "charts/StudyCsv.h"
#include "cli/ProgressBar.h"
#include "cli/ToolCommandLine.h"
#include "cli/ToolOutputs.h"
#include "learn/SharedSettings.h"

namespace {

using json = nlohmann::json;

// The word that --metric uses for what was measured, for the JSON summary and the lines of a
// sweep. The kind decides first; a sweep has no word of its own and takes that of its measure, so
// a sweep of rms and an rms study both give "rms".
const char* MetricWord(const StudyRequest& request)
{
    switch (request.kind) {
    case StudyKind::CumulativeReward: return "cumulative-reward";
    case StudyKind::Rms: return "rms";
    case StudyKind::Sweep: break;
    }
    switch (request.measure) {
    case SweepMeasure::Steps: return "steps";
    case SweepMeasure::Reward: return "reward";
    case SweepMeasure::Rms: return "rms";
    }
    return "steps";
}

// The study, with a progress bar counting the runs done on a terminal.
StudyResult WithProgress(std::int64_t runs, const std::function<StudyResult(std::atomic<int>*)>& study)
{
    // A null counter means that nobody is watching, so every study passed in has to accept it. The
    // study then runs on the calling thread.
    if (!ProgressBar::IsTerminal(stderr))
        return study(nullptr);
    ProgressBar progress(stderr, runs);
    std::atomic<int> done{0};
    std::atomic<bool> finished{false};
    StudyResult result;
    // The study runs beside this thread, which draws the bar. The result is written there and read
    // here only after the join; the two atomics are all that both threads touch in the meantime.
    std::thread work([&] {
        result = study(&done);
        finished = true;
    });
    const auto show = [&] {
        progress.Show(done, "run " + std::to_string(done.load()) + " of " + std::to_string(runs));
    };
    while (!finished) {
        show();
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    work.join();
    // Shown again after the join, since the loop may have stopped before the last runs were drawn.
    show();
    progress.Finish();
    return result;
}

// Each learner at each value of the sweep, as its text with KEY=VALUE would
// read, --episodes over it unless the sweep varies the episodes; a value a
// learner refuses ends the tool with exitBadUsage.
std::vector<std::vector<LearnerSettings>> SweepGrid(const StudyRun& run, const ParameterSweep& sweep)
{
    // grid[l][v] is learner l at value v, in the order of run.specs and sweep.values. Two learners
    // and three values make two rows of three. The sweep and its CSV both read this layout, so
    // neither order may change.
    std::vector<std::vector<LearnerSettings>> grid;
    for (const QString& spec : run.specs) {
        std::vector<LearnerSettings> row;
        for (const std::string& value : sweep.values) {
            // The learner's text is parsed anew for each value, so a value is tested against the
            // learner it is meant for, and the message can name both.
            const ParsedLearner parsed = SweptLearner(spec.toStdString(), sweep.key, value);
            if (!parsed.settings)
                ExitBadUsage("--sweep " + QString::fromStdString(sweep.key + "=" + value) + " on '" + spec +
                             "': " + QString::fromStdString(parsed.error));
            LearnerSettings settings = *parsed.settings;
            // With --episodes 500, a sweep of some other key runs every cell for 500 episodes.
            // When the episodes are what varies, the cell keeps its own value; otherwise all
            // columns would be the same run.
            if (run.episodes && sweep.key != "episodes")
                settings.episodes = *run.episodes;
            row.push_back(settings);
        }
        grid.push_back(std::move(row));
    }
    return grid;
}

// Only a view: the byte array has to stay alive and unchanged for as long as the span is used.
std::span<const std::uint8_t> StudyBytes(const QByteArray& bytes)
{
    return {reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size())};
}

// What the chart says of each study.
StudyChartTexts ChartTexts(const StudyRequest& request)
{
    StudyChartTexts texts;
    switch (request.kind) {
    case StudyKind::CumulativeReward:
        // The last, empty entry is the list of values, which only a sweep fills.
        texts = {"Cumulative reward: mean of the runs, with its 95 % interval",
                 "Training step",
                 "Sum of the rewards since the run's start",
                 {}};
        break;
    case StudyKind::Rms:
        texts = {"RMS error of the state values: mean of the runs, with its 95 % interval",
                 "Episode",
                 "Root-mean-square error against the exact values",
                 {}};
        break;
    case StudyKind::Sweep: {
        // The sweep is an optional; ReadStudyOptions sets it together with this kind, so it may be
        // read here without a test.
        const QString key = QString::fromStdString(request.sweep->key);
        const QString measure = request.measure == SweepMeasure::Reward ? "Reward"
                                : request.measure == SweepMeasure::Rms  ? "RMS error"
                                                                        : "Steps";
        texts.title = measure + " per episode against " + key + ": mean of the runs, with its 95 % interval";
        texts.xTitle = key;
        // Lowering the whole word would also lower the abbreviation, so that is put back: "RMS
        // error" becomes "rms error" and then "Mean RMS error per episode of a run", while "Steps"
        // gives "Mean steps per episode of a run".
        texts.yTitle = "Mean " + measure.toLower().replace("rms", "RMS") + " per episode of a run";
        // The values go to the chart as the texts of the sweep, not as numbers.
        for (const std::string& value : request.sweep->values)
            texts.values << QString::fromStdString(value);
        break;
    }
    }
    return texts;
}

json PointJson(const StudyPoint& point)
{
    return {{"x", point.x}, {"mean", point.mean.mean}, {"low", point.mean.low}, {"high", point.mean.high}};
}

} // namespace

// The most episodes --interim and --asymptotic may name: as many as a run may have.
constexpr int kMaxMeasuredEpisodes = 10'000'000;

// Metrics that are a study by themselves. A sweep is not asked about here, since --sweep selects
// it whatever the metric.
bool IsStudyMetric(const QString& metric) { return metric == "cumulative-reward" || metric == "rms"; }

// Turns the study options into a request, or returns nothing when an ordinary comparison is meant.
// Options that do not fit the metric end the tool, even where no study comes of it: --steps with
// the plain steps metric is refused, not ignored.
std::optional<StudyRequest> ReadStudyOptions(const QCommandLineParser& parser, const StudyCommandLine& options,
                                             const QString& metric)
{
    const bool cumulative = metric == "cumulative-reward";
    if (!cumulative && (parser.isSet(options.steps) || parser.isSet(options.every)))
        ExitBadUsage("--steps and --every go with --metric cumulative-reward");
    StudyRequest request;
    const bool interim = parser.isSet(options.interim), asymptotic = parser.isSet(options.asymptotic);
    if ((interim || asymptotic) && !parser.isSet(options.sweep))
        ExitBadUsage("--interim and --asymptotic go with --sweep");
    if (interim && asymptotic)
        ExitBadUsage("--interim and --asymptotic are two ways to measure a sweep; give one");
    // Measures the first episodes of each run, --asymptotic the last ones: --interim 100 takes the
    // first 100. With neither, the request keeps its default window.
    if (interim)
        request.window = {SweepEpisodes::Part::First, CountOption(parser, options.interim, kMaxMeasuredEpisodes)};
    if (asymptotic)
        request.window = {SweepEpisodes::Part::Last, CountOption(parser, options.asymptotic, kMaxMeasuredEpisodes)};
    // Tested before the rms metric, because --sweep with --metric rms is a sweep that measures
    // rms, not an rms study.
    if (parser.isSet(options.sweep)) {
        if (cumulative)
            ExitBadUsage("--sweep measures the steps, reward or rms of each episode, not the cumulative reward");
        const ParsedSweep parsed = ParseParameterSweep(parser.value(options.sweep).toStdString());
        if (!parsed.sweep)
            ExitBadUsage(QString::fromStdString(parsed.error));
        request.kind = StudyKind::Sweep;
        request.sweep = parsed.sweep;
        // Any metric other than rms and reward counts as steps here, capture among them; the
        // caller refuses that pair afterwards.
        request.measure = metric == "rms"      ? SweepMeasure::Rms
                          : metric == "reward" ? SweepMeasure::Reward
                                               : SweepMeasure::Steps;
        return request;
    }
    if (metric == "rms") {
        request.kind = StudyKind::Rms;
        return request;
    }
    // What is left is a metric that compares episodes directly, without a study.
    if (!cumulative)
        return std::nullopt;
    if (!parser.isSet(options.steps))
        ExitBadUsage("--metric cumulative-reward needs --steps N");
    request.kind = StudyKind::CumulativeReward;
    request.steps = CountOption(parser, options.steps, int(kMaxStudySteps));
    // Without --every the spacing is derived from the number of steps, so the steps have to be
    // read first.
    request.every = parser.isSet(options.every) ? CountOption(parser, options.every, int(kMaxStudySteps))
                                                : DefaultPointSpacing(request.steps);
    return request;
}

// Runs one study from request to report: builds the sweep's grid, refuses what is too large, runs,
// writes the files, then prints the summary. The outputs are made complete in memory and written
// together, so an error in the study or the drawing leaves none of them written.
int RunStudyTool(const World& world, const StudyRequest& request, const StudyRun& run)
{
    std::vector<std::vector<LearnerSettings>> grid;
    // Stays empty for the other kinds. Built before any run, so that a value some learner refuses
    // ends the tool before work is spent.
    if (request.kind == StudyKind::Sweep)
        grid = SweepGrid(run, *request.sweep);
    // Two learners with 10 seeds are 20 runs; swept over five values they are 100. The same number
    // is the size check's input and the full length of the progress bar.
    std::int64_t runs = std::int64_t(run.learners.size()) * run.seeds;
    if (request.kind == StudyKind::Sweep)
        runs *= std::int64_t(request.sweep->values.size());
    // Values kept per run. A sweep stays at one, since each run comes down to a single mean.
    std::int64_t points = 1;
    if (request.kind == StudyKind::CumulativeReward)
        points = CumulativePoints(request.steps, request.every);
    if (request.kind == StudyKind::Rms)
        for (const LearnerSettings& s : run.learners)
            points = std::max<std::int64_t>(points, s.untilLearned ? s.cap : s.episodes);
    // Refused before any work, as a comparison too large to keep is.
    if (const std::optional<std::string> tooLarge = StudyTooLarge(runs, points))
        ExitBadUsage(QString::fromStdString(*tooLarge));
    // The call waits until the study is over, so the lambda may hold everything by reference. A
    // sweep leaves the switch and reaches the return below it.
    const StudyResult result = WithProgress(runs, [&](std::atomic<int>* done) {
        switch (request.kind) {
        case StudyKind::CumulativeReward:
            return CompareCumulativeReward(world, run.learners, run.seeds, request.steps, request.every, run.jobs,
                                           done);
        case StudyKind::Rms: return CompareRmsError(world, run.learners, run.seeds, run.jobs, done);
        case StudyKind::Sweep: break;
        }
        return CompareSweep(world, grid, run.seeds, request.measure, run.jobs, done, nullptr, request.window);
    });
    // An empty error text is the sign of success; the curves are read only after this test.
    if (!result.error.empty()) {
        PrintErrorLine(run.mazePath + ": " + QString::fromStdString(result.error));
        return exitBadInput;
    }

    std::vector<ToolOutput> outputs;
    // Both arrays are only viewed by StudyBytes, so they are declared here to outlive the writing
    // of the files.
    QByteArray csv, png;
    if (!run.csvPath.isEmpty()) {
        switch (request.kind) {
        case StudyKind::CumulativeReward: csv = CumulativeRewardCsv(result, run.specs); break;
        case StudyKind::Rms: csv = RmsErrorCsv(result, run.specs); break;
        case StudyKind::Sweep:
            // The grid goes along because each row ends in the learner's settings, which differ
            // from value to value.
            csv = SweepCsv(result, run.specs, request.sweep->key, request.sweep->values, grid);
            break;
        }
        outputs.push_back({run.csvPath, {run.csvFile, StudyBytes(csv)}});
    }
    if (!run.pngPath.isEmpty()) {
        // The legend names each curve by its learner's title, as the
        // comparison's chart does; the CSV keeps the full settings.
        std::vector<std::string> specs;
        for (const QString& spec : run.specs)
            specs.push_back(spec.toStdString());
        // One name per learner for a sweep too: there a curve is one learner across all values.
        QStringList legend;
        for (const std::string& name : ShortLearnerNames(run.learners, specs))
            legend << QString::fromStdString(name);
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        if (!RenderStudyChart(result, legend, ChartTexts(request), 1000, 620).save(&buffer, "PNG")) {
            PrintErrorLine(run.pngPath + ": the chart could not be drawn.");
            return exitBadInput;
        }
        outputs.push_back({run.pngPath, {run.pngFile, StudyBytes(png)}});
    }
    if (!WriteToolOutputs(outputs))
        return exitBadInput;

    std::FILE* report = ReportStream(run.outputs);
    if (run.json) {
        json learners = json::array();
        for (std::size_t l = 0; l < result.curves.size(); ++l) {
            const StudyCurve& curve = result.curves[l];
            // value() gives an empty text for an index beyond the list, where the index operator
            // would not allow one.
            json entry = {{"learner", run.specs.value(int(l)).toStdString()},
                          {"learner_spec", FormatLearnerSpec(curve.settings)},
                          {"runs", run.seeds},
                          {"points", curve.points.size()}};
            // A sweep lists the mean of every point, to be matched by position with "values"
            // below. The other kinds give their last point with its interval, and a curve without
            // points has no "last" entry at all.
            if (request.kind == StudyKind::Sweep) {
                json means = json::array();
                for (const StudyPoint& point : curve.points)
                    means.push_back(point.mean.mean);
                entry["means"] = means;
            } else if (!curve.points.empty()) {
                entry["last"] = PointJson(curve.points.back());
            }
            learners.push_back(entry);
        }
        json object = {{"tool", "mazora-compare"}, {"metric", MetricWord(request)}, {"seeds", run.seeds}};
        if (request.kind == StudyKind::Sweep) {
            object["parameter"] = request.sweep->key;
            object["values"] = request.sweep->values;
        }
        if (request.kind == StudyKind::CumulativeReward) {
            object["steps"] = request.steps;
            object["every"] = request.every;
        }
        object["runs"] = learners;
        // An indent of -1 keeps the object on one line. The replace handler matters for texts that
        // are not valid UTF-8: by default dump throws on them, here the bad bytes are replaced.
        std::fprintf(report, "%s\n", object.dump(-1, ' ', false, json::error_handler_t::replace).c_str());
        return FinishStandardOutput(exitSuccess);
    }
    for (std::size_t l = 0; l < result.curves.size(); ++l) {
        // Kept in a variable because the pointer from constData is used in several calls, for a
        // sweep once per value.
        const QByteArray spec = run.specs.value(int(l)).toLocal8Bit();
        const auto& points = result.curves[l].points;
        switch (request.kind) {
        case StudyKind::CumulativeReward:
            // The step count is the x of the last point, not the number of points, as points may
            // lie several steps apart. The cast matches %lld.
            std::fprintf(report, "%s: %d runs, %lld steps, cumulative reward %.2f at the last\n", spec.constData(),
                         run.seeds, static_cast<long long>(points.empty() ? 0 : points.back().x),
                         points.empty() ? 0.0 : points.back().mean.mean);
            break;
        case StudyKind::Rms:
            // Here the number of points is the number of episodes, since there is one point after
            // each.
            std::fprintf(report, "%s: %d runs, %zu episodes, RMS error %.4f after the last\n", spec.constData(),
                         run.seeds, points.size(), points.empty() ? 0.0 : points.back().mean.mean);
            break;
        case StudyKind::Sweep:
            // Bounded by both lists, so that a curve with fewer points than there are values is
            // not read past its end.
            for (std::size_t v = 0; v < points.size() && v < request.sweep->values.size(); ++v)
                std::fprintf(report, "%s, %s=%s: %d runs, mean %s %.4f\n", spec.constData(), request.sweep->key.c_str(),
                             request.sweep->values[v].c_str(), run.seeds, MetricWord(request), points[v].mean.mean);
            break;
        }
    }
    return FinishStandardOutput(exitSuccess);
}
