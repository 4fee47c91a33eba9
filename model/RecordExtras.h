// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a maze record holds besides the terrain: the two stored tables and the
// padding bytes, kept as the file gave them so that a save writes them again
// byte for byte. Open takes them, Save stores the live tables' rows in them.

#include <cstdint>
#include <type_traits>

#include "model/MazeRecord.h"

struct RecordExtras {
    std::uint8_t Align1[7]; // never set by the program, kept as read
    TQTable StoredMouseTable;
    TQTable StoredCatTable;
    std::uint8_t Align2[7];
};

static_assert(std::is_trivially_copyable_v<RecordExtras>);
