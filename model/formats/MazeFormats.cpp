/*
 * Chooses a maze format by the ending of a path and passes the reading or writing on to it.
 * MazeFormats holds the one list on which the lookup and the help sentence both rest, so a format
 * added there is known to both. ImportMaze and ExportMaze go through FormatOrRefuse, which turns a
 * failed lookup into a refusal.
 */
#include "model/formats/MazeFormats.h"

#include <algorithm>
#include <cctype>

#include "model/Errors.h"
#include "model/formats/AsciiGridFormat.h"
#include "model/formats/MicromouseFormat.h"
#include "model/formats/MzrFormat.h"

namespace {

// The size test comes first because stepping back by a longer ending would leave the string. Only
// text is lowered, so lowerEnding must already be lower case.
bool EndsWithNoCase(const std::string& text, const std::string& lowerEnding)
{
    return text.size() >= lowerEnding.size() &&
           std::equal(lowerEnding.begin(), lowerEnding.end(), text.end() - std::ptrdiff_t(lowerEnding.size()),
                      [](char e, char c) { return e == std::tolower(static_cast<unsigned char>(c)); });
}

const MazeFormat& FormatOrRefuse(const std::string& path)
{
    const MazeFormat* format = FormatForPath(path);
    if (!format)
        throw ERefused("'" + path + "' has no maze file ending: " + KnownMazeEndings());
    return *format;
}

} // namespace

const std::vector<const MazeFormat*>& MazeFormats()
{
    // Built once, at the first call, and kept until the program ends, so the pointers handed out
    // stay valid and are not the caller's to delete.
    static const MzrFormat mzr;
    static const MicromouseFormat micromouse;
    static const AsciiGridFormat ascii;
    static const std::vector<const MazeFormat*> formats{&mzr, &micromouse, &ascii};
    return formats;
}

const MazeFormat* FormatForPath(const std::string& path)
{
    for (const MazeFormat* format : MazeFormats())
        if (EndsWithNoCase(path, format->Extension()))
            return format;
    return nullptr;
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

std::unique_ptr<TMazeRecord> ImportMaze(FileSystem& files, const std::string& path)
{
    return FormatOrRefuse(path).Read(files, path);
}

void ExportMaze(FileSystem& files, const std::string& path, const TMazeRecord& maze)
{
    FormatOrRefuse(path).Write(files, path, maze);
}
