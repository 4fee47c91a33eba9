// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's generator as the step loop draws from it: a copy of its
// state, taken at the start of a stretch of steps and put back at its end,
// so that the four words stay in registers instead of being read and
// written through the generator at every draw. The numbers are Xoshiro256's
// own; the mixed rule has a form of its own for it (learn/Exploration.h).

#include <cstdint>

#include "model/RandomSource.h"

class SequenceDraws {
public:
    explicit SequenceDraws(const XoshiroState& state) : state_(state) {}

    // As Xoshiro256::Random() and Random(n).
    double Random() { return UnitReal(state_.Next()); }
    std::int32_t Random(std::int32_t n)
    {
        if (n <= 0)
            return 0;
        return IntegerBelow(state_.Next(), n);
    }

    XoshiroState& State() { return state_; }

private:
    XoshiroState state_;
};
