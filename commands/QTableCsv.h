// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A Q table as CSV, as mazora-train --table-csv writes the cat's: a header
// "state,x,y,down,left,up,right,stop" and one line per cell of the board,
// state 1 to XSize*YSize (StateOf), with its cell and its five weights.

#include <string>

#include "model/Terrain.h"

// Each weight in the fewest digits that read back as the same double, with
// a point, whatever the user's locale.
std::string QTableCsv(const Terrain& maze, const TQTable& table);
