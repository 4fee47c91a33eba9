#include "learn/Trainer.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <variant>

#include "learn/DoubleQLearning.h"
#include "learn/DynaQ.h"
#include "learn/ExpectedSarsa.h"
#include "learn/PrioritizedSweeping.h"
#include "learn/QLearning.h"
#include "learn/Sarsa.h"
#include "learn/ValueIteration.h"
#include "model/ActionRules.h"
#include "model/Errors.h"
#include "model/Grid.h"
#include "model/Paths.h"
#include "model/StateNumbering.h"
#include "model/UserInterface.h"
#include "model/World.h"

namespace {

struct RobotCells {
    bool mouse = false, cat = false;
    int mouseX = 0, mouseY = 0, catX = 0, catY = 0;
};

// The cells LocateRobots would find, without moving anything yet.
RobotCells FindRobots(const TMazeRecord& maze)
{
    RobotCells found;
    for (int x = 1; x <= maze.XSize; ++x) {
        for (int y = 1; y <= maze.YSize; ++y) {
            if (maze.Cells[x][y] == cellMouse) {
                found.mouse = true;
                found.mouseX = x;
                found.mouseY = y;
            } else if (maze.Cells[x][y] == cellCat) {
                found.cat = true;
                found.catX = x;
                found.catY = y;
            }
        }
    }
    return found;
}

// The fewest steps from the start to the goal through the lesson world's
// step function, each move as meant (no slip): with the wind the way the
// walls alone give may not be walkable. Cliffs and holes are no way on.
std::optional<int> FewestLessonSteps(const WorldRules& world)
{
    std::vector<int> steps(std::size_t(world.CellCount() + 1), -1);
    std::vector<std::int32_t> queue{world.Start()};
    steps[std::size_t(world.Start())] = 0;
    for (std::size_t i = 0; i < queue.size(); ++i) {
        const std::int32_t s = queue[i];
        for (int a = 0; a < 4; ++a) {
            const StepOutcome o = world.Resolve(s, a);
            if (o.next == world.Goal())
                return steps[std::size_t(s)] + 1;
            if (o.ends || steps[std::size_t(o.next)] >= 0)
                continue;
            steps[std::size_t(o.next)] = steps[std::size_t(s)] + 1;
            queue.push_back(o.next);
        }
    }
    return std::nullopt;
}

// The states some actions and outcomes (the slip's included) lead to from
// the start through the world's step function, the start first; a cliff
// sends the cat back to the start, and a step that ends the episode (the
// mouse, a hole) leads on to nothing. 'goalReached' says whether a step
// reached the goal.
std::vector<std::int32_t> StatesReachable(const WorldRules& world, bool& goalReached)
{
    goalReached = false;
    std::vector<char> reached(std::size_t(world.CellCount() + 1), 0);
    std::vector<std::int32_t> queue{world.Start()};
    reached[std::size_t(world.Start())] = 1;
    for (std::size_t i = 0; i < queue.size(); ++i)
        for (int a = 0; a < ActionCount; ++a) {
            WorldRules::Weighted outcomes[3];
            const int count = world.Outcomes(queue[i], a, outcomes);
            for (int k = 0; k < count; ++k) {
                const StepOutcome& o = outcomes[k].outcome;
                if (outcomes[k].chance <= 0)
                    continue;
                goalReached = goalReached || o.next == world.Goal();
                if (!o.ends && !reached[std::size_t(o.next)]) {
                    reached[std::size_t(o.next)] = 1;
                    queue.push_back(o.next);
                }
            }
        }
    return queue;
}

bool GoalReachable(const WorldRules& world)
{
    bool goalReached = false;
    StatesReachable(world, goalReached);
    return goalReached;
}

} // namespace

struct Trainer::Learners {
    std::variant<std::monostate, QLearning, Sarsa, ExpectedSarsa, DoubleQLearning, DynaQ, PrioritizedSweeping,
                 ValueIteration>
        rule;
};

namespace {

LearnerSettings WithEpisodes(int episodes)
{
    LearnerSettings settings;
    settings.episodes = episodes < 0 ? 0 : episodes;
    return settings;
}

} // namespace

Trainer::Trainer(World& world, RandomSource& random, int episodes) : Trainer(world, random, WithEpisodes(episodes)) {}

Trainer::Trainer(World& world, RandomSource& random, const LearnerSettings& settings)
    : world_(world), random_(random), settings_(settings),
      episodes_(settings.untilLearned ? settings.cap : settings.episodes), learner_(std::make_unique<Learners>())
{
}

Trainer::~Trainer() = default;

std::optional<std::string> Trainer::Begin()
{
    const TMazeRecord& maze = world_.Maze;
    if (maze.XSize == 0)
        throw EDivByZero(); // the first state-to-cell conversion of a run without a maze
    if (std::optional<std::string> wrong = CheckSettings(settings_))
        return wrong;
    if (std::string wrong = CheckLessonWorld(world_.Lesson); !wrong.empty())
        return wrong;
    if (!IsHoldableSize(maze.XSize, maze.YSize))
        return "Q-Learn needs a maze of 1 to 3500 cells.";
    const RobotCells robots = FindRobots(maze);
    if (!robots.mouse || !robots.cat)
        return "Q-Learn needs a mouse and a cat on the maze.";
    // The live maze is what WorkMaze will hold once the run starts.
    const std::optional<int> shortest =
        ShortestPathLength(maze, robots.catX, robots.catY, robots.mouseX, robots.mouseY);
    if (!shortest)
        return "The cat cannot reach the mouse through the walls: nothing was learned.";
    // The wind, cliffs and holes can keep the cat from a mouse the walls let
    // through; every episode would then end at the step limit.
    if (!IsPlainWorld(maze, world_.Lesson) &&
        !GoalReachable(TrainingBoard(maze, world_.Lesson, robots.mouseX, robots.mouseY, robots.catX, robots.catY,
                                     StepRewards{settings_.goal, settings_.bump, settings_.step})))
        return "The cat cannot reach the mouse in this world, whatever it does (the wind, cliffs or holes are in the "
               "way): nothing was learned.";

    LocateRobots(world_);
    world_.WorkMaze = world_.Maze;
    board_ =
        TrainingBoard(world_.WorkMaze, world_.Lesson, world_.Robots.MouseX, world_.Robots.MouseY, world_.Robots.CatX,
                      world_.Robots.CatY, StepRewards{settings_.goal, settings_.bump, settings_.step});
    start_ = StateOf(world_.WorkMaze, std::uint8_t(world_.Robots.CatX), std::uint8_t(world_.Robots.CatY));
    shortest_ = *shortest;
    stepLimit_ = settings_.stepLimit > 0 ? settings_.stepLimit : StepLimitPerCell * board_.CellCount();
    state_ = start_;
    stepsInEpisode_ = 0;
    totalSteps_ = 0;
    episodesDone_ = 0;
    episodesCut_ = 0;
    cancelled_ = false;
    learned_ = false;
    settled_ = false;
    lastWay_.reset();
    sameWayEpisodes_ = 0;
    episodeSteps_.clear();
    episodeSteps_.reserve(std::size_t(std::min(episodes_, 100000)));
    episodeRewards_.clear();
    episodeRewards_.reserve(std::size_t(std::min(episodes_, 100000)));
    rewardInEpisode_ = 0;
    optimalActions_.clear();

    if (settings_.init == TableStart::Zero)
        for (int s = 1; s <= board_.CellCount(); ++s)
            for (int a = 0; a < ActionCount; ++a)
                world_.Tables.CatTable.W[s][a] = 0.0;

    LearnContext& c = context_;
    c = LearnContext{};
    c.table = world_.Tables.CatTable.W;
    c.next = board_.NextStates();
    c.goal = board_.Goal();
    c.ends = board_.EndStates();
    c.world = &board_;
    c.cells = board_.CellCount();
    c.alpha = settings_.alpha;
    c.gamma = settings_.gamma;
    c.goalReward = settings_.goal;
    c.bumpReward = settings_.bump;
    c.stepReward = settings_.step;
    c.planning = settings_.planning;
    c.explorer = Explorer{settings_.explore, settings_.epsilon, settings_.temperature};
    recorder_.reset();
    if (recording_) {
        recorder_ = std::make_unique<StepRecorder>(board_.CellCount(), start_);
        c.log = &recorder_->Log();
    }
    if (settings_.kind == LearnerKind::Plan) {
        // The plan is exact at once: one episode shows the greedy walk, and
        // a walk longer than the board's cells goes round in a loop.
        episodes_ = 1;
        if (board_.Plain())
            stepLimit_ = std::min<std::int64_t>(stepLimit_, board_.CellCount() + 1);
    }
    MakeLearner();
    if (!board_.Plain())
        shortest_ = FewestLessonSteps(board_).value_or(shortest_);
    if (settings_.untilLearned && !board_.Plain())
        FindOptimalActions();
    started_ = true;
    return std::nullopt;
}

void Trainer::MakeLearner()
{
    const LearnContext& c = context_;
    auto& rule = learner_->rule;
    switch (settings_.kind) {
    case LearnerKind::QLearning: rule.emplace<QLearning>(c); break;
    case LearnerKind::Sarsa: rule.emplace<Sarsa>(c); break;
    case LearnerKind::ExpectedSarsa: rule.emplace<ExpectedSarsa>(c); break;
    case LearnerKind::DoubleQ: rule.emplace<DoubleQLearning>(c); break;
    case LearnerKind::DynaQ: rule.emplace<DynaQ>(c); break;
    case LearnerKind::Sweep: rule.emplace<PrioritizedSweeping>(c); break;
    case LearnerKind::Plan: rule.emplace<ValueIteration>(c); break;
    }
}

bool Trainer::FollowMaze()
{
    if (!started_)
        return false;
    const TMazeRecord& maze = world_.Maze;
    if (maze.XSize != world_.WorkMaze.XSize || maze.YSize != world_.WorkMaze.YSize)
        return false;
    const RobotCells robots = FindRobots(maze);
    if (!robots.mouse || !robots.cat)
        return false;
    LocateRobots(world_);
    world_.WorkMaze = maze;
    const std::int32_t oldGoal = board_.Goal();
    board_.Retake(world_.WorkMaze, world_.Lesson, world_.Robots.MouseX, world_.Robots.MouseY, world_.Robots.CatX,
                  world_.Robots.CatY);
    start_ = StateOf(world_.WorkMaze, std::uint8_t(world_.Robots.CatX), std::uint8_t(world_.Robots.CatY));
    shortest_ = ShortestPathLength(maze, robots.catX, robots.catY, robots.mouseX, robots.mouseY).value_or(0);
    if (board_.Goal() != oldGoal) {
        // The learners keep the goal they started with; a new one means a
        // new learner over the same table.
        context_.goal = board_.Goal();
        MakeLearner();
        state_ = start_;
        stepsInEpisode_ = 0;
        if (recorder_)
            recorder_->EpisodeRestarted(start_);
    }
    return true;
}

bool Trainer::Capped() const
{
    return settings_.untilLearned && !learned_ && !settled_ && !cancelled_ &&
           (episodesDone_ >= episodes_ || totalSteps_ >= UntilLearnedStepCap);
}

bool Trainer::Finished() const
{
    if (cancelled_ || learned_ || settled_ || episodesDone_ >= episodes_)
        return true;
    return settings_.untilLearned && totalSteps_ >= UntilLearnedStepCap;
}

std::int64_t Trainer::Run(std::int64_t maxSteps) { return RunSteps(maxSteps, false); }

std::int64_t Trainer::RunToEpisodeEnd(std::int64_t maxSteps) { return RunSteps(maxSteps, true); }

std::int64_t Trainer::RunSteps(std::int64_t maxSteps, bool toEpisodeEnd)
{
    if (!started_)
        return 0;
    return std::visit(
        [&](auto& rule) -> std::int64_t {
            using Rule = std::decay_t<decltype(rule)>;
            if constexpr (std::is_same_v<Rule, std::monostate>) {
                return 0;
            } else {
                NoWatch none;
                if (!board_.Plain()) {
                    if (recorder_)
                        return RunInLessonWorld(rule, random_, maxSteps, toEpisodeEnd, *recorder_);
                    return RunInLessonWorld(rule, random_, maxSteps, toEpisodeEnd, none);
                }
                // The program's generator is final: called through its own
                // type, its draws inline into the step loop.
                if (auto* xoshiro = dynamic_cast<Xoshiro256*>(&random_)) {
                    if (recorder_)
                        return RunWith(rule, *xoshiro, maxSteps, toEpisodeEnd, *recorder_);
                    return RunWith(rule, *xoshiro, maxSteps, toEpisodeEnd, none);
                }
                if (recorder_)
                    return RunWith(rule, random_, maxSteps, toEpisodeEnd, *recorder_);
                return RunWith(rule, random_, maxSteps, toEpisodeEnd, none);
            }
        },
        learner_->rule);
}

// The greedy cat (GreedyAction, as the smart cat of the chase) walks from the
// start; learned when it stands on the mouse after exactly the shortest
// number of steps. It cannot arrive sooner, and a longer walk is no
// shortest way.
bool Trainer::GreedyTakesAShortestWay() const
{
    const double(*const table)[TableColumnCount] = world_.Tables.CatTable.W;
    std::int32_t s = start_;
    for (int k = 0; k < shortest_; ++k) {
        const std::int32_t n = board_.Next(s, GreedyAction(table[s]));
        if (n == s)
            return false;
        s = n;
        if (s == board_.Goal())
            return k + 1 == shortest_;
    }
    return s == board_.Goal();
}

// The greedy cat's walk as the tools walk it: each move as meant (no slip),
// ended by the mouse (arrived), a hole or a loop (more steps than cells).
std::optional<int> Trainer::GreedyWayLength() const
{
    const double(*const table)[TableColumnCount] = world_.Tables.CatTable.W;
    std::int32_t s = start_;
    for (int k = 0; k <= board_.CellCount(); ++k) {
        const std::uint8_t a = GreedyAction(table[s]);
        const StepOutcome o = board_.Plain() ? StepOutcome{board_.Next(s, a), 0.0, board_.Next(s, a) == board_.Goal()}
                                             : board_.Resolve(s, a);
        s = o.next;
        if (o.ends)
            return s == board_.Goal() ? std::optional<int>(k + 1) : std::nullopt;
    }
    return std::nullopt;
}

void Trainer::NoteGreedyWay()
{
    const std::optional<int> way = GreedyWayLength();
    sameWayEpisodes_ = way && way == lastWay_ ? sameWayEpisodes_ + 1 : 1;
    lastWay_ = way;
    if (way && sameWayEpisodes_ >= SettledEpisodes && 2 * sameWayEpisodes_ >= episodesDone_)
        settled_ = true;
}

// Plan's values of the run's world, taken on a scratch table, give the
// optimal actions of every cell the cat can reach from its start (by any
// action and any outcome); equal values within a hair are all optimal.
void Trainer::FindOptimalActions()
{
    const int cells = board_.CellCount();
    auto scratch = std::make_unique<TQTable>();
    LearnContext c;
    c.table = scratch->W;
    c.next = board_.NextStates();
    c.goal = board_.Goal();
    c.ends = board_.EndStates();
    c.world = &board_;
    c.cells = cells;
    c.gamma = settings_.gamma;
    const ValueIteration plan(c);

    bool goalReached = false;
    const std::vector<std::int32_t> reachable = StatesReachable(board_, goalReached);
    optimalActions_.assign(std::size_t(cells) + 1, 0);
    for (const std::int32_t s : reachable) {
        const double* w = scratch->W[s];
        const double best = BestWeight(w);
        const double hair = 1e-9 * (1.0 + std::fabs(best));
        std::uint8_t mask = 0;
        for (int a = 0; a < ActionCount; ++a)
            if (w[a] >= best - hair)
                mask = std::uint8_t(mask | (1u << a));
        optimalActions_[std::size_t(s)] = mask;
    }
}

bool Trainer::GreedyIsOptimal() const
{
    const double(*const table)[TableColumnCount] = world_.Tables.CatTable.W;
    for (std::int32_t s = 1; s <= board_.CellCount(); ++s) {
        const std::uint8_t mask = optimalActions_[std::size_t(s)];
        if (mask != 0 && !(mask & (1u << GreedyAction(table[s]))))
            return false;
    }
    return true;
}

// One step, from state s:
//  1. The learner picks the action it tries (by default the mixed rule: a
//     draw below 0.5 takes GreedyAction of row s, otherwise a second draw
//     picks by WeightedAction when the row is a distribution and one of the
//     four moves evenly when it is not).
//  2. The next state: the neighbour the action names; s itself for Stop, and
//     for a bump into a wall or a step off the board. The mouse's cell can
//     always be entered. The reward: at the mouse (1), a bump (-0.5), any
//     other step (0), as the settings give them.
//  3. The learner learns from (s, a, r, next); Q-learning moves
//     w[a] += 0.1 * (target - w[a]), where the target is the reward alone when
//     the next state is the mouse's cell and otherwise the reward plus 0.99
//     times the largest weight of the next state's row, read before the write.
//  4. s moves to the next state (after a bump that is s itself).
//
// Why no rescale of row s by its sum after each update, and why a discount and
// the cat's own row after a bump: with the rescale, a row whose only positive
// weight points into a wall is put back to 1 after every penalty, so the cat
// bumps that wall for ever; and without a discount the Stop target is the
// row's own best weight, so the Stop weight climbs until the cat stands still.
// Either way episodes would stop ending and the greedy cat could not hunt.
//
// A recording run (Watch a StepRecorder) notes each step around step 3; the
// steps themselves are the same.
// The learner's end of an episode, with the cat already back at its start.
// A learner may plan here (prioritized sweeping runs its queue); an update
// that overflows leaves the run at the start of the next episode, ended.
template <class Learner>
void Trainer::EndEpisodeOf(Learner& learner)
{
    try {
        learner.EndEpisode();
    } catch (const EOverflow&) {
        state_ = start_;
        stepsInEpisode_ = 0;
        rewardInEpisode_ = 0;
        started_ = false;
        throw;
    }
}

template <class Learner, class Random, class Watch>
std::int64_t Trainer::RunWith(Learner& kept, Random& random, std::int64_t maxSteps, bool toEpisodeEnd, Watch& watch)
{
    // A small learner works on a copy on the stack: its settings then
    // cannot be touched by the table's writes (both are doubles), so the
    // compiler keeps them in registers. Copied back when the call ends.
    struct Local {
        Learner& kept;
        Learner copy;
        ~Local() { kept = copy; }
    };
    constexpr bool small = std::is_trivially_copyable_v<Learner>;
    std::optional<Local> local;
    if constexpr (small)
        local.emplace(Local{kept, kept});
    Learner& learner = small ? local->copy : kept;

    const std::int32_t* const next = board_.NextStates();
    const std::int32_t goal = board_.Goal();
    const double goalReward = settings_.goal, bumpReward = settings_.bump, stepReward = settings_.step;

    std::int32_t s = state_;
    std::int64_t steps = stepsInEpisode_;
    std::int64_t done = 0;
    // A local sum, so that the table's writes need not be read back.
    double episodeReward = rewardInEpisode_;

    // Nothing inside a call sets cancelled_ (Cancel comes between calls), so
    // the step loop below tests only its own two ends: the mouse's cell and
    // the steps left, of this call and of this episode.
    while (done < maxSteps && !Finished()) {
        std::int64_t budget = std::min(maxSteps - done, stepLimit_ - steps);
        if (settings_.untilLearned)
            budget = std::min(budget, UntilLearnedStepCap - totalSteps_);
        std::int64_t k = 0;
        try {
            while (k < budget) {
                const std::uint8_t a = learner.Act(s, random);
                const std::int32_t n = next[std::size_t(s) * ActionCount + a];
                const double r = n == goal ? goalReward : (n == s && a != actStop) ? bumpReward : stepReward;
                if constexpr (Watch::Records)
                    watch.BeforeLearning(s, a, world_.Tables.CatTable.W[s]);
                learner.Learn(s, a, r, n, random);
                if constexpr (Watch::Records)
                    watch.AfterLearning(r, n, n == goal);
                episodeReward += r;
                ++k;
                s = n;
                if (s == goal)
                    break;
            }
        } catch (const EOverflow&) {
            state_ = s;
            stepsInEpisode_ = steps + k;
            totalSteps_ += k;
            rewardInEpisode_ = episodeReward;
            started_ = false;
            throw;
        }
        done += k;
        steps += k;
        totalSteps_ += k;

        if (s == goal || steps >= stepLimit_) {
            CountEpisode(s == goal, steps, episodeReward);
            episodeReward = 0;
            s = start_;
            steps = 0;
            EndEpisodeOf(learner);
            if constexpr (Watch::Records)
                watch.EpisodeEnded(start_);
            if (settings_.untilLearned && GreedyTakesAShortestWay())
                learned_ = true;
            else if (settings_.untilLearned && IsOnPolicy(settings_.kind))
                NoteGreedyWay();
            if (toEpisodeEnd)
                break;
        }
    }

    state_ = s;
    stepsInEpisode_ = steps;
    rewardInEpisode_ = episodeReward;
    return done;
}

// The step loop of a lesson world: the same as RunWith's, but each step is
// the world's step function with its draws (slip), the wind, cliffs (back to
// the start, the episode goes on), holes (the episode ends) and reward cells.
template <class Learner, class Random, class Watch>
std::int64_t Trainer::RunInLessonWorld(Learner& learner, Random& random, std::int64_t maxSteps, bool toEpisodeEnd,
                                       Watch& watch)
{
    std::int32_t s = state_;
    std::int64_t steps = stepsInEpisode_;
    std::int64_t done = 0;
    while (done < maxSteps && !Finished()) {
        std::int64_t budget = std::min(maxSteps - done, stepLimit_ - steps);
        if (settings_.untilLearned)
            budget = std::min(budget, UntilLearnedStepCap - totalSteps_);
        std::int64_t k = 0;
        bool ended = false;
        try {
            while (k < budget) {
                const std::uint8_t a = learner.Act(s, random);
                const StepOutcome o = board_.Step(s, a, board_.Draw(a, random));
                if constexpr (Watch::Records)
                    watch.BeforeLearning(s, a, world_.Tables.CatTable.W[s]);
                learner.Learn(s, a, o.reward, o.next, random);
                if constexpr (Watch::Records)
                    watch.AfterLearning(o.reward, o.next, o.ends);
                rewardInEpisode_ += o.reward;
                ++k;
                s = o.next;
                if (o.ends) {
                    ended = true;
                    break;
                }
            }
        } catch (const EOverflow&) {
            state_ = s;
            stepsInEpisode_ = steps + k;
            totalSteps_ += k;
            started_ = false;
            throw;
        }
        done += k;
        steps += k;
        totalSteps_ += k;

        if (ended || steps >= stepLimit_) {
            CountEpisode(ended, steps, rewardInEpisode_);
            rewardInEpisode_ = 0;
            s = start_;
            steps = 0;
            EndEpisodeOf(learner);
            if constexpr (Watch::Records)
                watch.EpisodeEnded(start_);
            if (settings_.untilLearned && GreedyIsOptimal())
                learned_ = true;
            else if (settings_.untilLearned && IsOnPolicy(settings_.kind))
                NoteGreedyWay();
            if (toEpisodeEnd)
                break;
        }
    }
    state_ = s;
    stepsInEpisode_ = steps;
    return done;
}

void Trainer::CountEpisode(bool ended, std::int64_t steps, double reward)
{
    if (!ended)
        ++episodesCut_;
    episodeSteps_.push_back(steps);
    episodeRewards_.push_back(reward);
    ++episodesDone_;
}

std::optional<std::string> Trainer::LimitMessage() const
{
    if (episodesCut_ == 0)
        return std::nullopt;
    return std::to_string(episodesCut_) + " of " + std::to_string(episodesDone_) +
           " episodes ended at the step limit of " + std::to_string(stepLimit_) +
           " steps before the cat reached the mouse.";
}

void RunTraining(World& world, RandomSource& random, UserInterface& ui)
{
    RunTraining(world, random, ui, LearnerSettings{});
}

void RunTraining(World& world, RandomSource& random, UserInterface& ui, const LearnerSettings& settings)
{
    Trainer trainer(world, random, settings);
    if (const std::optional<std::string> refusal = trainer.Begin()) {
        ui.ShowMessage(*refusal);
        return;
    }
    while (!trainer.Finished())
        trainer.Run(std::int64_t(1) << 40);
    if (const std::optional<std::string> message = trainer.LimitMessage())
        ui.ShowMessage(*message);
}
