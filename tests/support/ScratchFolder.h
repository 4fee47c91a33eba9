// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Real files in tests: a fresh, empty folder for the running GoogleTest test,
// named after it under the test temporary folder, so tests on real files
// never meet each other. Whole files as bytes: FileBytes.h.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "FileBytes.h"

inline std::filesystem::path ScratchFolderForThisTest()
{
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string("mazora-") + test->test_suite_name() + "-" + test->name();
    std::replace(name.begin(), name.end(), '/', '_');
    std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / name;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

// The names in 'folder', hidden ones and folders too, sorted.
inline std::vector<std::string> FolderNames(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}
