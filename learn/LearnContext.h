// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every learner works on during one run: the cat's table, the board's
// moves, the goal, the rewards and the learning settings. The run driver
// fills it at the start of a run; learners keep a copy.

#include <cmath>
#include <cstdint>

#include "learn/Exploration.h"
#include "learn/UpdateLog.h"
#include "model/Errors.h"
#include "model/MazeRecord.h"
#include "model/WideTable.h"
#include "model/WorldRules.h"

struct LearnContext {
    TableRows table;                    // the cat's table, rows 0..cells
    const std::int32_t* next = nullptr; // next[s * nextStride + a]
    int nextStride = ActionCount;       // WorldRules::NextStride()
    std::int32_t goal = 0;
    // 1 for the states where an episode ends (the goal, the holes); none:
    // only the goal.
    const std::uint8_t* ends = nullptr;
    // The lesson world's step function, for whoever plans over it (Plan);
    // none or Plain(): the next table and Reward say all.
    const WorldRules* world = nullptr;
    int cells = 0;
    // The actions of the world: the table's first 'moves' columns (4: no Stop).
    int moves = ActionCount;
    // The world's Stop (StopOf(moves)), which never bumps.
    std::uint8_t stop = actStop;
    double alpha = 0.1, gamma = 0.99;
    double goalReward = 1.0, bumpReward = -0.5, stepReward = 0.0;
    int planning = 0;
    Explorer explorer;
    UpdateLog* log = nullptr; // set when the run records its steps

    // Moves w, the weight of action a in row s of a table of the learner,
    // toward target (MoveWeight), and notes the update when a log is kept
    // and noting.
    [[gnu::always_inline]] void Move(std::int32_t s, std::uint8_t a, double& w, double target) const
    {
        MoveBy(s, a, w, alpha, target);
    }
    // The same with a rate of its own (a full backup moves by 1).
    void MoveBy(std::int32_t s, std::uint8_t a, double& w, double rate, double target) const;

    bool Ends(std::int32_t n) const { return ends ? ends[n] != 0 : n == goal; }
    std::int32_t Next(std::int32_t s, int a) const { return next[std::size_t(s) * std::size_t(nextStride) + a]; }

    // The reward of the step from s by a to n: at the mouse, a bump (a move
    // that left the cat where it was), or any other step (Stop included).
    double Reward(std::int32_t s, int a, std::int32_t n) const
    {
        if (n == goal)
            return goalReward;
        return (n == s && a != stop) ? bumpReward : stepReward;
    }
};

// The largest of a row's first 'moves' weights (all five unless the world
// has no Stop), the first of equals.
inline double BestWeight(const double* w, int moves = ActionCount)
{
    double m = w[0];
    for (int i = 1; i < moves; ++i)
        if (w[i] > m)
            m = w[i];
    return m;
}

// w += alpha * (target - w); an update that does not give a finite number
// leaves the weight as it was and throws EOverflow.
[[noreturn, gnu::noinline, gnu::cold]] inline void ThrowOverflow() { throw EOverflow(); }
[[gnu::always_inline]] inline void MoveWeight(double& w, double alpha, double target)
{
    const double updated = w + alpha * (target - w);
    if (!std::isfinite(updated)) [[unlikely]]
        ThrowOverflow(); // out of line, so the update inlines into every step loop
    w = updated;
}

// Notes an update in a run's log; out of the step loop's way.
[[gnu::noinline, gnu::cold]] inline void NoteUpdate(UpdateLog& log, const WeightUpdate& update) { log.Note(update); }

[[gnu::always_inline]] inline void LearnContext::MoveBy(std::int32_t s, std::uint8_t a, double& w, double rate,
                                                        double target) const
{
    const double old = w;
    MoveWeight(w, rate, target);
    if (log && log->noting) [[unlikely]]
        NoteUpdate(*log, WeightUpdate{s, a, old, target, w, rate});
}
