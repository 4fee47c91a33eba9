// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The .mzr file format: one TMazeRecord image of MazeRecordSize bytes, every
// field little-endian in the record's order, no header. Encoding and decoding
// only; reading and writing files is MazeFile's business.

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "model/MazeRecord.h"

// The file image of 'maze', byte for byte: the alignment bytes, row 0, entry 5
// and the rows beyond the board included.
std::vector<std::uint8_t> EncodeMaze(const TMazeRecord& maze);

// Decodes the first MazeRecordSize bytes; anything after them is ignored.
// Throws EInOutError "Read beyond end of file" when there are fewer, and
// ERefused, naming the problem, for a record the program cannot hold (see
// CheckMazeRecord).
std::unique_ptr<TMazeRecord> DecodeMaze(std::span<const std::uint8_t> bytes);

// Throws ERefused unless 1 <= XSize, YSize <= 100, XSize*YSize <= 3500 (every
// cell has a table row) and every weight of rows 1..XSize*YSize, entries 0..4,
// of both stored tables is finite. Cell codes, the cell size and the unused
// parts of the tables may hold anything.
void CheckMazeRecord(const TMazeRecord& maze);
