// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The maze record: at once the maze held in memory and the exact image of a
// .mzr file. The layout below is the file format; it must never drift.

#include <cstddef>
#include <cstdint>
#include <type_traits>

inline constexpr int GridSize = 101; // Cells indices 0..100
inline constexpr int MaxGridIndex = 100;
inline constexpr int TableRowCount = 3501; // states 0..3500
inline constexpr int MaxStates = 3500;     // the last table row
inline constexpr int TableColumnCount = 6; // entries 0..5; only 0..4 mean anything
inline constexpr int ActionCount = 5;

// Cell codes.
inline constexpr std::uint8_t cellEmpty = 0;
inline constexpr std::uint8_t cellWall = 1;
inline constexpr std::uint8_t cellMouse = 2; // Robot 1
inline constexpr std::uint8_t cellCat = 3;   // Robot 2

// Action codes; table entry a is the weight of action a.
inline constexpr std::uint8_t actDown = 0;  // y + 1
inline constexpr std::uint8_t actLeft = 1;  // x - 1
inline constexpr std::uint8_t actUp = 2;    // y - 1
inline constexpr std::uint8_t actRight = 3; // x + 1
inline constexpr std::uint8_t actStop = 4;
inline constexpr std::uint8_t actCaught = 5; // paint the capture mark, no movement

// Move results.
inline constexpr std::uint8_t moveDone = 0;
inline constexpr std::uint8_t moveBlocked = 1;
inline constexpr std::uint8_t moveCaught = 2;

// An action-weight table ("Q table"): row s belongs to state s, entry a to
// action a. Row 0, entry 5 and rows above XSize*YSize are never used by a
// command and keep whatever they hold.
struct TQTable {
    double W[TableRowCount][TableColumnCount];

    double* operator[](int s) { return W[s]; }
    const double* operator[](int s) const { return W[s]; }
};

struct TMazeRecord {
    std::int32_t XSize;
    std::int32_t YSize;
    std::uint8_t Cells[GridSize][GridSize]; // [x][y]; byte of (x, y) at 8 + 101*x + y
    std::uint8_t Align1[7];                 // never set by the program, kept as read
    TQTable StoredMouseTable;
    TQTable StoredCatTable;
    std::uint8_t CellSize;
    std::uint8_t Align2[7];
};

inline constexpr std::size_t MazeRecordSize = 346320;
inline constexpr std::size_t QTableSize = 168048;

static_assert(std::is_trivially_copyable_v<TMazeRecord>);
static_assert(std::is_standard_layout_v<TMazeRecord>);
static_assert(sizeof(TQTable) == QTableSize);
static_assert(sizeof(TMazeRecord) == MazeRecordSize);
static_assert(offsetof(TMazeRecord, XSize) == 0);
static_assert(offsetof(TMazeRecord, YSize) == 4);
static_assert(offsetof(TMazeRecord, Cells) == 8);
static_assert(offsetof(TMazeRecord, Align1) == 10209);
static_assert(offsetof(TMazeRecord, StoredMouseTable) == 10216);
static_assert(offsetof(TMazeRecord, StoredCatTable) == 178264);
static_assert(offsetof(TMazeRecord, CellSize) == 346312);
static_assert(offsetof(TMazeRecord, Align2) == 346313);
