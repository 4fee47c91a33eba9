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

// Locates the robots, reads the speed text, sets the interval, enables the
// timer and redraws. A bad speed throws after the robots were located, with
// the timer untouched and nothing drawn.
void StartChase(World& world, const std::string& speedText, ChaseTimer& timer, Canvas& canvas);

// Full redraw, then the timer off.
void StopChase(World& world, ChaseTimer& timer, Canvas& canvas);

// One tick: reseed, the distance text, the capture test, the mouse, the
// capture test again, the cat. A capture stops the timer but the tick runs
// on to its end. Draws only the cells that change, except at a capture.
void ChaseTick(World& world, const ChaseOptions& options, UserInterface& ui, RandomSource& random,
               ChaseTimer& timer, Canvas& canvas);

// One move step (MoveRobot) with its report painted at once (PaintMove), as
// the tick runs each of its steps.
std::uint8_t StepRobot(World& world, Canvas& canvas, std::uint8_t x, std::uint8_t y, std::uint8_t action);
