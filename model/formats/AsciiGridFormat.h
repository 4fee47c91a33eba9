// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The plain ASCII grid, as test mazes are written: one line per board row,
// one character per cell: '#' wall, '.' empty, 'M' mouse, 'C' cat. Every
// line is as long as the first. Any number of each robot may appear, as the
// board can hold them.

#include "model/formats/TextMazeFormat.h"

class AsciiGridFormat final : public TextMazeFormat {
public:
    std::string Extension() const override { return ".txt"; }
    std::string Description() const override { return "ASCII grid"; }
    std::unique_ptr<TMazeRecord> Decode(const std::string& text) const override;
    // A cell holding any other code than 0..3 has no character: refused.
    std::string Encode(const TMazeRecord& maze) const override;
};
