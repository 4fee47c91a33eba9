// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the robots stand: the mouse (Robot 1), the cat (Robot 2) and the
// cell the cat stood on when the chase started, where a cliff or a hole
// sends it. LocateRobots finds them on the board and the move step carries
// them along; positions off the board are kept as they are.

#include <cstdint>

struct RobotPlaces {
    std::int32_t MouseX = 0, MouseY = 0;
    std::int32_t CatX = 0, CatY = 0;
    std::int32_t CatStartX = 0, CatStartY = 0;

    friend bool operator==(const RobotPlaces&, const RobotPlaces&) = default;
};
