// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The board's terrain: its sizes, the kind of each cell and the cells' size
// in pixels. It is the part of a maze record the world draws, edits and
// simulates; the record's other bytes are RecordExtras', and only the
// codec (model/MazeFile.h, model/RecordCells.h) joins the two into a record.

#include <cstdint>
#include <type_traits>

#include "model/MazeRecord.h"

struct Terrain {
    std::int32_t XSize;
    std::int32_t YSize;
    std::uint8_t Cells[GridSize][GridSize]; // [x][y]: empty, wall, a lesson kind or any other code a file held
    std::uint8_t CellSize;

    // Field by field: the bytes that pad the struct are no part of it.
    friend bool operator==(const Terrain&, const Terrain&) = default;
};

static_assert(std::is_trivially_copyable_v<Terrain>);
