// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The chase as a game of two players: the cat and the mouse move in turn, as
// the chase's tick moves them (the mouse first, then the cat), each by one of
// the five actions; a move into a wall or off the board leaves the robot
// where it was, and the cat catches the mouse when both stand on one cell,
// whoever moved there. A state of the game is the pair (cat's cell, mouse's
// cell) and whose turn it is.
//
// The board numbers its free cells from 0; a joint state is
// cat * Cells() + mouse. Walls stop both robots; lesson cells (cliffs, holes,
// reward cells) are walls for the mouse, as in the chase, and floor for the
// cat. The game is bounded: at most MaxGameCells free cells (a million joint
// states), beyond which MakeGameBoard refuses.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/Terrain.h"

inline constexpr int MaxGameCells = 1000;
// "A game holds at most 1000 free cells (a million joint states); this board
// has more.": what refuses a game board beyond MaxGameCells.
std::string GameBoundText();

class GameBoard {
public:
    int Cells() const { return int(cellX_.size()); }
    std::int64_t JointStates() const { return std::int64_t(Cells()) * Cells(); }
    // Where a robot standing on free cell 'from' gets to by action a.
    std::int32_t CatNext(std::int32_t from, int a) const { return catNext_[std::size_t(from) * ActionCount + a]; }
    std::int32_t MouseNext(std::int32_t from, int a) const { return mouseNext_[std::size_t(from) * ActionCount + a]; }
    // The free cell of grid cell (x, y), or -1.
    std::int32_t CellAt(int x, int y) const;
    int X(std::int32_t cell) const { return cellX_[std::size_t(cell)]; }
    int Y(std::int32_t cell) const { return cellY_[std::size_t(cell)]; }
    std::int32_t CatStart() const { return catStart_; }
    std::int32_t MouseStart() const { return mouseStart_; }

private:
    friend std::optional<GameBoard> MakeGameBoard(const Terrain&, int, int, int, int, std::string&);
    int xSize_ = 0, ySize_ = 0;
    std::vector<std::int32_t> index_; // per grid cell (x - 1) + (y - 1) * xSize_, -1 for none
    std::vector<int> cellX_, cellY_;
    std::vector<std::int32_t> catNext_, mouseNext_;
    std::int32_t catStart_ = -1, mouseStart_ = -1;
};

// The game on 'maze' with the robots at (catX, catY) and (mouseX, mouseY).
// Empty, with the sentence in 'error', when a robot stands on no free cell,
// both stand on one, or the board has more than MaxGameCells free cells.
std::optional<GameBoard> MakeGameBoard(const Terrain& maze, int catX, int catY, int mouseX, int mouseY,
                                       std::string& error);
