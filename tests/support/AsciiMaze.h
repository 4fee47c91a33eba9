// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Test mazes as pictures: '#' wall, 'M' mouse, 'C' cat, '.' empty, digits
// '4'..'9' for those raw cell codes. Every row must be equally long.
//
//   LoadAscii(*world, {"#####",
//                      "#C.M#",
//                      "#####"});
//
// sets XSize/YSize from the picture, CellSize (20 unless given), the board
// size, the cells (everything else empty) and
// locates the robots. Tables are left as they are.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct TMazeRecord;
struct World;

void LoadAscii(World& world, const std::vector<std::string>& rows, std::uint8_t cellSize = 20);

// A picture of xs x ys cells with walls all round, the cat and the mouse on
// the given cells (1-based).
std::vector<std::string> BorderedBoard(int xs, int ys, int catX, int catY, int mouseX, int mouseY);

// The board as a picture in the same alphabet; '?' for other codes.
std::vector<std::string> AsciiOf(const World& world);

// The same for a record alone: a picture's record, a record's picture.
std::unique_ptr<TMazeRecord> RecordOf(const std::vector<std::string>& rows);
std::vector<std::string> AsciiOfRecord(const TMazeRecord& maze);
