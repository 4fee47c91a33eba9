// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/WorldSnapshot.h"

#include <cstring>
#include <type_traits>
#include <vector>

#include "model/World.h"
#include "model/WorldParts.h"

namespace {

template <typename T>
bool SameBytes(const T& a, const T& b)
{
    static_assert(std::is_trivially_copyable_v<T>);
    // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison): every byte counts, a zero's sign and NaNs too.
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

} // namespace

std::unique_ptr<WorldSnapshot> TakeSnapshot(const World& world)
{
    auto s = std::make_unique<WorldSnapshot>();
    ForEachWorldPart(*s, world, [](int, auto& to, const auto& from) { to = from; });
    return s;
}

void RestoreSnapshot(World& world, const WorldSnapshot& s)
{
    ForEachWorldPart(world, s, [](int, auto& to, const auto& from) { to = from; });
}

bool SameAsSnapshot(const World& world, const WorldSnapshot& s)
{
    bool same = true;
    ForEachWorldPart(world, s, [&same](int, const auto& a, const auto& b) {
        using T = std::decay_t<decltype(a)>;
        // The tables byte for byte, so a weight's sign of zero counts.
        if constexpr (std::is_same_v<T, SharedExtras>)
            same = same && SameExtras(*a, *b);
        else if constexpr (std::is_same_v<T, TQTable>)
            same = same && SameBytes(a, b);
        else if constexpr (std::is_same_v<T, std::vector<double>>)
            // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison): every byte counts, as in the tables.
            same = same && a.size() == b.size() &&
                   (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0);
        else
            same = same && a == b;
    });
    return same;
}
