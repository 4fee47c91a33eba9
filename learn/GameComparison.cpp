// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/GameComparison.h"

#include <algorithm>
#include <cstdio>

#include "learn/LearnerComparison.h"
#include "learn/ParallelRuns.h"
#include "model/RandomSource.h"

namespace {

// Trains each pair of learners once per seed and reduces the runs to one curve per pair, which
// CaptureCsv writes out as text. In CompareCaptures a job has its own generator, tables and result
// slot, and shares only the board, the settings and the progress counter. The averaging reads the
// slots afterwards, so all jobs must have ended by then. CaptureNumber keeps ten significant
// digits.
std::string CaptureNumber(double v)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.10g", v);
    return text;
}

} // namespace

const char* GameMouseName(GameMouse mouse)
{
    switch (mouse) {
    case GameMouse::Random: return "random";
    case GameMouse::Plan: return "plan";
    case GameMouse::Learner: return "learner";
    }
    return "learner";
}

std::vector<CaptureCurve> CompareCaptures(const GameBoard& board, const std::vector<GameLearning>& pairs, int seeds,
                                          int jobs, std::atomic<int>* done)
{
    const std::size_t runs = pairs.size() * std::size_t(std::max(seeds, 0));
    std::vector<GameEpisodes> results(runs);
    RunJobsInParallel(int(runs), jobs, [&](int job) {
        const auto k = std::size_t(job);
        // Jobs are laid out pair by pair: with 3 seeds, job 7 is pair 7 / 3 = 2 with seed 7 % 3 +
        // 1 = 2. The seed depends on the job number alone, so pairs are compared on the same seeds
        // whatever order the jobs run in.
        const GameLearning& settings = pairs[k / std::size_t(seeds)];
        Xoshiro256 random(k % std::size_t(seeds) + 1);
        GameTables tables(board);
        results[k] = TrainGameBySelfPlay(board, tables, settings, random);
        if (done)
            ++*done;
    });

    std::vector<CaptureCurve> curves;
    for (std::size_t p = 0; p < pairs.size(); ++p) {
        CaptureCurve curve;
        curve.settings = pairs[p];
        for (int e = 0; e < pairs[p].episodes; ++e) {
            std::vector<double> steps;
            int caught = 0;
            for (int s = 0; s < seeds; ++s) {
                const GameEpisodes& run = results[p * std::size_t(seeds) + std::size_t(s)];
                // An episode the run holds no entry for counts as not caught.
                if (std::size_t(e) < run.caught.size() && run.caught[std::size_t(e)]) {
                    ++caught;
                    steps.push_back(double(run.catMoves[std::size_t(e)]));
                }
            }
            CaptureEpisode point;
            // The rate is over all seeds, the steps over the catching runs only: with 4 seeds and
            // catches after 10, 12 and 14 moves, the rate is 0.75 and three values are averaged.
            point.captureRate = seeds > 0 ? double(caught) / seeds : 0;
            if (!steps.empty()) {
                const EpisodeMean mean = MeanWithInterval(steps);
                point.meanSteps = mean.mean;
                point.low = mean.low;
                point.high = mean.high;
            }
            curve.episodes.push_back(point);
        }
        curves.push_back(std::move(curve));
    }
    return curves;
}

std::string CaptureCsv(const std::vector<CaptureCurve>& curves, const std::vector<std::string>& names)
{
    std::string csv = "learner,episode,capture_rate,mean_steps,low,high\n";
    for (std::size_t l = 0; l < curves.size(); ++l) {
        std::string name = l < names.size() ? names[l] : std::string();
        std::string quoted = "\"";
        for (const char c : name)
            quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
        // Quotes inside a name were doubled above, so a comma or quote in it cannot split the
        // field.
        quoted += '"';
        for (std::size_t e = 0; e < curves[l].episodes.size(); ++e) {
            const CaptureEpisode& point = curves[l].episodes[e];
            csv += quoted + ',' + std::to_string(e + 1) + ',' + CaptureNumber(point.captureRate) + ',';
            if (point.meanSteps)
                csv +=
                    CaptureNumber(*point.meanSteps) + ',' + CaptureNumber(point.low) + ',' + CaptureNumber(point.high);
            else
                csv += ",,";
            csv += '\n';
        }
    }
    return csv;
}
