// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two live action-weight tables: the mouse's and the cat's, which the
// chase reads, the learners fill, the grid shows and Save stores in the
// record; and the cat's table of nine columns that a world of king's moves
// (8 or 9 moves) uses instead of CatTable.

#include "model/MazeRecord.h"
#include "model/WideTable.h"

struct LiveTables {
    TQTable MouseTable{};
    TQTable CatTable{};
    TWideTable WideCatTable{};
};
