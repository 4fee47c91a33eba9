// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/TableReset.h"

#include "model/World.h"

namespace {

// Seeds rows in two passes: a flat 0.01 in each entry, then random steps of 0.01 until the row's
// sum reaches 1. A world of king's moves gets its wider cat table seeded last, from the same
// generator, so the order of the loops decides which draw lands in which row.
double RowSum(const double* row) { return row[0] + row[1] + row[2] + row[3] + row[4]; }

} // namespace

void SeedTables(World& world, RandomSource& random, ResetChoice choice)
{
    const int n = TableRowsInUse(world);
    const bool cat = choice != ResetChoice::Mouse;
    const bool mouse = choice != ResetChoice::Cat;
    if (cat)
        world.CatHolds.Forget();
    for (int k = 1; k <= n; ++k) {
        for (int j = 0; j < ActionCount; ++j) {
            if (cat)
                world.Tables.CatTable[k][j] = 0.01;
            if (mouse)
                world.Tables.MouseTable[k][j] = 0.01;
        }
    }
    for (int k = 1; k <= n; ++k) {
        double* catRow = world.Tables.CatTable[k];
        double* mouseRow = world.Tables.MouseTable[k];
        // With Both the mouse's row is never summed: it gets one addition for each of the cat's
        // and stops with it.
        const double* governing = cat ? catRow : mouseRow;
        while (RowSum(governing) < 1.0) {
            if (cat)
                catRow[random.Random(ActionCount)] += 0.01;
            if (mouse)
                mouseRow[random.Random(ActionCount)] += 0.01;
        }
    }
    // The cat's table of a world of king's moves the same way over its
    // moves, after the others, so that their draws are the ones they were.
    const int moves = MovesOf(world.Lesson);
    if (!cat || !IsKingsWorld(moves))
        return;
    for (int k = 1; k <= n; ++k) {
        double* row = world.Tables.WideCatTable[k];
        // With 8 moves the ninth column is set to 0, outside the draws, and the sum starts at
        // 0.08.
        for (int j = 0; j < KingColumns; ++j)
            row[j] = j < moves ? 0.01 : 0.0;
        double sum = 0.01 * moves;
        while (sum < 1.0) {
            row[random.Random(moves)] += 0.01;
            sum = 0;
            for (int j = 0; j < moves; ++j)
                sum += row[j];
        }
    }
}
