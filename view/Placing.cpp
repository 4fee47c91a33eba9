/*
 * Defines the placing handlers with empty bodies, so calling them changes neither world nor
 * canvas.
 */
#include "view/Placing.h"

#include "model/World.h"

void Wall1Click(World&, UserInterface&, Canvas&) {}
void Corridor1Click(World&, UserInterface&, Canvas&) {}
void Robot21Click(World&, UserInterface&, Canvas&) {}
void End1Click(World&, Canvas&) {}
void FormClick(World&, UserInterface&, Canvas&, std::int32_t, std::int32_t) {}
