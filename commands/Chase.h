#pragma once
// Simulate/Start, Simulate/Stop and the timer tick of the chase.

#include <cstdint>
#include <string>

#include "model/RandomSource.h"
#include "model/UserInterface.h"
#include "commands/ChaseTimer.h"
#include "drawing/Canvas.h"

struct World;

// The check boxes the tick reads, as they stand at the tick.
struct ChaseOptions {
    bool SmartMouse = true; // "Smart mouse": the mouse stands still
    bool SmartCat = false;  // "Smart cat": the cat follows CatTable
    bool GreedCat = false;  // "Greed cat": greedy, else weighted choice
};

// 10000 / speed rounded half to even, as the timer takes it (unsigned 32 bits,
// so a negative speed gives 0 or an interval of more than 49 days).
// Throws EZeroDivide for a speed of 0.
std::uint32_t IntervalForSpeed(std::int32_t speed);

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
