#include "learn/Trainer.h"

#include <algorithm>
#include <cmath>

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

} // namespace

Trainer::Trainer(World& world, RandomSource& random, int episodes)
    : world_(world), random_(random), episodes_(episodes < 0 ? 0 : episodes)
{
}

std::optional<std::string> Trainer::Begin()
{
    const TMazeRecord& maze = world_.Maze;
    if (maze.XSize == 0)
        throw EDivByZero(); // the first state-to-cell conversion of a run without a maze
    if (!IsHoldableSize(maze.XSize, maze.YSize))
        return "Q-Learn needs a maze of 1 to 3500 cells.";
    const RobotCells robots = FindRobots(maze);
    if (!robots.mouse || !robots.cat)
        return "Q-Learn needs a mouse and a cat on the maze.";
    // The live maze is what WorkMaze will hold once the run starts.
    if (!ShortestPathLength(maze, robots.catX, robots.catY, robots.mouseX, robots.mouseY))
        return "The cat cannot reach the mouse through the walls: nothing was learned.";

    LocateRobots(world_);
    world_.WorkMaze = world_.Maze;
    board_ = TrainingBoard(world_.WorkMaze, world_.MouseX, world_.MouseY);
    start_ = StateOf(world_.WorkMaze, std::uint8_t(world_.CatX), std::uint8_t(world_.CatY));
    stepLimit_ = StepLimitPerCell * board_.CellCount();
    state_ = start_;
    hasAction_ = false;
    action_ = actStop;
    stepsInEpisode_ = 0;
    episodesDone_ = 0;
    episodesCut_ = 0;
    cancelled_ = false;
    episodeSteps_.clear();
    episodeSteps_.reserve(std::size_t(episodes_));
    started_ = true;
    return std::nullopt;
}

std::int64_t Trainer::Run(std::int64_t maxSteps)
{
    if (!started_)
        return 0;
    // The program's generator is final: called through its own type, its
    // draws inline into the step loop.
    if (auto* xoshiro = dynamic_cast<Xoshiro256*>(&random_))
        return RunWith(*xoshiro, maxSteps);
    return RunWith(random_, maxSteps);
}

// One step, from state s:
//  1. The action: draw u1; below 0.5 GreedyAction of row s, otherwise
//     WeightedAction of row s with a second draw. When WeightedAction matches
//     nothing (a row summing below zero) the action of the previous step is
//     kept, unless it is Stop: then a third draw picks one of the four moves
//     evenly. At the run's first step, with none to keep, GreedyAction is
//     taken (and Stop so replaced).
//  2. The next state: the neighbour the action names; s itself for Stop, and
//     for a bump into a wall or a step off the board (reward -0.5). The
//     mouse's cell can always be entered (reward 1). Otherwise the reward is 0.
//  3. w[a] += 0.1 * (target - w[a]), where the target is the reward alone when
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
template <class Random>
std::int64_t Trainer::RunWith(Random& random, std::int64_t maxSteps)
{
    double(*const table)[TableColumnCount] = world_.CatTable.W;
    const std::int32_t* const next = board_.NextStates();
    const std::int32_t goal = board_.Goal();

    std::int32_t s = state_;
    std::uint8_t a = action_;
    bool hasAction = hasAction_;
    std::int64_t steps = stepsInEpisode_;
    std::int64_t done = 0;

    // Nothing inside a call sets cancelled_ (Cancel comes between calls), so
    // the step loop below tests only its own two ends: the mouse's cell and
    // the steps left, of this call and of this episode.
    while (done < maxSteps && episodesDone_ < episodes_ && !cancelled_) {
        const std::int64_t budget = std::min(maxSteps - done, stepLimit_ - steps);
        // The first step of a run has no action to keep when WeightedAction
        // matches nothing; it takes GreedyAction of its row, which is the
        // start row as it stands now.
        if (!hasAction && budget > 0) {
            a = GreedyAction(table[s]);
            hasAction = true;
        }
        std::int64_t k = 0;
        while (k < budget) {
            double* const w = table[s];
            if (random.Random() < 0.5) {
                a = GreedyAction(w);
            } else {
                // A row summing below zero matches none of the weighted
                // comparisons; the action of the step before is kept, but
                // never Stop. A row whose moves have all fallen below zero (a
                // dead end whose way out looks no better, once the walls or
                // the mouse changed since the last run) has Stop as its
                // greedy choice too, and the cat would stand there to the
                // step limit, episode after episode. A third draw picks one
                // of the four moves instead (not the second, which is small
                // whenever nothing matched).
                if (const std::optional<std::uint8_t> weighted = WeightedAction(w, random.Random()))
                    a = *weighted;
                else if (a == actStop)
                    a = std::uint8_t(random.Random(4));
            }

            const std::int32_t n = next[std::size_t(s) * ActionCount + a];
            double target = GoalReward;
            if (n != goal) {
                const double* const nw = table[n];
                double m = nw[0];
                for (int i = 1; i < ActionCount; ++i)
                    if (nw[i] > m)
                        m = nw[i];
                const double r = (n == s && a != actStop) ? BumpReward : 0.0;
                target = r + Discount * m;
            }
            const double updated = w[a] + LearningRate * (target - w[a]);
            if (!std::isfinite(updated)) {
                state_ = s;
                action_ = a;
                hasAction_ = hasAction;
                stepsInEpisode_ = steps + k;
                started_ = false;
                throw EOverflow();
            }
            w[a] = updated;
            ++k;
            s = n;
            if (s == goal)
                break;
        }
        done += k;
        steps += k;

        if (s == goal || steps >= stepLimit_) {
            if (s != goal)
                ++episodesCut_;
            episodeSteps_.push_back(steps);
            ++episodesDone_;
            s = start_;
            steps = 0;
        }
    }

    state_ = s;
    action_ = a;
    hasAction_ = hasAction;
    stepsInEpisode_ = steps;
    return done;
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
    Trainer trainer(world, random);
    if (const std::optional<std::string> refusal = trainer.Begin()) {
        ui.ShowMessage(*refusal);
        return;
    }
    while (!trainer.Finished())
        trainer.Run(std::int64_t(1) << 40);
    if (const std::optional<std::string> message = trainer.LimitMessage())
        ui.ShowMessage(*message);
}
