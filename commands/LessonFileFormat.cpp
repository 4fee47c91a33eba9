// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/LessonFileFormat.h"

#include "learn/LessonFile.h"
#include "model/MazeFile.h"

// Connects the lesson text's encoder and decoder to the common file format interface, converting
// between text and bytes on the way.
std::string LessonFileFormat::Extension() const { return LessonFileEnding; }

void LessonFileFormat::Open(FileSystem& files, const std::string& path, World& world, FaultNaming naming) const
{
    if (naming == FaultNaming::InMessage) {
        TakeLesson(world, ReadLessonFile(files, path));
        return;
    }
    // Reading and decoding are separate here so that a fault in the text is reported without the
    // file's name.
    const std::vector<std::uint8_t> bytes = ReadLessonBytes(files, path);
    TakeLesson(world, DecodeLesson(std::string(bytes.begin(), bytes.end())));
}

std::vector<std::uint8_t> LessonFileFormat::Bytes(const World& world, bool withTables) const
{
    const std::string text = EncodeLesson(world, withTables);
    return {text.begin(), text.end()};
}
