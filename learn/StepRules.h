// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules of one training step as the run driver's one step loop takes
// them: where the action leads from a state, what the step pays, whether the
// episode ends there, and where the cat goes back to for the next episode.
// Two kinds with the same inline interface: the plain world's (a table of
// moves and three rewards) and the lesson world's (its step function, with
// the draws of a floor that slips). A new world rule changes one of them
// (the lesson world's through WorldRules::Resolve); the loop stays as it is.

#include <cstdint>

#include "model/MazeRecord.h"
#include "model/WorldRules.h"

// Walls only (and so the record's five moves, rows of ActionCount in the
// next table): a move goes where the next table says, the mouse's cell ends
// the episode. The reward: at the mouse, a bump (a move that left the cat
// where it was), or any other step (Stop included). No draws.
class PlainSteps {
public:
    PlainSteps(const WorldRules& world, const StepRewards& rewards, std::int32_t start)
        : next_(world.NextStates()), goal_(world.Goal()), start_(start), goalReward_(rewards.goal),
          bumpReward_(rewards.bump), stepReward_(rewards.step)
    {
    }

    template <class Random>
    [[gnu::always_inline]] StepOutcome Take(std::int32_t s, std::uint8_t a, Random&) const
    {
        const std::int32_t n = next_[std::size_t(s) * ActionCount + a];
        const bool atGoal = n == goal_;
        // Picked from a list rather than by a branch: whether a move bumps
        // is as hard to guess as the move.
        const double rewards[3] = {stepReward_, bumpReward_, goalReward_};
        const int kind = atGoal ? 2 : int((n == s) & (a != actStop));
        return StepOutcome{n, rewards[kind], atGoal};
    }

    std::int32_t Start() const { return start_; }

private:
    const std::int32_t* next_;
    std::int32_t goal_, start_;
    double goalReward_, bumpReward_, stepReward_;
};

// The lesson world: the step function with its draws (slip), the wind,
// cliffs (back to the start, the episode goes on), holes (the episode ends)
// and reward cells.
class LessonSteps {
public:
    LessonSteps(const WorldRules& world, std::int32_t start) : world_(world), start_(start) {}

    template <class Random>
    [[gnu::always_inline]] StepOutcome Take(std::int32_t s, std::uint8_t a, Random& random) const
    {
        return world_.Step(s, a, world_.Draw(s, a, random));
    }

    std::int32_t Start() const { return start_; }

private:
    const WorldRules& world_;
    std::int32_t start_;
};
