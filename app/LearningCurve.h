// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the learning curve shows of the last Q-Learn run: the steps of each
// episode, the step limit an episode was cut at, and the fewest steps the
// cat could have taken from its cell to the mouse's.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class Trainer;

struct LearningCurve {
    std::vector<std::int64_t> steps; // episode i+1 took steps[i]
    std::int64_t stepLimit = 0;      // 0 when there was no run
    std::optional<int> shortestPath;
    // The learner of the run and its SPEC, "Dyna-Q (dyna-q:planning=50)";
    // empty when there was no run.
    std::string learner;
    // A game's run (both robots learning by self-play): whether episode i+1
    // ended in a capture, its steps being the cat's moves; empty for any
    // other run.
    std::vector<bool> captures;

    bool Game() const { return !captures.empty(); }

    // Whether episode i+1 ended at the step limit. An episode that reached
    // the mouse with its very last allowed step counts too: the steps alone
    // cannot tell the two apart.
    // A game's episode without a capture is cut.
    bool Cut(std::size_t i) const
    {
        if (Game())
            return i < captures.size() && !captures[i];
        return stepLimit > 0 && steps[i] >= stepLimit;
    }

    friend bool operator==(const LearningCurve&, const LearningCurve&) = default;
};

// The curve of 'trainer's run, whose episodes took 'steps', over the board
// the run trained on: its copy of the live maze (Trainer::TrainedMaze,
// robots and all), whatever the chase has done since, and its shortest way.
LearningCurve LearningCurveOf(const Trainer& trainer, const std::vector<std::int64_t>& steps);
