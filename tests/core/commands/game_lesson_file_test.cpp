// SPDX-License-Identifier: GPL-3.0-or-later
// A game world in a lesson file: its two tables round-trip byte for byte in
// base64, broken tables and boards beyond the game's bound are refused and
// change nothing, New keeps within the bound, and a .mzr save says that the
// game is lost.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "AsciiMaze.h"
#include "CaseNames.h"
#include "EditedWorld.h"
#include "FileBytes.h"
#include "RecordingCanvas.h"
#include "ScratchFolder.h"
#include "ScriptedRandom.h"
#include "ScriptedUi.h"
#include "commands/FileCommands.h"
#include "commands/GameTrainingRun.h"
#include "commands/NewMaze.h"
#include "learn/GameLessonTables.h"
#include "learn/LessonFile.h"
#include "model/Errors.h"
#include "model/PosixFileSystem.h"
#include "model/World.h"

namespace fs = std::filesystem;

namespace {

// Builds the 12-cell game world that the tests save, break and try to replace: five free cells in
// the top row, two at the sides, five in the bottom row. Each table has one weight for each cat
// cell, mouse cell and action, 12 * 12 * 5 = 720. The seed is fixed, so two calls give worlds with
// equal tables.
std::unique_ptr<EditedWorld> TrainedGameWorld()
{
    auto world = std::make_unique<EditedWorld>();
    LoadAscii(*world, {"#######", "#C....#", "#.###.#", "#....M#", "#######"});
    world->Lesson.game = true;
    world->Lesson.randomStarts = true;
    GameLearning settings;
    settings.episodes = 30;
    settings.stepLimit = 20;
    Xoshiro256 random(3);
    // TrainGame hands back a refusal text or nothing, so an empty result means that it trained.
    // The odd weights are set afterwards, where no learning step can change them.
    EXPECT_FALSE(TrainGame(*world, random, settings));
    // Weights of every kind of bits: a zero's sign, the smallest and largest.
    world->Game.cat[0] = -0.0;
    world->Game.cat[1] = std::numeric_limits<double>::denorm_min();
    world->Game.mouse[2] = -std::numeric_limits<double>::max();
    return world;
}

// Compares bits, not numbers: == takes -0.0 and 0.0 as equal, so a lost sign would go unseen. The
// sizes come first because memcmp reads a.size() doubles from both vectors.
bool SameWeights(const std::vector<double>& a, const std::vector<double>& b)
{
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0;
}

// Changes the first occurrence only, in the copy passed by value. If the piece is absent the test
// fails and the text comes back unchanged, since replace at npos would throw. Without that check a
// case could go on with an unbroken file.
std::string Replaced(std::string text, const std::string& from, const std::string& to)
{
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

} // namespace

TEST(GameLessonFile, BothTablesRoundTripByteForByte)
{
    const fs::path folder = ScratchFolderForThisTest();
    const std::string name = (folder / "game.mzl").string();
    const auto world = TrainedGameWorld();
    ScriptedUi ui;
    ui.saveAnswers.push_back(name);
    ui.confirmAnswers.push_back(true); // with the tables
    PosixFileSystem files;
    RecordingCanvas canvas;
    SaveMaze(*world, *world, ui, canvas, files);

    // A second world opens the file, so tables equal to the trained ones must have come through
    // it.
    auto back = std::make_unique<EditedWorld>();
    OpenNamedMaze(*back, *back, canvas, files, name);
    EXPECT_TRUE(back->Lesson.game);
    EXPECT_TRUE(back->Lesson.randomStarts);
    EXPECT_EQ(back->Game.cells, 12);
    EXPECT_TRUE(SameWeights(back->Game.cat, world->Game.cat));
    EXPECT_TRUE(SameWeights(back->Game.mouse, world->Game.mouse));

    // Without the tables the game stays, its tables empty.
    ui.saveAnswers.push_back(name);
    // This answer leaves the tables out. The second world still holds those of the first opening,
    // so finding them empty also shows that opening clears old tables.
    ui.confirmAnswers.push_back(false);
    SaveMaze(*world, *world, ui, canvas, files);
    OpenNamedMaze(*back, *back, canvas, files, name);
    EXPECT_TRUE(back->Lesson.game);
    EXPECT_TRUE(back->Game.Empty());
}

TEST(GameLessonFile, Base64OfTheWeightsIsLittleEndianDoubles)
{
    // 1.0 is 0x3FF0000000000000: its bytes from the lowest are 00 .. 00 F0 3F.
    EXPECT_EQ(Base64OfWeights({1.0}), "AAAAAAAA8D8=");
    std::string error;
    // Twelve characters with one '=' hold 8 bytes, which is the one weight asked for here.
    const auto weights = WeightsOfBase64("AAAAAAAA8D8=", 1, error);
    ASSERT_TRUE(weights) << error;
    EXPECT_EQ(*weights, std::vector<double>{1.0});
}

// One way to break a good lesson text. CAT in `from` is a marker, not text of the file: the test
// puts the whole base64 of the cat's table in its place, which is known only after training.
// `fault` need only be a part of the refusal's message.
struct BrokenTablesCase {
    const char* name;
    std::string from, to; // a piece of the good text and what replaces it
    std::string fault;
};

// GoogleTest finds this overload by the parameter's type and prints the case's name instead of the
// raw bytes of the struct.
void PrintTo(const BrokenTablesCase& c, std::ostream* os) { *os << c.name; }

class BrokenGameTablesTest : public testing::TestWithParam<BrokenTablesCase> {};

TEST_P(BrokenGameTablesTest, AreRefusedAndTheWorldKeepsWhatItHad)
{
    const auto trained = TrainedGameWorld();
    const std::string good = EncodeLesson(*trained, true);
    const std::string cat = Base64OfWeights(trained->Game.cat);
    std::string text = good;
    if (GetParam().from == "CAT")
        text = Replaced(text, cat, GetParam().to);
    else
        text = Replaced(text, GetParam().from, GetParam().to);

    const fs::path path = ScratchFolderForThisTest() / "broken.mzl";
    WriteBytes(path, Bytes(text.begin(), text.end()));
    auto world = TrainedGameWorld();
    // Both worlds are trained from the same seed, so their tables would be equal. This weight sets
    // the open world apart, and tables taken from the file before the refusal would show.
    world->Game.cat[5] = 0.625;
    const std::vector<double> catBefore = world->Game.cat;
    PosixFileSystem files;
    RecordingCanvas canvas;
    // ADD_FAILURE does not end the test, so the checks that the world is unchanged run even if the
    // file opens. Only ERefused is caught; another exception fails the test.
    try {
        OpenNamedMaze(*world, *world, canvas, files, path.string());
        ADD_FAILURE() << "opened";
    } catch (const ERefused& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().fault), std::string::npos) << e.what();
    }
    EXPECT_TRUE(SameWeights(world->Game.cat, catBefore));
    EXPECT_TRUE(world->Lesson.game);
}

// A full table of 5760 bytes is 5760 / 3 * 4 = 7680 characters without padding. NoBase64 (7676 +
// 4) and NaN (12 + 7668) have exactly that length, so their length cannot be the fault. The NaN
// text starts with six zero bytes, then F8 and 7F: read from the lowest byte, 0x7FF8000000000000,
// which is a NaN. Short is valid base64 of a single weight.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenGameTablesTest,
    testing::Values(
        BrokenTablesCase{"Short", "CAT", "AAAAAAAA8D8=",
                         "the game's cat table holds 8 bytes; the board's table has 5760 (720 weights of 8 bytes)"},
        BrokenTablesCase{"NoBase64", "CAT", std::string(7676, '*') + "AAAA",
                         "the game's cat table is no base64 text (character 1)"},
        BrokenTablesCase{"LengthNoMultipleOfFour", "CAT", "AAAAA",
                         "is no base64 text (its length, 5, is no multiple of 4)"},
        BrokenTablesCase{"NaN", "CAT", "AAAAAAAA+H8A" + std::string(7668, 'A'),
                         "holds a weight that is no number (weight 1)"},
        BrokenTablesCase{"OtherCells", "\"cells\": 12", "\"cells\": 13",
                         "'gameTables' are for 13 free cells; the board has 12"},
        BrokenTablesCase{"NoGame", "\"game\": true", "\"game\": false",
                         "'gameTables' are the tables of a game; the lesson has no \"game\": true"},
        BrokenTablesCase{"MouseMissing", "\"mouse\": \"", "\"mice\": \"",
                         "'mouse' is missing; it must be a base64 text"},
        BrokenTablesCase{"Starts", "\"starts\": \"random\"", "\"starts\": \"somewhere\"",
                         "'starts' must be \"drawn\" or \"random\""}),
    NameOfCase{});

// The board has 31 * 35 = 1085 free cells, over the bound of 1000. It is opened over a small
// trained game, whose picture and cell count must both survive.
TEST(GameLessonFile, ABoardBeyondTheGamesBoundIsRefusedOnOpenAndNothingChanges)
{
    auto large = std::make_unique<EditedWorld>();
    LoadAscii(*large, BorderedBoard(33, 37, 2, 2, 5, 5)); // 31 x 35 free cells
    large->Lesson.game = true;
    // Encoding takes the large board without complaint, so the refusal tested here comes from
    // opening.
    const std::string text = EncodeLesson(*large, false);
    const fs::path path = ScratchFolderForThisTest() / "large.mzl";
    WriteBytes(path, Bytes(text.begin(), text.end()));

    const auto world = TrainedGameWorld();
    const std::vector<std::string> picture = AsciiOf(*world);
    PosixFileSystem files;
    RecordingCanvas canvas;
    try {
        OpenNamedMaze(*world, *world, canvas, files, path.string());
        ADD_FAILURE() << "opened";
    } catch (const ERefused& e) {
        EXPECT_NE(std::string(e.what()).find(
                      "A game holds at most 1000 free cells (a million joint states); this board has more."),
                  std::string::npos)
            << e.what();
    }
    EXPECT_EQ(AsciiOf(*world), picture);
    EXPECT_EQ(world->Game.cells, 12);
}

// Runs New twice on the same world: first 38 * 33 = 1254 free cells, which is refused, then a size
// within the bound, which must still work after the refusal.
TEST(GameLessonFile, NewOfAGameWorldBeyondTheBoundSaysSoAndNothingChanges)
{
    const auto world = TrainedGameWorld();
    const std::vector<std::string> picture = AsciiOf(*world);
    ScriptedUi ui;
    ScriptedRandom random;
    random.strict = false;
    RecordingCanvas canvas;
    ui.inputAnswers = {"40", "35", "20"}; // 38 x 33 free cells
    NewMaze(*world, *world, ui, random, canvas);
    // Comparing the whole list also checks that exactly one message was shown.
    EXPECT_EQ(ui.messages, std::vector<std::string>{
                               "A game holds at most 1000 free cells (a million joint states); this board has more."});
    EXPECT_EQ(AsciiOf(*world), picture);
    EXPECT_EQ(world->Game.cells, 12);

    ui.inputAnswers = {"12", "10", "20"}; // 10 x 8 free cells: a new board, the old game's tables gone
    NewMaze(*world, *world, ui, random, canvas);
    // XSize counts the border walls, so 12 leaves 10 free columns. The world stays a game, but
    // tables for 12 cells cannot serve 80, so they must be empty.
    EXPECT_EQ(world->Maze.XSize, 12);
    EXPECT_TRUE(world->Lesson.game);
    EXPECT_TRUE(world->Game.Empty());
}

// The user declines the warning, so no file may be written.
TEST(GameLessonFile, SavingAGameWorldAsMzrSaysTheGameIsLost)
{
    const fs::path path = ScratchFolderForThisTest() / "game.mzr";
    const auto world = TrainedGameWorld();
    ScriptedUi ui;
    ui.saveAnswers.push_back(path.string());
    ui.confirmAnswers.push_back(false);
    PosixFileSystem files;
    RecordingCanvas canvas;
    SaveMaze(*world, *world, ui, canvas, files);
    EXPECT_FALSE(fs::exists(path));
    // An assertion that ends the test, because the next check reads element 0.
    ASSERT_EQ(ui.confirmations.size(), 1u);
    EXPECT_NE(ui.confirmations[0].find("the chase as a game with the robots' two tables of it would be lost"),
              std::string::npos)
        << ui.confirmations[0];
}
