// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/TraceLearners.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

// Folds the held pairs into one entry per state, in order of first appearance, in a single pass.
std::vector<StateTrace> LargestTraces(const Traces& traces)
{
    std::vector<StateTrace> out;
    std::unordered_map<std::int32_t, std::size_t> at; // state -> index in out
    for (const std::int32_t pair : traces.Held()) {
        const std::int32_t s = pair / MaxActions;
        const double z = std::abs(traces.Of(pair));
        // An existing state keeps its index here; out.size() is stored only for a new one, just
        // before its push_back.
        const auto [it, fresh] = at.try_emplace(s, out.size());
        if (fresh)
            out.push_back(StateTrace{s, z});
        else
            out[it->second].trace = std::max(out[it->second].trace, z);
    }
    return out;
}
