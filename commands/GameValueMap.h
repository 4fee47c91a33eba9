// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The value map of a game world (a lesson world with "game": true): one
// robot's table seen with the other robot standing where it stands. For the
// cat, each empty cell c shows the cat's best weight and greedy choice in
// the joint state (c, the mouse's cell); for the mouse, each empty cell m
// the mouse's in (the cat's cell, m). As the other robot moves, every cell's
// row changes, and so does the map. Colours follow the range of the rows
// shown (drawing/PolicyOverlay.h's ramp and arrows); the world is only read.

#include <cstdint>
#include <optional>

#include "drawing/BoardLook.h"
#include "drawing/Canvas.h"
#include "drawing/PolicyOverlay.h"
#include "learn/GameBoard.h"

struct World;

// Whose table the map shows.
enum class GameSide { Cat, Mouse };

// The game's numbering of the world's free cells, wherever the robots stand
// (on one cell, off the board, or missing); none when the world is no game
// or its board has fewer than two or more than MaxGameCells free cells.
std::optional<GameBoard> GameNumberingOf(const World& world);

// Whether the world holds game tables made for 'board'.
bool GameTablesFit(const World& world, const GameBoard& board);

// The other robot's free cell the map of 'side' is seen with: the mouse's
// for the cat's map, the cat's for the mouse's; none when it stands on no
// free cell.
struct GameMapView {
    GameSide side = GameSide::Cat;
    std::int32_t other = -1;
};

// Lowest and highest best weight over the rows the map of 'view' shows
// (every free cell but the other robot's); none without any finite one.
std::optional<WeightRange> GameWeightRange(const World& world, const GameBoard& board, const GameMapView& view);

// What the map shows on grid cell (x, y): none where it paints nothing (not
// an empty cell of 'look', no free cell, the other robot's cell).
std::optional<PolicyMark> GameCellMark(const BoardLook& look, const GameBoard& board, const GameMapView& view, int x,
                                       int y, const std::optional<WeightRange>& range);

// The map of 'side' seen with the other robot on grid cell (x, y).
GameMapView GameMapViewAt(const GameBoard& board, GameSide side, int x, int y);
// The map of 'side' seen with the other robot where the world has it.
GameMapView GameMapViewOf(const World& world, const GameBoard& board, GameSide side);

// Paints the map of 'view' on every empty cell of 'look' (then the wind's
// arrows over the top row again); nothing when the world's tables do not
// fit its board.
void DrawGameValueMap(const BoardLook& look, Canvas& canvas, const GameBoard& board, const GameMapView& view);
// One cell of it, against 'range' (GameWeightRange).
void DrawGameValueCell(const BoardLook& look, Canvas& canvas, const GameBoard& board, const GameMapView& view, int x,
                       int y, const std::optional<WeightRange>& range);
