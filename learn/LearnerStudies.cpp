// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/LearnerStudies.h"

#include <algorithm>
#include <memory>
#include <new>

#include "learn/ParallelRuns.h"
#include "learn/PolicyValues.h"
#include "learn/Trainer.h"
#include "learn/TrainingRun.h"
#include "model/Errors.h"
#include "model/RandomSource.h"
#include "model/World.h"

namespace {

// Steps between two looks at the cancel flag, as a comparison's runs.
constexpr std::int64_t kStudyStepsBetweenCancelChecks = std::int64_t(1) << 20;
// Shared by two places that can run short: a single run on its worker thread and the gathering of
// the means in RunStudy.
constexpr const char* kStudyOutOfMemory = "Out of memory: the study does not fit; choose fewer runs or a shorter one.";
constexpr const char* kCancelled = "cancelled";

// One run's values, one per point it reached, or why it failed.
struct RunValues {
    // In the order the measure took its samples; runs of one curve may differ in length.
    std::vector<double> values;
    // Also empty for a job that a cancel skipped or cut short, so RunStudy looks at the cancel
    // flag before it reads these.
    std::string error;
};

// Each learner's refusal, checked once on a copy of the world before the
// work; the exact values of the random policy of each prediction learner.
struct Probe {
    std::string error;
    std::vector<PolicyValues> exact; // per learner; empty for a learner of control
};

// Stops at the first learner refused, which leaves 'exact' shorter than 'learners': callers read
// it only when 'error' is empty. On success entry l belongs to learners[l], the same index
// RunStudy hands to the measure.
Probe ProbeLearners(const World& world, const std::vector<LearnerSettings>& learners, bool prediction)
{
    Probe probe;
    for (const LearnerSettings& settings : learners) {
        if (const std::optional<std::string> wrong = CheckSettings(settings)) {
            probe.error = *wrong;
            return probe;
        }
        if (prediction && !PredictsValues(settings.kind)) {
            probe.error = std::string("The RMS error measures the values a prediction learner (td, mc-prediction) "
                                      "learns, and ") +
                          LearnerTitle(settings.kind) + " learns control instead.";
            return probe;
        }
        // Begin gets a copy to work on, so the caller's world stays as it was for the next learner
        // and for the runs.
        auto copy = std::make_unique<World>(world);
        Xoshiro256 random(1);
        LearnerSettings check = settings;
        if (!PlansTheMaze(check.kind) && !PredictsValues(check.kind)) {
            // Only this one Begin sees the exchanged kind; the runs later get the settings as they
            // were given.
            check.kind = LearnerKind::QLearning; // no planning work in the probe
            check.explore = Exploration::Mixed;
        }
        Trainer trainer(*copy, random, check);
        try {
            if (const std::optional<std::string> refusal = trainer.Begin()) {
                probe.error = *refusal;
                return probe;
            }
        } catch (const MazoraError& e) {
            probe.error = e.what();
            return probe;
        }
        // Read after Begin has accepted the learner. A learner of control still gets an empty
        // entry, or the indices of 'exact' would no longer match those of 'learners'.
        probe.exact.push_back(PredictsValues(settings.kind)
                                  ? ExactPolicyValues(trainer.Board(), settings.gamma, trainer.Evaluated())
                                  : PolicyValues{});
    }
    return probe;
}

// Runs 'measure' on a copy of the world with a run of 'settings' seeded
// 'seed', catching what would otherwise leave the worker thread.
template <class Measure>
RunValues MeasuredRun(const World& world, const LearnerSettings& settings, std::uint64_t seed, const Measure& measure)
{
    RunValues out;
    // The outer try covers the copy, the run and the growing list of values, each of which may run
    // out of memory. The inner one turns a refusal thrown by Begin or by the measure into the
    // error of this run alone.
    try {
        auto copy = std::make_unique<World>(world);
        Xoshiro256 random(seed);
        TrainingRun run(*copy, random, settings);
        try {
            if (const std::optional<std::string> refusal = run.Begin()) {
                out.error = *refusal;
                return out;
            }
            measure(run, *copy, out.values);
        } catch (const MazoraError& e) {
            out.error = e.what();
        }
    } catch (const std::bad_alloc&) {
        // Drops the partial values first, which gives their memory back before the message needs
        // some.
        out = {};
        out.error = kStudyOutOfMemory;
    }
    return out;
}

// Runs every (settings, seed) job and puts each curve's points together:
// point i of a curve is the mean of value i of the runs that reached it, at
// x = xs[i].
template <class Measure>
StudyResult RunStudy(const World& world, const std::vector<LearnerSettings>& runs, int seeds, std::int64_t points,
                     int threads, std::atomic<int>* done, const std::atomic<bool>* cancel, const Measure& measure)
{
    StudyResult result;
    // Asked before anything is allocated, and with the product taken in 64 bits: two large ints
    // could pass the range of an int.
    if (const std::optional<std::string> tooLarge = StudyTooLarge(std::int64_t(runs.size()) * seeds, points)) {
        result.error = *tooLarge;
        return result;
    }
    // Fits an int, since more than kMaxStudyRuns (1,000,000) jobs were refused above.
    const int jobs = int(runs.size()) * seeds;
    // One slot per job, sized before the work starts: each job writes its own slot alone, so the
    // workers need no lock.
    std::vector<RunValues> values(std::size_t(std::max(jobs, 0)));
    RunJobsInParallel(jobs, threads, [&](int job) {
        if (cancel && cancel->load())
            return;
        // The jobs go learner by learner, seed by seed. With 3 seeds, job 7 is learner 7 / 3 = 2
        // with seed 7 % 3 + 1 = 2, and its values lie in slot 2 * 3 + 1 = 7, where the gathering
        // below looks for them.
        const std::size_t l = std::size_t(job / seeds);
        const auto seed = static_cast<std::uint64_t>(job % seeds) + 1; // seeds 1..K
        values[std::size_t(job)] = MeasuredRun(world, runs[l], seed, [&](TrainingRun& run, World& copy, auto& out) {
            measure(l, run, copy, out, cancel);
        });
        // A run that failed counts too; a job skipped by the cancel above does not.
        if (done)
            ++*done;
    });
    // Must come before the values are read: a skipped or cut-short run has no error and would pass
    // for a short one.
    if (cancel && cancel->load()) {
        result.error = kCancelled;
        return result;
    }
    try {
        for (std::size_t l = 0; l < runs.size(); ++l) {
            StudyCurve curve;
            curve.settings = runs[l];
            std::size_t longest = 0;
            for (int k = 0; k < seeds; ++k) {
                const RunValues& run = values[l * std::size_t(seeds) + std::size_t(k)];
                if (!run.error.empty()) {
                    // One failed run refuses the whole study, and the curves already made go with
                    // it. The slots are walked by learner and seed, so the error told does not
                    // depend on which thread finished first.
                    result.curves.clear();
                    result.error = run.error;
                    return result;
                }
                longest = std::max(longest, run.values.size());
            }
            // Runs of 5, 3 and 4 values give five points: the first three are means over three
            // runs, the fourth over two and the last over one.
            for (std::size_t i = 0; i < longest; ++i) {
                std::vector<double> at;
                for (int k = 0; k < seeds; ++k)
                    if (const RunValues& run = values[l * std::size_t(seeds) + std::size_t(k)]; i < run.values.size())
                        at.push_back(run.values[i]);
                // The index serves as x for now; the callers put the step or the episode in its
                // place.
                curve.points.push_back({double(i), MeanWithInterval(at)});
            }
            result.curves.push_back(std::move(curve));
        }
    } catch (const std::bad_alloc&) {
        result.curves.clear();
        result.error = kStudyOutOfMemory;
    }
    return result;
}

// A null pointer means that the caller offers no way to cancel.
bool Stopped(const std::atomic<bool>* cancel) { return cancel && cancel->load(); }

// Runs on to the end of the next episode (or of the run), in slices that
// look at the cancel flag; false when the run is over or cancelled first.
bool RunOneEpisode(TrainingRun& run, const std::atomic<bool>* cancel)
{
    // The count is compared because a slice may use up its steps in the middle of an episode, and
    // the loop must then go on.
    const int before = run.Progress().episodesDone;
    while (!run.Done() && run.Progress().episodesDone == before) {
        if (Stopped(cancel)) {
            run.Cancel();
            return false;
        }
        RunBudget budget = RunBudget::Steps(kStudyStepsBetweenCancelChecks);
        // The callers take one sample per call, so a slice that ran on over several episodes would
        // lose the samples between.
        budget.toEpisodeEnd = true;
        run.RunFor(budget);
    }
    // An episode that ends together with the run still gives true, so it is sampled; the next call
    // finds the run done and gives false.
    return run.Progress().episodesDone != before;
}

// The bound on points per run that RunStudy checks. A learner that runs until learned may go on to
// its cap, so 200 fixed episodes beside a cap of 5000 give 5000, counted for every learner.
std::int64_t MostEpisodes(const std::vector<LearnerSettings>& learners)
{
    std::int64_t most = 0;
    for (const LearnerSettings& s : learners)
        most = std::max<std::int64_t>(most, s.untilLearned ? s.cap : s.episodes);
    return most;
}

// Row after row, the order in which CompareSweep walks the grid again to hand the results back. An
// empty row adds nothing.
std::vector<LearnerSettings> Flattened(const std::vector<std::vector<LearnerSettings>>& grid)
{
    std::vector<LearnerSettings> all;
    for (const auto& row : grid)
        all.insert(all.end(), row.begin(), row.end());
    return all;
}

} // namespace

// 250,000 steps give a point every 250. Below 1000 steps the division gives 0, which is raised to
// 1 because CompareCumulativeReward refuses a spacing below 1.
std::int64_t DefaultPointSpacing(std::int64_t steps) { return std::max<std::int64_t>(1, steps / 1000); }

// Rounds up so that the shorter last stretch has its point: 1000 steps with one every 300 make
// (1000 + 299) / 300 = 4 points, at 300, 600, 900 and 1000. A spacing below 1 gives 0 instead of a
// division by zero.
std::int64_t CumulativePoints(std::int64_t steps, std::int64_t every)
{
    return every < 1 ? 0 : (steps + every - 1) / every;
}

std::optional<std::string> StudyTooLarge(std::int64_t runs, std::int64_t pointsPerRun)
{
    if (runs > kMaxStudyRuns)
        return "This study would make " + std::to_string(runs) + " runs, more than the " +
               std::to_string(kMaxStudyRuns) + " it can hold: choose fewer seeds, learners or values.";
    // A run counts as one value at least. 1000 runs of 100,000 points are just allowed; one point
    // more per run is refused.
    if (runs * std::max<std::int64_t>(pointsPerRun, 1) > kMaxStudyValues)
        return "This study would keep " + std::to_string(runs * pointsPerRun) + " values in memory, more than the " +
               std::to_string(kMaxStudyValues) + " it can hold: choose fewer seeds or fewer points per run.";
    return std::nullopt;
}

StudyResult CompareCumulativeReward(const World& world, const std::vector<LearnerSettings>& learners, int seeds,
                                    std::int64_t steps, std::int64_t every, int threads, std::atomic<int>* done,
                                    const std::atomic<bool>* cancel)
{
    StudyResult result;
    // With 'every' at 0 the sampling loop below would stay at the same step for ever.
    if (seeds < 1 || learners.empty() || steps < 1 || every < 1) {
        result.error = "Nothing to compare: give at least one learner, one seed and one step.";
        return result;
    }
    // The run is as long as its steps, whatever its episodes; each episode
    // takes one step at least.
    std::vector<LearnerSettings> runs = learners;
    for (LearnerSettings& settings : runs) {
        // Otherwise a run could end as soon as it has learned, short of its steps.
        settings.untilLearned = false;
        // The bound also keeps the value within an int.
        settings.episodes = int(std::min<std::int64_t>(steps, kMaxStudySteps));
    }
    if (const Probe probe = ProbeLearners(world, runs, false); !probe.error.empty()) {
        result.error = probe.error;
        return result;
    }
    result = RunStudy(
        world, runs, seeds, CumulativePoints(steps, every), threads, done, cancel,
        [&](std::size_t, TrainingRun& run, World&, std::vector<double>& out, const std::atomic<bool>* stop) {
            const Trainer& trainer = run.trainer();
            double finished = 0; // the rewards of the episodes that ended
            // How many entries of EpisodeRewards are already in 'finished', so that each sample
            // adds only the new ones.
            std::size_t counted = 0;
            // With 1000 steps and one point every 300, 'at' takes 300, 600, 900 and 1000. The loop
            // has no condition of its own and is left by the returns inside.
            for (std::int64_t at = std::min(every, steps);; at = std::min(at + every, steps)) {
                while (!run.Done() && run.Progress().steps < at) {
                    if (Stopped(stop)) {
                        run.Cancel();
                        return;
                    }
                    // The budget is what is left to the sample, so the run stops there and not
                    // beyond, and never so large that a cancel waits long.
                    run.RunFor(RunBudget::Steps(std::min(at - run.Progress().steps, kStudyStepsBetweenCancelChecks)));
                }
                if (run.Progress().steps < at)
                    return; // the run ended first (Plan plans one episode)
                const std::vector<double>& rewards = trainer.EpisodeRewards();
                for (; counted < rewards.size(); ++counted)
                    finished += rewards[counted];
                // The open episode's reward goes into the sample but not into 'finished': it comes
                // again through EpisodeRewards when that episode ends.
                out.push_back(finished + trainer.EpisodeRewardSoFar());
                if (at >= steps)
                    return;
            }
        });
    // Point i stands at the steps of its sample.
    for (StudyCurve& curve : result.curves)
        for (std::size_t i = 0; i < curve.points.size(); ++i)
            curve.points[i].x = double(std::min<std::int64_t>(std::int64_t(i + 1) * every, steps));
    return result;
}

StudyResult CompareRmsError(const World& world, const std::vector<LearnerSettings>& learners, int seeds, int threads,
                            std::atomic<int>* done, const std::atomic<bool>* cancel)
{
    StudyResult result;
    if (seeds < 1 || learners.empty()) {
        result.error = "Nothing to compare: give at least one learner and one seed.";
        return result;
    }
    // Kept until RunStudy is back, since the measure reads probe.exact[l] from the worker threads
    // by reference.
    const Probe probe = ProbeLearners(world, learners, true);
    if (!probe.error.empty()) {
        result.error = probe.error;
        return result;
    }
    result = RunStudy(
        world, learners, seeds, MostEpisodes(learners), threads, done, cancel,
        [&](std::size_t l, TrainingRun& run, World& copy, std::vector<double>& out, const std::atomic<bool>* stop) {
            // Value i is the error after episode i + 1, taken from the run's own world, where its
            // learner keeps the values.
            while (RunOneEpisode(run, stop))
                out.push_back(RmsError(probe.exact[l], CatRows(copy)));
        });
    for (StudyCurve& curve : result.curves)
        for (std::size_t i = 0; i < curve.points.size(); ++i)
            curve.points[i].x = double(i + 1);
    return result;
}

std::pair<std::size_t, std::size_t> MeasuredEpisodes(const SweepEpisodes& window, std::size_t episodes)
{
    // A negative count becomes 0; cast as it is, it would turn into a huge one and measure
    // everything.
    const auto count = std::size_t(std::max<std::int64_t>(0, window.count));
    switch (window.part) {
    case SweepEpisodes::Part::All: break;
    case SweepEpisodes::Part::First: return {0, std::min(count, episodes)};
    // Of 100 episodes the last 10 are [90, 100); asked for the last 300, the smaller number is
    // taken off, so the start is 0 and does not wrap below it.
    case SweepEpisodes::Part::Last: return {episodes - std::min(count, episodes), episodes};
    }
    return {0, episodes};
}

StudyResult CompareSweep(const World& world, const std::vector<std::vector<LearnerSettings>>& grid, int seeds,
                         SweepMeasure measure, int threads, std::atomic<int>* done, const std::atomic<bool>* cancel,
                         SweepEpisodes window)
{
    StudyResult result;
    const std::vector<LearnerSettings> runs = Flattened(grid);
    if (seeds < 1 || runs.empty()) {
        result.error = "Nothing to compare: give at least one learner, one value and one seed.";
        return result;
    }
    // Only the RMS error needs exact values and so refuses learners of control.
    const Probe probe = ProbeLearners(world, runs, measure == SweepMeasure::Rms);
    if (!probe.error.empty()) {
        result.error = probe.error;
        return result;
    }
    // Each run gives one value: the mean of its measure over its episodes.
    const StudyResult each = RunStudy(
        world, runs, seeds, 1, threads, done, cancel,
        [&](std::size_t l, TrainingRun& run, World& copy, std::vector<double>& out, const std::atomic<bool>* stop) {
            std::vector<double> each; // the measure of every episode
            if (measure == SweepMeasure::Rms) {
                while (RunOneEpisode(run, stop))
                    each.push_back(RmsError(probe.exact[l], CatRows(copy)));
            } else {
                // Rewards and steps are listed by the trainer itself, so the run need not stop at
                // each episode as it does for the RMS error.
                while (!run.Done()) {
                    if (Stopped(stop)) {
                        run.Cancel();
                        return;
                    }
                    run.RunFor(RunBudget::Steps(kStudyStepsBetweenCancelChecks));
                }
                const Trainer& trainer = run.trainer();
                if (measure == SweepMeasure::Reward)
                    each.assign(trainer.EpisodeRewards().begin(), trainer.EpisodeRewards().end());
                else
                    for (const std::int64_t s : trainer.EpisodeSteps())
                        each.push_back(double(s));
            }
            // Cut from the episodes the run really had, which may be fewer than its settings
            // allow.
            const auto [from, to] = MeasuredEpisodes(window, each.size());
            double sum = 0;
            for (std::size_t e = from; e < to; ++e)
                sum += each[e];
            // A run with no episode in the window gives no value and is left out of the mean,
            // rather than dividing by zero.
            if (to > from)
                out.push_back(sum / double(to - from));
        });
    if (!each.error.empty()) {
        result.error = each.error;
        return result;
    }
    // Runs on across the rows: after a first row of 3 values, the second begins at each.curves[3].
    std::size_t k = 0;
    for (const auto& row : grid) {
        StudyCurve curve;
        // The curve carries the settings of its first value. An empty row still gets a curve,
        // without points, so that curve i stays row i of the grid.
        if (!row.empty())
            curve.settings = row.front();
        for (std::size_t v = 0; v < row.size(); ++v, ++k) {
            StudyPoint point;
            point.x = double(v);
            // Empty when no run of this value had an episode to measure; the point then keeps its
            // default mean.
            if (!each.curves[k].points.empty())
                point.mean = each.curves[k].points.front().mean;
            curve.points.push_back(point);
        }
        result.curves.push_back(std::move(curve));
    }
    return result;
}
