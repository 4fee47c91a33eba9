// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What one move step changed, as the chase reports it and the drawing paints
// it: the code that moved from one cell to the next, or the capture mark on
// one cell, or nothing.

#include <cstdint>

#include "model/MazeRecord.h"
#include "model/RobotGrid.h"

struct MoveReport {
    std::uint8_t Result = moveDone; // moveDone, moveBlocked or moveCaught
    bool OnGrid = false;            // the step's cell lies in the grid
    std::uint8_t Code = cellEmpty;  // the record's code the step read there (cellEmpty off the grid)
    Robot Mover = Robot::None;      // the robot that code is, if any
    // Code went from (FromX, FromY) to (ToX, ToY); (FromX, FromY) holds Left
    // now: cellEmpty, or the lesson cell the cat stood on.
    bool Moved = false;
    std::uint8_t Left = cellEmpty;
    // The capture mark belongs on (FromX, FromY), a cell of the board.
    bool Marked = false;
    int FromX = 0, FromY = 0;
    int ToX = 0, ToY = 0;
};
