// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Random starting weights for the chosen tables: every entry 0..4 of rows
// 1..N at 0.01, then 0.01 added at random entries until the governing row
// sums to at least 1 (95 additions from a sum of 0.05). The table not chosen,
// rows 0 and above N, and entry 5, are left alone. New fills the tables as
// Both does.

#include "model/RandomSource.h"

struct World;

enum class ResetChoice {
    Cat,   // the cat's rows are seeded, the mouse's table is left as it is
    Mouse, // the other way round
    Both,  // two draws a pass, the cat's first; the cat's row governs
};

void SeedTables(World& world, RandomSource& random, ResetChoice choice);
