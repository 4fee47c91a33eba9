// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The questions of File/Export image... before anything is drawn: a board
// to export, the cell size and the file name. The drawing and the writing
// are the window's, with the board's own drawing code.

#include <optional>
#include <string>

#include "model/UserInterface.h"

struct World;

struct PictureRequest {
    int cellSize = 0;
    std::string path; // ends in .png or .svg (in any case)
    bool svg = false;
};

// Without a maze refuses with ERefused before it asks. Then asks the cell
// size (the maze's own offered) and the name; Cancel in either is nullopt. A
// size that is not a whole number from 1 to 255, or a name that ends neither
// in .png nor in .svg, is refused with ERefused saying so.
std::optional<PictureRequest> AskForPicture(const World& world, UserInterface& ui);
