/*
 * Both handlers return at once and leave every argument untouched.
 */
#include "model/NewMaze.h"

#include "model/World.h"

void New1Click(World&, UserInterface&, RandomSource&, Canvas&) {}
void Clear1Click(World&, UserInterface&, Canvas&) {}
