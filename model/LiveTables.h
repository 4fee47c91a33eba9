// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two live action-weight tables: the mouse's and the cat's, which the
// chase reads, the learners fill, the grid shows and Save stores in the
// record.

#include "model/MazeRecord.h"

struct LiveTables {
    TQTable MouseTable{};
    TQTable CatTable{};
};
