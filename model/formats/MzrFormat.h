// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's own .mzr file: the maze record with both tables.

#include "model/formats/MazeFormat.h"

class MzrFormat final : public MazeFormat {
public:
    std::string Extension() const override { return ".mzr"; }
    std::string Description() const override { return "Mazora maze file"; }
    std::unique_ptr<TMazeRecord> Read(FileSystem& files, const std::string& path) const override;
    std::vector<std::uint8_t> Bytes(const TMazeRecord& maze) const override;
};
