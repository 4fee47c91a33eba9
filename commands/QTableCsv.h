// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A Q table as CSV, as mazora-train --table-csv writes the cat's: a header
// "state,x,y,down,left,up,right,stop" and one line per cell of the board,
// state 1 to XSize*YSize (StateOf), with its cell and its five weights.

#include <string>

#include "model/Terrain.h"
#include "model/WideTable.h"

// Each weight in the fewest digits that read back as the same double, with
// a point, whatever the user's locale.
std::string QTableCsv(const Terrain& maze, const TQTable& table);

// The cat's table of a world of king's moves ('moves' 8 or 9): the header's
// weights "down,left,up,right,down_left,up_left,up_right,down_right" and,
// with 9, ",stop"; one weight per move.
std::string QTableCsv(const Terrain& maze, const TWideTable& table, int moves);
