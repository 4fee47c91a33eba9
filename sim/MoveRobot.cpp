#include "sim/MoveRobot.h"

#include "model/World.h"

std::uint8_t MoveRobot(World&, Canvas&, std::uint8_t, std::uint8_t, std::uint8_t) { return moveDone; }
