// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one step function of the lesson world, over state numbers: where an
// action leads from a state and what it pays, with the slip of the floor,
// the wind of the columns, cliffs, holes and reward cells. Every learner,
// the run driver, Plan's expectations and the chase's cat step through it.
// Built once from a copy of the maze, so later edits cannot reach it.

#include <cstdint>
#include <vector>

#include "model/LessonWorld.h"
#include "model/Terrain.h"

struct StepRewards {
    double goal = 1.0;  // entering the mouse's cell
    double bump = -0.5; // a move into a wall or off the board
    double step = 0.0;  // any other step, Stop included
};

struct StepOutcome {
    std::int32_t next = 0; // where the cat stands after the step
    double reward = 0;
    bool ends = false; // the mouse's cell or a hole: the episode is over
};

// The draws a step may use: whether the floor slips and to which side (each
// in [0, 1)), and the gust of a stochastic wind (-1, 0 or +1 cells).
struct StepDraws {
    double slip = 1.0;
    double side = 0.0;
    int gust = 0;
};

// The gust of a stochastic wind from a draw in [0, 1): -1, 0 or +1, each a third.
inline int GustOf(double u) { return u < 1.0 / 3.0 ? -1 : u < 2.0 / 3.0 ? 0 : 1; }

// The two directions at right angles to a move: for Down and Up, Left and
// Right; for Left and Right, Down and Up.
inline int SideDirection(int a, bool second)
{
    return (a == actDown || a == actUp) ? (second ? actRight : actLeft) : (second ? actUp : actDown);
}

// The direction a move of action a takes on a floor of slip chance 'slip'
// under the draws: the action itself unless the floor slips (Stop never does).
inline int SlipDirection(int a, double slip, const StepDraws& draws)
{
    if (a == actStop || a > actStop || !(draws.slip < slip))
        return a;
    return SideDirection(a, draws.side >= 0.5);
}

// The draws a step on a floor of slip chance 'slip' needs: none when it does
// not slip or for Stop, otherwise one real, and a second one for the side
// when the first says it slips.
template <class Random>
StepDraws DrawStep(int a, double slip, Random& random)
{
    StepDraws draws;
    if (slip > 0 && a < actStop) {
        draws.slip = random.Random();
        if (draws.slip < slip)
            draws.side = random.Random();
    }
    return draws;
}

class WorldRules {
public:
    WorldRules() = default;
    // 'maze' must have 1..100 columns and rows and at most 3500 cells; the
    // goal (the mouse's cell) and the start (the cat's) lie on the board.
    // Only cellWall blocks; the goal's cell can always be entered.
    WorldRules(const Terrain& maze, const LessonWorld& lesson, int goalX, int goalY, int startX, int startY,
               const StepRewards& rewards);

    // Takes the board again from 'maze', which must have these columns and
    // rows, with its world, goal and start; every table stays in the same
    // place in memory, so whoever reads NextStates() or EndStates() sees the
    // new ones.
    void Retake(const Terrain& maze, const LessonWorld& lesson, int goalX, int goalY, int startX, int startY);

    int CellCount() const { return cells_; }
    // The board's columns: state s is the cell (s - 1) % Columns() + 1 of
    // row (s - 1) / Columns() + 1.
    int Columns() const { return xsize_; }
    std::int32_t Goal() const { return goal_; }
    std::int32_t Start() const { return start_; }
    // No wind, no slip, no lesson cells: a step is Next and the plain rewards.
    bool Plain() const { return plain_; }
    double Slip() const { return slip_; }
    // The actions the cat has: the first Moves() columns (4: no Stop).
    int Moves() const { return moves_; }

    // Where action a leads from state s without slip or wind: the neighbour;
    // s itself for Stop, a wall and a step off the board.
    std::int32_t Next(std::int32_t s, int a) const { return next_[std::size_t(s) * ActionCount + a]; }
    const std::int32_t* NextStates() const { return next_.data(); }
    // 1 for the states where an episode ends (the goal, the holes).
    const std::uint8_t* EndStates() const { return ends_.data(); }
    bool Ends(std::int32_t s) const { return ends_[std::size_t(s)] != 0; }
    std::uint8_t KindOf(std::int32_t s) const { return kind_[std::size_t(s)]; }

    // The step when the move goes in direction 'direction' (no slip): the
    // move, then (unless it is Stop) the wind of the column moved from, 'gust'
    // cells more where that column has wind, then the cell the cat ends on
    // decides the reward.
    StepOutcome Resolve(std::int32_t s, int direction, int gust = 0) const;
    // The direction a move of action a takes under the draws.
    int Direction(int a, const StepDraws& draws) const;
    // The step function: Resolve of the direction the draws give.
    StepOutcome Step(std::int32_t s, int a, const StepDraws& draws) const
    {
        return Resolve(s, Direction(a, draws), draws.gust);
    }
    // The draws a step needs, taken from 'random' (none on a floor that does
    // not slip, or for Stop).
    template <class Random>
    StepDraws Draw(int a, Random& random) const
    {
        return DrawStep(a, slip_, random);
    }
    // The same for a step from s, and then, where the wind is stochastic and
    // the column of s has wind, one more draw for the gust (not for Stop).
    template <class Random>
    StepDraws Draw(std::int32_t s, int a, Random& random) const
    {
        StepDraws draws = DrawStep(a, slip_, random);
        if (windNoise_ && a < actStop && wind_[std::size_t(s)] > 0) [[unlikely]]
            draws.gust = GustOf(random.Random());
        return draws;
    }
    bool WindNoise() const { return windNoise_; }

    // Every outcome of action a from s with its chance (the move meant and
    // the two at right angles, each with the three gusts of a stochastic
    // wind). Returns how many, at most MaxOutcomes.
    struct Weighted {
        StepOutcome outcome;
        double chance = 0;
    };
    static constexpr int MaxOutcomes = 9;
    int Outcomes(std::int32_t s, int a, Weighted out[MaxOutcomes]) const;

private:
    int cells_ = 0, xsize_ = 0;
    std::int32_t goal_ = 0, start_ = 0;
    bool plain_ = true;
    bool windNoise_ = false;
    double slip_ = 0;
    int moves_ = ActionCount;
    StepRewards rewards_;
    double cliffReward_ = 0, holeReward_ = 0;
    std::vector<std::int32_t> next_; // (cells_ + 1) rows of ActionCount; row 0 unused
    std::vector<std::int32_t> wind_; // per state: the cells the column's wind pushes
    std::vector<std::int32_t> up_;   // per state: the state above, or s itself at a wall or the edge
    std::vector<std::uint8_t> ends_; // per state
    std::vector<std::uint8_t> kind_; // per state: the cell code
    std::vector<double> value_;      // per state: a reward cell's value
};

// Defined here so that the run driver's step loop inlines its steps.
inline int WorldRules::Direction(int a, const StepDraws& draws) const { return SlipDirection(a, slip_, draws); }

inline StepOutcome WorldRules::Resolve(std::int32_t s, int direction, int gust) const
{
    StepOutcome out;
    std::int32_t n = Next(s, direction);
    const bool bumped = n == s && direction != actStop;
    // After a move (Stop is none) the wind of the column the cat moved from
    // pushes it up, cell by cell, until a wall or the board's edge stops it.
    const std::int32_t wind = wind_[std::size_t(s)];
    for (int k = direction == actStop ? 0 : wind + (wind > 0 ? gust : 0); k > 0; --k)
        n = up_[std::size_t(n)];
    out.next = n;
    if (n == goal_) {
        out.reward = rewards_.goal;
        out.ends = true;
        return out;
    }
    switch (kind_[std::size_t(n)]) {
    case cellCliff:
        out.reward = cliffReward_;
        out.next = start_;
        return out;
    case cellHole:
        if (n != start_) {
            out.reward = holeReward_;
            out.ends = true;
            return out;
        }
        break;
    case cellReward: out.reward = value_[std::size_t(n)]; return out;
    default: break;
    }
    out.reward = bumped ? rewards_.bump : rewards_.step;
    return out;
}
