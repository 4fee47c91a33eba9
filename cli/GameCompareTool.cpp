// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/GameCompareTool.h"

#include <nlohmann/json.hpp>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <span>
#include <thread>

#include "cli/ProgressBar.h"
#include "cli/ToolCommandLine.h"
#include "cli/ToolOutputs.h"
#include "commands/GameTrainingRun.h"
#include "learn/GameComparison.h"
#include "learn/GameLearnerText.h"
#include "model/StateNumbering.h"
#include "model/World.h"

namespace {

// One cat learner with its mouse. The texts are kept beside the parsed settings because the
// reports print them as given, while the comparison needs just the settings.
struct Pair {
    std::string name;
    std::string spec, mouse;
    GameLearning settings;
};

// Matches the exact lower-case words; another spelling gives nullopt, which PairsOf turns into a
// usage error.
std::optional<GameMouse> MouseNamed(const QString& name)
{
    if (name == "random")
        return GameMouse::Random;
    if (name == "learner")
        return GameMouse::Learner;
    if (name == "plan")
        return GameMouse::Plan;
    return std::nullopt;
}

// Turns the request into checked pairs, in the order of the learners. It relies on ExitBadUsage
// not returning: the parsed settings and the mouse are dereferenced right after their checks.
std::vector<Pair> PairsOf(const World& world, const CaptureCompareRequest& request)
{
    QStringList specs = request.specs;
    // Without --learner, the lesson's own text is used, and q if the lesson has none.
    if (specs.isEmpty())
        specs << (world.GameLearnerSpec.empty() ? QString("q") : QString::fromStdString(world.GameLearnerSpec));
    const QStringList mice = request.mice.isEmpty() ? QStringList{"learner"} : request.mice;
    // One mouse is shared by the whole list; otherwise the counts must match. Three learners take
    // one mouse or three, and two are refused.
    if (mice.size() != 1 && mice.size() != specs.size())
        ExitBadUsage("--mouse is given once for every --learner, or once per --learner in their order");
    std::vector<Pair> pairs;
    for (int k = 0; k < specs.size(); ++k) {
        const ParsedGameLearner parsed = ParseGameLearner(specs[k].toStdString());
        if (!parsed.settings)
            ExitBadUsage("--learner '" + specs[k] + "': " + QString::fromStdString(parsed.error));
        const QString& mouseName = mice[mice.size() == 1 ? 0 : k];
        const std::optional<GameMouse> mouse = MouseNamed(mouseName);
        if (!mouse)
            ExitBadUsage("--mouse is random, learner or plan, not '" + mouseName + "'");
        Pair pair;
        pair.spec = specs[k].toStdString();
        pair.mouse = mouseName.toStdString();
        pair.settings = *parsed.settings;
        pair.settings.mouse = *mouse;
        // Set after the parsed settings are copied in, so the lesson's starts and a given
        // --episodes replace what the learner text brought.
        pair.settings.randomStarts = world.Lesson.randomStarts;
        if (request.episodes)
            pair.settings.episodes = *request.episodes;
        // A learning mouse uses the cat's own text, so q against a learner is named "q vs q", and
        // against plan "q vs plan".
        pair.name = pair.spec + " vs " + (*mouse == GameMouse::Learner ? pair.spec : pair.mouse);
        pairs.push_back(pair);
    }
    // Summed as long long, since the product of two ints can overflow an int. With 10 seeds, a
    // single pair may have up to 5,000,000 episodes: 10 x 5,000,000 is exactly the limit and still
    // passes.
    long long episodes = 0;
    for (const Pair& pair : pairs)
        episodes += (long long)(pair.settings.episodes) * request.seeds;
    if (episodes > MaxCaptureEpisodes)
        ExitBadUsage("learners x seeds x episodes may be at most " + QString::number(MaxCaptureEpisodes) + ", not " +
                     QString::number(episodes));
    return pairs;
}

// On a terminal, the comparison runs in a second thread while this one redraws the bar; otherwise
// it runs directly on the calling thread with no counter.
std::vector<CaptureCurve> RunWithProgress(const GameBoard& board, const std::vector<GameLearning>& settings,
                                          const CaptureCompareRequest& request)
{
    if (!ProgressBar::IsTerminal(stderr))
        return CompareCaptures(board, settings, request.seeds, request.jobs);
    // Counts runs, not episodes: 3 pairs with 10 seeds make 30 steps of the bar.
    const std::int64_t runs = std::int64_t(settings.size()) * request.seeds;
    ProgressBar progress(stderr, runs);
    std::atomic<int> done{0};
    std::atomic<bool> finished{false};
    std::vector<CaptureCurve> curves;
    std::thread work([&] {
        curves = CompareCaptures(board, settings, request.seeds, request.jobs, &done);
        // Set after curves is assigned, so the loop below cannot end before the result is in
        // place.
        finished = true;
    });
    while (!finished) {
        progress.Show(done, "run " + std::to_string(done.load()) + " of " + std::to_string(runs));
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    // The join must come before curves is returned, because the worker writes that local through a
    // reference.
    work.join();
    progress.Finish();
    return curves;
}

} // namespace

// Validates the learners, the board and the CSV name before the runs start, then compares, writes
// the CSV and reports last. A failed CSV write therefore ends the tool without a report.
int RunCaptureComparison(const World& world, const CaptureCompareRequest& request)
{
    const std::vector<Pair> pairs = PairsOf(world, request);
    std::string error;
    // The robots stand where the file drew them: locate them in a copy.
    auto located = std::make_unique<World>(world);
    LocateRobots(*located);
    const std::optional<GameBoard> board = GameBoardOf(*located, error);
    if (!board) {
        PrintErrorLine(request.mazePath + ": " + QString::fromStdString(error));
        return exitBadInput;
    }
    // Tried before the runs, so that a long comparison is not spent on a name that cannot be
    // written.
    if (!request.csvPath.isEmpty() && !OutputCanBeWritten(request.csvPath, request.csvFile))
        return exitBadInput;

    // Both lists follow the order of pairs, and the reports below match curves[k] with pairs[k] by
    // index. Sorting or skipping entries here would put results under the wrong names.
    std::vector<GameLearning> settings;
    std::vector<std::string> names;
    for (const Pair& pair : pairs) {
        settings.push_back(pair.settings);
        names.push_back(pair.name);
    }
    const std::vector<CaptureCurve> curves = RunWithProgress(*board, settings, request);

    std::string csv;
    if (!request.csvPath.isEmpty()) {
        csv = CaptureCsv(curves, names);
        // The span points into csv without copying it, so the string must stay alive and unchanged
        // until the write returns.
        if (!WriteToolOutputs(
                {{request.csvPath,
                  {request.csvFile, std::span(reinterpret_cast<const std::uint8_t*>(csv.data()), csv.size())}}}))
            return exitBadInput;
    }
    std::FILE* report = ReportStream(request.outputs);
    if (request.json) {
        using nlohmann::json;
        json runs = json::array();
        for (std::size_t k = 0; k < curves.size(); ++k) {
            // An empty curve has no back(), so a default CaptureEpisode stands in for the last
            // one.
            const CaptureEpisode last = curves[k].episodes.empty() ? CaptureEpisode{} : curves[k].episodes.back();
            // The interval depends on the mean: when the last episode has no mean steps, last_low
            // and last_high are null as well, rather than numbers without meaning.
            runs.push_back({{"name", pairs[k].name},
                            {"learner", pairs[k].spec},
                            {"mouse", pairs[k].mouse},
                            {"runs", request.seeds},
                            {"episodes", curves[k].episodes.size()},
                            {"last_capture_rate", last.captureRate},
                            {"last_mean_steps", last.meanSteps ? json(*last.meanSteps) : json(nullptr)},
                            {"last_low", last.meanSteps ? json(last.low) : json(nullptr)},
                            {"last_high", last.meanSteps ? json(last.high) : json(nullptr)}});
        }
        const json o = {{"tool", "mazora-compare"}, {"metric", "capture"}, {"seeds", request.seeds}, {"runs", runs}};
        // With the replace handler, bytes that are not valid UTF-8, such as from a learner text,
        // become replacement characters; the default handler would throw. The indent of -1 keeps
        // the object on one line.
        std::fprintf(report, "%s\n", o.dump(-1, ' ', false, json::error_handler_t::replace).c_str());
        return FinishStandardOutput(exitSuccess);
    }
    for (std::size_t k = 0; k < curves.size(); ++k) {
        const CaptureEpisode last = curves[k].episodes.empty() ? CaptureEpisode{} : curves[k].episodes.back();
        std::fprintf(report, "%s: %d runs, %zu episodes, last episode capture rate %.2f", pairs[k].name.c_str(),
                     request.seeds, curves[k].episodes.size(), last.captureRate);
        if (last.meanSteps)
            std::fprintf(report, ", %.1f moves to a capture", *last.meanSteps);
        std::fprintf(report, "\n");
    }
    return FinishStandardOutput(exitSuccess);
}
