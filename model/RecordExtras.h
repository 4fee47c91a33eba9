// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a maze record holds besides the terrain: the two stored tables and the
// padding bytes, kept as the file gave them so that a save writes them again
// byte for byte. Open takes them, Save stores the live tables' rows in them.

#include <cstdint>
#include <memory>
#include <type_traits>

#include "model/MazeRecord.h"

struct RecordExtras {
    std::uint8_t Align1[7]; // never set by the program, kept as read
    TQTable StoredMouseTable;
    TQTable StoredCatTable;
    std::uint8_t Align2[7];
};

static_assert(std::is_trivially_copyable_v<RecordExtras>);

// The world's record extras, about 336 kB, shared by every copy of the world
// (a snapshot, an undo step, a tool's copy) until one of them changes them:
// Edit gives that one a copy of its own first. Only Open, Import and Save
// change them, so most copies of a world cost no copy of the extras.
class SharedExtras {
public:
    // All bytes zero, as a new world's.
    SharedExtras();

    const RecordExtras& operator*() const { return *extras_; }
    const RecordExtras* operator->() const { return extras_.get(); }

    // The extras to change, no longer shared with any other copy.
    RecordExtras& Edit();

    // Whether both are the same extras, not only the same bytes.
    bool SameAs(const SharedExtras& other) const { return extras_ == other.extras_; }

private:
    std::shared_ptr<RecordExtras> extras_; // never null
};

// Whether the two hold the same bytes, field by field (the bytes padding the
// struct play no part), so that a weight's sign of zero and NaNs count.
bool SameExtras(const RecordExtras& a, const RecordExtras& b);
