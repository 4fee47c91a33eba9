#pragma once
// Simulate/Start, Simulate/Stop and the timer tick of the chase.

#include <cstdint>
#include <string>

#include "model/RandomSource.h"
#include "model/UserInterface.h"
#include "sim/ChaseTimer.h"
#include "view/Canvas.h"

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

// The speeds Start accepts, as the speed field's label names them.
inline constexpr std::int32_t MinSpeed = 1;
inline constexpr std::int32_t MaxSpeed = 10000;

// Locates the robots, reads the speed text, sets the interval, enables the
// timer and redraws. Without a maze ("Select New in menu File"), without the
// mouse or the cat on the board (which one to place), or with a bad speed (not
// an integer, 0, or outside 1..10000: "Movement speed must be between 1 and
// 10000") it throws with the timer untouched and nothing drawn; the robots
// are located before the speed is read.
void Go1Click(World& world, const std::string& speedText, ChaseTimer& timer, Canvas& canvas);

// Full redraw, then the timer off.
void Stop1Click(World& world, ChaseTimer& timer, Canvas& canvas);

// One tick: reseed, the distance text, the capture test, the mouse, the
// capture test again, the cat. A capture stops the timer but the tick runs
// on to its end. Draws only the cells that change, except at a capture.
// A robot whose cell no longer holds its code is looked for on the board; a
// robot found nowhere does not move. A mouse stepping onto the cat does not
// enter its cell: that is a capture (red mark, Stop, "Mouse is Dead"), and
// the tick ends there with both robots on the board.
void Timer1Timer(World& world, const ChaseOptions& options, UserInterface& ui, RandomSource& random,
                 ChaseTimer& timer, Canvas& canvas);
