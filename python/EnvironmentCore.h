// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The environment Python's learners step through: the trainer's own board
// and step rules (learn/StepRules.h) over a copy of the world taken when it
// is made, the step limit as the trainer sets it, and the program's random
// source for the slip's draws. An episode starts at the cat's cell and ends
// at the mouse's cell or a hole (terminated) or at the step limit
// (truncated); a cliff sends the cat back to the start and the episode goes on.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "learn/LearnerSettings.h"
#include "model/RandomSource.h"

class Trainer;
struct World;

struct EnvironmentStep {
    int state = 0; // 0-based
    double reward = 0;
    bool terminated = false;
    bool truncated = false;
};

class EnvironmentCore {
public:
    // Throws ERefused with the trainer's refusal (no mouse, no cat, a mouse
    // the cat cannot reach, a learner text that does not read).
    EnvironmentCore(const World& world, std::uint64_t seed);
    ~EnvironmentCore();

    int States() const;
    // The cat back at its cell; with a seed the random source starts again from it.
    int Reset(std::optional<std::uint64_t> seed);
    // Throws ERefused for an action outside 0..4 or after the episode ended.
    EnvironmentStep Step(int action);

    // The next draws of the environment's random source, for a learner
    // that draws from it too: the run is then the same from one seed, as the
    // trainer's, whose learner and steps draw from one source.
    double Uniform() { return random_.Random(); }
    int Integer(int n) { return random_.Random(n); }

    int State() const { return state_; }
    int Episode() const { return episode_; }
    std::int64_t StepsInEpisode() const { return steps_; }
    std::int64_t StepLimit() const;
    bool EpisodeOver() const { return over_; }
    const LearnerSettings& Settings() const { return settings_; }
    // The world the environment steps through, as it was taken.
    const World& Taken() const { return *world_; }

private:
    std::unique_ptr<World> world_;
    LearnerSettings settings_;
    Xoshiro256 random_;
    std::unique_ptr<Trainer> trainer_;
    int state_ = 0;
    int episode_ = 0;
    std::int64_t steps_ = 0;
    bool over_ = true;
};
