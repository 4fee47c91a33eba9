// SPDX-License-Identifier: GPL-3.0-or-later
// The learners: nanoseconds per step of each beside the reference loop (the
// Q-learning figures are BM_Trainer and BM_Reference), the time until
// learned on mazes of growing size and shape beside a breadth-first search
// from the mouse, and mazora-compare's work on 1, 2 and all cores.

#include <benchmark/benchmark.h>

#include <chrono>

#include <memory>
#include <numeric>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "BenchMazes.h"
#include "learn/LearnContext.h"
#include "learn/LearnerComparison.h"
#include "learn/LearnerSettings.h"
#include "learn/Trainer.h"
#include "learn/TrainingBoard.h"
#include "learn/ValueIteration.h"
#include "model/MazeGenerator.h"
#include "model/Paths.h"
#include "model/StateNumbering.h"

namespace {

using MazeMaker = std::unique_ptr<World> (*)();

// Takes the world over and hands the same one back, so a maze can be built and peopled in one
// expression. Only the cells are written here; a benchmark that reads the positions in
// World::Robots calls LocateRobots first.
std::unique_ptr<World> WithRobots(std::unique_ptr<World> world, int catX, int catY, int mouseX, int mouseY)
{
    Put(*world, catX, catY, Robot::Cat);
    Put(*world, mouseX, mouseY, Robot::Mouse);
    return world;
}

// The border takes the first and last row and column, so the free cells run from 2 to size - 1,
// and the robots stand in opposite corners of them: 5 x 5 leaves 3 x 3 free cells, with the cat on
// (2, 2) and the mouse on (4, 4).
std::unique_ptr<World> Open5x5() { return WithRobots(BlankMaze(5, 5), 2, 2, 4, 4); }
std::unique_ptr<World> Open35x27() { return WithRobots(BlankMaze(35, 27), 2, 2, 34, 26); }
std::unique_ptr<World> Open70x50() { return WithRobots(BlankMaze(70, 50), 2, 2, 69, 49); }

// The open 70 x 50 on a floor that slips one move in ten: the model-based
// learners' exploration follows its ways where the floor lets it.
std::unique_ptr<World> SlipperyOpen70x50()
{
    std::unique_ptr<World> world = Open70x50();
    // The slip is part of the World, so it comes along when a benchmark copies the seeded world
    // before a run.
    world->Lesson.slip = 0.1;
    return world;
}

std::unique_ptr<World> Perfect(int xs, int ys)
{
    auto world = BlankMaze(xs, ys);
    Put(*world, 2, 2, Robot::Cat);
    // Puts the mouse on the last even column and row inside the border, in step with the cat on
    // (2, 2): 35 gives 35 - 1 - 0 = 34, while an even width such as 70 would give 70 - 1 - 1 = 68.
    Put(*world, xs - 1 - (xs % 2 == 0), ys - 1 - (ys % 2 == 0), Robot::Mouse);
    // A generator seeded afresh with a constant gives the same maze at every call, which the
    // benchmarks need because they call the maker once for each registration.
    Xoshiro256 random(kTableSeed);
    GenerateMaze(*world, random, 0);
    return world;
}
std::unique_ptr<World> Perfect15x11() { return Perfect(15, 11); }
std::unique_ptr<World> Perfect35x27() { return Perfect(35, 27); }
std::unique_ptr<World> Perfect69x49() { return Perfect(69, 49); }

// SerpentineMaze turned a quarter: 50 wide, 70 high, the corridor running
// along the rows.
std::unique_ptr<World> SerpentineAcross()
{
    auto world = BlankMaze(50, 70);
    for (int y = 3; y <= 69; y += 2) {
        // Row 3 gives 3 / 2 = 1, odd, so its wall stops at column 48 and column 49 stays open; row
        // 5 gives 2, even, so its wall starts at column 3 and column 2 stays open. The gaps
        // alternate, and each run has to be walked from end to end.
        const bool gapRight = (y / 2) % 2 == 1;
        // The last wall has no gap. By the rule above, row 69 (69 / 2 = 34, even) would leave (2,
        // 69) open, a dead-end cell right beside the mouse.
        if (y == 69)
            WallRow(*world, y, 2, 49);
        else if (gapRight)
            WallRow(*world, y, 2, 48);
        else
            WallRow(*world, y, 3, 49);
    }
    Put(*world, 2, 2, Robot::Cat);
    // Row 67 opens at column 49, so the last run, row 68, is walked from right to left and column
    // 2 is the far end of the corridor.
    Put(*world, 2, 68, Robot::Mouse);
    return world;
}

// The text must be a spec that ParseLearnerSpec accepts, as the settings are taken out of its
// result unconditionally. It may carry options after the name, as "dyna-q:explore=untried" does
// further down.
LearnerSettings Learner(const char* name) { return *ParseLearnerSpec(name).settings; }

// What one run reports. When refusal is set the run never started, and the other fields keep their
// zeros.
struct RunOutcome {
    std::int64_t steps = 0;
    int episodes = 0;
    bool learned = false;
    std::optional<std::string> refusal;
};

// One run from a fresh copy of the seeded world, timed from the trainer's
// start to its end (the copy is not timed).
RunOutcome TimedRun(benchmark::State& state, World& world, const World& seeded, const LearnerSettings& settings)
{
    // Besides the copy, seeding the random source and constructing the trainer also fall in the
    // pause. The world is put back before the trainer is made on it, since training changes the
    // tables and the next run must not start from learned ones.
    state.PauseTiming();
    world = seeded;
    Xoshiro256 random(kTrainSeed);
    Trainer trainer(world, random, settings);
    state.ResumeTiming();
    RunOutcome out;
    // A refusal returns with the clock running again, so the caller can report it without having
    // to mend the timer's state.
    out.refusal = trainer.Begin();
    if (out.refusal)
        return out;
    // Each call gets a bound of 2^40, and Finished is asked again after it, so the loop does not
    // depend on one call completing the run. The cast comes before the shift because a 32-bit int
    // cannot be shifted by 40.
    while (!trainer.Finished())
        trainer.Run(std::int64_t(1) << 40);
    out.steps = trainer.TotalSteps();
    out.episodes = trainer.EpisodesDone();
    out.learned = trainer.Learned();
    return out;
}

// Episodes at a fixed count; the time per step.
void BM_LearnerStep(benchmark::State& state, const char* spec, MazeMaker make, int episodes)
{
    const std::unique_ptr<World> seeded = make();
    // One scratch world serves all iterations; TimedRun overwrites it from the seeded one, which
    // itself stays unchanged.
    auto world = std::make_unique<World>();
    LearnerSettings settings = Learner(spec);
    settings.episodes = episodes;
    std::int64_t steps = 0;
    for (auto _ : state) {
        const RunOutcome run = TimedRun(state, *world, *seeded, settings);
        if (run.refusal) {
            // The library allows leaving the loop early only after SkipWithError, so the return
            // must follow this call.
            state.SkipWithError(run.refusal->c_str());
            return;
        }
        // Summed over all iterations, because the rate below divides by the time of all
        // iterations. Inverted, it is time per step: 2,000,000 steps in 0.5 s give 250 ns.
        steps += run.steps;
    }
    // Seconds per step, shown by the library with its own prefix (n, u).
    state.counters["per_step"] =
        benchmark::Counter(double(steps), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Until learned from the seeded tables; the episodes and steps it took.
void BM_UntilLearned(benchmark::State& state, const char* spec, MazeMaker make)
{
    const std::unique_ptr<World> seeded = make();
    auto world = std::make_unique<World>();
    LearnerSettings settings = Learner(spec);
    settings.untilLearned = true;
    RunOutcome run;
    for (auto _ : state) {
        // Overwritten at each iteration, so the counters below describe the last run. As every run
        // starts from the same world and the same seed, it stands for the others.
        run = TimedRun(state, *world, *seeded, settings);
        if (run.refusal) {
            state.SkipWithError(run.refusal->c_str());
            return;
        }
    }
    state.counters["steps"] = double(run.steps);
    state.counters["episodes"] = double(run.episodes);
    // 1 or 0. A run can finish without having learned, and its time is reported all the same, so
    // the time means "until learned" only where this is 1.
    state.counters["learned"] = double(run.learned);
}

// The floor: a breadth-first search from the mouse over the same board.
void BM_SearchFromTheMouse(benchmark::State& state, MazeMaker make)
{
    std::unique_ptr<World> world = make();
    LocateRobots(*world);
    for (auto _ : state) {
        // Constructing the map is the search, so it is built anew at each iteration. The lookup of
        // the cat's cell goes through DoNotOptimize to keep the compiler from dropping the work.
        const DistanceMap map(world->Maze, world->Robots.MouseX, world->Robots.MouseY);
        benchmark::DoNotOptimize(map.At(world->Robots.CatX, world->Robots.CatY));
    }
}

// Until learned beside the search, in the same process: each iteration
// times the breadth-first search from the mouse (the mean of 16, as one
// takes microseconds) and then one run until learned, and the ratio of
// their sums is the figure (bench_table.py holds each to its budget). The
// reachable cells give the steps per cell of a walking learner.
void BM_AgainstSearch(benchmark::State& state, const char* spec, MazeMaker make)
{
    const std::unique_ptr<World> seeded = make();
    // The search gets a copy of its own with the robots located, because the other world is
    // overwritten and trained on at each iteration.
    auto probe = std::make_unique<World>(*seeded);
    LocateRobots(*probe);
    auto world = std::make_unique<World>();
    LearnerSettings settings = Learner(spec);
    settings.untilLearned = true;
    constexpr int searches = 16;
    double searchSeconds = 0, learnerSeconds = 0;
    RunOutcome run;
    int reachable = 0;
    for (auto _ : state) {
        const auto searched = std::chrono::steady_clock::now();
        for (int i = 0; i < searches; ++i) {
            const DistanceMap map(probe->Maze, probe->Robots.MouseX, probe->Robots.MouseY);
            benchmark::DoNotOptimize(map.At(probe->Robots.CatX, probe->Robots.CatY));
        }
        const double search = std::chrono::duration<double>(std::chrono::steady_clock::now() - searched).count();
        *world = *seeded;
        // The copy of the world above and this seeding lie between the two clock readings, so they
        // count neither as search nor as learning. Constructing the trainer is inside the
        // learner's time here, unlike in TimedRun.
        Xoshiro256 random(kTrainSeed);
        const auto begun = std::chrono::steady_clock::now();
        Trainer trainer(*world, random, settings);
        if (const auto refusal = trainer.Begin()) {
            state.SkipWithError(refusal->c_str());
            return;
        }
        while (!trainer.Finished())
            trainer.Run(std::int64_t(1) << 40);
        const double learner = std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
        run.steps = trainer.TotalSteps();
        run.episodes = trainer.EpisodesDone();
        run.learned = trainer.Learned();
        // The measured span covers 16 searches, so it is divided here and searchSeconds grows by
        // the time of one search per iteration, matching the one run that learnerSeconds gains.
        searchSeconds += search / searches;
        learnerSeconds += learner;
        // The benchmark is registered with UseManualTime, so this value alone becomes its reported
        // time; the searches appear only in the counters.
        state.SetIterationTime(learner);
    }
    // Built once more after the loop, untimed, to count the cells that have a distance from the
    // mouse. Walls and closed-off cells have none and add 0.
    const DistanceMap map(probe->Maze, probe->Robots.MouseX, probe->Robots.MouseY);
    for (int x = 1; x <= probe->Maze.XSize; ++x)
        for (int y = 1; y <= probe->Maze.YSize; ++y)
            reachable += map.At(x, y).has_value();
    // Both sums cover the same iterations, so their number cancels out: searches of 20 us beside
    // runs of 3 ms give 150.
    state.counters["ratio"] = learnerSeconds / searchSeconds;
    state.counters["search_us"] = 1e6 * searchSeconds / double(state.iterations());
    state.counters["steps"] = double(run.steps);
    state.counters["episodes"] = double(run.episodes);
    state.counters["learned"] = double(run.learned);
    state.counters["steps_per_cell"] = double(run.steps) / double(reachable > 0 ? reachable : 1);
}

// Plan's planning alone (the board taken, as the trainer takes it at the
// start of every run, is not timed) beside the search from the mouse, each
// the mean of 16, in turn in the same process.
void BM_PlanningAgainstSearch(benchmark::State& state, MazeMaker make)
{
    const std::unique_ptr<World> world = make();
    LocateRobots(*world);
    const LearnerSettings settings = Learner("plan");
    const TrainingBoard board(world->Maze, world->Lesson, world->Robots.MouseX, world->Robots.MouseY,
                              world->Robots.CatX, world->Robots.CatY,
                              StepRewards{settings.goal, settings.bump, settings.step});
    // Planning writes its values into this table, so it works on a copy and leaves the world's own
    // table as it was seeded.
    auto table = std::make_unique<TQTable>(world->Tables.CatTable);
    // Filled in by hand, with no trainer involved. The context refers to the board and the table
    // above, so both must outlive every plan made from it; the rewards must match the StepRewards
    // given to the board.
    LearnContext c;
    c.table = table->W;
    c.next = board.NextStates();
    c.goal = board.Goal();
    c.ends = board.EndStates();
    c.world = &board;
    c.cells = board.CellCount();
    c.gamma = settings.gamma;
    c.goalReward = settings.goal;
    c.bumpReward = settings.bump;
    c.stepReward = settings.step;
    constexpr int times = 16;
    double searchSeconds = 0, planSeconds = 0;
    int sweeps = 0;
    for (auto _ : state) {
        const auto searched = std::chrono::steady_clock::now();
        for (int i = 0; i < times; ++i) {
            const DistanceMap map(world->Maze, world->Robots.MouseX, world->Robots.MouseY);
            benchmark::DoNotOptimize(map.At(world->Robots.CatX, world->Robots.CatY));
        }
        // One reading serves as the end of the searches and the start of the planning, so nothing
        // is left out between them.
        const auto planned = std::chrono::steady_clock::now();
        for (int i = 0; i < times; ++i) {
            // The constructor does the whole planning; Sweeps only reports how many passes it
            // took, and the value kept is that of the last plan. Reading a weight afterwards keeps
            // the writes to the table from being optimised away.
            const ValueIteration plan(c);
            sweeps = plan.Sweeps();
            benchmark::DoNotOptimize(table->W[1][0]);
        }
        const auto ended = std::chrono::steady_clock::now();
        searchSeconds += std::chrono::duration<double>(planned - searched).count();
        planSeconds += std::chrono::duration<double>(ended - planned).count();
        state.SetIterationTime(std::chrono::duration<double>(ended - planned).count() / times);
    }
    state.counters["ratio"] = planSeconds / searchSeconds;
    // Here searchSeconds holds the time of all 16 searches of each iteration, hence the extra
    // division by times that BM_AgainstSearch does not need. The ratio above needs none, as both
    // of its sums cover 16.
    state.counters["search_us"] = 1e6 * searchSeconds / times / double(state.iterations());
    state.counters["sweeps"] = double(sweeps);
}

// mazora-compare's work: q and dyna-q, 8 seeds of 200 episodes each.
void BM_Compare(benchmark::State& state)
{
    const std::unique_ptr<World> world = DefaultMaze();
    std::vector<LearnerSettings> learners = {Learner("q"), Learner("dyna-q")};
    for (LearnerSettings& l : learners)
        l.episodes = 200;
    for (auto _ : state) {
        // Two learners with 8 seeds make 16 runs, 3,200 episodes in all, shared among the number
        // of threads given by the benchmark's argument.
        const ComparisonResult result = CompareLearners(*world, learners, 8, int(state.range(0)));
        benchmark::DoNotOptimize(result.comparison->curves.size());
    }
    // An argument of 0 stands for all cores, so the counter shows the machine's own number in its
    // place.
    state.counters["threads"] = double(state.range(0) ? state.range(0) : std::thread::hardware_concurrency());
}

} // namespace

BENCHMARK_CAPTURE(BM_LearnerStep, q, "q", &DefaultMaze, 2000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_LearnerStep, sarsa, "sarsa", &DefaultMaze, 2000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_LearnerStep, expected_sarsa, "expected-sarsa", &DefaultMaze, 2000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_LearnerStep, double_q, "double-q", &DefaultMaze, 2000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
// The episode counts differ between learners, which does not disturb the comparison: the figure is
// time per step, and the steps are counted, not derived from the episodes.
BENCHMARK_CAPTURE(BM_LearnerStep, dyna_q, "dyna-q", &DefaultMaze, 200)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_LearnerStep, sweep, "sweep", &DefaultMaze, 100)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_LearnerStep, dyna_q_slippery_open_70x50, "dyna-q", &SlipperyOpen70x50, 200)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_LearnerStep, sweep_slippery_open_70x50, "sweep", &SlipperyOpen70x50, 200)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Registers the search and seven learners for one maze. The argument is used both as a function to
// point to and as part of the benchmark names, so it must be a plain identifier of a maker without
// parameters; that is why each size has its own small function. The last line has no semicolon, as
// the use supplies it.
#define MAZORA_UNTIL(maze)                                                                                             \
    BENCHMARK_CAPTURE(BM_SearchFromTheMouse, maze, &(maze))->Unit(benchmark::kMicrosecond);                            \
    BENCHMARK_CAPTURE(BM_UntilLearned, q_##maze, "q", &(maze))->Unit(benchmark::kMillisecond)->UseRealTime();          \
    BENCHMARK_CAPTURE(BM_UntilLearned, sarsa_##maze, "sarsa", &(maze))->Unit(benchmark::kMillisecond)->UseRealTime();  \
    BENCHMARK_CAPTURE(BM_UntilLearned, expected_sarsa_##maze, "expected-sarsa", &(maze))                               \
        ->Unit(benchmark::kMillisecond)                                                                                \
        ->UseRealTime();                                                                                               \
    BENCHMARK_CAPTURE(BM_UntilLearned, double_q_##maze, "double-q", &(maze))                                           \
        ->Unit(benchmark::kMillisecond)                                                                                \
        ->UseRealTime();                                                                                               \
    BENCHMARK_CAPTURE(BM_UntilLearned, dyna_q_##maze, "dyna-q", &(maze))                                               \
        ->Unit(benchmark::kMillisecond)                                                                                \
        ->UseRealTime();                                                                                               \
    BENCHMARK_CAPTURE(BM_UntilLearned, sweep_##maze, "sweep", &(maze))->Unit(benchmark::kMillisecond)->UseRealTime();  \
    BENCHMARK_CAPTURE(BM_UntilLearned, plan_##maze, "plan", &(maze))->Unit(benchmark::kMillisecond)->UseRealTime()

MAZORA_UNTIL(Open5x5);
MAZORA_UNTIL(Open35x27);
MAZORA_UNTIL(Open70x50);
MAZORA_UNTIL(DefaultMaze);
MAZORA_UNTIL(Perfect15x11);
MAZORA_UNTIL(Perfect35x27);
MAZORA_UNTIL(Perfect69x49);
MAZORA_UNTIL(SerpentineMaze);
MAZORA_UNTIL(SerpentineAcross);

// The contest's size: 33 x 33 perfect mazes from the generator, and the
// same with loops (walls taken out), as contest mazes have.
std::unique_ptr<World> Contest(std::uint64_t seed, int openings)
{
    auto world = BlankMaze(33, 33);
    Put(*world, 2, 2, Robot::Cat);
    // Columns and rows run from 1 to 33, so 17 is the middle of the board.
    Put(*world, 17, 17, Robot::Mouse);
    Xoshiro256 random(seed);
    GenerateMaze(*world, random, 0);
    // Loops: inner walls between two open cells, taken out at random.
    for (int taken = 0, tries = 0; taken < openings && tries < 100000; ++tries) {
        // Random(31) draws 0 to 30, so x and y lie between 2 and 32: the border is never opened,
        // and the neighbours looked at below stay on the board. The column is drawn before the
        // row; swapping them would give other mazes from the same seed.
        const int x = 2 + random.Random(31), y = 2 + random.Random(31);
        // Open to the left and right, walls above and below: taking this wall out joins two cells
        // of a row, and the next test does the same for a column. Corners and junctions of walls
        // fail both. In a perfect maze the two cells are already joined by one path, so the
        // opening closes a loop. A robot's cell is not a wall and counts as open.
        const bool across = world->Maze.Cells[x - 1][y] != cellWall && world->Maze.Cells[x + 1][y] != cellWall &&
                            world->Maze.Cells[x][y - 1] == cellWall && world->Maze.Cells[x][y + 1] == cellWall;
        const bool along = world->Maze.Cells[x][y - 1] != cellWall && world->Maze.Cells[x][y + 1] != cellWall &&
                           world->Maze.Cells[x - 1][y] == cellWall && world->Maze.Cells[x + 1][y] == cellWall;
        if (world->Maze.Cells[x][y] == cellWall && (across || along)) {
            world->Maze.Cells[x][y] = cellEmpty;
            // Only a wall really taken out counts; draws that hit anything else use up a try. If
            // 100,000 tries do not find enough walls, the maze simply keeps fewer loops.
            ++taken;
        }
    }
    return world;
}
std::unique_ptr<World> Contest33Perfect() { return Contest(kTableSeed, 0); }
// With another seed this is a different maze, not the perfect one above with 40 walls removed, so
// the two differ in layout as well as in loops.
std::unique_ptr<World> Contest33Loops() { return Contest(kTableSeed + 1, 40); }

// UseManualTime is required here, because both functions report their time through
// SetIterationTime.
#define MAZORA_AGAINST(maze)                                                                                           \
    BENCHMARK_CAPTURE(BM_PlanningAgainstSearch, maze, &(maze))->Unit(benchmark::kMicrosecond)->UseManualTime();        \
    BENCHMARK_CAPTURE(BM_AgainstSearch, plan_##maze, "plan", &(maze))->Unit(benchmark::kMillisecond)->UseManualTime(); \
    BENCHMARK_CAPTURE(BM_AgainstSearch, sweep_##maze, "sweep", &(maze))                                                \
        ->Unit(benchmark::kMillisecond)                                                                                \
        ->UseManualTime();                                                                                             \
    BENCHMARK_CAPTURE(BM_AgainstSearch, dyna_q_untried_##maze, "dyna-q:explore=untried", &(maze))                      \
        ->Unit(benchmark::kMillisecond)                                                                                \
        ->UseManualTime()

MAZORA_AGAINST(Open5x5);
MAZORA_AGAINST(Open35x27);
MAZORA_AGAINST(Open70x50);
MAZORA_AGAINST(DefaultMaze);
MAZORA_AGAINST(Perfect15x11);
MAZORA_AGAINST(Perfect35x27);
MAZORA_AGAINST(Perfect69x49);
MAZORA_AGAINST(SerpentineMaze);
MAZORA_AGAINST(SerpentineAcross);
MAZORA_AGAINST(Contest33Perfect);
MAZORA_AGAINST(Contest33Loops);

BENCHMARK(BM_Compare)->Arg(1)->Arg(2)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

// Every learner by its defaults, until learned (at most 2,000 episodes), on
// three of the benchmark mazes: the time per step, and the steps until
// learned per cell the cat can reach (a planner's steps are its walk and,
// for policy iteration, its sweeps).
void BM_EveryLearner(benchmark::State& state, LearnerKind kind, MazeMaker make)
{
    const std::unique_ptr<World> seeded = make();
    auto probe = std::make_unique<World>(*seeded);
    LocateRobots(*probe);
    auto world = std::make_unique<World>();
    // Starts from the defaults of the kind and not from a spec, so a new learner needs no text
    // here. The cap matters because some learner may not learn a maze, and its run must still end.
    LearnerSettings settings = DefaultSettings(kind);
    settings.untilLearned = true;
    settings.cap = 2000;
    RunOutcome run;
    std::int64_t steps = 0;
    for (auto _ : state) {
        run = TimedRun(state, *world, *seeded, settings);
        if (run.refusal) {
            state.SkipWithError(run.refusal->c_str());
            return;
        }
        steps += run.steps;
    }
    const DistanceMap map(probe->Maze, probe->Robots.MouseX, probe->Robots.MouseY);
    int reachable = 0;
    for (int x = 1; x <= probe->Maze.XSize; ++x)
        for (int y = 1; y <= probe->Maze.YSize; ++y)
            reachable += map.At(x, y).has_value();
    state.counters["per_step"] =
        benchmark::Counter(double(steps), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    // Uses the steps of the last run alone, while per_step above uses the sum over all iterations.
    // The guard avoids a division by zero if no cell has a distance.
    state.counters["steps_per_cell"] = double(run.steps) / double(reachable > 0 ? reachable : 1);
    state.counters["episodes"] = double(run.episodes);
    state.counters["learned"] = double(run.learned);
}

// The variable exists for its initialiser, which runs before main and so registers these
// benchmarks in time, as the macros do for theirs. A loop is used because the learners come from a
// list that a macro could not walk.
const bool kEveryLearnerRegistered = [] {
    const struct {
        const char* name;
        MazeMaker make;
    } mazes[] = {{"DefaultMaze", &DefaultMaze}, {"Perfect35x27", &Perfect35x27}, {"Open35x27", &Open35x27}};
    // Every kind in the list gets three benchmarks, one for each maze, so a learner added there is
    // measured without a change here. Iterations(1) holds each to a single run, where the library
    // would otherwise repeat short ones to fill its minimum time.
    for (const LearnerKind kind : AllLearnerKinds)
        for (const auto& maze : mazes)
            benchmark::RegisterBenchmark(
                (std::string("BM_EveryLearner/") + LearnerName(kind) + "/" + maze.name).c_str(), BM_EveryLearner, kind,
                maze.make)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime()
                ->Iterations(1);
    return true;
}();
