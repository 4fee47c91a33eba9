// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/LearnerComparison.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>
#include <new>

#include "learn/ParallelRuns.h"
#include "learn/Trainer.h"
#include "learn/TrainingRun.h"
#include "model/Errors.h"
#include "model/RandomSource.h"
#include "model/World.h"

namespace {

// Student's t, two-sided 95 %, for 1..30 degrees of freedom; beyond, 1.96.
constexpr double kT95[] = {12.706, 4.303, 3.182, 2.776, 2.571, 2.447, 2.365, 2.306, 2.262, 2.228,
                           2.201,  2.179, 2.160, 2.145, 2.131, 2.120, 2.110, 2.101, 2.093, 2.086,
                           2.080,  2.074, 2.069, 2.064, 2.060, 2.056, 2.052, 2.048, 2.045, 2.042};

// One job's slot in CompareLearners, with an entry per episode. A text in error voids the whole
// comparison, not just this run.
struct RunResult {
    std::vector<std::int64_t> steps;
    std::vector<double> rewards;
    std::string error;
};

// Steps between two looks at the cancel flag: a few milliseconds of work, so
// Cancel ends even one long run (until learned, many episodes) at once.
constexpr const char* kOutOfMemory = "Out of memory: the comparison does not fit; choose fewer runs or fewer episodes.";

// The flag is read once per slice of 1,048,576 steps: a larger slice delays a cancel, a smaller
// one only reads the flag more often.
constexpr std::int64_t kStepsBetweenCancelChecks = std::int64_t(1) << 20;

RunResult OneRun(const World& world, const LearnerSettings& settings, std::uint64_t seed,
                 const std::atomic<bool>* cancel)
{
    RunResult out;
    // A failure to get memory ends this run with a message; escaping the
    // worker thread it would end the program.
    try {
        // The world is shared by the worker threads and only copied from here; the training
        // changes the copy. The copy is made inside the outer try because it needs memory too.
        auto copy = std::make_unique<World>(world);
        Xoshiro256 random(seed);
        TrainingRun run(*copy, random, settings);
        try {
            if (const std::optional<std::string> refusal = run.Begin()) {
                out.error = *refusal;
                return out;
            }
            // Slices change nothing of the run: the same draws, the same table.
            while (!run.Done()) {
                // The loop has no break of its own and ends through Done. A cancelled run comes
                // back with its partial episodes and no error; CompareLearners looks at the flag
                // again after the jobs and drops them.
                if (cancel && cancel->load())
                    run.Cancel();
                run.RunFor(RunBudget::Steps(kStepsBetweenCancelChecks));
            }
        } catch (const MazoraError& e) {
            out.error = e.what();
        }
        out.steps = run.trainer().EpisodeSteps();
        out.rewards = run.trainer().EpisodeRewards();
    } catch (const std::bad_alloc&) {
        // Drops steps that were already copied when the memory for the rewards ran out.
        out = {};
        out.error = kOutOfMemory;
    }
    return out;
}

} // namespace

std::optional<std::string> ComparisonTooLarge(const std::vector<LearnerSettings>& learners, int seeds)
{
    if (const std::optional<ComposedText> text = ComparisonTooLargeText(learners, seeds))
        return text->English();
    return std::nullopt;
}

std::optional<ComposedText> ComparisonTooLargeText(const std::vector<LearnerSettings>& learners, int seeds)
{
    // Each learner's means count as four runs more.
    std::int64_t kept = 0;
    // A run until learned counts at its cap, since its length is not known beforehand. The product
    // is taken in 64 bits: one learner of 100,000 episodes with 996 seeds gives 100,000 * 1,000 =
    // 100,000,000, which just fits, and with 997 seeds it is refused.
    for (const LearnerSettings& settings : learners)
        kept += std::int64_t(settings.untilLearned ? settings.cap : settings.episodes) * (std::int64_t(seeds) + 4);
    if (kept <= kMaxComparedEpisodes)
        return std::nullopt;
    return ComposedText("This comparison would keep %1 episodes in memory (every run's, and the means), more than "
                        "the %2 it can hold: choose fewer runs or fewer episodes per run (or a lower cap until "
                        "learned).",
                        {Number(kept), Number(kMaxComparedEpisodes)});
}

// For 2, 4 and 6 the mean is 4, the squares sum to 8 and sd is sqrt(8 / 2) = 2; with t = 4.303 for
// 2 degrees of freedom half is about 4.97, so the interval runs from about -0.97 to 8.97.
EpisodeMean MeanWithInterval(const std::vector<double>& values)
{
    EpisodeMean m;
    m.runs = int(values.size());
    // Leaves mean, low, high and runs at 0 rather than dividing by 0.
    if (values.empty())
        return m;
    double sum = 0;
    for (const double v : values)
        sum += v;
    m.mean = sum / double(values.size());
    m.low = m.high = m.mean;
    // One value has no deviation, and n - 1 would be a divisor of 0; low and high already equal
    // the mean.
    if (values.size() < 2)
        return m;
    double squares = 0;
    for (const double v : values)
        squares += (v - m.mean) * (v - m.mean);
    const double sd = std::sqrt(squares / double(values.size() - 1));
    const std::size_t df = values.size() - 1;
    // The table starts at 1 degree of freedom, hence df - 1: 30 reads its last entry and 31 is the
    // first to use 1.96.
    const double t = df <= 30 ? kT95[df - 1] : 1.96;
    const double half = t * sd / std::sqrt(double(values.size()));
    m.low = m.mean - half;
    m.high = m.mean + half;
    return m;
}

ComparisonResult CompareLearners(const World& world, const std::vector<LearnerSettings>& learners, int seeds,
                                 int threads, std::atomic<int>* done, const std::atomic<bool>* cancel,
                                 std::string_view command, const std::function<void()>& runDone)
{
    ComparisonResult result;
    // Later steps rely on this: job / seeds needs seeds above 0, and the probe loop must run at
    // least once to create the comparison that the curves are added to.
    if (seeds < 1 || learners.empty()) {
        result.error = "Nothing to compare: give at least one learner and one seed.";
        return result;
    }
    if (const std::optional<std::string> tooLarge = ComparisonTooLarge(learners, seeds)) {
        result.error = *tooLarge;
        return result;
    }
    // One probe run of no episodes checks the maze and finds the shortest way.
    {
        auto probe = std::make_unique<World>(world);
        Xoshiro256 random(1);
        for (const LearnerSettings& settings : learners) {
            // Checks the settings as given, because the probe replaces kind and explore below and
            // would hide a wrong value there.
            if (const std::optional<std::string> wrong = CheckSettings(settings)) {
                result.error = *wrong;
                return result;
            }
            LearnerSettings check = settings;
            check.kind = LearnerKind::QLearning; // no planning work in the probe
            check.explore = Exploration::Mixed;
            Trainer trainer(*probe, random, check);
            try {
                if (const std::optional<std::string> refusal = trainer.Begin(command)) {
                    result.error = *refusal;
                    return result;
                }
            } catch (const MazoraError& e) {
                result.error = e.what();
                return result;
            }
            // Made anew for each learner, which loses nothing: no curves exist yet, and the
            // shortest way is that of the same maze.
            result.comparison.emplace();
            result.comparison->shortest = trainer.ShortestPath();
        }
    }

    // Jobs are numbered learner by learner. With 5 seeds job 7 belongs to learner 7 / 5 = 1 and
    // has seed 7 % 5 + 1 = 3; the means find it again at 1 * 5 + 2. Every learner thus gets the
    // same seeds.
    const int jobs = int(learners.size()) * seeds;
    // Sized before the workers start, so each job writes only its own element and needs no lock.
    std::vector<RunResult> runs(static_cast<std::size_t>(jobs));
    RunJobsInParallel(jobs, threads, [&](int job) {
        // Jobs not yet begun fall through quickly after a cancel. Their slots stay empty, and
        // neither done nor runDone hears of them.
        if (cancel && cancel->load())
            return;
        const LearnerSettings& settings = learners[std::size_t(job / seeds)];
        const auto seed = static_cast<std::uint64_t>(job % seeds) + 1; // seeds 1..K
        runs[std::size_t(job)] = OneRun(world, settings, seed, cancel);
        if (done)
            ++*done;
        if (runDone)
            runDone();
    });
    // Must come before the means: skipped jobs carry no error and would pass for runs without
    // episodes.
    if (cancel && cancel->load()) {
        result.comparison.reset();
        result.error = "cancelled";
        return result;
    }

    try {
        for (std::size_t l = 0; l < learners.size(); ++l) {
            LearnerCurve curve;
            curve.settings = learners[l];
            std::size_t longest = 0;
            for (int k = 0; k < seeds; ++k) {
                const RunResult& run = runs[l * std::size_t(seeds) + std::size_t(k)];
                // Slots are read in job order, so when several runs fail the message does not
                // depend on which thread failed first.
                if (!run.error.empty()) {
                    result.comparison.reset();
                    result.error = run.error;
                    return result;
                }
                longest = std::max(longest, run.steps.size());
            }
            // Runs may differ in length, so an episode is averaged over the runs that had it. With
            // runs of 3 and 5 episodes the last two means rest on one run each, and their runs
            // field says 1.
            for (std::size_t e = 0; e < longest; ++e) {
                std::vector<double> values, rewards;
                for (int k = 0; k < seeds; ++k) {
                    const RunResult& run = runs[l * std::size_t(seeds) + std::size_t(k)];
                    if (e < run.steps.size())
                        values.push_back(double(run.steps[e]));
                    if (e < run.rewards.size())
                        rewards.push_back(run.rewards[e]);
                }
                curve.episodes.push_back(MeanWithInterval(values));
                curve.rewards.push_back(MeanWithInterval(rewards));
            }
            result.comparison->curves.push_back(std::move(curve));
        }
    } catch (const std::bad_alloc&) {
        // Curves finished before the memory ran out are dropped too, so no comparison with
        // learners left out is returned.
        result.comparison.reset();
        result.error = kOutOfMemory;
    }
    return result;
}

Comparison SmoothedComparison(const Comparison& comparison, int window)
{
    Comparison out = comparison;
    if (window <= 1)
        return out;
    // Keeps a running sum, so the work does not grow with the window. With window 3 the means 10,
    // 20, 30, 40 become 10, 15, 20, 30. The interval's ends are averaged in the same way, not
    // worked out anew, and runs keeps each episode's own count.
    const auto smooth = [window](std::vector<EpisodeMean>& series) {
        // The series is overwritten as the loop goes, while the subtraction below still needs the
        // unsmoothed value from 'window' episodes back.
        const std::vector<EpisodeMean> raw = series;
        EpisodeMean sum;
        for (std::size_t e = 0; e < raw.size(); ++e) {
            sum.mean += raw[e].mean;
            sum.low += raw[e].low;
            sum.high += raw[e].high;
            if (e >= std::size_t(window)) {
                sum.mean -= raw[e - std::size_t(window)].mean;
                sum.low -= raw[e - std::size_t(window)].low;
                sum.high -= raw[e - std::size_t(window)].high;
            }
            // Until the window is full only e + 1 episodes are in the sum.
            const double n = double(std::min(e + 1, std::size_t(window)));
            series[e].mean = sum.mean / n;
            series[e].low = sum.low / n;
            series[e].high = sum.high / n;
        }
    };
    for (LearnerCurve& curve : out.curves) {
        smooth(curve.episodes);
        smooth(curve.rewards);
    }
    return out;
}
