// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/WithoutStop.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "model/CheckedMath.h"
#include "model/World.h"

namespace {

bool AllAtLeastZero(const double* w)
{
    return std::all_of(w, w + ActionCount, [](double v) { return v >= 0.0; });
}

// A finite weight below 'lowest': one less where that is representably
// below, else the next double down; the lowest finite double itself when
// nothing finite lies below it.
double Below(double lowest)
{
    const double lessByOne = lowest - 1.0;
    if (lessByOne < lowest)
        return lessByOne;
    const double next = std::nextafter(lowest, -std::numeric_limits<double>::infinity());
    return std::isfinite(next) ? next : lowest;
}

// The same rule over the cat's table of nine columns of a world of king's
// moves: its eight moves and its Stop (the last), the sum over all nine.
void WithoutKingsStop(World& world)
{
    const int n = TableRowsInUse(world);
    std::array<bool, TableRowCount> rescaled{};
    for (int k = 1; k <= n; ++k) {
        double* w = world.Tables.WideCatTable[k];
        rescaled[std::size_t(k)] = std::all_of(w, w + KingColumns, [](double v) { return v >= 0.0; });
        w[kingStop] = rescaled[std::size_t(k)] ? 0.0 : Below(*std::min_element(w, w + kingStop));
    }
    for (int k = 1; k <= n; ++k) {
        if (!rescaled[std::size_t(k)])
            continue;
        double* w = world.Tables.WideCatTable[k];
        for (int j = 0; j < kingStop; ++j) {
            double sum = 0;
            for (int i = 0; i < KingColumns; ++i)
                sum = checked::Add(sum, w[i]);
            w[j] = checked::Div(w[j], sum);
        }
    }
}

} // namespace

void WithoutStop(World& world)
{
    if (IsKingsWorld(MovesOf(world.Lesson))) {
        WithoutKingsStop(world);
        return;
    }
    const int n = TableRowsInUse(world);
    // Which rows are a distribution of weights at least zero, decided before
    // any of them changes.
    std::array<bool, TableRowCount> rescaled{};
    for (int k = 1; k <= n; ++k) {
        double* w = world.Tables.CatTable[k];
        rescaled[std::size_t(k)] = AllAtLeastZero(w);
        w[actStop] = rescaled[std::size_t(k)] ? 0.0 : Below(*std::min_element(w, w + actStop));
    }
    for (int k = 1; k <= n; ++k) {
        if (!rescaled[std::size_t(k)])
            continue;
        double* w = world.Tables.CatTable[k];
        for (int j = 0; j < actStop; ++j) {
            const double sum = checked::Add(checked::Add(checked::Add(checked::Add(w[0], w[1]), w[2]), w[3]), w[4]);
            w[j] = checked::Div(w[j], sum);
        }
    }
}
