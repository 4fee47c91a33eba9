// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/DocumentFiles.h"

#include "commands/FileFormats.h"
#include "model/Errors.h"
#include "model/MazeFile.h"
#include "model/World.h"

void OpenDocument(World& world, FileSystem& files, const std::string& name, FaultNaming naming,
                  const FileFormat* chosen)
{
    // A text maze read as a maze file would only be "Read beyond end of
    // file": say what it is and how it comes in. It is not opened as it is,
    // or Save would write a maze file's bytes under its name.
    if (const FileFormat* format = FormatFor(name, chosen); format && !format->IsOwnFile()) {
        const std::string what = "This is a text maze (" + format->Description() + ", " + format->Extension() +
                                 "), not a Mazora file: bring it in with File/Import... in the window, or convert "
                                 "it with mazora-convert.";
        throw ERefused(naming == FaultNaming::InMessage ? name + ": " + what : what);
    }
    DocumentFormatFor(name, chosen).Open(files, name, world, naming);
}

std::optional<DocumentBytes> SaveDocument(World& world, const std::string& name, SaveQuestions& questions,
                                          const FileFormat* chosen)
{
    const FileFormat& format = DocumentFormatFor(name, chosen);
    const bool withTables = format.Holds().tables && (!format.TablesOptional() || questions.KeepTables());
    // What the format has no room for is saved only when the one saving
    // agrees to lose it, and only in the file: the world keeps it.
    const std::string loss = WhatWouldBeLost(format, world);
    if (!loss.empty() && !questions.SaveWithLoss(loss))
        return std::nullopt;
    if (format.RecordFormat())
        StoreLiveTables(world);
    return DocumentBytes{format.Bytes(world, withTables), loss.empty()};
}
