// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/ExampleMazes.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// Finds maze files by their ending and makes menu-ready titles from their names. ExampleFolders
// gives the search order, and ListExampleMazes returns the mazes of the first folder that has
// some, without merging folders.
bool IsMazeFileName(const std::string& name)
{
    if (name.size() <= 4)
        return false;
    std::string ending = name.substr(name.size() - 4);
    std::transform(ending.begin(), ending.end(), ending.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return ending == ".mzr" || ending == ".mzl";
}

} // namespace

std::vector<std::string> ExampleFolders(const std::string& programFolder, const std::string& sourceExamples)
{
    // The ".." climbs from the program's folder to its parent, where share/ is expected.
    std::vector<std::string> folders{(fs::path(programFolder) / ".." / "share" / "mazora" / "examples").string()};
    if (!sourceExamples.empty())
        folders.push_back(sourceExamples);
    return folders;
}

std::vector<ExampleMaze> ListExampleMazes(const std::vector<std::string>& folders)
{
    for (const std::string& folder : folders) {
        std::error_code error;
        // With an error code the constructor reports a missing folder instead of throwing, and the
        // next folder is tried.
        fs::directory_iterator entries(folder, error);
        if (error)
            continue;
        std::vector<ExampleMaze> found;
        for (const fs::directory_entry& entry : entries) {
            const std::string name = entry.path().filename().string();
            // The name is tested first, so other entries need no file type check; a failed check
            // answers false and leaves the entry out.
            if (IsMazeFileName(name) && entry.is_regular_file(error))
                found.push_back({ExampleTitle(name), entry.path().string()});
        }
        if (found.empty())
            continue;
        // Directory order is unspecified, so sorting keeps the list stable.
        std::sort(found.begin(), found.end(), [](const ExampleMaze& a, const ExampleMaze& b) {
            return fs::path(a.path).filename() < fs::path(b.path).filename();
        });
        return found;
    }
    return {};
}

std::string ExampleTitle(const std::string& fileName)
{
    // A name without a maze ending is kept whole.
    std::string title = IsMazeFileName(fileName) ? fileName.substr(0, fileName.size() - 4) : fileName;
    std::replace(title.begin(), title.end(), '-', ' ');
    std::replace(title.begin(), title.end(), '_', ' ');
    if (!title.empty())
        title[0] = char(std::toupper(static_cast<unsigned char>(title[0])));
    return title;
}
