// SPDX-License-Identifier: GPL-3.0-or-later
// Training from Python: one run as mazora-train makes it (TrainingRun over the
// world itself, trained in place), comparisons as mazora-compare makes them
// (CompareLearners), and one seeded run of a comparison alone, which a sweep
// hands out as a task.
#include "Bindings.h"

#include <pybind11/numpy.h>
#include <pybind11/stl.h>

#include <chrono>

#include "WorldAccess.h"

#include "commands/GameTrainingRun.h"
#include "learn/GameLearnerText.h"
#include "learn/LearnerComparison.h"
#include "learn/SharedSettings.h"
#include "learn/Trainer.h"
#include "learn/TrainingRun.h"
#include "model/Errors.h"
#include "model/Paths.h"
#include "model/RandomSource.h"

namespace py = pybind11;

namespace {

// The text is quoted in the refusal, so that with several learners given the faulty one can be
// told.
LearnerSettings ReadLearner(const std::string& spec)
{
    const ParsedLearner parsed = ParseLearnerSpec(spec);
    if (!parsed.settings)
        throw ERefused("learner '" + spec + "': " + parsed.error);
    return *parsed.settings;
}

// The learner as mazora-train takes it: the one given, else the world's own
// (a lesson's), else the default; then until learned and the episodes given.
LearnerSettings TrainingSettings(const World& world, const std::optional<std::string>& learner,
                                 std::optional<int> episodes, bool untilLearned)
{
    LearnerSettings settings;
    if (learner)
        settings = ReadLearner(*learner);
    else if (!LearnerTextOf(world).empty())
        settings = ReadLearner(LearnerTextOf(world));
    // The argument can switch this on but not off: a learner text that asks for it keeps it when
    // untilLearned is false.
    settings.untilLearned = settings.untilLearned || untilLearned;
    if (episodes) {
        if (*episodes < 1)
            throw ERefused("episodes must be at least 1, not " + std::to_string(*episodes));
        // Put in after the text was parsed, so a count given by the caller wins over the one in
        // the text.
        settings.episodes = *episodes;
    }
    return settings;
}

// Mixes two clocks: the steady count is turned by 32 bits, so 0x0000000100000002 becomes
// 0x0000000200000001, and its fast-changing low half meets the slow high half of the wall time.
// The callers return the seed they used, so an unseeded run can be repeated.
std::uint64_t ClockSeed()
{
    const auto wall = std::chrono::system_clock::now().time_since_epoch().count();
    const auto steady = std::chrono::steady_clock::now().time_since_epoch().count();
    return std::uint64_t(wall) ^ (std::uint64_t(steady) << 32) ^ (std::uint64_t(steady) >> 32);
}

template <class T>
py::array_t<T> ArrayOf(const std::vector<T>& values)
{
    // Copies the values, so the array does not depend on the vector; the callers pass locals and
    // the trainer's own lists.
    return py::array_t<T>(py::ssize_t(values.size()), values.data());
}

// A game world: both tables by self-play, as mazora-train trains them (the
// game's learner given, else the lesson's, else q). The curve is the cat's
// moves per episode and 'captured' whether each ended in a capture; a game
// has no reward curve, shortest or greedy way of one cat.
py::dict TrainGame(World& world, const std::optional<std::string>& learner, std::optional<int> episodes,
                   std::optional<std::uint64_t> seed, bool untilLearned)
{
    if (untilLearned)
        throw ERefused("until_learned is for one robot's world; a game world trains its episodes");
    // Kept as a string of its own because it is returned under 'learner' once the run is over,
    // default included.
    const std::string text = learner                             ? *learner
                             : !GameLearnerTextOf(world).empty() ? GameLearnerTextOf(world)
                                                                 : std::string("q");
    const ParsedGameLearner parsed = ParseGameLearner(text);
    if (!parsed.settings)
        throw ERefused("learner '" + text + "': " + parsed.error);
    GameLearning settings = *parsed.settings;
    if (episodes) {
        if (*episodes < 1)
            throw ERefused("episodes must be at least 1, not " + std::to_string(*episodes));
        settings.episodes = *episodes;
    }
    // Presence decides and not the value, so a seed of 0 is used as given.
    const std::uint64_t used = seed ? *seed : ClockSeed();
    Xoshiro256 random(used);
    GameTrainingRun run(world, random, settings);
    // Begin runs with Python's lock held and before the clock starts, so a refusal comes at once
    // and setting up is not counted in 'seconds'.
    if (const std::optional<std::string> refusal = run.Begin())
        throw ERefused(*refusal);
    const auto started = std::chrono::steady_clock::now();
    std::int64_t turns = 0;
    {
        // The lock is free for the length of this block only, so that other Python threads can
        // run; no Python object may be touched inside it. The closing brace takes the lock back,
        // also when RunToEnd throws.
        py::gil_scoped_release released;
        turns = run.RunToEnd();
    }
    // Taken before the game is solved below, so the solution's cost is not part of the training
    // time.
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    const GameSolution solution(run.Board());
    const GameEpisodes& played = run.Episodes();
    // Laid out one byte per flag in a single block, which the array is then copied from.
    std::vector<std::uint8_t> captured(played.caught.begin(), played.caught.end());
    py::dict out;
    out["curve"] = ArrayOf(played.catMoves);
    out["captured"] = py::array_t<bool>(py::ssize_t(captured.size()), reinterpret_cast<const bool*>(captured.data()));
    // An empty array and the None values below keep every key that Train gives for a single robot,
    // so callers can read either result the same way; 'captured' and 'verdict' are extra.
    out["rewards"] = py::array_t<double>(0);
    out["summary"] = run.Summary();
    out["verdict"] = GameVerdict(run.Board(), solution);
    out["limit_message"] = py::none();
    out["seed"] = used;
    out["learner"] = text;
    // Counted from the episodes played and not from the settings.
    out["episodes"] = int(played.catMoves.size());
    out["steps"] = turns;
    out["seconds"] = seconds;
    out["shortest"] = py::none();
    out["greedy_path"] = py::none();
    out["learned"] = py::none();
    return out;
}

// Trains the handle's world in place, so its tables hold the result when this returns. Worlds with
// a game go to TrainGame; the rest are trained by one TrainingRun whose curves and summary are
// copied into the dict.
py::dict Train(WorldHandle& handle, const std::optional<std::string>& learner, std::optional<int> episodes,
               std::optional<std::uint64_t> seed, bool untilLearned)
{
    World& world = handle.Ready();
    // Held until the function returns or throws, a game's training included. A second thread that
    // calls train on this world meanwhile is refused and does not wait.
    const WorldHandle::Training taken(handle);
    // Branches before the learner text is read, because a game's learner is parsed by
    // ParseGameLearner and not by ParseLearnerSpec.
    if (IsGameWorld(world))
        return TrainGame(world, learner, episodes, seed, untilLearned);
    CheckTablesFinite(world);
    // Settled before the lock is released, so faults in the learner text or the episodes are
    // thrown before any training.
    const LearnerSettings settings = TrainingSettings(world, learner, episodes, untilLearned);
    const std::uint64_t used = seed ? *seed : ClockSeed();
    Xoshiro256 random(used);
    TrainingRun run(world, random, settings);
    if (const std::optional<std::string> refusal = run.Begin())
        throw ERefused(*refusal);
    const auto started = std::chrono::steady_clock::now();
    std::int64_t steps = 0;
    {
        // Other Python threads go on while this block trains, which is why the world was taken
        // above. Nothing in here may touch a Python object.
        py::gil_scoped_release released;
        steps = run.RunToEnd();
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    const Trainer& trainer = run.trainer();
    py::dict out;
    out["curve"] = ArrayOf(trainer.EpisodeSteps());
    out["rewards"] = ArrayOf(trainer.EpisodeRewards());
    out["summary"] = run.Summary();
    out["limit_message"] = trainer.LimitMessage() ? py::cast(*trainer.LimitMessage()) : py::none();
    out["seed"] = used;
    // Written from the settings that ran, after the caller's episodes and until learned were put
    // in, and not the text as it was given.
    out["learner"] = FormatLearnerSpec(settings);
    out["episodes"] = trainer.EpisodesDone();
    out["steps"] = steps;
    out["seconds"] = seconds;
    out["shortest"] = trainer.ShortestPath();
    // Measured on the world after its training, so it tells what the new table does. No length
    // becomes None.
    const std::optional<int> greedy = GreedyPathLength(world);
    out["greedy_path"] = greedy ? py::cast(*greedy) : py::none();
    // None says that until learned was not asked for, which a plain False would hide.
    out["learned"] = settings.untilLearned ? py::cast(trainer.Learned()) : py::none();
    return out;
}

// Splits the list into four arrays of equal length; index i in each of them belongs to the same
// element of 'means'.
py::dict Means(const std::vector<EpisodeMean>& means)
{
    std::vector<double> mean, low, high;
    std::vector<int> runs;
    for (const EpisodeMean& e : means) {
        mean.push_back(e.mean);
        low.push_back(e.low);
        high.push_back(e.high);
        runs.push_back(e.runs);
    }
    py::dict out;
    out["mean"] = ArrayOf(mean);
    out["low"] = ArrayOf(low);
    out["high"] = ArrayOf(high);
    out["runs"] = ArrayOf(runs);
    return out;
}

// The learners as mazora-compare takes them: those given under the
// episodes given, or the world's own.
std::vector<LearnerSettings> ComparedLearners(const World& world, const std::vector<std::string>& learners,
                                              std::optional<int> episodes)
{
    // Learners keep the order they were given in, duplicates included. The world's own is a
    // fallback for an empty list and is not added to a list that names some.
    std::vector<LearnerSettings> out;
    out.reserve(learners.size());
    for (const std::string& spec : learners)
        out.push_back(ReadLearner(spec));
    if (out.empty() && !LearnerTextOf(world).empty())
        out.push_back(ReadLearner(LearnerTextOf(world)));
    if (out.empty())
        throw ERefused("give at least one learner: the world holds none of its own");
    // One count for all of them, so that their curves cover the same episodes whatever each text
    // says.
    if (episodes) {
        if (*episodes < 1)
            throw ERefused("episodes must be at least 1, not " + std::to_string(*episodes));
        for (LearnerSettings& settings : out)
            settings.episodes = *episodes;
    }
    return out;
}

// Checks the tables, learners and seeds with the lock held, compares without it, and builds the
// Python list once it is back. The world is passed as const and no Training is taken.
py::list Compare(const WorldHandle& handle, const std::vector<std::string>& learners, int seeds,
                 std::optional<int> episodes, int threads)
{
    const World& world = handle.Ready();
    CheckTablesFinite(world);
    const std::vector<LearnerSettings> settings = ComparedLearners(world, learners, episodes);
    if (seeds < 1)
        throw ERefused("seeds must be at least 1, not " + std::to_string(seeds));
    // Declared outside the block so that it outlives it: its error or its curves are turned into
    // Python objects only after the lock is held again.
    ComparisonResult result;
    {
        py::gil_scoped_release released;
        result = CompareLearners(world, settings, seeds, threads);
    }
    if (!result.comparison)
        throw ERefused(result.error);
    py::list out;
    for (const LearnerCurve& curve : result.comparison->curves) {
        py::dict one;
        one["learner"] = FormatLearnerSpec(curve.settings);
        one["settings"] = FullLearnerSpec(curve.settings);
        one["steps"] = Means(curve.episodes);
        one["rewards"] = Means(curve.rewards);
        // The same number in each entry: it belongs to the board and not to a learner.
        one["shortest"] = result.comparison->shortest;
        out.append(one);
    }
    return out;
}

// The full settings (every key written) of the learners a comparison runs,
// as its CSV's last column says them.
std::vector<std::string> ComparedSettings(const WorldHandle& handle, const std::vector<std::string>& learners,
                                          std::optional<int> episodes)
{
    std::vector<std::string> out;
    // Uses the same choice of learners as Compare, so entry i here describes entry i there when
    // both get the same arguments.
    for (const LearnerSettings& settings : ComparedLearners(handle.Ready(), learners, episodes))
        out.push_back(FullLearnerSpec(settings));
    return out;
}

// One run of a comparison: the learner on its own copy of the world, from
// the seed, as CompareLearners runs each of its seeds.
py::tuple ComparedRun(const WorldHandle& handle, const std::string& spec, std::optional<int> episodes,
                      std::uint64_t seed)
{
    const World& world = handle.Ready();
    CheckTablesFinite(world);
    // The list always holds the one text given, so front() is there and the world's own learner is
    // never used in its place.
    const LearnerSettings settings = ComparedLearners(world, {spec}, episodes).front();
    // Filled inside the block and made into arrays after it, since creating arrays needs Python's
    // lock.
    std::vector<std::int64_t> steps;
    std::vector<double> rewards;
    {
        py::gil_scoped_release released;
        // The run trains this copy, so the handle's tables stay as they were and the next seed
        // starts from the same weights.
        const std::unique_ptr<World> copy = CopyOfWorld(world);
        Xoshiro256 random(seed);
        TrainingRun run(*copy, random, settings);
        // May throw with the lock released: leaving the block takes it back before the exception
        // is turned into Python's.
        if (const std::optional<std::string> refusal = run.Begin())
            throw ERefused(*refusal);
        run.RunToEnd();
        steps = run.trainer().EpisodeSteps();
        rewards = run.trainer().EpisodeRewards();
    }
    return py::make_tuple(ArrayOf(steps), ArrayOf(rewards));
}

// The core trainer's own first steps of a run on a copy of the world, as
// live training records them: what the environment must give for the same
// actions.
py::dict TrainerSteps(const WorldHandle& handle, const std::optional<std::string>& learner, std::uint64_t seed,
                      int steps)
{
    // Trained on a copy, so asking for the steps does not change the world.
    const std::unique_ptr<World> copy = CopyOfWorld(handle.Ready());
    const LearnerSettings settings = TrainingSettings(*copy, learner, std::nullopt, false);
    Xoshiro256 random(seed);
    // Passes true as a fourth argument, which the other runs here leave out; the loop below reads
    // its steps from the trainer's Recorder().
    TrainingRun run(*copy, random, settings, true);
    if (const std::optional<std::string> refusal = run.Begin())
        throw ERefused(*refusal);
    std::vector<std::int32_t> s, a, next, ended;
    std::vector<double> reward;
    // Ends early when the run is done, so the arrays can be shorter than 'steps'; for 0 or less
    // they are empty.
    for (int k = 0; k < steps && !run.Done(); ++k) {
        // One step at a time, because only the last report is read: a budget of 5 would lose four
        // of them.
        run.RunFor(RunBudget::Steps(1));
        const StepReport& last = run.trainer().Recorder()->Last();
        // Cells are shifted to count from 0, as EnvironmentCore gives them, so the two can be
        // compared directly; the action needs no shift.
        s.push_back(last.s - 1);
        a.push_back(last.a);
        reward.push_back(last.reward);
        next.push_back(last.next - 1);
        ended.push_back(last.endedEpisode);
    }
    py::dict out;
    out["s"] = ArrayOf(s);
    out["a"] = ArrayOf(a);
    out["reward"] = ArrayOf(reward);
    out["next"] = ArrayOf(next);
    out["ended"] = ArrayOf(ended);
    return out;
}

py::dict LearnerFields(const std::string& spec)
{
    // An empty text skips the parser and gives the defaults, which lets Python ask what they are.
    const LearnerSettings s = spec.empty() ? LearnerSettings{} : ReadLearner(spec);
    py::dict out;
    out["name"] = LearnerName(s.kind);
    out["title"] = LearnerTitle(s.kind);
    out["alpha"] = s.alpha;
    out["gamma"] = s.gamma;
    out["epsilon"] = s.epsilon;
    out["goal"] = s.goal;
    out["bump"] = s.bump;
    out["step"] = s.step;
    out["episodes"] = s.episodes;
    out["text"] = FormatLearnerSpec(s);
    return out;
}

} // namespace

void BindTraining(py::module_& m)
{
    m.def("train", &Train, py::arg("world"), py::arg("learner") = py::none(), py::arg("episodes") = py::none(),
          py::arg("seed") = py::none(), py::arg("until_learned") = false);
    m.def("compare", &Compare, py::arg("world"), py::arg("learners"), py::arg("seeds"),
          py::arg("episodes") = py::none(), py::arg("threads") = 0);
    // Here and in compared_run 'episodes' has no default: the caller must pass None to keep the
    // count of the learner's text.
    m.def("compared_settings", &ComparedSettings, py::arg("world"), py::arg("learners"), py::arg("episodes"));
    m.def("compared_run", &ComparedRun, py::arg("world"), py::arg("learner"), py::arg("episodes"), py::arg("seed"));
    m.def(
        "mean_with_interval",
        [](const std::vector<double>& values) {
            const EpisodeMean e = MeanWithInterval(values);
            // Leaves out the number of runs, which the caller knows from the length of the list it
            // passed.
            return py::make_tuple(e.mean, e.low, e.high);
        },
        py::arg("values"));
    m.def("trainer_steps", &TrainerSteps, py::arg("world"), py::arg("learner"), py::arg("seed"), py::arg("steps"));
    m.def("learner_fields", &LearnerFields, py::arg("spec"));
}
