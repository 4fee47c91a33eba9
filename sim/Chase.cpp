#include "sim/Chase.h"

#include "model/World.h"

std::uint32_t IntervalForSpeed(std::int32_t) { return 0; }
void Go1Click(World&, const std::string&, ChaseTimer&, Canvas&) {}
void Stop1Click(World&, ChaseTimer&, Canvas&) {}
void Timer1Timer(World&, const ChaseOptions&, UserInterface&, RandomSource&, ChaseTimer&, Canvas&) {}
