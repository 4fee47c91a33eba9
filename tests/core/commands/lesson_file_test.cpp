// SPDX-License-Identifier: GPL-3.0-or-later
// Lesson files: every field round-trips, each kind of broken file is refused
// with its line and column and changes nothing, and a .mzr file keeps its
// bytes while a world it cannot hold is saved to it only when the user agrees.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "AsciiMaze.h"
#include "CaseNames.h"
#include "EditedWorld.h"
#include "FileBytes.h"
#include "RecordingCanvas.h"
#include "RobotCells.h"
#include "SameRecord.h"
#include "ScratchFolder.h"
#include "ScriptedUi.h"
#include "commands/FileCommands.h"
#include "commands/TableCommands.h"
#include "learn/LessonFile.h"
#include "learn/Trainer.h"
#include "learn/TrainingRun.h"
#include "model/Errors.h"
#include "model/MazeFile.h"
#include "model/PosixFileSystem.h"
#include "model/World.h"

namespace fs = std::filesystem;

namespace {

// Gives a 5 by 5 world in which each lesson setting has a value that is easy to tell apart, so a
// setting that is dropped, swapped or reset by a save or an open shows up. The tests lean on its
// details: one cliff, one hole and one reward cell, wind in columns 2 and 3, and a learner that is
// not the default. Changing the board means changing the counts and coordinates they expect.
std::unique_ptr<EditedWorld> LessonWorldForTest()
{
    auto world = std::make_unique<EditedWorld>();
    // The digits are the lesson cells: 4 is the cliff at column 3 of row 2, 5 the hole at column 3
    // of row 3, and 6 the reward cell at column 4 of row 3. Columns and rows count from 1, and 17
    // is the cell size.
    LoadAscii(*world, {"#####", "#C4.#", "#.56#", "#..M#", "#####"}, 17);
    world->Lesson.cliffReward = -50;
    world->Lesson.holeReward = -2.5;
    // The indices are column, then row, and must name the cell that the board above marks with 6;
    // a lesson file that gives a value to a cell of another kind is refused, as the case
    // 'reward_off_a_plus' shows.
    world->Lesson.rewardValue[4][3] = 0.75;
    world->Lesson.lastRewardValue = 0.75;
    world->Lesson.wind = {};
    world->Lesson.wind[2] = 1;
    world->Lesson.wind[3] = 2;
    world->Lesson.slip = 0.125;
    world->LearnerSpec = "sarsa:alpha=0.5,epsilon=0.2,step=-1";
    // States are numbered from 1, one for each of the 25 cells, so row 0 of the tables is left
    // alone here.
    for (int s = 1; s <= 25; ++s)
        for (int a = 0; a < ActionCount; ++a) {
            // Sevenths, thirds and elevenths have no short decimal or binary form, so a writer
            // that rounds its numbers is caught. For s = 1 and a = 1 the cat gets 1/7 - 1/3 =
            // -0.190476... and the mouse -1/11 + 1 = 0.909090..., which also tells the two tables
            // apart.
            world->Tables.CatTable[s][a] = s / 7.0 - a / 3.0;
            world->Tables.MouseTable[s][a] = -s / 11.0 + a;
        }
    return world;
}

// Goes through the text form alone, with no file, dialog or canvas: encode, decode, then take the
// lesson into a fresh world, so that no value can be left over from the first one.
TEST(LessonFile, EveryFieldRoundTrips)
{
    const auto world = LessonWorldForTest();
    const Lesson lesson = DecodeLesson(EncodeLesson(*world, true));
    auto back = std::make_unique<EditedWorld>();
    TakeLesson(*back, lesson);
    EXPECT_EQ(AsciiOf(*back), AsciiOf(*world));
    EXPECT_EQ(back->Maze.CellSize, 17);
    EXPECT_EQ(back->Lesson.cliffReward, -50);
    EXPECT_EQ(back->Lesson.holeReward, -2.5);
    EXPECT_EQ(back->Lesson.rewardValue[4][3], 0.75);
    EXPECT_EQ(back->Lesson.lastRewardValue, 0.75);
    EXPECT_EQ(back->Lesson.wind, world->Lesson.wind);
    EXPECT_EQ(back->Lesson.slip, 0.125);
    EXPECT_EQ(back->LearnerSpec, world->LearnerSpec);
    // The flag given to EncodeLesson decides whether the tables are in the text. Without them the
    // comparisons below would mean nothing, so the test stops here.
    ASSERT_TRUE(lesson.tables);
    for (int s = 1; s <= 25; ++s)
        for (int a = 0; a < ActionCount; ++a) {
            // Compared for equality and not for nearness: each double must come back bit for bit
            // from its decimal text.
            EXPECT_EQ(back->Tables.CatTable[s][a], world->Tables.CatTable[s][a]);
            EXPECT_EQ(back->Tables.MouseTable[s][a], world->Tables.MouseTable[s][a]);
        }
    EXPECT_FALSE(DecodeLesson(EncodeLesson(*world, false)).tables);
}

struct BrokenCase {
    const char* name;
    std::string text;
    std::string fault; // "line L, column C: ..." as the start of the message
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BrokenCase. Without it a failing case would be shown as a dump of the object's bytes instead of
// its name.
void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }

class BrokenLessonTest : public testing::TestWithParam<BrokenCase> {};

const std::string kHead = "{\n  \"format\": \"mazora-lesson\",\n  \"version\": 1,\n";

// Writes the text to a real file and opens it over a world that already holds a full lesson, then
// compares that world with a copy made beforehand. Only ERefused is caught: an exception of
// another type leaves the function and fails the test, so a broken file must be refused with just
// this type.
void ExpectRefusedAndUnchanged(const BrokenCase& c)
{
    const fs::path folder = ScratchFolderForThisTest();
    const fs::path path = folder / "broken.mzl";
    WriteBytes(path, Bytes(c.text.begin(), c.text.end()));
    auto world = LessonWorldForTest();
    const auto before = std::make_unique<EditedWorld>(*world);
    PosixFileSystem files;
    RecordingCanvas canvas;
    try {
        OpenNamedMaze(*world, *world, canvas, files, path.string());
        ADD_FAILURE() << "opened";
    } catch (const ERefused& e) {
        const std::string what = e.what();
        // The fault may stand anywhere in the message, so a case gives only as much of it as
        // matters; 'too_wide' gives no more than the position.
        EXPECT_NE(what.find(c.fault), std::string::npos) << what;
    }
    EXPECT_TRUE(SameRecord(*world, *before));
    // Many broken files begin with a good board and fail later, such as 'slip_above_one'. A reader
    // that stored values in the world as it went along would have changed something by then; the
    // slip must still be 0.125 and the learner the sarsa one.
    EXPECT_EQ(world->Lesson.slip, before->Lesson.slip);
    EXPECT_EQ(world->LearnerSpec, before->LearnerSpec);
}

// Faults in what a value means are placed at its key, not at the value. Keys indented by two
// spaces give column 3, while a key inside an object on the same line lies further right: after '
// "tables": {' the key 'cat' begins at column 14, and after '  "rewards": {' the key 'cells'
// begins at column 15.
TEST_P(BrokenLessonTest, IsRefusedWithItsLineAndColumnAndChangesNothing) { ExpectRefusedAndUnchanged(GetParam()); }

// Texts of megabytes, made in the test itself rather than in the table that
// every run of the test program builds.
TEST(BrokenLessonOfMegabytes, IsRefusedWithItsLineAndColumnAndChangesNothing)
{
    // One byte over the limit, so the size alone must refuse it, before the spaces are judged as
    // JSON. The next text stays one byte under the limit to get past that check and be refused for
    // its depth: 16 levels are allowed, so the 17th bracket, at column 17, is the first one too
    // many.
    ExpectRefusedAndUnchanged(
        {"too_large", std::string(MaxLessonFileBytes + 1, ' '), "line 1, column 1: the file is larger"});
    // Refused by a scan, in milliseconds, before the library builds a tree of it.
    ExpectRefusedAndUnchanged(
        {"nested_too_deep", std::string(MaxLessonFileBytes - 1, '['),
         "line 1, column 17: lists and objects are nested deeper than a lesson file has them (16 levels)"});
    // The text itself is well-formed JSON within the size limit; it is the board's measure,
    // 1000000 x 1, that is refused, at the column of the key 'board'.
    ExpectRefusedAndUnchanged({"row_of_a_million_cells",
                               kHead + "  \"board\": [\"" + std::string(1000000, '.') + "\"]\n}",
                               "line 4, column 3: The maze of a board of 1000000 x 1 cells"});
}

// Faults of JSON itself are placed where reading fails. In '  "board": ["C.M",]' the list opens at
// column 12, the text fills 13 to 17, the comma is at 18, and the bracket that should not follow
// it is at 19. Cut off after the text, the same line fails at 18, one past its last character. In
// '  "slip": 1e99999' the number begins at column 11, and that is the place given for an overflow.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenLessonTest,
    testing::Values(
        BrokenCase{"not_json", kHead + "  \"board\": [\"C.M\",]\n}\n", "line 4, column 19: not JSON"},
        BrokenCase{"cut_short", kHead + "  \"board\": [\"C.M\"", "line 4, column 18: not JSON"},
        BrokenCase{"number_beyond_a_double", kHead + "  \"slip\": 1e99999\n}",
                   "line 4, column 11: not JSON: number overflow"},
        // JSON has no Infinity or NaN, which a hand-edited file may hold; the
        // library's words name what it read.
        BrokenCase{"infinity", kHead + "  \"slip\": Infinity\n}",
                   "line 4, column 11: not JSON: syntax error while parsing value - invalid literal; last read: "
                   "'\"slip\": I'"},
        BrokenCase{"nan", kHead + "  \"slip\": NaN\n}",
                   "line 4, column 11: not JSON: syntax error while parsing value - invalid literal; last read: "
                   "'\"slip\": N'"},
        BrokenCase{"open_text_with_a_colon", kHead + "  \"learner\": \"q: a\n}",
                   "line 4, column 19: not JSON: syntax error while parsing value - invalid string: control character "
                   "U+000A (LF) must be escaped"},
        BrokenCase{"no_object", "[1, 2]", "line 1, column 1: a lesson file is one JSON object"},
        BrokenCase{"other_format", "{\"format\": \"maze\", \"version\": 1}", "line 1, column 2: 'format'"},
        BrokenCase{"later_version", kHead.substr(0, kHead.size() - 3) + "7,\n  \"board\": [\"CM\"]\n}",
                   "line 3, column 3: version 7 is not known"},
        BrokenCase{"no_board", kHead + "  \"slip\": 0\n}", "line 1, column 1: 'board' is missing"},
        BrokenCase{"bad_cell", kHead + "  \"board\": [\"C.M\", \".Z.\"]\n}",
                   "line 4, column 3: row 2, cell 2 of the board: 'Z' is no cell"},
        BrokenCase{"ragged_rows", kHead + "  \"board\": [\"C.M\", \"..\"]\n}", "line 4, column 3: row 2 of the board"},
        BrokenCase{"too_wide", kHead + "  \"board\": [\"" + std::string(101, '.') + "\"]\n}", "line 4, column 3: "},
        BrokenCase{"wind_of_three", kHead + "  \"board\": [\"C.M\"],\n  \"wind\": [0, 3, 0]\n}",
                   "line 5, column 3: the wind of column 2 must be 0, 1 or 2"},
        BrokenCase{"wind_too_short", kHead + "  \"board\": [\"C.M\"],\n  \"wind\": [0]\n}",
                   "line 5, column 3: 'wind' has 1 columns"},
        BrokenCase{"slip_above_one", kHead + "  \"board\": [\"C.M\"],\n  \"slip\": 1.5\n}",
                   "line 5, column 3: 'slip' must be a chance"},
        BrokenCase{"reward_off_a_plus",
                   kHead + "  \"board\": [\"C+M\"],\n  \"rewards\": {\"cells\": [{\"x\": 1, \"y\": 1, "
                           "\"value\": 2}]}\n}",
                   "line 5, column 15: reward cell 1 names (1, 1)"},
        BrokenCase{"bad_learner", kHead + "  \"board\": [\"C.M\"],\n  \"learner\": \"sarsa:alpha=7\"\n}",
                   "line 5, column 3: 'learner': "},
        BrokenCase{"short_table",
                   kHead + "  \"board\": [\"CM\"],\n  \"tables\": {\"cat\": [[0,0,0,0,0]], "
                           "\"mouse\": []}\n}",
                   "line 5, column 14: 'cat' has 1 rows; the board has 2 cells"},
        // Refused by a scan before the library builds a tree of it.
        BrokenCase{"nested_too_deep", std::string(1000, '['),
                   "line 1, column 17: lists and objects are nested deeper than a lesson file has them (16 levels)"},
        BrokenCase{"brackets_in_a_text_do_not_nest",
                   kHead + "  \"learner\": \"" + std::string(40, '[') + "\\\"\",\n  \"board\": [\"C.M\"]\n}",
                   "line 4, column 3: 'learner': "},
        BrokenCase{"reward_cell_beyond_any_integer",
                   kHead + "  \"board\": [\"C+M\"],\n  \"rewards\": {\"cells\": [{\"x\": 18446744073709551615, "
                           "\"y\": 1, \"value\": 2}]}\n}",
                   "line 5, column 15: reward cell 1 names (18446744073709551615, 1), which is no '+' cell"},
        BrokenCase{"row_of_a_thousand_cells", kHead + "  \"board\": [\"" + std::string(1000, '.') + "\"]\n}",
                   "line 4, column 3: The maze of a board of 1000 x 1 cells"},
        // The value that counts is the last; the fault is placed where the key is given again.
        BrokenCase{"key_given_twice", kHead + "  \"slip\": 0.5,\n  \"board\": [\"C.M\"],\n  \"slip\": 7\n}",
                   "line 6, column 3: 'slip' is given twice in one object"},
        // A long value is quoted by its first 40 letters.
        BrokenCase{"number_of_a_thousand_digits", kHead + "  \"slip\": " + std::string(1000, '9') + "\n}",
                   "line 4, column 11: not JSON: number overflow parsing '" + std::string(40, '9') + "\u2026'"},
        BrokenCase{"learner_of_a_thousand_letters",
                   kHead + "  \"board\": [\"C.M\"],\n  \"learner\": \"q:alpha=" + std::string(1000, '1') + "\"\n}",
                   "line 5, column 3: 'learner': the value of 'alpha' must be a number, not '" + std::string(40, '1') +
                       "\u2026'"}),
    NameOfCase{});

// However long the value, the message stays a line a person can read.
TEST(LessonFile, AMessageAboutAHugeValueIsShort)
{
    // Three ways for a long value to get into a message: a number the JSON library cannot hold, a
    // learner that is not known and a board that is too wide. Each must be refused as well as kept
    // short.
    for (const std::string& text :
         {kHead + "  \"slip\": " + std::string(1000000, '9') + "\n}",
          kHead + "  \"board\": [\"C.M\"],\n  \"learner\": \"" + std::string(1000000, 'x') + "\"\n}",
          kHead + "  \"board\": [\"" + std::string(1000000, '.') + "\"]\n}"}) {
        try {
            DecodeLesson(text);
            ADD_FAILURE() << "read";
        } catch (const ERefused& e) {
            // The failure text is cut to 300 characters too, so that a message that is too long
            // does not flood the test's output.
            EXPECT_LT(std::strlen(e.what()), 300u) << std::string(e.what()).substr(0, 300);
        }
    }
}

// A maze file may hold a cell size of 0; saved as a lesson, it opens again.
TEST(LessonFile, WhateverTheWriterWritesTheReaderReads)
{
    // 0 and 255 are the ends of the range of std::uint8_t. The loop counts in int, and the value
    // is narrowed only where it is stored.
    for (const int cellSize : {0, 1, 3, 255}) {
        auto world = LessonWorldForTest();
        world->Maze.CellSize = std::uint8_t(cellSize);
        const Lesson lesson = DecodeLesson(EncodeLesson(*world, true));
        EXPECT_EQ(lesson.maze->CellSize, cellSize);
    }
}

// Runs the whole way through the dialogs' answers and a real file. The answers have to be queued
// before SaveMaze asks for them: first the file name, then whether the tables go along.
TEST(LessonFile, SaveAsMzlAndOpenAgainKeepsTheWorld)
{
    const fs::path folder = ScratchFolderForThisTest();
    const std::string name = (folder / "lesson.mzl").string();
    auto world = LessonWorldForTest();
    ScriptedUi ui;
    ui.saveAnswers.push_back(name);
    ui.confirmAnswers.push_back(false); // no tables
    PosixFileSystem files;
    RecordingCanvas canvas;
    SaveMaze(*world, *world, ui, canvas, files);
    auto back = std::make_unique<EditedWorld>();
    OpenNamedMaze(*back, *back, canvas, files, name);
    EXPECT_EQ(AsciiOf(*back), AsciiOf(*world));
    EXPECT_EQ(back->Lesson.wind, world->Lesson.wind);
    // Opening must also take over the name, which the fresh world did not have before.
    EXPECT_EQ(back->MazeFileName, name);
}

// Saves the same world twice under the same name, first refusing and then accepting the loss, so
// the second half also shows that a refusal leaves the world fit to be saved again.
TEST(LessonFile, SavingLessonCellsAsMzrSaysWhatIsLostAndWritesNothingUnlessTheUserAgrees)
{
    const fs::path folder = ScratchFolderForThisTest();
    const fs::path path = folder / "plain.mzr";
    auto world = LessonWorldForTest();
    PosixFileSystem files;
    RecordingCanvas canvas;
    ScriptedUi ui;
    ui.saveAnswers.push_back(path.string());
    ui.confirmAnswers.push_back(false);
    SaveMaze(*world, *world, ui, canvas, files);
    EXPECT_FALSE(fs::exists(path));
    // Stops the test if no question was asked, since the next line reads the first one.
    ASSERT_EQ(ui.confirmations.size(), 1u);
    EXPECT_NE(ui.confirmations[0].find("1 cliff cell, 1 hole, 1 reward cell"), std::string::npos);

    ui.saveAnswers.push_back(path.string());
    ui.confirmAnswers.push_back(true);
    EXPECT_FALSE(SaveMaze(*world, *world, ui, canvas, files)); // written, but not the whole world
    // The loss is checked in the file as read back. The last line then checks the live world,
    // because saving must leave the lesson cells out of the file only and not clear them from the
    // board being edited.
    const std::unique_ptr<TMazeRecord> saved = ReadMazeFile(files, path.string());
    EXPECT_EQ(saved->Cells[3][2], cellEmpty);
    EXPECT_EQ(saved->Cells[2][3], cellEmpty);
    EXPECT_EQ(CodeAt(*world, 3, 2), cellCliff); // the live world keeps them
}

TEST(LessonFile, APlainMzrOpensAndSavesByteForByteWithoutAQuestion)
{
    const fs::path folder = ScratchFolderForThisTest();
    // The file comes from the source tree, whose path the build has to pass in as
    // MAZORA_SOURCE_DIR. It is only read; the save goes to the scratch folder.
    const fs::path source = fs::path(MAZORA_SOURCE_DIR) / "docs/teach/maze.mzr";
    const fs::path copy = folder / "copy.mzr";
    auto world = LessonWorldForTest(); // a lesson world open before
    PosixFileSystem files;
    RecordingCanvas canvas;
    OpenNamedMaze(*world, *world, canvas, files, source.string());
    // The world held cliffs, wind and slip before, so this fails if opening a .mzr leaves any
    // lesson setting that makes a world count as not plain.
    EXPECT_TRUE(IsPlainWorld(world->Maze, world->Lesson));
    ScriptedUi ui;
    // No answer to a confirmation is queued, because a plain world fits the format whole and
    // saving it must not ask.
    ui.saveAnswers.push_back(copy.string());
    SaveMaze(*world, *world, ui, canvas, files);
    EXPECT_TRUE(ui.confirmations.empty());
    EXPECT_EQ(ReadBytes(copy), ReadBytes(source));
}

} // namespace

namespace {

// Follows the learner from the file's text to the settings of the run: in 'plan:gamma=0.5' the
// part before the colon picks the kind and the part after it sets the discount to 0.5.
TEST(LessonFile, QLearnTrainsWithTheLessonsLearner)
{
    const fs::path folder = ScratchFolderForThisTest();
    const fs::path path = folder / "plan.mzl";
    // The raw string runs over two lines; the line break and the indentation inside it are white
    // space to JSON.
    const std::string text = R"({"format": "mazora-lesson", "version": 1, "board": ["C.M"],
                                 "learner": "plan:gamma=0.5"})";
    WriteBytes(path, Bytes(text.begin(), text.end()));
    auto world = std::make_unique<EditedWorld>();
    RecordingCanvas canvas;
    OpenNamedMaze(*world, *world, canvas, RealFileSystem(), path.string());
    ScriptedUi ui;
    Xoshiro256 random(1);
    const std::unique_ptr<TrainingRun> trainer = StartTraining(*world, random, ui);
    // StartTraining hands back a pointer that can be null, so it is checked before the settings
    // are read through it.
    ASSERT_TRUE(trainer);
    EXPECT_EQ(trainer->Settings().kind, LearnerKind::Plan);
    EXPECT_EQ(trainer->Settings().gamma, 0.5);

    // A .mzr file opened after it brings the default learner back.
    OpenNamedMaze(*world, *world, canvas, RealFileSystem(),
                  (fs::path(MAZORA_SOURCE_DIR) / "docs/teach/maze.mzr").string());
    const std::unique_ptr<TrainingRun> plain = StartTraining(*world, random, ui);
    ASSERT_TRUE(plain);
    // The same world is used again on purpose: had the opening left the lesson's learner in place,
    // this run would still be of the kind Plan.
    EXPECT_EQ(plain->Settings().kind, LearnerKind::QLearning);
}

} // namespace
