// SPDX-License-Identifier: GPL-3.0-or-later
// File/Import... and File/Export maze as... over real files: each format by
// its ending, the live tables going with a .mzr, refusals that change
// nothing, and the dialogs' filter.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "AsciiMaze.h"
#include "EditedWorld.h"
#include "FileBytes.h"
#include "RecordingCanvas.h"
#include "SameRecord.h"
#include "ScratchFolder.h"
#include "ScriptedUi.h"
#include "commands/MazeExchange.h"
#include "model/Errors.h"
#include "model/MazeFile.h"
#include "model/World.h"

namespace {

const std::vector<std::string> kRows{"#######", "#C..#.#", "#.#...#", "#...#M#", "#######"};

class MazeExchangeRoundTrip : public testing::TestWithParam<const char*> {};

// Exports from one world and imports into another that holds a smaller board and a file name, so
// anything left over from the old maze shows up.
TEST_P(MazeExchangeRoundTrip, GivesTheSameBoardBack)
{
    const auto folder = ScratchFolderForThisTest();
    const std::string path = (folder / GetParam()).string();
    auto w = std::make_unique<EditedWorld>();
    LoadAscii(*w, kRows);
    // Set in the live table only. The export must put this value into the .mzr without also
    // storing it in the world's own StoredCatTable, which is checked after the export.
    w->Tables.CatTable[3][1] = 4.25;
    ScriptedUi ui;
    ui.writeFileAnswers.push_back(path);
    EXPECT_TRUE(ExportMazeFile(*w, ui, RealFileSystem()));
    EXPECT_EQ(w->Extras->StoredCatTable[3][1], 0.0); // the world keeps its stored tables

    auto other = std::make_unique<EditedWorld>();
    LoadAscii(*other, {"###", "#C#", "#M#", "###"});
    other->MazeFileName = "before.mzr";
    RecordingCanvas canvas;
    ui.readFileAnswers.push_back(path);
    EXPECT_TRUE(ImportMazeFile(*other, *other, ui, canvas, RealFileSystem()));
    EXPECT_EQ(AsciiOf(*other), kRows);
    // An imported maze has no file of its own yet, so the name 'before.mzr' must be gone.
    EXPECT_TRUE(other->MazeFileName.empty());
    EXPECT_TRUE(other->MazeReady);
    // Only the .mzr case is expected to bring the table value along; for the text files just the
    // board is compared.
    if (std::string(GetParam()).ends_with(".mzr")) {
        EXPECT_EQ(other->Tables.CatTable[3][1], 4.25);
    }
    EXPECT_NE(ui.fileFilters.front().find("Maze files ("), std::string::npos);
}

// The third name tries an ending in capitals, so a format must be found whatever the case of its
// ending.
INSTANTIATE_TEST_SUITE_P(Formats, MazeExchangeRoundTrip, testing::Values("m.txt", "m.mzr", "M.TXT"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             // googletest allows only letters, digits and underscores in the names
                             // of cases, so 'm.mzr' becomes 'm_mzr'.
                             for (char& c : name)
                                 if (c == '.')
                                     c = '_';
                             return name;
                         });

TEST(MazeExchange, CancelledDialogsDoNothing)
{
    auto w = std::make_unique<EditedWorld>();
    LoadAscii(*w, kRows);
    const auto before = std::make_unique<EditedWorld>(*w);
    ScriptedUi ui;
    // An empty answer stands for Cancel in the dialog; both commands must then return false.
    ui.readFileAnswers.push_back(std::nullopt);
    ui.writeFileAnswers.push_back(std::nullopt);
    RecordingCanvas canvas;
    EXPECT_FALSE(ImportMazeFile(*w, *w, ui, canvas, RealFileSystem()));
    EXPECT_FALSE(ExportMazeFile(*w, ui, RealFileSystem()));
    EXPECT_TRUE(SameRecord(*w, *before));
}

TEST(MazeExchange, RefusalsChangeNothing)
{
    const auto folder = ScratchFolderForThisTest();
    auto w = std::make_unique<EditedWorld>();
    ScriptedUi ui;
    // No maze: nothing is asked.
    EXPECT_THROW(ExportMazeFile(*w, ui, RealFileSystem()), ERefused);
    // The missing maze must be noticed before the file dialog opens, so the script has recorded no
    // event at all.
    EXPECT_TRUE(ui.events.empty());

    LoadAscii(*w, kRows);
    const auto before = std::make_unique<EditedWorld>(*w);
    // An ending that belongs to no format is found only after the dialog has given the name.
    ui.writeFileAnswers.push_back((folder / "m.doc").string());
    EXPECT_THROW(ExportMazeFile(*w, ui, RealFileSystem()), ERefused);
    // Two rows of unequal length, 2 cells and 1.
    WriteBytes(folder / "bad.txt", {'#', '#', '\n', '#'});
    ui.readFileAnswers.push_back((folder / "bad.txt").string());
    RecordingCanvas canvas;
    EXPECT_THROW(ImportMazeFile(*w, *w, ui, canvas, RealFileSystem()), MazoraError);
    EXPECT_TRUE(SameRecord(*w, *before));
    // Besides the test's own input the folder must be empty: the refused export may not leave an
    // 'm.doc' or any other file behind.
    EXPECT_EQ(FolderNames(folder), std::vector<std::string>{"bad.txt"});
}

TEST(MazeExchange, TheFilterNamesEveryFormatInBothCases)
{
    const std::string filter = MazeFormatsFilter();
    for (const char* pattern : {"*.mzr", "*.MZR", "*.maz", "*.MAZ", "*.txt", "*.TXT"})
        EXPECT_NE(filter.find(pattern), std::string::npos) << pattern;
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // that the filter begins with this text.
    EXPECT_EQ(filter.rfind("Maze files (", 0), 0u);
}

} // namespace
