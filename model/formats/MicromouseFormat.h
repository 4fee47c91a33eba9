// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The micromouse maze text that contest mazes are shared in. A maze of n x m
// cells is 2m + 1 lines of 4n + 1 characters: post rows "o---o   o" (a post
// 'o', then per cell "---" for a wall or three blanks for an opening, then a
// post) alternate with cell rows "|   | S |" (a wall '|' or an opening ' '
// between two cells, three characters per cell: blanks, with 'S' in the start
// cell and 'G' in the goal cells). The outer wall is closed.
//
// Cell (i, j), i counting columns from the left and j rows from the top, both
// from 0, is board cell (2i + 2, 2j + 2) of a (2n + 1) x (2m + 1) board: posts
// and closed walls are wall cells, openings empty cells. The cat stands on S,
// the mouse on the goal cell the fewest steps away from it (the first in
// reading order, top row first, when two are as near; the first in reading
// order when none can be reached).

#include "model/formats/TextMazeFormat.h"

class MicromouseFormat final : public TextMazeFormat {
public:
    std::string Extension() const override { return ".maz"; }
    std::string Description() const override { return "micromouse maze text"; }
    // One start cell S and at least one goal cell G are required.
    std::unique_ptr<TMazeRecord> Decode(const std::string& text) const override;
    // Only a board of that shape can be written: odd sizes of at least 3, a
    // wall on every post and all round, no wall on a cell, no robot between
    // two cells, exactly one cat (S) and at least one mouse (each a G).
    std::string Encode(const TMazeRecord& maze) const override;
};
