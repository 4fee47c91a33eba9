#pragma once
// Build/World: the lesson world's settings asked one after the other (the
// wind of the columns, the slip, the cliff's and the hole's rewards), each
// offered with its value. Cancel at any question changes nothing; an answer
// out of its range is refused with its sentence and changes nothing either.
// Then the board is redrawn (the wind marks).

#include "drawing/Canvas.h"
#include "model/UserInterface.h"

struct World;

void EditWorldSettings(World& world, UserInterface& ui, Canvas& canvas);
