// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A RandomSource that hands out scripted numbers and records every draw.
// Random() takes the next real, Random(n) the next integer; when a script
// runs dry the fallback generator answers (or the test fails, with strict).

#include <cstdint>
#include <deque>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "model/RandomSource.h"

class ScriptedRandom : public RandomSource {
public:
    std::deque<double> reals;
    std::deque<std::int32_t> integers;
    bool strict = true;

    // Record: "R" for Randomize, "u" for a real, "i<n>" for an integer below n.
    std::vector<std::string> draws;
    int randomizeCount = 0;

    void Randomize() override
    {
        ++randomizeCount;
        draws.push_back("R");
    }
    double Random() override
    {
        draws.push_back("u");
        if (reals.empty()) {
            if (strict)
                throw std::logic_error("ScriptedRandom: no real left");
            return fallback_.Random();
        }
        const double u = reals.front();
        reals.pop_front();
        return u;
    }
    std::int32_t Random(std::int32_t n) override
    {
        // Appended rather than "i" + ...: GCC 12 warns falsely (-Wrestrict) on
        // that operator+ once inlined.
        std::string draw = "i";
        draw += std::to_string(n);
        draws.push_back(std::move(draw));
        if (integers.empty()) {
            if (strict)
                throw std::logic_error("ScriptedRandom: no integer left");
            return fallback_.Random(n);
        }
        const std::int32_t v = integers.front();
        integers.pop_front();
        return v;
    }

private:
    Xoshiro256 fallback_{12345};
};
