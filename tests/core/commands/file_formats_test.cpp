// SPDX-License-Identifier: GPL-3.0-or-later
// The one registry of file formats: each ending to its format and what it
// holds, the program's own files among them, what saving would lose per
// format, and maze records imported and exported by the name's ending.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "AsciiMaze.h"
#include "CaseNames.h"
#include "FileBytes.h"
#include "Refusals.h"
#include "RobotCells.h"
#include "SameRecord.h"
#include "ScratchFolder.h"
#include "commands/DocumentFiles.h"
#include "commands/FileFormats.h"
#include "learn/LessonFile.h"
#include "model/Errors.h"
#include "model/MazeCodec.h"
#include "model/MazeFile.h"
#include "model/World.h"
#include "model/formats/MicromouseFormat.h"
#include "model/formats/TextMazeFormat.h"

namespace fs = std::filesystem;

namespace {

struct EndingCase {
    const char* name;
    std::string path;
    const char* ending; // nullptr: no format
    FileContents holds;
    bool ownFile;
    bool record;
    const char* document; // the own file's format Open and Save take
};

void PrintTo(const EndingCase& c, std::ostream* os) { *os << c.name; }

constexpr FileContents kRecordWithTables{.cells = true, .tables = true};
constexpr FileContents kCellsOnly{.cells = true};
constexpr FileContents kEverything{
    .cells = true, .lessonCells = true, .worldSettings = true, .tables = true, .learner = true};

class FormatByEnding : public testing::TestWithParam<EndingCase> {};

TEST_P(FormatByEnding, SaysWhatItHolds)
{
    const EndingCase& c = GetParam();
    const FileFormat* format = FormatForPath(c.path);
    if (!c.ending) {
        EXPECT_EQ(format, nullptr);
        EXPECT_FALSE(IsDocumentName(c.path));
    } else {
        ASSERT_NE(format, nullptr);
        EXPECT_EQ(format->Extension(), c.ending);
        EXPECT_EQ(format->Holds(), c.holds);
        EXPECT_EQ(format->IsOwnFile(), c.ownFile);
        EXPECT_EQ(IsDocumentName(c.path), c.ownFile);
        EXPECT_EQ(format->RecordFormat() != nullptr, c.record);
        if (c.record) {
            EXPECT_EQ(format->RecordFormat()->Extension(), c.ending);
        }
    }
    EXPECT_EQ(DocumentFormatFor(c.path).Extension(), c.document);
}

INSTANTIATE_TEST_SUITE_P(FileFormats, FormatByEnding,
                         testing::Values(EndingCase{"mzr", "a.mzr", ".mzr", kRecordWithTables, true, true, ".mzr"},
                                         EndingCase{"mzl_upper", "dir/B.MZL", ".mzl", kEverything, true, false, ".mzl"},
                                         EndingCase{"maz", "c.maz", ".maz", kCellsOnly, false, true, ".mzr"},
                                         EndingCase{"txt_upper", "d.TXT", ".txt", kCellsOnly, false, true, ".mzr"},
                                         EndingCase{"unknown", "e.png", nullptr, {}, false, false, ".mzr"},
                                         EndingCase{"no_ending", "mzl", nullptr, {}, false, false, ".mzr"},
                                         EndingCase{
                                             "ending_of_a_folder", "dir.mzl/file", nullptr, {}, false, false, ".mzr"}),
                         NameOfCase{});

// The maze formats are those that hold the record alone, the program's own first.
TEST(FileFormats, MazeFormatsAreTheRecordsOnes)
{
    std::vector<std::string> endings;
    for (const MazeFormat* format : MazeFormats())
        endings.push_back(format->Extension());
    EXPECT_EQ(endings, (std::vector<std::string>{".mzr", ".maz", ".txt"}));
    EXPECT_EQ(KnownMazeEndings(), "Mazora reads and writes .mzr (Mazora maze file), .maz (micromouse maze text) and "
                                  ".txt (ASCII grid).");
}

// The Open and Save dialogs list the own files, together and each alone.
TEST(FileFormats, OwnFilesFilterListsTheOwnFiles)
{
    EXPECT_EQ(OwnFilesFilter(), "Mazora File (*.mzr *.MZR *.mzl *.MZL);;Maze (*.mzr *.MZR);;Lesson file (*.mzl *.MZL)");
}

TEST(FileFormats, SaveNameKeepsAnOwnEndingAndElseAddsMzr)
{
    EXPECT_EQ(DocumentSaveName("a.mzr"), "a.mzr");
    EXPECT_EQ(DocumentSaveName("a.MZL"), "a.MZL");
    EXPECT_EQ(DocumentSaveName("a.txt"), "a.txt.mzr");
    EXPECT_EQ(DocumentSaveName("a"), "a.mzr");
}

std::unique_ptr<World> WorldWithLesson()
{
    auto world = std::make_unique<World>();
    LoadAscii(*world, {"######", "#C45.#", "#.6.M#", "######"});
    world->Lesson.wind[3] = 1;
    world->LearnerSpec = "sarsa";
    world->Tables.CatTable[2][1] = 0.5;
    return world;
}

struct LossCase {
    const char* name;
    const char* ending;
    bool losesLessonWorld;
};

void PrintTo(const LossCase& c, std::ostream* os) { *os << c.name; }

class LossOfAFormat : public testing::TestWithParam<LossCase> {};

// Only the lesson file has room for the lesson cells and the wind.
TEST_P(LossOfAFormat, NamesWhatTheFormatCannotHold)
{
    const FileFormat& format = *FormatForPath(std::string("x") + GetParam().ending);
    const auto lesson = WorldWithLesson();
    const std::string loss = WhatWouldBeLost(format, *lesson);
    if (GetParam().losesLessonWorld)
        EXPECT_EQ(loss, "A .mzr file holds walls, the mouse and the cat only: 1 cliff cell, 1 hole, 1 reward cell, "
                        "the wind would be lost (those cells saved as empty). Save as a lesson file (.mzl) to keep "
                        "them.");
    else
        EXPECT_EQ(loss, "");
    auto plain = std::make_unique<World>();
    LoadAscii(*plain, {"#####", "#C.M#", "#####"});
    EXPECT_EQ(WhatWouldBeLost(format, *plain), "");
}

INSTANTIATE_TEST_SUITE_P(FileFormats, LossOfAFormat,
                         testing::Values(LossCase{"mzr", ".mzr", true}, LossCase{"maz", ".maz", true},
                                         LossCase{"txt", ".txt", true}, LossCase{"mzl", ".mzl", false}),
                         NameOfCase{});

// Answers every question alike; counts what was asked.
class Answers final : public SaveQuestions {
public:
    explicit Answers(bool yes) : yes_(yes) {}
    bool KeepTables() override
    {
        ++tablesAsked;
        return yes_;
    }
    bool SaveWithLoss(const std::string& loss) override
    {
        lossAsked.push_back(loss);
        return yes_;
    }
    int tablesAsked = 0;
    std::vector<std::string> lossAsked;

private:
    bool yes_;
};

// A "no" to losing the lesson world writes nothing and leaves the world,
// stored tables and all, as it was.
TEST(SaveDocument, RefusedLossChangesNothing)
{
    auto world = WorldWithLesson();
    const auto before = std::make_unique<World>(*world);
    Answers no(false);
    EXPECT_FALSE(SaveDocument(*world, "x.mzr", no).has_value());
    EXPECT_EQ(no.lossAsked.size(), 1u);
    EXPECT_EQ(no.tablesAsked, 0);
    EXPECT_TRUE(SameRecord(*world, *before));
}

// A .mzr gets the live tables and the lesson cells as empty, and is not the whole world.
TEST(SaveDocument, RecordLosesLessonCellsWhenAgreed)
{
    auto world = WorldWithLesson();
    Answers yes(true);
    const std::optional<DocumentBytes> saved = SaveDocument(*world, "x.mzr", yes);
    ASSERT_TRUE(saved.has_value());
    EXPECT_FALSE(saved->whole);
    const auto back = DecodeMaze(saved->bytes);
    EXPECT_EQ(back->Cells[2][2], cellCat);
    EXPECT_EQ(back->Cells[3][2], cellEmpty);
    EXPECT_EQ(back->Cells[4][2], cellEmpty);
    EXPECT_EQ(back->StoredCatTable[2][1], 0.5);
    EXPECT_EQ(CodeAt(*world, 3, 2), cellCliff); // the world keeps them
}

// What the question names is what goes: the lesson cells; a code no cell
// kind has is no lesson cell, and the maze file keeps it.
TEST(SaveDocument, RecordKeepsCodesThatAreNoLessonCell)
{
    auto world = std::make_unique<World>();
    LoadAscii(*world, {"######", "#C49M#", "######"});
    Answers yes(true);
    const std::optional<DocumentBytes> saved = SaveDocument(*world, "x.mzr", yes);
    ASSERT_TRUE(saved.has_value());
    ASSERT_EQ(yes.lossAsked.size(), 1u);
    EXPECT_NE(yes.lossAsked[0].find(": 1 cliff cell would be lost"), std::string::npos) << yes.lossAsked[0];
    const auto back = DecodeMaze(saved->bytes);
    EXPECT_EQ(back->Cells[3][2], cellEmpty);
    EXPECT_EQ(back->Cells[4][2], 9);
}

// A lesson file asks only about the tables, and holds the whole world either way.
TEST(SaveDocument, LessonAsksAboutTheTablesOnly)
{
    for (const bool keep : {false, true}) {
        auto world = WorldWithLesson();
        Answers answers(keep);
        const std::optional<DocumentBytes> saved = SaveDocument(*world, "x.MZL", answers);
        ASSERT_TRUE(saved.has_value());
        EXPECT_TRUE(saved->whole);
        EXPECT_EQ(answers.tablesAsked, 1);
        EXPECT_TRUE(answers.lossAsked.empty());
        const std::string text = EncodeLesson(*world, keep);
        EXPECT_EQ(saved->bytes, std::vector<std::uint8_t>(text.begin(), text.end()));
    }
}

// What is saved opens again into the same world, whatever was open before.
TEST(OpenDocument, TakesBackWhatWasSaved)
{
    const fs::path folder = ScratchFolderForThisTest();
    for (const char* name : {"w.mzl", "w.mzr"}) {
        auto world = WorldWithLesson();
        if (std::string(name) == "w.mzr")
            world->Lesson = {};
        PutCode(*world, 3, 2, cellEmpty);
        PutCode(*world, 4, 2, cellEmpty);
        PutCode(*world, 3, 3, cellEmpty);
        Answers yes(true);
        const std::string path = (folder / name).string();
        WriteBytes(path, SaveDocument(*world, path, yes)->bytes);
        auto back = std::make_unique<World>();
        LoadAscii(*back, {"###", "#C#", "#M#", "###"});
        back->Tables.CatTable[2][1] = -1;
        back->Lesson.slip = 0.5;
        back->LearnerSpec = "q";
        OpenDocument(*back, RealFileSystem(), path, FaultNaming::ByCaller);
        EXPECT_EQ(AsciiOf(*back), AsciiOf(*world)) << name;
        EXPECT_EQ(back->Lesson, world->Lesson) << name;
        EXPECT_EQ(back->Tables.CatTable[2][1], 0.5) << name;
        EXPECT_EQ(back->LearnerSpec, std::string(name) == "w.mzl" ? "sarsa" : "") << name;
    }
}

// A fault in a lesson's text names the file only where the message must.
TEST(OpenDocument, NamesTheFileInAFaultOnlyWhenAsked)
{
    const fs::path folder = ScratchFolderForThisTest();
    const std::string path = (folder / "bad.mzl").string();
    WriteBytes(path, Bytes{'{'});
    auto world = std::make_unique<World>();
    const auto refusal = [&](FaultNaming naming) {
        try {
            OpenDocument(*world, RealFileSystem(), path, naming);
        } catch (const ERefused& e) {
            return std::string(e.what());
        }
        return std::string("(accepted)");
    };
    EXPECT_EQ(refusal(FaultNaming::ByCaller).rfind("line 1, column ", 0), 0u);
    EXPECT_EQ(refusal(FaultNaming::InMessage), path + ": " + refusal(FaultNaming::ByCaller));
}

// A text maze handed to Open or a tool says what it is and how it comes in,
// and the world stays as it was.
TEST(OpenDocument, RefusesATextMazeAndPointsToImport)
{
    const fs::path folder = ScratchFolderForThisTest();
    for (const auto& [name, text] : {std::pair<std::string, std::string>{"grid.txt", "####\n#CM#\n####\n"},
                                     {"contest.maz", "o---o---o\n| S   G |\no---o---o\n"}}) {
        const std::string path = (folder / name).string();
        WriteBytes(path, Bytes(text.begin(), text.end()));
        auto world = std::make_unique<World>();
        LoadAscii(*world, {"###", "#C#", "#M#", "###"});
        const auto before = std::make_unique<World>(*world);
        try {
            OpenDocument(*world, RealFileSystem(), path, FaultNaming::ByCaller);
            ADD_FAILURE() << name << " opened";
        } catch (const ERefused& e) {
            const std::string what = e.what();
            EXPECT_EQ(what.rfind("This is a text maze (", 0), 0u) << what;
            EXPECT_NE(what.find("File/Import..."), std::string::npos) << what;
            EXPECT_NE(what.find("mazora-convert"), std::string::npos) << what;
        }
        EXPECT_TRUE(SameRecord(*world, *before)) << name;
    }
}

const std::string kMicromouse2x2 = "o---o---o\n"
                                   "| S     |\n"
                                   "o   o---o\n"
                                   "|     G |\n"
                                   "o---o---o\n";

// Through real files, by the name's ending: .mzr keeps the record byte for
// byte, the texts keep the cells, and one maze goes through all three.
TEST(MazeFormats, ConvertThroughEveryFormatByEnding)
{
    const fs::path folder = ScratchFolderForThisTest();
    FileSystem& files = RealFileSystem();
    const auto start = MicromouseFormat().Decode(kMicromouse2x2);

    ExportMaze(files, (folder / "a.MAZ").string(), *start);
    EXPECT_EQ(ReadBytes(folder / "a.MAZ"), Bytes(kMicromouse2x2.begin(), kMicromouse2x2.end()));
    const auto fromMaz = ImportMaze(files, (folder / "a.MAZ").string());
    ExportMaze(files, (folder / "b.txt").string(), *fromMaz);
    const auto fromTxt = ImportMaze(files, (folder / "b.txt").string());
    ExportMaze(files, (folder / "c.mzr").string(), *fromTxt);
    const auto fromMzr = ImportMaze(files, (folder / "c.mzr").string());
    EXPECT_TRUE(SameBytes(*fromMzr, *fromTxt));
    EXPECT_EQ(AsciiOfRecord(*fromMzr), AsciiOfRecord(*start));
    EXPECT_EQ(EncodeMaze(*fromMzr), ReadBytes(folder / "c.mzr"));
}

TEST(MazeFormats, UnknownEndingIsRefusedAndNothingWritten)
{
    const fs::path folder = ScratchFolderForThisTest();
    const auto maze = RecordOf({"#C#"});
    EXPECT_NE(RefusalOf([&] {
                  ExportMaze(RealFileSystem(), (folder / "x.png").string(), *maze);
              }).find("Mazora reads and writes .mzr (Mazora maze file), .maz (micromouse maze text) and .txt"),
              std::string::npos);
    EXPECT_TRUE(fs::is_empty(folder));
    WriteBytes(folder / "y.maze", Bytes{'#'});
    EXPECT_NE(
        RefusalOf([&] { ImportMaze(RealFileSystem(), (folder / "y.maze").string()); }).find("no maze file ending"),
        std::string::npos);
    EXPECT_EQ(FormatForPath("dir.maz/file"), nullptr);
    EXPECT_EQ(FormatForPath("A.TXT")->Extension(), ".txt");
}

// A failed export leaves the old file as it was.
// A maze file takes no lesson cell through Export or mazora-convert, as it
// takes none through mazora-train; a code no cell kind has goes as it is.
TEST(MazeFormats, ExportToAMazeFileRefusesLessonCellsAndKeepsOtherCodes)
{
    const fs::path folder = ScratchFolderForThisTest();
    const std::string target = (folder / "out.mzr").string();
    EXPECT_NE(RefusalOf([&] {
                  ExportMaze(RealFileSystem(), target, *RecordOf({"#####", "#C4M#", "#####"}));
              }).find("1 cliff cell would be lost"),
              std::string::npos);
    EXPECT_FALSE(fs::exists(target));

    const auto other = RecordOf({"#####", "#C9M#", "#####"});
    ExportMaze(RealFileSystem(), target, *other);
    EXPECT_EQ(ImportMaze(RealFileSystem(), target)->Cells[3][2], 9);
}

TEST(MazeFormats, RefusedExportKeepsTheOldFile)
{
    const fs::path folder = ScratchFolderForThisTest();
    WriteBytes(folder / "old.maz", Bytes{'k', 'e', 'e', 'p'});
    const auto maze = RecordOf({"####", "#CM#", "####"});
    EXPECT_THROW(ExportMaze(RealFileSystem(), (folder / "old.maz").string(), *maze), ERefused);
    EXPECT_EQ(ReadBytes(folder / "old.maz"), (Bytes{'k', 'e', 'e', 'p'}));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

// Files that are no maze text: too large, a folder, missing.
TEST(MazeFormats, RefusesWhatIsNoMazeText)
{
    const fs::path folder = ScratchFolderForThisTest();
    WriteBytes(folder / "big.txt", Bytes(MaxMazeTextBytes + 1, '#'));
    EXPECT_NE(RefusalOf([&] { ImportMaze(RealFileSystem(), (folder / "big.txt").string()); }).find("larger than any"),
              std::string::npos);
    fs::create_directory(folder / "dir.maz");
    EXPECT_THROW(ImportMaze(RealFileSystem(), (folder / "dir.maz").string()), EInOutError);
    EXPECT_THROW(ImportMaze(RealFileSystem(), (folder / "none.txt").string()), EInOutError);
}

} // namespace

// The tools' --from and --to name a format by its ending without the dot.
TEST(FormatNamed, NamesEachFormatByItsEndingInAnyCase)
{
    for (const FileFormat* format : FileFormats()) {
        const std::string name = format->Extension().substr(1);
        EXPECT_EQ(FormatNamed(name), format) << name;
        std::string upper = name;
        for (char& c : upper)
            c = char(std::toupper(static_cast<unsigned char>(c)));
        EXPECT_EQ(FormatNamed(upper), format) << upper;
    }
    for (const std::string wrong : {"", ".mzr", "mz", "png", "mzrx"})
        EXPECT_EQ(FormatNamed(wrong), nullptr) << wrong;
    EXPECT_EQ(FormatNames(), "mzr, maz, txt and mzl");
    // A chosen format stands in for the ending, whatever the name.
    EXPECT_EQ(FormatFor("maze.txt", FormatNamed("maz"))->Extension(), ".maz");
    EXPECT_EQ(FormatFor("maze.txt", nullptr)->Extension(), ".txt");
    EXPECT_EQ(FormatFor("-", nullptr), nullptr);
    EXPECT_EQ(DocumentFormatFor("-", FormatNamed("mzl")).Extension(), ".mzl");
    // A chosen format that is no own file leaves the default, as an unknown ending does.
    EXPECT_EQ(DocumentFormatFor("x.mzl", FormatNamed("maz")).Extension(), ".mzr");
}

TEST(PictureKind, ChosenByTheEndingOrByName)
{
    EXPECT_EQ(PictureKindForPath("a.PNG"), PictureKind::Png);
    EXPECT_EQ(PictureKindForPath("a.svg"), PictureKind::Svg);
    EXPECT_EQ(PictureKindForPath("a.svgz"), std::nullopt);
    EXPECT_EQ(PictureKindForPath("svg"), std::nullopt);
    EXPECT_EQ(PictureKindNamed("SVG"), PictureKind::Svg);
    EXPECT_EQ(PictureKindNamed("png"), PictureKind::Png);
    EXPECT_EQ(PictureKindNamed("gif"), std::nullopt);
}
