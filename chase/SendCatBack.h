// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a cliff or a hole sends the cat in the chase, as training sends it:
// back to its start cell (World::Robots.CatStartX/CatStartY, the cell it stood on
// when the chase started). The cell it leaves gets its lesson kind back.
//
// The start cell takes the cat when it holds nothing or a reward cell. A
// mouse standing there is caught (moveCaught; the cat's code enters its
// cell, as when the cat steps onto it), except after a hole, which has ended
// the chase already. Anything else there (a wall, a cliff or a hole placed
// during the chase, another cat) keeps the cat out: it goes back to the cell
// its move started from, (fromX, fromY), which it has just left, so the
// cliff or the hole was a wall to that move.
//
// Reports the jump as a move step does (the cat's code from its cell to the
// one it goes to, the left cell's kind); draws nothing.

#include "model/MoveReport.h"

struct World;

enum class CatFall { Cliff, Hole };

MoveReport SendCatBack(World& world, CatFall fall, int fromX, int fromY);
