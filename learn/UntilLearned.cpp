// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/UntilLearned.h"

#include <cmath>
#include <memory>

#include "learn/LearnContext.h"
#include "learn/ValueIteration.h"
#include "learn/WorldReach.h"
#include "model/ActionRules.h"

void UntilLearned::Begin(const WorldRules& board, TableRows table, const LearnerSettings& settings, int shortest)
{
    board_ = &board;
    table_ = table;
    active_ = settings.untilLearned;
    onPolicy_ = IsOnPolicy(settings.kind);
    gamma_ = settings.gamma;
    shortest_ = shortest;
    learned_ = false;
    settled_ = false;
    sameWayEpisodes_ = 0;
    ways_.clear();
    ringNext_ = 0;
    wayCounts_.assign(std::size_t(board.CellCount()) + 2, 0);
    optimalActions_.clear();
}

void UntilLearned::MeasureWorld()
{
    if (board_->Plain())
        return;
    shortest_ = FewestLessonSteps(*board_).value_or(shortest_);
    if (active_)
        FindOptimalActions();
}

void UntilLearned::EpisodeEnded(int /*episodesDone*/)
{
    if (!active_)
        return;
    if (board_->Plain() ? GreedyTakesAShortestWay() : GreedyIsOptimal())
        learned_ = true;
    else if (onPolicy_)
        NoteGreedyWay();
}

// Learned when the greedy cat stands on the mouse after exactly the shortest
// number of steps. It cannot arrive sooner, and a longer walk is no
// shortest way.
bool UntilLearned::GreedyTakesAShortestWay() const
{
    const WorldRules& board = *board_;
    std::int32_t s = board.Start();
    for (int k = 0; k < shortest_; ++k) {
        const std::int32_t n = board.Next(s, GreedyAction(table_[s], board.Moves()));
        if (n == s)
            return false;
        s = n;
        if (s == board.Goal())
            return k + 1 == shortest_;
    }
    return s == board.Goal();
}

// The greedy cat's walk as the tools walk it: each move as meant (no slip),
// ended by the mouse (arrived), a hole or a loop (more steps than cells).
std::optional<int> UntilLearned::GreedyWayLength() const
{
    const WorldRules& board = *board_;
    std::int32_t s = board.Start();
    for (int k = 0; k <= board.CellCount(); ++k) {
        const std::uint8_t a = GreedyAction(table_[s], board.Moves());
        const StepOutcome o =
            board.Plain() ? StepOutcome{board.Next(s, a), 0.0, board.Next(s, a) == board.Goal()} : board.Resolve(s, a);
        s = o.next;
        if (o.ends)
            return s == board.Goal() ? std::optional<int>(k + 1) : std::nullopt;
    }
    return std::nullopt;
}

void UntilLearned::NoteGreedyWay()
{
    const int way = GreedyWayLength().value_or(0);
    // The board may have grown under the run.
    if (std::size_t(way) >= wayCounts_.size())
        wayCounts_.resize(std::size_t(way) + 1, 0);
    if (ways_.size() < std::size_t(SettleWindow)) {
        ways_.push_back(way);
    } else {
        --wayCounts_[std::size_t(ways_[ringNext_])];
        ways_[ringNext_] = way;
        ringNext_ = (ringNext_ + 1) % ways_.size();
    }
    ++wayCounts_[std::size_t(way)];
    sameWayEpisodes_ = way == 0 ? 0 : wayCounts_[std::size_t(way)];
    // Ending only on an episode that took the way leaves the table with it.
    if (ways_.size() == std::size_t(SettleWindow) && 2 * sameWayEpisodes_ > SettleWindow)
        settled_ = true;
}

// Plan's values of the run's world, taken on a scratch table, give the
// optimal actions of every cell the cat can reach from its start (by any
// action and any outcome); equal values within a hair are all optimal.
void UntilLearned::FindOptimalActions()
{
    const WorldRules& board = *board_;
    const int cells = board.CellCount();
    std::unique_ptr<TQTable> narrow;
    std::unique_ptr<TWideTable> wide;
    LearnContext c;
    if (IsKingsWorld(board.Moves()))
        c.table = *(wide = std::make_unique<TWideTable>());
    else
        c.table = *(narrow = std::make_unique<TQTable>());
    c.next = board.NextStates();
    c.nextStride = board.NextStride();
    c.goal = board.Goal();
    c.ends = board.EndStates();
    c.world = &board;
    c.cells = cells;
    c.moves = board.Moves();
    c.stop = board.Stop();
    c.gamma = gamma_;
    const ValueIteration plan(c);

    bool goalReached = false;
    const std::vector<std::int32_t> reachable = StatesReachable(board, goalReached);
    optimalActions_.assign(std::size_t(cells) + 1, 0);
    for (const std::int32_t s : reachable) {
        const double* w = c.table[s];
        const double best = BestWeight(w, c.moves);
        const double hair = 1e-9 * (1.0 + std::fabs(best));
        std::uint16_t mask = 0;
        for (int a = 0; a < c.moves; ++a)
            if (w[a] >= best - hair)
                mask = std::uint16_t(mask | (1u << a));
        optimalActions_[std::size_t(s)] = mask;
    }
}

bool UntilLearned::GreedyIsOptimal() const
{
    // A board that turned into a lesson world after the run began has no
    // optimal actions measured.
    if (optimalActions_.size() != std::size_t(board_->CellCount()) + 1)
        return false;
    for (std::int32_t s = 1; s <= board_->CellCount(); ++s) {
        const std::uint16_t mask = optimalActions_[std::size_t(s)];
        if (mask != 0 && !(mask & (1u << GreedyAction(table_[s], board_->Moves()))))
            return false;
    }
    return true;
}
