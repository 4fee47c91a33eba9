// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The maze editor: Build/Wall, Robot1, Robot2 and End switch placing mode
// (the EditSession's); a click in placing mode toggles the cell under it and
// repaints all cells.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "drawing/Canvas.h"
#include "model/UserInterface.h"

struct EditSession;
struct World;

// What a click in placing mode places.
enum class PaintKind {
    Wall,   // Build/Wall
    Mouse,  // Build/Robot1
    Cat,    // Build/Robot2
    Cliff,  // Build/Cliff
    Hole,   // Build/Hole
    Reward, // Build/Reward cell: asks the value first (the last one offered)
};

// What placing mode places as the undo history names it ("Wall", "Mouse",
// "Cat", "Cliff", "Hole", "Reward cell"), for the session's code; "Wall"
// for any other.
const char* PlacedKindName(std::int32_t paintCode);

// Redraws the board and enters placing mode for 'kind', with the status text
// that says so. Before any New or Open nothing is placed: Wall says
// "Select New in menu File" (and draws nothing), the robots only redraw.
void StartPlacing(World& world, EditSession& session, UserInterface& ui, Canvas& canvas, PaintKind kind);

// Build/End: redraws the board and leaves placing mode.
void EndPlacing(World& world, EditSession& session, Canvas& canvas);

// A left click on the board at (clickX, clickY) in the board's own pixel
// coordinates, the ones the drawing uses.
void ClickBoard(World& world, EditSession& session, UserInterface& ui, Canvas& canvas, std::int32_t clickX,
                std::int32_t clickY);

// The cell (x, y) a click at (clickX, clickY) toggles in placing mode, found
// as ClickBoard finds it; empty where a click changes no cell (right of or
// below the board, at or before its first pixel column or row).
std::optional<std::pair<int, int>> PlacingCell(const World& world, std::int32_t clickX, std::int32_t clickY);
