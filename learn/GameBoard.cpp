// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/GameBoard.h"

#include <algorithm>

#include "model/Grid.h"
#include "model/LessonWorld.h"

// Turns a terrain into the numbered free cells and move tables that the chase is played on.
// MakeGameBoard numbers the cells that are not walls row by row, fills both next-cell tables
// through CellAt, and looks up the two starts last. CellAt reads index_, so the numbering has to
// be complete before a table is filled: a cell not yet numbered would answer -1 and stop a robot
// like a wall.
std::int32_t GameBoard::CellAt(int x, int y) const
{
    if (x < 1 || y < 1 || x > xSize_ || y > ySize_)
        return -1;
    return index_[std::size_t(x - 1) + std::size_t(y - 1) * std::size_t(xSize_)];
}

std::optional<GameBoard> MakeGameBoard(const Terrain& maze, int catX, int catY, int mouseX, int mouseY,
                                       std::string& error)
{
    GameBoard board;
    // A negative size becomes 0; such a board has no free cell, so the start check below refuses
    // it.
    board.xSize_ = std::clamp<int>(maze.XSize, 0, MaxGridIndex);
    board.ySize_ = std::clamp<int>(maze.YSize, 0, MaxGridIndex);
    board.index_.assign(std::size_t(board.xSize_) * std::size_t(board.ySize_), -1);
    // The cat walks every cell but walls; the mouse keeps off lesson cells too.
    std::vector<bool> mouseMay;
    for (int y = 1; y <= board.ySize_; ++y)
        for (int x = 1; x <= board.xSize_; ++x) {
            const std::uint8_t code = maze.Cells[x][y];
            if (code == cellWall)
                continue;
            // Tested before the cell is added, so a board of exactly MaxGameCells passes and the
            // next free cell refuses it.
            if (board.Cells() == MaxGameCells) {
                error = GameBoundText();
                return std::nullopt;
            }
            // Cells() is the length of cellX_, so the number must be taken before the push below;
            // the first free cell gets 0.
            board.index_[std::size_t(x - 1) + std::size_t(y - 1) * std::size_t(board.xSize_)] = board.Cells();
            board.cellX_.push_back(x);
            board.cellY_.push_back(y);
            mouseMay.push_back(!IsLessonKind(code));
        }
    const auto next = [&](std::int32_t from, int a, bool mouse) {
        if (a >= 4)
            return from; // Stop
        const GridStep step = ActionSteps[std::size_t(a)];
        const std::int32_t to = board.CellAt(board.X(from) + step.dx, board.Y(from) + step.dy);
        if (to < 0 || (mouse && !mouseMay[std::size_t(to)]))
            return from;
        return to;
    };
    board.catNext_.resize(std::size_t(board.Cells()) * ActionCount);
    board.mouseNext_.resize(board.catNext_.size());
    for (std::int32_t c = 0; c < board.Cells(); ++c)
        for (int a = 0; a < ActionCount; ++a) {
            // Five entries per cell: cell 3 with action 2 is at 3 * 5 + 2 = 17, where CatNext and
            // MouseNext look.
            board.catNext_[std::size_t(c) * ActionCount + std::size_t(a)] = next(c, a, false);
            board.mouseNext_[std::size_t(c) * ActionCount + std::size_t(a)] = next(c, a, true);
        }
    board.catStart_ = board.CellAt(catX, catY);
    board.mouseStart_ = board.CellAt(mouseX, mouseY);
    if (board.catStart_ < 0 || board.mouseStart_ < 0) {
        error = "A game needs the cat and the mouse each on a free cell of the board.";
        return std::nullopt;
    }
    if (board.catStart_ == board.mouseStart_) {
        error = "A game needs the cat and the mouse on two different cells.";
        return std::nullopt;
    }
    return board;
}

std::string GameBoundText()
{
    return "A game holds at most " + std::to_string(MaxGameCells) +
           " free cells (a million joint states); this board has more.";
}
