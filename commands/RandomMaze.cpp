// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/RandomMaze.h"

#include "commands/BoardCommands.h"
#include "model/MazeGenerator.h"
#include "model/World.h"

// Replaces the board's maze by a random one; both early returns come before GenerateMaze, so the
// world is touched only after a yes.
void FillRandomMaze(World& world, UserInterface& ui, RandomSource& random, Canvas& canvas)
{
    if (!world.MazeReady) {
        ui.SetStatusText("Select New in menu File");
        return;
    }
    if (!ui.Confirm("Fill the board with a random maze?"))
        return;
    GenerateMaze(world, random);
    DrawBoard(world, canvas);
}
