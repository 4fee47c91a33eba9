// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Simulate/Start, Simulate/Stop and the timer tick of the chase.

#include <cstdint>
#include <string>

#include "chase/ChaseRules.h"
#include "commands/ChaseTimer.h"
#include "drawing/Canvas.h"
#include "model/RandomSource.h"
#include "model/UserInterface.h"

struct World;

// Locates the robots, reads the speed text, keeps the cat's cell as its
// start, sets the interval, enables the timer and redraws. Without a maze
// ("Select New in menu File"), without the mouse or the cat on the board
// (which one to place), or with a bad speed (not an integer, 0, or outside
// 1..10000: "Movement speed must be between 1 and 10000") it throws with the
// timer untouched and nothing drawn; the robots are located before the
// speed is read.
void StartChase(World& world, const std::string& speedText, ChaseTimer& timer, Canvas& canvas);

// Full redraw, then the timer off.
void StopChase(World& world, ChaseTimer& timer, Canvas& canvas);

// The message of a cat fallen into a hole, which ends the chase.
inline constexpr const char* CatFellText = "The cat fell into a hole.";

// One tick: reseed, the distance text, the capture test, the mouse, the
// capture test again, the cat. A capture stops the timer but the tick runs
// on to its end. Draws only the cells that change, except at a capture.
// A robot whose cell no longer holds its code is looked for on the board; a
// robot found nowhere does not move. A mouse stepping onto the cat does not
// enter its cell: that is a capture (red mark, Stop, "Mouse is Dead"), and
// the tick ends there with both robots on the board.
// The cat meets the lesson world: the slip, the wind of the column it moved
// from, and the cell it ends on (a cliff sends it back to its start cell, a
// hole ends the chase with CatFellText, a reward cell keeps it; see
// SendCatBack). The mouse treats the lesson cells as walls.
void ChaseTick(World& world, const ChaseOptions& options, UserInterface& ui, RandomSource& random, ChaseTimer& timer,
               Canvas& canvas);

// One move step (MoveRobot) with its report painted at once (PaintMove), as
// the tick runs each of its steps.
std::uint8_t StepRobot(World& world, Canvas& canvas, std::uint8_t x, std::uint8_t y, std::uint8_t action);
