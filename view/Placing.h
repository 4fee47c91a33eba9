#pragma once
// The maze editor: Build/Wall, Robot1, Robot2 and End switch placing mode;
// a click in placing mode toggles the cell under it and repaints all cells.

#include <cstdint>
#include <optional>
#include <utility>

#include "model/UserInterface.h"
#include "view/Canvas.h"

struct World;

void Wall1Click(World& world, UserInterface& ui, Canvas& canvas);
void Corridor1Click(World& world, UserInterface& ui, Canvas& canvas); // Robot1
void Robot21Click(World& world, UserInterface& ui, Canvas& canvas);   // Robot2
void End1Click(World& world, Canvas& canvas);

// A left click on the board at (clickX, clickY) in the board's own pixel
// coordinates, the ones the drawing uses.
void FormClick(World& world, UserInterface& ui, Canvas& canvas, std::int32_t clickX, std::int32_t clickY);

// The cell (x, y) a click at (clickX, clickY) toggles in placing mode, found
// as FormClick finds it; empty where a click changes no cell (right of or
// below the board, at or before its first pixel column or row).
std::optional<std::pair<int, int>> PlacingCell(const World& world, std::int32_t clickX, std::int32_t clickY);
