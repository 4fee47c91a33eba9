// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two tables of the chase game (a lesson world with "game": true), as
// the world holds them: the cat's and the mouse's weights over the joint
// states of the board's free cells (cat * cells + mouse) times the moves.
// Empty (cells 0) until a game is trained or a lesson with its tables is
// opened. A part of the world of its own, so that an undo step holds the
// runs of weights a training changed, and nothing of them when none did.
//
// API: learn/GameTraining.h trains into a GameTables that takes these vectors
// over (TakeGameTables / PutGameTables move them, no copy);
// commands/GameTrainingRun.h is the run that trains the world's game.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/MazeRecord.h"

struct GameTablesPart {
    // Free cells of the board the tables were made for; 0: no tables.
    std::int32_t cells = 0;
    // Row of joint state j = cat * cells + mouse: [j * ActionCount, (j + 1) * ActionCount).
    std::vector<double> cat, mouse;

    bool Empty() const { return cells == 0; }
    // The weights each table has for 'cells' free cells.
    static std::size_t WeightsFor(std::int32_t cells)
    {
        return std::size_t(cells) * std::size_t(cells) * std::size_t(ActionCount);
    }
    // Whether both tables have the size of their 'cells'.
    bool Whole() const { return cells >= 0 && cat.size() == WeightsFor(cells) && mouse.size() == cat.size(); }
};
