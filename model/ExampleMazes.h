// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The example mazes that come with the program: .mzr files in
// <prefix>/share/mazora/examples when installed, in the source tree's
// examples/ when the program runs from its build folder.

#include <string>
#include <vector>

struct ExampleMaze {
    std::string title; // "Two rooms" for two-rooms.mzr
    std::string path;
};

// Where to look for a program in 'programFolder' (the folder of its
// executable): the installed examples beside its bin/ folder first, then
// 'sourceExamples' when it is not empty.
std::vector<std::string> ExampleFolders(const std::string& programFolder, const std::string& sourceExamples);

// The .mzr files (ending in any case) of the first of 'folders' that holds
// any, sorted by file name. Folders that are missing or cannot be read are
// passed over; nothing is opened.
std::vector<ExampleMaze> ListExampleMazes(const std::vector<std::string>& folders);

// "random-70x50.mzr" -> "Random 70x50": the name without its ending, dashes
// and underscores as blanks, the first letter in capitals.
std::string ExampleTitle(const std::string& fileName);
