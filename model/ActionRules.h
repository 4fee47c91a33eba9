// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two rules that pick an action from a table row (entries 0..4; entry 5
// is never read). The smart cat of the chase and the trainer share them.
// Defined here so that the trainer's step loop inlines them.

#include <cstdint>
#include <optional>

#include "model/LessonWorld.h"
#include "model/MazeRecord.h"

// The name of action a as the table grid's header and the board's texts
// give it: "Down", "Left", "Up", "Right", "Stop"; "?" for any other code.
inline const char* ActionName(std::uint8_t a)
{
    constexpr const char* names[ActionCount] = {"Down", "Left", "Up", "Right", "Stop"};
    return a < ActionCount ? names[a] : "?";
}

// The name of action a of a world of 'moves' moves: of a world of king's
// moves "Down", "Left", "Up", "Right", "Down-left", "Up-left", "Up-right",
// "Down-right", "Stop"; otherwise as above.
inline const char* ActionName(std::uint8_t a, int moves)
{
    if (!IsKingsWorld(moves))
        return ActionName(a);
    constexpr const char* names[KingColumns] = {"Down",    "Left",     "Up",         "Right", "Down-left",
                                                "Up-left", "Up-right", "Down-right", "Stop"};
    return a < KingColumns ? names[a] : "?";
}

// The lowest of the actions 0..3 holding the row's largest weight, provided
// it is strictly greater than the Stop weight; otherwise Stop (4).
inline std::uint8_t GreedyAction(const double* row)
{
    std::uint8_t best = actStop;
    for (std::uint8_t i = 0; i < ActionCount; ++i)
        if (row[i] > row[best])
            best = i;
    return best;
}

// GreedyAction among the first 'moves' actions: with all five the same, with
// four (a world without Stop) the lowest of them holding their largest weight.
// King's moves alike: with Stop (9) the lowest of the eight moves strictly
// above the Stop weight, otherwise Stop; without (8) the lowest best of the eight.
inline std::uint8_t GreedyAction(const double* row, int moves)
{
    if (moves == FiveMoves)
        return GreedyAction(row);
    if (moves == NineMoves) {
        int best = kingStop;
        for (int i = 0; i < kingStop; ++i)
            if (row[i] > row[best])
                best = i;
        return std::uint8_t(best);
    }
    int best = 0;
    for (int i = 1; i < moves; ++i)
        if (row[i] > row[best])
            best = i;
    return std::uint8_t(best);
}

// Chooses action i with probability row[i]/sum for weights that are not
// negative: the first action whose cumulative sum reaches sum*u. When the row
// sums to less than zero, none may match: the result is then empty and the
// caller decides.
inline std::optional<std::uint8_t> WeightedAction(const double* row, double u)
{
    // Summed in this order, as doubles.
    const double r = (row[0] + row[1] + row[2] + row[3] + row[4]) * u;
    double cumulative = 0;
    for (std::uint8_t i = 0; i < ActionCount; ++i) {
        cumulative += row[i];
        if (r <= cumulative)
            return i;
    }
    return std::nullopt;
}

// WeightedAction among the first 'moves' actions (four: a world without Stop).
inline std::optional<std::uint8_t> WeightedAction(const double* row, double u, int moves)
{
    if (moves == FiveMoves)
        return WeightedAction(row, u);
    double sum = 0;
    for (int i = 0; i < moves; ++i)
        sum += row[i];
    const double r = sum * u;
    double cumulative = 0;
    for (int i = 0; i < moves; ++i) {
        cumulative += row[i];
        if (r <= cumulative)
            return std::uint8_t(i);
    }
    return std::nullopt;
}
