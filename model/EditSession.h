// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the window's editing holds beside the world: whether clicks on the
// board place cells and which code, the last click, the last text typed
// into New's questions and the file the maze came from or went to. None of
// it is the maze's: undo, the snapshot and the trainer never see it.

#include <cstdint>
#include <string>

struct EditSession {
    bool PlacingActive = false; // clicks on the board place cells
    std::int32_t PaintCode = 0; // the code a click places
    std::int32_t ClickX = 0, ClickY = 0;
    std::string InputText;
    std::string MazeFileName;
};
