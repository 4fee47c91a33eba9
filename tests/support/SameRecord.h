// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether two worlds (or snapshots) hold the same record, compared as a file
// would store it: the terrain and the record's other bytes, field by field,
// so that the bytes padding either struct play no part.

#include "FileBytes.h"
#include "model/RecordExtras.h"
#include "model/Terrain.h"

inline bool SameBytes(const Terrain& a, const Terrain& b) { return a == b; }

inline bool SameBytes(const SharedExtras& a, const SharedExtras& b) { return SameExtras(*a, *b); }

template <typename A, typename B>
bool SameRecord(const A& a, const B& b)
{
    return SameBytes(a.Maze, b.Maze) && SameBytes(a.Extras, b.Extras);
}
