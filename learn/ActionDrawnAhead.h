// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The next action drawn with an update and then taken, as SARSA and the
// learners of its family do: their target uses the weight of the action the
// cat will really take next, so it is chosen at the update and the next
// step takes that one instead of choosing again.

#include <cstdint>

#include "learn/Exploration.h"
#include "model/MazeRecord.h"

struct ActionDrawnAhead {
    std::uint8_t action = actStop;
    bool drawn = false;

    // The action drawn ahead, if one was; otherwise one chosen now.
    template <class Random>
    std::uint8_t TakeOrChoose(const Explorer& explorer, const double* row, Random& random)
    {
        if (drawn) {
            drawn = false;
            return action;
        }
        return explorer.Choose(row, random);
    }

    template <class Random>
    std::uint8_t Draw(const Explorer& explorer, const double* row, Random& random)
    {
        action = explorer.Choose(row, random);
        drawn = true;
        return action;
    }

    void Forget() { drawn = false; }
};
