// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/Trainer.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <type_traits>
#include <variant>

#include "learn/DoubleQLearning.h"
#include "learn/DynaQ.h"
#include "learn/ExpectedSarsa.h"
#include "learn/MonteCarlo.h"
#include "learn/NStepSarsa.h"
#include "learn/PolicyGradient.h"
#include "learn/PolicyIteration.h"
#include "learn/PrioritizedSweeping.h"
#include "learn/QLearning.h"
#include "learn/Sarsa.h"
#include "learn/SequenceDraws.h"
#include "learn/StepRules.h"
#include "learn/TraceLearners.h"
#include "learn/ValueIteration.h"
#include "learn/ValuePrediction.h"
#include "learn/WorldReach.h"
#include "model/Errors.h"
#include "model/Grid.h"
#include "model/Paths.h"
#include "model/RecordCells.h"
#include "model/StateNumbering.h"
#include "model/UserInterface.h"
#include "model/World.h"

namespace {

struct FoundRobots {
    bool mouse = false, cat = false;
    int mouseX = 0, mouseY = 0, catX = 0, catY = 0;
};

// The cells LocateRobots would find, without moving anything yet.
FoundRobots FindRobots(const World& world)
{
    FoundRobots found;
    if (const std::optional<CellPosition> mouse = FindRobot(world, Robot::Mouse)) {
        found.mouse = true;
        found.mouseX = mouse->x;
        found.mouseY = mouse->y;
    }
    if (const std::optional<CellPosition> cat = FindRobot(world, Robot::Cat)) {
        found.cat = true;
        found.catX = cat->x;
        found.catY = cat->y;
    }
    return found;
}

} // namespace

struct Trainer::Learners {
    std::variant<std::monostate, QLearning, Sarsa, ExpectedSarsa, DoubleQLearning, DynaQ, PrioritizedSweeping,
                 ValueIteration, NStepLearner, SarsaLambda, QLambda, MonteCarlo, PolicyIteration, Reinforce,
                 ActorCritic, TdPrediction, MonteCarloPrediction>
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
      episodes_(settings.untilLearned ? settings.cap : settings.episodes), learner_(std::make_unique<Learners>()),
      trained_(std::make_unique<Terrain>())
{
}

Trainer::~Trainer() = default;

std::optional<std::string> Trainer::Begin(std::string_view command)
{
    const Terrain& maze = world_.Maze;
    if (maze.XSize == 0)
        throw EDivByZero(); // the first state-to-cell conversion of a run without a maze
    if (std::optional<std::string> wrong = CheckSettings(settings_))
        return wrong;
    if (std::string wrong = CheckLessonWorld(world_.Lesson, maze); !wrong.empty())
        return wrong;
    if (!IsHoldableSize(maze.XSize, maze.YSize))
        return std::string(command) + " needs a maze of 1 to 3500 cells.";
    const FoundRobots robots = FindRobots(world_);
    if (!robots.mouse || !robots.cat)
        return std::string(command) + " needs a mouse and a cat on the maze.";
    // The live maze is what the run's copy will hold once it starts.
    const std::optional<int> shortest =
        ShortestPathLength(maze, robots.catX, robots.catY, robots.mouseX, robots.mouseY);
    if (!shortest)
        return "The cat cannot reach the mouse through the walls: nothing was learned.";
    // The wind, cliffs and holes can keep the cat from a mouse the walls let
    // through; every episode would then end at the step limit.
    if (!IsPlainWorld(maze, world_.Lesson) &&
        !GoalReachable(
            TrainingBoard(maze, world_.Lesson, robots.mouseX, robots.mouseY, robots.catX, robots.catY, Rewards())))
        return "The cat cannot reach the mouse in this world, whatever it does (the wind, cliffs or holes are in the "
               "way): nothing was learned.";

    TakeLiveMaze(true);
    stepLimit_ = settings_.stepLimit > 0 ? settings_.stepLimit : StepLimitPerCell * board_.CellCount();
    going_ = Episode{start_, 0, 0};
    totalSteps_ = 0;
    const LessonWorld& lesson = world_.Lesson;
    changes_.assign(lesson.changes.begin(),
                    lesson.changes.begin() + std::clamp(lesson.changeCount, 0, MaxBoardChanges));
    changesDone_ = 0;
    cancelled_ = false;
    // The cat's table, read here once: the learners and the judge work on it
    // (with king's moves the one of nine columns).
    const TableRows table = CatRows(world_);
    judge_.Begin(board_, table, settings_, *shortest);
    log_.Clear(episodes_);

    // The policy a prediction learner evaluates is the table's as the run
    // found it, before the table start clears it.
    evaluated_ = EvaluatedPolicy{};
    if (PredictsValues(settings_.kind) && settings_.policy == PredictionPolicy::Table) {
        evaluated_.greedy.assign(std::size_t(board_.CellCount()) + 1, 0);
        for (int s = 1; s <= board_.CellCount(); ++s)
            evaluated_.greedy[std::size_t(s)] = GreedyAction(table[s], board_.Moves());
        evaluated_.epsilon = settings_.epsilon;
    }

    if (settings_.init != TableStart::Table) {
        const double start = settings_.init == TableStart::Value ? settings_.initValue : 0.0;
        for (int s = 1; s <= board_.CellCount(); ++s)
            for (int a = 0; a < (IsKingsWorld(board_.Moves()) ? KingColumns : ActionCount); ++a)
                table[s][a] = start;
    }

    LearnContext& c = context_;
    c = LearnContext{};
    c.table = table;
    c.next = board_.NextStates();
    c.nextStride = board_.NextStride();
    c.goal = board_.Goal();
    c.ends = board_.EndStates();
    c.world = &board_;
    c.cells = board_.CellCount();
    c.moves = board_.Moves();
    c.stop = board_.Stop();
    c.alpha = settings_.alpha;
    c.gamma = settings_.gamma;
    c.goalReward = settings_.goal;
    c.bumpReward = settings_.bump;
    c.stepReward = settings_.step;
    c.planning = settings_.planning;
    c.explorer = Explorer{settings_.explore, settings_.epsilon, settings_.temperature, board_.Moves()};
    ucb_.reset();
    if (settings_.explore == Exploration::Ucb) {
        ucb_ = std::make_unique<UcbCounts>(table, board_.CellCount(), settings_.ucbC);
        c.explorer.ucb = ucb_.get();
    }
    recorder_.reset();
    if (recording_) {
        recorder_ = std::make_unique<StepRecorder>(board_.CellCount(), start_, board_.Moves());
        c.log = &recorder_->Log();
    }
    if (settings_.kind == LearnerKind::Plan) {
        // The plan is exact at once: one episode shows the greedy walk, and
        // a walk longer than the board's cells goes round in a loop.
        episodes_ = 1;
        if (board_.Plain())
            stepLimit_ = std::min<std::int64_t>(stepLimit_, board_.CellCount() + 1);
    }
    // Policy iteration plans in the one episode, a sweep a step, and ends
    // its planning when the episode ends.
    if (settings_.kind == LearnerKind::PolicyIteration)
        episodes_ = 1;
    MakeLearner();
    // The value map reads the table as the run's learner writes it.
    world_.CatHolds.preferences = FollowsPreferences(settings_.kind);
    world_.CatHolds.values.clear();
    ShowCriticValues();
    TakeExploringStarts();
    going_.state = EpisodeStartState(start_, random_);
    if (recorder_ && going_.state != start_)
        recorder_->EpisodeRestarted(going_.state);
    judge_.MeasureWorld();
    started_ = true;
    return std::nullopt;
}

void Trainer::TakeExploringStarts()
{
    exploringStarts_.clear();
    if (settings_.start != EpisodeStart::Exploring)
        return;
    bool goalReached = false;
    for (const std::int32_t s : StatesReachable(board_, goalReached))
        if (!board_.Ends(s))
            exploringStarts_.push_back(s);
}

void Trainer::TakeLiveMaze(bool fresh)
{
    LocateRobots(world_);
    WriteBoardTerrain(world_, *trained_);
    // The rules take the terrain, the ground beneath the robots included.
    if (fresh)
        board_ = TrainingBoard(world_.Maze, world_.Lesson, world_.Robots.MouseX, world_.Robots.MouseY,
                               world_.Robots.CatX, world_.Robots.CatY, Rewards());
    else
        board_.Retake(world_.Maze, world_.Lesson, world_.Robots.MouseX, world_.Robots.MouseY, world_.Robots.CatX,
                      world_.Robots.CatY);
    start_ = StateOf(*trained_, std::uint8_t(world_.Robots.CatX), std::uint8_t(world_.Robots.CatY));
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
    case LearnerKind::NStepSarsa: rule.emplace<NStepLearner>(c, NStepTarget::Sarsa, settings_.n); break;
    case LearnerKind::NStepExpectedSarsa: rule.emplace<NStepLearner>(c, NStepTarget::ExpectedSarsa, settings_.n); break;
    case LearnerKind::TreeBackup: rule.emplace<NStepLearner>(c, NStepTarget::TreeBackup, settings_.n); break;
    case LearnerKind::SarsaLambda: rule.emplace<SarsaLambda>(c, settings_.lambda, settings_.trace); break;
    case LearnerKind::QLambda: rule.emplace<QLambda>(c, settings_.lambda); break;
    case LearnerKind::MonteCarlo: rule.emplace<MonteCarlo>(c, settings_.visit, settings_.start); break;
    case LearnerKind::DynaQPlus: rule.emplace<DynaQ>(c, settings_.kappa); break;
    case LearnerKind::PolicyIteration: rule.emplace<PolicyIteration>(c); break;
    case LearnerKind::Reinforce: rule.emplace<Reinforce>(c, settings_.baseline, settings_.alphaW); break;
    case LearnerKind::ActorCritic: rule.emplace<ActorCritic>(c, settings_.alphaW); break;
    case LearnerKind::TdPrediction: rule.emplace<TdPrediction>(c, settings_.n, evaluated_); break;
    case LearnerKind::MonteCarloPrediction: rule.emplace<MonteCarloPrediction>(c, settings_.visit, evaluated_); break;
    }
}

bool Trainer::FollowMaze()
{
    if (!started_)
        return false;
    const Terrain& maze = world_.Maze;
    if (maze.XSize != trained_->XSize || maze.YSize != trained_->YSize)
        return false;
    const FoundRobots robots = FindRobots(world_);
    if (!robots.mouse || !robots.cat)
        return false;
    const std::int32_t oldGoal = board_.Goal();
    TakeLiveMaze(false);
    TakeExploringStarts();
    judge_.Follow(ShortestPathLength(maze, robots.catX, robots.catY, robots.mouseX, robots.mouseY).value_or(0));
    if (board_.Goal() != oldGoal) {
        // The learners keep the goal they started with; a new one means a
        // new learner over the same table.
        context_.goal = board_.Goal();
        MakeLearner();
        going_.state = start_;
        going_.steps = 0;
        if (recorder_)
            recorder_->EpisodeRestarted(start_);
    }
    return true;
}

const Traces* Trainer::HeldTraces() const
{
    if (const auto* sarsa = std::get_if<SarsaLambda>(&learner_->rule))
        return &sarsa->HeldTraces();
    if (const auto* q = std::get_if<QLambda>(&learner_->rule))
        return &q->HeldTraces();
    return nullptr;
}

std::optional<PlanningCounts> Trainer::PolicyIterationCounts() const
{
    if (const auto* planner = std::get_if<PolicyIteration>(&learner_->rule))
        return PlanningCounts{planner->Sweeps(), planner->Improvements(), planner->Stable()};
    return std::nullopt;
}

bool Trainer::Capped() const { return !cancelled_ && judge_.Capped(log_.Done(), episodes_, totalSteps_); }

bool Trainer::Finished() const
{
    return cancelled_ || judge_.Decided() || log_.Done() >= episodes_ || judge_.OverStepCap(totalSteps_);
}

// The learner's end of an episode, with the cat already back at its start.
// A learner may plan here (prioritized sweeping runs its queue); an update
// that overflows leaves the run at the start of the next episode, ended.
template <class Learner>
void Trainer::EndEpisodeOf(Learner& learner)
{
    try {
        learner.EndEpisode();
    } catch (const EOverflow&) {
        going_ = Episode{start_, 0, 0};
        started_ = false;
        throw;
    }
}

// One step, from state s:
//  1. The learner picks the action it tries (by default the mixed rule: a
//     draw below 0.5 takes GreedyAction of row s, otherwise a second draw
//     picks by WeightedAction when the row is a distribution and one of the
//     four moves evenly when it is not).
//  2. The step rules give the next state, the reward and whether the episode
//     ends there. In the plain world: the neighbour the action names; s
//     itself for Stop, and for a bump into a wall or a step off the board;
//     the mouse's cell can always be entered. The reward: at the mouse (1), a
//     bump (-0.5), any other step (0), as the settings give them. A lesson
//     world draws its slip here and adds the wind, cliffs, holes and reward
//     cells.
//  3. The learner learns from (s, a, r, next); Q-learning moves
//     w[a] += 0.1 * (target - w[a]), where the target is the reward alone when
//     the next state ends the episode and otherwise the reward plus 0.99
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
// A recording run (Watch a StepRecorder) notes the steps around step 3: the
// last of each stretch in full, the others by the cell they entered; the
// steps themselves are the same.
namespace {

// A stretch of steps within one episode: where it left the cat, its steps,
// and the episode's sum of rewards so far (summed step by step, so that the
// sum does not depend on where the slices fell).
struct Stretch {
    std::int32_t state;
    std::int64_t steps;
    double reward;
    bool ended;
    // A recording run's stretch stops before the learning of the step it
    // reports: that step's action and outcome, counted in none of the above.
    bool pending = false;
    std::uint8_t action = 0;
    StepOutcome outcome{};
};

// The steps themselves: up to 'budget' steps from s, ending early at the end
// of the episode. A function of its own, with every value it reads a local,
// so that the values the step uses stay in registers: the run driver around
// it calls out (the log, the judge) and would keep them on the stack. A
// small learner works on a copy, so that the table's writes (doubles, as its
// settings are) need not be read back; copied back however the call ends.
// 'reward' is the episode's sum so far. An update that overflows leaves in
// 'at' where the stretch stood.
//
// With a trail (a recording run) the stretch calls nothing either: each
// step enters the trail through the cursor, and the stretch stops at the
// step that is reported (the episode's last, or the budget's), once its
// action is chosen and taken, leaving its learning to the caller.
template <class Rules, class Learner, class Random, bool Records>
[[gnu::noinline]] Stretch TakeSteps(const Rules& rules, Learner& kept, Random& random, std::int32_t s,
                                    std::int64_t budget, double reward, TrailCursor& keptTrail, Stretch& at)
{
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
    const Rules steps = rules;
    TrailCursor trail = keptTrail;
    std::int64_t k = 0;
    try {
        while (k < budget) {
            const std::uint8_t a = learner.Act(s, random);
            const StepOutcome o = steps.Take(s, a, random);
            if constexpr (Records) {
                if (o.ends || k + 1 == budget) [[unlikely]] {
                    keptTrail = trail;
                    return Stretch{s, k, reward, false, true, a, o};
                }
            }
            learner.Learn(s, a, o.reward, o.next, random);
            if constexpr (Records)
                trail.Enter(o.next);
            reward += o.reward;
            ++k;
            s = o.next;
            if (o.ends)
                return Stretch{s, k, reward, true};
        }
    } catch (const EOverflow&) {
        keptTrail = trail;
        at = Stretch{s, k, reward, false};
        throw;
    }
    keptTrail = trail;
    return Stretch{s, k, reward, false};
}

// A stretch, and for a recording run the report of its last step: the
// steps before it enter the trail, then that step is learned between the
// recorder's two notes. The recorder is thus called once a stretch, out of
// the step loop's way.
template <class Rules, class Learner, class Random, class Watch>
Stretch TakeWatchedSteps(const Rules& rules, Learner& learner, Random& random, std::int32_t s, std::int64_t budget,
                         double reward, const TableRows table, Watch& watch, Stretch& at)
{
    if constexpr (!Watch::Records) {
        TrailCursor none;
        return TakeSteps<Rules, Learner, Random, false>(rules, learner, random, s, budget, reward, none, at);
    } else {
        TrailCursor trail = watch.Unreported();
        Stretch run{};
        try {
            run = TakeSteps<Rules, Learner, Random, true>(rules, learner, random, s, budget, reward, trail, at);
        } catch (const EOverflow&) {
            watch.Passed(trail);
            throw;
        }
        watch.Passed(trail);
        if (!run.pending)
            return run;
        const std::uint8_t a = run.action;
        const StepOutcome o = run.outcome;
        watch.BeforeLearning(run.state, a, table[run.state]);
        try {
            learner.Learn(run.state, a, o.reward, o.next, random);
        } catch (const EOverflow&) {
            at = Stretch{run.state, run.steps, run.reward, false};
            throw;
        }
        watch.AfterLearning(o.reward, o.next, o.ends);
        return Stretch{o.next, run.steps + 1, run.reward + o.reward, o.ends};
    }
}

// The program's generator is drawn from a copy of its state, put back
// however the stretch ends.
template <class Rules, class Learner, class Random, class Watch>
Stretch TakeStepsDrawing(const Rules& rules, Learner& learner, Random& random, std::int32_t s, std::int64_t budget,
                         double reward, const TableRows table, Watch& watch, Stretch& at)
{
    if constexpr (std::is_same_v<Random, Xoshiro256>) {
        struct Copy {
            Xoshiro256& kept;
            SequenceDraws draws;
            ~Copy() { kept.SetState(draws.State()); }
        } copy{random, SequenceDraws(random.State())};
        return TakeWatchedSteps(rules, learner, copy.draws, s, budget, reward, table, watch, at);
    } else {
        return TakeWatchedSteps(rules, learner, random, s, budget, reward, table, watch, at);
    }
}

} // namespace

template <class Rules, class Learner, class Random, class Watch>
std::int64_t Trainer::RunLoop(const Rules& rules, Learner& learner, Random& random, std::int64_t maxSteps,
                              bool toEpisodeEnd, Watch& watch)
{
    const TableRows table = context_.table;
    std::int32_t s = going_.state;
    std::int64_t inEpisode = going_.steps;
    double episodeReward = going_.reward;
    std::int64_t done = 0;

    // Nothing inside a call sets cancelled_ (Cancel comes between calls), so
    // the step loop tests only its own two ends: the end of the episode and
    // the steps left, of this call and of this episode.
    while (done < maxSteps && !Finished()) {
        const std::int64_t budget = std::min({maxSteps - done, stepLimit_ - inEpisode, judge_.StepsLeft(totalSteps_)});
        Stretch at{s, 0, episodeReward, false};
        Stretch run{};
        try {
            run = TakeStepsDrawing(rules, learner, random, s, budget, episodeReward, table, watch, at);
        } catch (const EOverflow&) {
            going_ = Episode{at.state, inEpisode + at.steps, at.reward};
            totalSteps_ += at.steps;
            started_ = false;
            throw;
        }
        s = run.state;
        episodeReward = run.reward;
        done += run.steps;
        inEpisode += run.steps;
        totalSteps_ += run.steps;

        if (run.ended || inEpisode >= stepLimit_) {
            log_.Count(run.ended, inEpisode, episodeReward);
            episodeReward = 0;
            s = rules.Start();
            inEpisode = 0;
            EndEpisodeOf(learner);
            judge_.EpisodeEnded(log_.Done());
            // Exploring starts draw the next episode's cell, if one follows.
            if (!exploringStarts_.empty() && !Finished()) [[unlikely]]
                s = EpisodeStartState(s, random);
            if constexpr (Watch::Records)
                watch.EpisodeEnded(s);
            if (toEpisodeEnd)
                break;
        }
    }

    going_ = Episode{s, inEpisode, episodeReward};
    return done;
}

std::int64_t Trainer::Run(std::int64_t maxSteps) { return RunSteps(maxSteps, false); }

std::int64_t Trainer::RunToEpisodeEnd(std::int64_t maxSteps) { return RunSteps(maxSteps, true); }

void Trainer::ShowCriticValues()
{
    const PolicyGradientBase* learner = std::get_if<ActorCritic>(&learner_->rule);
    if (const auto* reinforce = std::get_if<Reinforce>(&learner_->rule); reinforce && reinforce->Baseline())
        learner = reinforce;
    if (learner)
        world_.CatHolds.values = learner->Values();
}

std::int64_t Trainer::RunSteps(std::int64_t maxSteps, bool toEpisodeEnd)
{
    if (!started_)
        return 0;
    // Whoever reads the world between two slices sees the critic as the
    // table: at the end of each.
    struct ShowCritic {
        Trainer& trainer;
        ~ShowCritic() { trainer.ShowCriticValues(); }
    } showCritic{*this};
    if (changes_.empty()) [[likely]]
        return RunSlice(maxSteps, toEpisodeEnd);
    // A change of the board falls between two slices of steps.
    std::int64_t done = 0;
    while (true) {
        TakeDueChanges();
        std::int64_t slice = maxSteps - done;
        if (changesDone_ < changes_.size())
            slice = std::min(slice, changes_[changesDone_].afterSteps - totalSteps_);
        const std::int64_t k = RunSlice(slice, toEpisodeEnd);
        done += k;
        if (k < slice || done >= maxSteps || !started_ || Finished())
            break;
    }
    return done;
}

void Trainer::TakeDueChanges()
{
    while (changesDone_ < changes_.size() && totalSteps_ >= changes_[changesDone_].afterSteps)
        TakeChange(changes_[changesDone_++]);
}

// The change's board in the run's copy: its walls and lesson cells, its
// mouse the goal and its cat the start. An episode going on goes on from
// where the cat stands, unless a wall stands there now: then from the start.
void Trainer::TakeChange(const BoardChange& change)
{
    Terrain& maze = *trained_;
    int goalX = 0, goalY = 0, startX = 0, startY = 0;
    for (int x = 1; x <= maze.XSize; ++x)
        for (int y = 1; y <= maze.YSize; ++y) {
            const std::uint8_t code = change.cells[std::size_t(x)][std::size_t(y)];
            // The rules take the terrain: the robots stand on open ground.
            maze.Cells[x][y] = code == cellMouse || code == cellCat ? cellEmpty : code;
            if (code == cellMouse) {
                goalX = x;
                goalY = y;
            } else if (code == cellCat) {
                startX = x;
                startY = y;
            }
        }
    if (goalX == 0 || startX == 0)
        return; // a lesson file's changes hold both robots
    const std::int32_t oldGoal = board_.Goal();
    board_.Retake(maze, world_.Lesson, goalX, goalY, startX, startY);
    start_ = board_.Start();
    TakeExploringStarts();
    if (board_.Goal() != oldGoal) {
        context_.goal = board_.Goal();
        MakeLearner();
        going_ = Episode{start_, 0, 0};
    }
    if (board_.KindOf(going_.state) == cellWall) {
        going_.state = start_;
        if (recorder_)
            recorder_->EpisodeRestarted(start_);
    }
}

std::int64_t Trainer::RunSlice(std::int64_t maxSteps, bool toEpisodeEnd)
{
    return std::visit(
        [&](auto& learner) -> std::int64_t {
            using Learner = std::decay_t<decltype(learner)>;
            if constexpr (std::is_same_v<Learner, std::monostate>) {
                return 0;
            } else {
                const auto withRandom = [&](const auto& rules) -> std::int64_t {
                    NoWatch none;
                    // The program's generator is final: called through its
                    // own type, its draws inline into the step loop.
                    if (auto* xoshiro = dynamic_cast<Xoshiro256*>(&random_)) {
                        if (recorder_)
                            return RunLoop(rules, learner, *xoshiro, maxSteps, toEpisodeEnd, *recorder_);
                        return RunLoop(rules, learner, *xoshiro, maxSteps, toEpisodeEnd, none);
                    }
                    if (recorder_)
                        return RunLoop(rules, learner, random_, maxSteps, toEpisodeEnd, *recorder_);
                    return RunLoop(rules, learner, random_, maxSteps, toEpisodeEnd, none);
                };
                if (board_.Plain())
                    return withRandom(PlainSteps(board_, Rewards(), start_));
                return withRandom(LessonSteps(board_, start_));
            }
        },
        learner_->rule);
}
