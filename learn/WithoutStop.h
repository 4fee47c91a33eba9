// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Without Stop": takes the Stop action out of the cat's table.

struct World;

// For CatTable rows 1..N, N clamped to the table's rows, 0..3500.
//
// A row whose five weights are all at least zero gets a Stop weight of 0,
// then each of the columns 0..3 in turn is divided by the row's sum as it
// stands at that moment (the columns before it already divided), so a row
// of five 0.2 ends 0.25, 0.2353, 0.2259, 0.2195, 0. A sum of 0 throws
// EInvalidOp; the rows and columns divided before stay divided, and every
// Stop weight is set by then.
//
// Any other row (a weight below zero, as Q-Learn leaves them) keeps its four
// moves as they are, and its Stop weight goes below the lowest of them: the
// greedy cat then never stands still there, and goes the way it went
// wherever it did not stop. Dividing such a row by its running sum would
// turn its weights' order upside down wherever the sum is below zero.
//
// In a world of king's moves the same over the cat's table of nine columns:
// its Stop is the last column, its moves the eight before it.
void WithoutStop(World& world);
