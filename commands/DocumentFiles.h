// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's own files as the window and the tools both take and give
// them: open one into the world, and the bytes of saving the world, asking
// what the chosen format cannot hold. The format is the one the name's ending
// says (commands/FileFormats.h).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "commands/FileFormat.h"
#include "model/FileSystem.h"

struct World;

// Reads and checks 'name' in the format DocumentFormatFor(name, chosen)
// picks, then the world takes it (see FileFormat::Open). A failure throws
// before anything changes. No drawing.
void OpenDocument(World& world, FileSystem& files, const std::string& name, FaultNaming naming,
                  const FileFormat* chosen = nullptr);

// What saving asks: the window asks the user, a tool decides without asking.
class SaveQuestions {
public:
    virtual ~SaveQuestions() = default;
    // Whether a format whose tables are optional gets both tables.
    virtual bool KeepTables() = 0;
    // Whether to write although 'loss' (WhatWouldBeLost's sentence) goes.
    virtual bool SaveWithLoss(const std::string& loss) = 0;
};

struct DocumentBytes {
    std::vector<std::uint8_t> bytes;
    bool whole = true; // the file holds the whole world (no lesson cell lost)
};

// The bytes of 'world' as a file 'name' in the format DocumentFormatFor(name,
// chosen) picks, after the questions: the tables when the format holds them (both
// live tables stored into Extras first for a record's format, as Save does),
// lesson cells the format cannot hold as empty. Nothing when an answer stops
// it; the world is then as it was. Writes nothing.
std::optional<DocumentBytes> SaveDocument(World& world, const std::string& name, SaveQuestions& questions,
                                          const FileFormat* chosen = nullptr);
