// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/FileFormats.h"

#include <algorithm>
#include <cctype>

#include "commands/LessonFileFormat.h"
#include "commands/MazeFileFormat.h"
#include "model/Errors.h"
#include "model/LessonWorld.h"
#include "model/MazeFile.h"
#include "model/RecordCells.h"
#include "model/World.h"
#include "model/formats/AsciiGridFormat.h"
#include "model/formats/MicromouseFormat.h"
#include "model/formats/MzrFormat.h"

namespace {

// Keeps the one list of file formats and picks from it by a name's ending or by a format the
// caller chose. FileFormats() builds the list once, and the lookups, the dialog filter and the
// sentences naming the formats are all derived from it, so its order shows in each of them.
// Documents fall back on the list's first entry, while import and export go through
// MazeFormatOrRefuse, which throws instead. Endings are compared against lower case text, so the
// ending passed in must already be lower case.
bool EndsWithNoCase(const std::string& text, const std::string& lowerEnding)
{
    // The size test comes first: for a text shorter than the ending, text.end() minus the ending's
    // length would point before the text's start.
    return text.size() >= lowerEnding.size() &&
           std::equal(lowerEnding.begin(), lowerEnding.end(), text.end() - std::ptrdiff_t(lowerEnding.size()),
                      [](char e, char c) { return e == std::tolower(static_cast<unsigned char>(c)); });
}

// Never falls back on a default format, unlike DocumentFormatFor. A chosen format is tested first
// so that the refusal names that format; otherwise the path's ending is blamed.
const MazeFormat& MazeFormatOrRefuse(const std::string& path, const FileFormat* chosen)
{
    const FileFormat* format = FormatFor(path, chosen);
    if (chosen && !chosen->RecordFormat())
        throw ERefused("'" + chosen->Extension().substr(1) + "' is no maze format: " + KnownMazeEndings());
    if (!format || !format->RecordFormat())
        throw ERefused("'" + path + "' has no maze file ending: " + KnownMazeEndings());
    return *format->RecordFormat();
}

std::string Lowered(std::string text)
{
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // a plain char can hold for non-ASCII bytes.
    for (char& c : text)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

} // namespace

const std::vector<const FileFormat*>& FileFormats()
{
    // Function statics are built in this order on the first call, so the maze formats exist before
    // the file formats made from them. They last until the program ends, which keeps the pointers
    // handed out valid.
    static const MzrFormat mzr;
    static const MicromouseFormat micromouse;
    static const AsciiGridFormat ascii;
    static const MazeFileFormat mzrFile(mzr, true, "Maze");
    static const MazeFileFormat micromouseFile(micromouse, false);
    static const MazeFileFormat asciiFile(ascii, false);
    static const LessonFileFormat lessonFile;
    // The .mzr file has to stay first: DocumentFormatFor takes front() as its default.
    static const std::vector<const FileFormat*> formats{&mzrFile, &micromouseFile, &asciiFile, &lessonFile};
    return formats;
}

const FileFormat* FormatForPath(const std::string& path)
{
    for (const FileFormat* format : FileFormats())
        if (EndsWithNoCase(path, format->Extension()))
            return format;
    return nullptr;
}

const FileFormat* FormatNamed(const std::string& name)
{
    const std::string lowered = Lowered(name);
    // The whole ending must match, so "MZR" finds ".mzr", but ".mzr" is looked up as "..mzr" and
    // finds nothing.
    for (const FileFormat* format : FileFormats())
        if (format->Extension() == "." + lowered)
            return format;
    return nullptr;
}

std::string FormatNames()
{
    std::string text;
    const auto& formats = FileFormats();
    for (std::size_t k = 0; k < formats.size(); ++k) {
        // With four formats, k = 1 and 2 put ", " before the name and k = 3, the last, puts " and
        // ".
        if (k > 0)
            text += k + 1 == formats.size() ? " and " : ", ";
        text += formats[k]->Extension().substr(1);
    }
    return text;
}

const FileFormat* FormatFor(const std::string& path, const FileFormat* chosen)
{
    return chosen ? chosen : FormatForPath(path);
}

std::optional<PictureKind> PictureKindForPath(const std::string& path)
{
    if (EndsWithNoCase(path, ".png"))
        return PictureKind::Png;
    if (EndsWithNoCase(path, ".svg"))
        return PictureKind::Svg;
    return std::nullopt;
}

std::optional<PictureKind> PictureKindNamed(const std::string& name) { return PictureKindForPath("." + name); }

const std::vector<const MazeFormat*>& MazeFormats()
{
    // Filled once from FileFormats(), leaving out each format whose RecordFormat() is nullptr;
    // later calls return the same list.
    static const std::vector<const MazeFormat*> formats = [] {
        std::vector<const MazeFormat*> list;
        for (const FileFormat* format : FileFormats())
            if (const MazeFormat* record = format->RecordFormat())
                list.push_back(record);
        return list;
    }();
    return formats;
}

const FileFormat& DocumentFormatFor(const std::string& name, const FileFormat* chosen)
{
    if (const FileFormat* format = FormatFor(name, chosen); format && format->IsOwnFile())
        return *format;
    // Also reached when the name or 'chosen' gives a format that is not an own file, so saving
    // under a text maze's ending still yields .mzr bytes.
    return *FileFormats().front();
}

bool IsDocumentName(const std::string& name)
{
    const FileFormat* format = FormatForPath(name);
    return format && format->IsOwnFile();
}

std::string DocumentSaveName(const std::string& chosen)
{
    // "a.mzl" stays as it is, while "a.txt" is no own file's name and becomes "a.txt.mzr".
    return IsDocumentName(chosen) ? chosen : MazeSaveName(chosen);
}

std::string EndingPatterns(const std::string& ending)
{
    std::string patterns = "*";
    patterns.append(ending).append(" *");
    for (const char c : ending)
        patterns.push_back(char(std::toupper(static_cast<unsigned char>(c))));
    return patterns;
}

std::string OwnFilesFilter()
{
    // One pass fills both parts: 'all' gathers the patterns for the joint entry, 'each' the single
    // entries. Every single entry brings its own leading ";;", so the two can be joined without a
    // further separator.
    std::string all;
    std::string each;
    for (const FileFormat* format : FileFormats()) {
        if (!format->IsOwnFile())
            continue;
        if (!all.empty())
            all.push_back(' ');
        all.append(EndingPatterns(format->Extension()));
        each.append(";;").append(format->OwnFileTitle()).append(" (").append(EndingPatterns(format->Extension()));
        each.push_back(')');
    }
    return "Mazora File (" + all + ")" + each;
}

std::string WhatWouldBeLost(const FileFormat& format, const World& world)
{
    const FileContents holds = format.Holds();
    // Both flags are needed to skip the check; a format with room for the cells but not for the
    // wind and slip still has LessonLoss look at the world.
    if (holds.lessonCells && holds.worldSettings)
        return "";
    return LessonLoss(world.Maze, world.Lesson);
}

std::string KnownMazeEndings()
{
    std::string text = "Mazora reads and writes ";
    const auto& formats = MazeFormats();
    for (std::size_t k = 0; k < formats.size(); ++k) {
        if (k > 0)
            text += k + 1 == formats.size() ? " and " : ", ";
        text += formats[k]->Extension() + " (" + formats[k]->Description() + ")";
    }
    return text + ".";
}

std::unique_ptr<TMazeRecord> ImportMaze(FileSystem& files, const std::string& path, const FileFormat* chosen)
{
    return MazeFormatOrRefuse(path, chosen).Read(files, path);
}

std::vector<std::uint8_t> ExportedMazeBytes(const std::string& path, const TMazeRecord& maze, const FileFormat* chosen)
{
    // Refuses an unsuitable format before the maze's cells are looked at.
    const MazeFormat& format = MazeFormatOrRefuse(path, chosen);
    // Lesson cells go into a maze file as Save and mazora-train have them go:
    // not without a question, and an export asks none. The text formats
    // refuse every code they have no letter for themselves.
    const FileFormat* file = FormatFor(path, chosen);
    // The default LessonWorld stands in because only a record is at hand here: what counts is the
    // lesson cells in its terrain.
    if (const std::string loss = LessonLoss(TerrainOf(maze), LessonWorld{}); !loss.empty() && file && file->IsOwnFile())
        throw ERefused(loss);
    return format.Bytes(maze);
}

void ExportMaze(FileSystem& files, const std::string& path, const TMazeRecord& maze, const FileFormat* chosen)
{
    // The bytes are complete before WriteWholeFile is entered, so a throw while making them leaves
    // the file at 'path' untouched.
    WriteWholeFile(files, path, ExportedMazeBytes(path, maze, chosen));
}
