// SPDX-License-Identifier: GPL-3.0-or-later
// File/Open and File/Save on real files in a scratch folder. Failures are
// caused in ways that bind root too (a missing folder, a folder in place of
// the file, a file system that fails a step), never through permissions.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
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
#include "commands/BoardCommands.h"
#include "commands/FileCommands.h"
#include "model/Errors.h"
#include "model/MazeCodec.h"
#include "model/MazeFile.h"
#include "model/PosixFileSystem.h"
#include "model/World.h"

namespace fs = std::filesystem;

namespace {

// Drives SaveMaze and OpenMaze with queued dialog answers, then compares the bytes on disk, the
// world and the recorded drawing calls with what is expected. The fixture owns the scratch folder,
// world, answers and canvas; its Save and Open helpers queue one answer and run the command. Of
// the two test file systems, one fails a chosen step and the other reports a test failure when it
// is called. Parameterised suites run one body over a table of cases. Numbers in a saved file are
// put together here by hand, so the layout test does not rely on the codec it checks.
std::uint64_t LeAt(const Bytes& b, std::size_t at, int width)
{
    std::uint64_t v = 0;
    // The lowest byte comes first: bytes 07 00 00 00 give 7, and 00 01 give 256. Reading through
    // at() throws on an offset past the end instead of reading stray memory.
    for (int i = 0; i < width; ++i)
        v |= std::uint64_t(b.at(at + i)) << (8 * i);
    return v;
}
std::int32_t Int32At(const Bytes& b, std::size_t at) { return static_cast<std::int32_t>(LeAt(b, at, 4)); }
// Comparing bit patterns tells -0.0 from 0.0 and lets a NaN equal itself, which == on doubles does
// not.
std::uint64_t Bits(double v) { return std::bit_cast<std::uint64_t>(v); }

// Weights nobody would type, different in every row and entry, so a row or
// entry copied to the wrong place shows.
void FillTables(World& w, double mouseBase, double catBase)
{
    for (int s = 0; s < TableRowCount; ++s)
        for (int a = 0; a < TableColumnCount; ++a) {
            // With base 1.0, row 7 entry 32/64 of the way would overlap the next rows, but entries
            // stop at 5: 5/64 is less than 1/7, so no two entries of the table share a value. Row
            // 7, entry 0 gives 2.0 and row 7, entry 1 gives 2.015625.
            w.Tables.MouseTable[s][a] = mouseBase + s / 7.0 + a / 64.0;
            // The cat's values fall where the mouse's rise, so with the bases used here swapped
            // tables show as well. The largest entry step, 5/128, stays below the row step of 1/3.
            w.Tables.CatTable[s][a] = catBase - s / 3.0 - a / 128.0;
        }
}

// A file system that does the real thing but fails the step a test chooses.
class FaultyFileSystem : public PosixFileSystem {
public:
    // In the error fields 0 means that the step really runs; any other value is the errno handed
    // back.
    int openReadError = 0;
    int createError = 0;
    std::size_t readLimit = std::numeric_limits<std::size_t>::max(); // bytes read before readError
    int readError = 0;
    std::size_t writeLimit = std::numeric_limits<std::size_t>::max(); // bytes written before the fault
    int writeError = 0;                                               // 0: the disk just takes no more bytes
    int syncError = 0;
    int closeError = 0;
    int renameError = 0;

    int OpenRead(const std::string& path, Handle& handle) override
    {
        // An injected error returns before the real open, so no descriptor exists and the handle
        // is left as the caller had it.
        return openReadError ? openReadError : PosixFileSystem::OpenRead(path, handle);
    }
    int CreateTempBeside(const std::string& target, Handle& handle, std::string& tempPath) override
    {
        return createError ? createError : PosixFileSystem::CreateTempBeside(target, handle, tempPath);
    }
    int Read(Handle handle, std::uint8_t* buffer, std::size_t count, std::size_t& done) override
    {
        // The limit counts bytes over all reads through this object. With readLimit 1000 the reads
        // together yield at most 1000 bytes, and the call after that returns readError.
        if (read_ >= readLimit)
            return readError;
        // A request that crosses the limit is shortened, not failed, so the caller sees a short
        // read first and the error only on its next call.
        const int err = PosixFileSystem::Read(handle, buffer, std::min(count, readLimit - read_), done);
        read_ += done;
        return err;
    }
    int Write(Handle handle, const std::uint8_t* buffer, std::size_t count, std::size_t& done) override
    {
        // With writeError 0 this reports success with no bytes taken. A caller that simply repeats
        // until everything is written would never finish, so it has to treat zero progress as a
        // failure.
        if (written_ >= writeLimit) {
            done = 0;
            return writeError;
        }
        const int err = PosixFileSystem::Write(handle, buffer, std::min(count, writeLimit - written_), done);
        written_ += done;
        return err;
    }
    int Sync(Handle handle) override { return syncError ? syncError : PosixFileSystem::Sync(handle); }
    int Close(Handle handle) override
    {
        // The real close comes first, even when an error is to be reported, so the descriptor is
        // not leaked by the fault.
        const int err = PosixFileSystem::Close(handle);
        return closeError ? closeError : err;
    }
    int Rename(const std::string& from, const std::string& to) override
    {
        // On an injected error the rename does not happen and the temporary file still exists;
        // removing it is left to the code under test, and Remove is not faulted here.
        return renameError ? renameError : PosixFileSystem::Rename(from, to);
    }

private:
    // Totals belong to the object, not to a handle, and are never reset, so a limit is spent once.
    // Each test that needs a fault makes a new object.
    std::size_t read_ = 0, written_ = 0;
};

// For commands that must not go near the disk.
class UntouchableFileSystem : public FileSystem {
public:
    int OpenRead(const std::string&, Handle&) override { return Touched(); }
    int CreateTempBeside(const std::string&, Handle&, std::string&) override { return Touched(); }
    int Read(Handle, std::uint8_t*, std::size_t, std::size_t&) override { return Touched(); }
    int Write(Handle, const std::uint8_t*, std::size_t, std::size_t&) override { return Touched(); }
    int Sync(Handle) override { return Touched(); }
    int Close(Handle) override { return Touched(); }
    int Rename(const std::string&, const std::string&) override { return Touched(); }
    int Remove(const std::string&) override { return Touched(); }
    // Touched() returns a nonzero errno, so this answers true after recording the failure.
    bool IsFolder(const std::string&) override { return Touched() != 0; }
    int OpenInPlace(const std::string&, Handle&) override { return Touched(); }
    int Reserve(Handle, std::uint64_t) override { return Touched(); }
    int Truncate(Handle, std::uint64_t) override { return Touched(); }
    int Inspect(const std::string&, FileFacts&) override { return Touched(); }
    int ReadLink(const std::string&, std::string&, bool&) override { return Touched(); }
    int MayWrite(const std::string&) override { return Touched(); }

private:
    // ADD_FAILURE records the failure without ending the test, so a value must still be returned;
    // EIO sends the caller down its error path.
    int Touched()
    {
        ADD_FAILURE() << "the file system was used";
        return EIO;
    }
};

// Gives each test its own folder and a 7 x 4 maze with cell size 17. That board has 28 cells, so
// table rows 1 to 28 are in use, a count the tests below rely on.
class MazeFileTest : public testing::Test {
protected:
    void SetUp() override
    {
        folder = ScratchFolderForThisTest();
        LoadAscii(*w, {"#######", "#M..#.#", "#..C..#", "#######"}, 17);
        FillTables(*w, 1.0, -1.0);
        // A name no command here produces, so a test can tell whether the command replaced it.
        w->MazeFileName = "before.mzr";
    }
    void TearDown() override { fs::remove_all(folder); }

    std::string PathOf(const std::string& name) const { return (folder / name).string(); }

    std::vector<std::string> FolderListing(const fs::path& where) const
    {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(where))
            names.push_back(e.path().filename().string());
        // Directory iteration has no defined order; sorting makes the list comparable with a fixed
        // one. Subfolders are listed too, by name.
        std::sort(names.begin(), names.end());
        return names;
    }

    // Queues the answer before running the command, which takes it from the scripted dialog.
    // Cancel cannot be expressed through this helper, since it takes a string; those tests queue
    // nullopt and call SaveMaze themselves.
    void Save(const std::string& chosen, FileSystem& files)
    {
        ui.saveAnswers.push_back(chosen);
        SaveMaze(*w, *w, ui, canvas, files);
    }
    // Takes the world to load into, so a maze saved from the fixture can be opened in another one.
    void Open(EditedWorld& into, const std::string& chosen, FileSystem& files)
    {
        ui.openAnswers.push_back(chosen);
        OpenMaze(into, into, ui, canvas, files);
    }

    // The file image of the fixture's maze, as Save would write it.
    Bytes ImageOfFixture() const
    {
        // Works on a copy, so asking for the expected image does not refresh the fixture's own
        // stored tables and hide a Save that failed to do so.
        auto copy = std::make_unique<EditedWorld>(*w);
        // Rows start at 1 and only the first ActionCount entries are copied; row 0, entry 5 and
        // later rows keep what the record already holds.
        for (int s = 1; s <= TableRowsInUse(*copy); ++s)
            for (int a = 0; a < ActionCount; ++a) {
                copy->Extras.Edit().StoredMouseTable[s][a] = copy->Tables.MouseTable[s][a];
                copy->Extras.Edit().StoredCatTable[s][a] = copy->Tables.CatTable[s][a];
            }
        return EncodeMaze(*MazeRecordOf(*copy));
    }

    fs::path folder;
    std::unique_ptr<EditedWorld> w = std::make_unique<EditedWorld>();
    ScriptedUi ui;
    RecordingCanvas canvas;
    PosixFileSystem disk;
};

// The file format, read off the bytes on disk.
TEST_F(MazeFileTest, SaveWritesEveryFieldAtItsOffset)
{
    PutCode(*w, 0, 3, 7); // outside the board, written all the same
    PutCode(*w, 100, 100, 2);
    // The last byte of one gap and the first byte of the other: they sit directly beside the mouse
    // table and the cell size, so a shift by one byte shows at either place.
    w->Extras.Edit().Align1[6] = 0x5C;
    w->Extras.Edit().Align2[0] = 0x6D;
    Save(PathOf("layout"), disk);

    const Bytes b = ReadBytes(folder / "layout.mzr");
    // The sum is 8 bytes of sizes, 101 * 101 = 10201 cells, 7 alignment bytes, two tables of 3501
    // rows * 48 bytes = 168048 each, 1 byte of cell size and 7 more alignment bytes. An ASSERT is
    // needed because the lines below index without a bounds check.
    ASSERT_EQ(b.size(), 346320u);
    EXPECT_EQ(Int32At(b, 0), 7);
    EXPECT_EQ(Int32At(b, 4), 4);
    for (int x = 0; x <= 100; ++x)
        for (int y = 0; y <= 100; ++y)
            ASSERT_EQ(b[8 + 101 * x + y], CodeAt(*w, x, y)) << x << "," << y;
    // Cells run down a column before moving to the next one. The mouse in column 2, row 2 is at 8
    // + 202 + 2 = 212; with rows and columns swapped the cat at (4, 3) would be found elsewhere.
    EXPECT_EQ(b[8 + 101 * 2 + 2], cellMouse);
    EXPECT_EQ(b[8 + 101 * 4 + 3], cellCat);
    EXPECT_EQ(b[8 + 101 * 5 + 2], cellWall);
    EXPECT_EQ(b[10215], 0x5C);
    for (int s = 1; s <= 28; ++s)
        for (int a = 0; a < 5; ++a) {
            // A row holds 6 doubles, hence 48 bytes, of which 5 are checked here. Row 28, entry 4
            // of the mouse table starts at 10216 + 1344 + 32 = 11592.
            ASSERT_EQ(LeAt(b, 10216 + 48 * s + 8 * a, 8), Bits(w->Tables.MouseTable[s][a])) << s << "," << a;
            ASSERT_EQ(LeAt(b, 178264 + 48 * s + 8 * a, 8), Bits(w->Tables.CatTable[s][a])) << s << "," << a;
        }
    // Row 0, entry 5 and the rows beyond the board come from the record, never from the live tables.
    EXPECT_EQ(LeAt(b, 10216 + 48 * 0 + 8 * 1, 8), 0u);
    // FillTables put a nonzero value at this spot in the live table, so a zero here shows that the
    // live entry was not copied.
    EXPECT_EQ(LeAt(b, 10216 + 48 * 3 + 8 * 5, 8), 0u);
    EXPECT_EQ(LeAt(b, 178264 + 48 * 29 + 8 * 0, 8), 0u);
    EXPECT_EQ(b[346312], 17);
    EXPECT_EQ(b[346313], 0x6D);
}

// Sizes, cells, cell size and the board rows of both tables come back bit for
// bit; the live tables' row 0, entry 5 and rows beyond the board stay.
TEST_F(MazeFileTest, SaveThenOpenRestoresTheMaze)
{
    // Two values that a conversion through text or a comparison with == could lose: negative zero,
    // and on the next line the smallest positive double.
    w->Tables.MouseTable[9][4] = -0.0;
    w->Tables.CatTable[28][0] = 5e-324;
    Save(PathOf("round"), disk);
    // Taken after Save, because Save refreshes the stored rows; a copy made earlier would lack the
    // weights that the file carries.
    const auto saved = std::make_unique<EditedWorld>(*w);

    auto other = std::make_unique<EditedWorld>();
    // Differs from the saved maze in width, cell size and weights, so a part that Open failed to
    // load would still show the old value.
    LoadAscii(*other, {"###", "#M#", "#C#", "###"}, 30);
    FillTables(*other, 100.0, -100.0);
    other->Robots.MouseX = 44, other->Robots.CatY = 55;
    other->PlacingActive = true, other->PaintCode = 3;
    const auto before = std::make_unique<EditedWorld>(*other);
    // Save has drawn on the same canvas; without this its calls would be counted as Open's.
    canvas.calls.clear();

    Open(*other, PathOf("round.mzr"), disk);

    EXPECT_TRUE(SameRecord(*other, *saved));
    EXPECT_EQ(other->Maze.XSize, 7);
    EXPECT_EQ(other->Maze.YSize, 4);
    EXPECT_EQ(other->Maze.CellSize, 17);
    EXPECT_EQ(other->BoardWidth, 7 * 17);
    EXPECT_EQ(other->BoardHeight, 4 * 17);
    EXPECT_TRUE(other->MazeReady);
    EXPECT_EQ(other->MazeFileName, PathOf("round.mzr"));
    for (int s = 0; s < TableRowCount; ++s)
        for (int a = 0; a < TableColumnCount; ++a) {
            // 7 * 4 = 28 rows with 5 actions must come from the file. Everything else in the live
            // tables must equal what the world held before Open.
            const bool boardEntry = s >= 1 && s <= 28 && a <= 4;
            const World& source = boardEntry ? *saved : *before;
            ASSERT_EQ(Bits(other->Tables.MouseTable[s][a]), Bits(source.Tables.MouseTable[s][a])) << s << "," << a;
            ASSERT_EQ(Bits(other->Tables.CatTable[s][a]), Bits(source.Tables.CatTable[s][a])) << s << "," << a;
        }
    // Left alone: the robots are found again by Start and the trainer.
    EXPECT_EQ(other->Robots.MouseX, 44);
    EXPECT_EQ(other->Robots.CatY, 55);
    EXPECT_TRUE(other->PlacingActive);
    EXPECT_EQ(other->PaintCode, 3);

    // The board is wiped, then drawn from the file's maze.
    RecordingCanvas expected;
    expected.Erase();
    DrawBoard(*other, expected);
    EXPECT_EQ(canvas.calls, expected.calls);
}

// What no command uses (alignment bytes, row 0, entry 5, stored rows beyond
// the board) travels with the maze: Open then Save gives the same file.
TEST_F(MazeFileTest, OpenThenSaveKeepsTheWholeImage)
{
    // The record is changed apart from the world, so Open is the only way these values can reach
    // the world.
    auto maze = MazeRecordOf(*w);
    for (int s = 0; s < TableRowCount; ++s)
        for (int a = 0; a < TableColumnCount; ++a) {
            maze->StoredMouseTable[s][a] = 0.5 + s + a / 10.0;
            maze->StoredCatTable[s][a] = -0.5 - s - a / 10.0;
        }
    // Row 0 and row 29 lie outside the 28 rows in use, so values that are not finite are accepted
    // there. The payload also shows that the bits are carried over without arithmetic.
    maze->StoredCatTable[0][0] = std::bit_cast<double>(std::uint64_t{0x7FF8DEADBEEF0001}); // a NaN with payload
    maze->StoredMouseTable[29][2] = std::numeric_limits<double>::infinity();               // beyond the board
    std::fill(std::begin(maze->Align1), std::end(maze->Align1), 0xA5);
    std::fill(std::begin(maze->Align2), std::end(maze->Align2), 0x5A);
    const Bytes image = EncodeMaze(*maze);
    WriteBytes(folder / "carried.mzr", image);

    // Open copies the board rows into the live tables and Save copies them back, so even the
    // refreshed rows must come out as they were in the image.
    Open(*w, PathOf("carried.mzr"), disk);
    Save(PathOf("again.mzr"), disk);

    EXPECT_EQ(ReadBytes(folder / "again.mzr"), image);
}

// Only a file that is too short fails. The expected image is the one without the extra byte, which
// shows that the byte does not end up in the record.
TEST_F(MazeFileTest, OpenAcceptsALongerFileAndIgnoresTheRest)
{
    Bytes image = ImageOfFixture();
    Bytes longer = image;
    longer.push_back(0x77); // 346,321 bytes
    WriteBytes(folder / "longer.mzr", longer);
    auto fresh = std::make_unique<EditedWorld>();

    Open(*fresh, PathOf("longer.mzr"), disk);

    EXPECT_EQ(EncodeMaze(*MazeRecordOf(*fresh)), image);
    EXPECT_TRUE(fresh->MazeReady);
}

// Cancel reads no file and changes nothing.
TEST_F(MazeFileTest, CancelledOpenDoesNothing)
{
    const auto before = std::make_unique<EditedWorld>(*w);
    UntouchableFileSystem nowhere;
    // An empty optional is the scripted form of Cancel.
    ui.openAnswers.push_back(std::nullopt);

    OpenMaze(*w, *w, ui, canvas, nowhere);

    EXPECT_TRUE(SameRecord(*w, *before));
    EXPECT_TRUE(SameBytes(w->Tables.MouseTable, before->Tables.MouseTable));
    EXPECT_TRUE(SameBytes(w->Tables.CatTable, before->Tables.CatTable));
    EXPECT_EQ(w->MazeFileName, "before.mzr");
    EXPECT_TRUE(canvas.calls.empty());
}

// One file that Open must turn down, with the exception type and wording it must use.
struct OpenFailure {
    std::string name;
    // Runs inside the test, once the scratch folder exists; the case table itself is built before
    // any folder is there.
    std::function<std::string(const fs::path& folder)> prepare; // gives the path to open
    std::string text;                                           // the failure's own text
    bool refused;                                               // ERefused rather than EInOutError
};
// GoogleTest finds this by argument lookup and prints the case by name instead of dumping its
// bytes.
void PrintTo(const OpenFailure& c, std::ostream* os) { *os << c.name; }

// Starts from a 10 x 10 maze with cell size 20 and applies one change, so a refusal can only come
// from that change. An empty change gives an image that is valid as it stands.
Bytes SpoiltImage(const std::function<void(TMazeRecord&)>& spoil)
{
    auto maze = std::make_unique<TMazeRecord>();
    maze->XSize = 10;
    maze->YSize = 10;
    maze->CellSize = 20;
    spoil(*maze);
    return EncodeMaze(*maze);
}

std::string WriteFile(const fs::path& folder, const std::string& name, const Bytes& bytes)
{
    WriteBytes(folder / name, bytes);
    return (folder / name).string();
}

class FailedOpen : public MazeFileTest, public testing::WithParamInterface<OpenFailure> {};

// A failed Open leaves Maze, MazeReady, the tables and the board as they were:
// nothing changes before the file is known to be good.
TEST_P(FailedOpen, ChangesNothingAndSaysWhy)
{
    const auto& c = GetParam();
    // Called once for both worlds, since creating the same folder or file is part of preparing the
    // case.
    const std::string path = c.prepare(folder);
    auto fresh = std::make_unique<EditedWorld>(); // never had a maze: MazeReady must stay false
    FillTables(*fresh, 3.0, -3.0);

    // One world already shows a maze and the other never had one, so both values of MazeReady are
    // checked for being left alone.
    for (EditedWorld* world : {w.get(), fresh.get()}) {
        const auto before = std::make_unique<EditedWorld>(*world);
        canvas.calls.clear();
        try {
            Open(*world, path, disk);
            ADD_FAILURE() << "Open succeeded";
        } catch (const ERefused& e) {
            EXPECT_TRUE(c.refused);
            EXPECT_EQ(std::string(e.what()), c.text);
            // A refusal is already a full sentence and is shown as it is, while the short I/O
            // texts gain a full stop in the error box, as the other handler expects.
            EXPECT_EQ(ErrorBoxText(e.what()), c.text);
        } catch (const EInOutError& e) {
            EXPECT_FALSE(c.refused);
            EXPECT_EQ(std::string(e.what()), c.text);
            EXPECT_EQ(ErrorBoxText(e.what()), c.text + ".");
        }
        EXPECT_TRUE(SameRecord(*world, *before));
        EXPECT_TRUE(SameBytes(world->Tables.MouseTable, before->Tables.MouseTable));
        EXPECT_TRUE(SameBytes(world->Tables.CatTable, before->Tables.CatTable));
        EXPECT_EQ(world->MazeReady, before->MazeReady);
        EXPECT_EQ(world->BoardWidth, before->BoardWidth);
        EXPECT_EQ(world->BoardHeight, before->BoardHeight);
        EXPECT_EQ(world->MazeFileName, before->MazeFileName);
        EXPECT_TRUE(canvas.calls.empty()) << "the board was touched";
    }
}

// A missing file and a missing folder are both ENOENT to a POSIX open, yet they must give
// different texts, so the errno alone does not decide the message.
INSTANTIATE_TEST_SUITE_P(
    MazeFile, FailedOpen,
    testing::Values(
        OpenFailure{"MissingFile", [](const fs::path& f) { return (f / "none.mzr").string(); }, "File not found",
                    false},
        OpenFailure{"MissingFolder", [](const fs::path& f) { return (f / "no-folder" / "maze.mzr").string(); },
                    "Invalid filename", false},
        OpenFailure{"FolderInPlaceOfTheFile",
                    [](const fs::path& f) {
                        fs::create_directory(f / "folder.mzr");
                        return (f / "folder.mzr").string();
                    },
                    "File access denied", false},
        OpenFailure{"OneByteShort",
                    [](const fs::path& f) {
                        // The contents are valid and only the length is wrong, so the error has to
                        // come from the missing byte.
                        Bytes b = SpoiltImage([](TMazeRecord&) {});
                        b.pop_back(); // 346,319 bytes
                        return WriteFile(f, "short.mzr", b);
                    },
                    "Read beyond end of file", false},
        OpenFailure{"EmptyFile", [](const fs::path& f) { return WriteFile(f, "empty.mzr", {}); },
                    "Read beyond end of file", false},
        OpenFailure{"Width101",
                    [](const fs::path& f) {
                        return WriteFile(f, "wide.mzr", SpoiltImage([](TMazeRecord& m) { m.XSize = 101; }));
                    },
                    "The file is not a maze: its width 101 is outside 1..100.", true},
        OpenFailure{"SixtyBySixty",
                    [](const fs::path& f) {
                        // Both sides are within 1..100; only the product breaks a rule. 60 * 60 =
                        // 3600, while the tables have rows 1 to 3500.
                        return WriteFile(f, "big.mzr", SpoiltImage([](TMazeRecord& m) { m.XSize = m.YSize = 60; }));
                    },
                    "The file is not a maze: its 60 x 60 board has 3600 cells, more than the 3500 its tables can "
                    "hold.",
                    true},
        OpenFailure{"NaNWeight",
                    [](const fs::path& f) {
                        // A 10 x 10 board uses rows 1 to 100, so this is the last row in use: a
                        // check that stops one row early would let it through.
                        return WriteFile(f, "nan.mzr",
                                         SpoiltImage([](TMazeRecord& m) { m.StoredCatTable[100][3] = std::nan(""); }));
                    },
                    "The file is not a maze: its cat table holds a weight that is not a finite number (row 100, "
                    "entry 3).",
                    true}),
    NameOfCase{});

// One errno to inject into Open, either when opening or part way through reading; the field that
// is not used is 0.
struct InjectedOpenFault {
    std::string name;
    int openError;
    int readError; // after the first 1000 bytes
    std::string text;
};
void PrintTo(const InjectedOpenFault& c, std::ostream* os) { *os << c.name; }

class InjectedOpenFaults : public MazeFileTest, public testing::WithParamInterface<InjectedOpenFault> {};

// The platform's wording for each kind of failure; the rest are "I/O error n: " and the system's words.
TEST_P(InjectedOpenFaults, AreReportedInThePlatformsWords)
{
    const auto& c = GetParam();
    // The file itself is good, so the injected fault is the only reason for Open to fail.
    const std::string path = WriteFile(folder, "good.mzr", ImageOfFixture());
    FaultyFileSystem files;
    files.openReadError = c.openError;
    // Without a read error the limit keeps its maximum, so the cases that fail on opening never
    // depend on it.
    if (c.readError) {
        files.readLimit = 1000;
        files.readError = c.readError;
    }
    // The partial read has already delivered both sizes and some cells by byte 1000; the
    // comparison below shows that none of it reached the world.
    const auto before = std::make_unique<EditedWorld>(*w);
    try {
        Open(*w, path, files);
        ADD_FAILURE() << "Open succeeded";
    } catch (const EInOutError& e) {
        EXPECT_EQ(std::string(e.what()), c.text);
    }
    EXPECT_TRUE(SameRecord(*w, *before));
    EXPECT_TRUE(canvas.calls.empty());
}

INSTANTIATE_TEST_SUITE_P(MazeFile, InjectedOpenFaults,
                         testing::Values(InjectedOpenFault{"AccessDenied", EACCES, 0, "File access denied"},
                                         InjectedOpenFault{"NotPermitted", EPERM, 0, "File access denied"},
                                         InjectedOpenFault{"IsAFolder", EISDIR, 0, "File access denied"},
                                         InjectedOpenFault{"TooManyOpenFiles", EMFILE, 0, "Too many open files"},
                                         InjectedOpenFault{"NotAFolderOnTheWay", ENOTDIR, 0, "Invalid filename"},
                                         InjectedOpenFault{"OtherError", EIO, 0, "I/O error 5: input/output error"},
                                         InjectedOpenFault{"ReadFailsPartWay", 0, EIO,
                                                           "I/O error 5: input/output error"}),
                         NameOfCase{});

// A read-only maze opens: Open asks for no write access. The handle it reads
// through refuses writes, which binds root too.
TEST_F(MazeFileTest, OpenReadsThroughAReadOnlyHandle)
{
    const std::string path = WriteFile(folder, "ro.mzr", ImageOfFixture());
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    FileSystem::Handle handle = -1;
    ASSERT_EQ(disk.OpenRead(path, handle), 0);
    const std::uint8_t byte = 1;
    std::size_t done = 0;
    // Writing to a descriptor opened for reading fails with EBADF whatever the file's permissions
    // say, which is why the handle is tested and not the mode.
    EXPECT_EQ(disk.Write(handle, &byte, 1, done), EBADF);
    EXPECT_EQ(disk.Close(handle), 0);

    Open(*w, path, disk);
    EXPECT_EQ(EncodeMaze(*MazeRecordOf(*w)), ReadBytes(path));
}

// Save refreshes the stored board rows from the live tables and writes the
// record; the board size and MazeReady are not Save's business.
TEST_F(MazeFileTest, SaveTouchesOnlyTheStoredTablesAndTheName)
{
    // Not the 7 * 17 = 119 that the maze would give, so a Save that recomputed the width would be
    // noticed.
    w->BoardWidth = 1234;
    w->MazeReady = false;
    w->Extras.Edit().StoredMouseTable[0][0] = 9.5; // unused parts of the record are written as held
    w->Extras.Edit().StoredCatTable[29][1] = 8.5;
    const auto before = std::make_unique<EditedWorld>(*w);

    Save(PathOf("plain.mzr"), disk);

    // ImageOfFixture refreshes the stored rows itself, so this does not just compare Save's result
    // with Save's own record. It also carries the 9.5 and 8.5 set above.
    EXPECT_EQ(ReadBytes(folder / "plain.mzr"), ImageOfFixture());
    EXPECT_TRUE(SameBytes(w->Tables.MouseTable, before->Tables.MouseTable));
    EXPECT_TRUE(SameBytes(w->Tables.CatTable, before->Tables.CatTable));
    EXPECT_EQ(w->BoardWidth, 1234);
    EXPECT_FALSE(w->MazeReady);
    EXPECT_EQ(w->Extras->StoredMouseTable[0][0], 9.5);
    EXPECT_EQ(w->Extras->StoredCatTable[29][1], 8.5);
    // Row 28, entry 4 is the last entry in use, so a copy that stops one short is caught here.
    EXPECT_EQ(w->Extras->StoredCatTable[28][4], w->Tables.CatTable[28][4]);
    EXPECT_EQ(w->MazeFileName, PathOf("plain.mzr"));
    // No Erase is expected before the drawing, unlike after Open.
    RecordingCanvas expected;
    DrawBoard(*w, expected);
    EXPECT_EQ(canvas.calls, expected.calls);
}

// Cancel writes nothing and changes nothing.
TEST_F(MazeFileTest, CancelledSaveDoesNothing)
{
    const auto before = std::make_unique<EditedWorld>(*w);
    UntouchableFileSystem nowhere;
    ui.saveAnswers.push_back(std::nullopt);

    SaveMaze(*w, *w, ui, canvas, nowhere);

    EXPECT_TRUE(SameRecord(*w, *before));
    EXPECT_EQ(w->MazeFileName, "before.mzr");
    EXPECT_TRUE(canvas.calls.empty());
    EXPECT_TRUE(FolderListing(folder).empty());
}

// A board of no cells could never be opened again: Save refuses before it asks.
TEST_F(MazeFileTest, SaveWithoutAMazeAsksNothingAndWritesNothing)
{
    auto fresh = std::make_unique<EditedWorld>();
    // With a valid cell size the missing cells are the only thing wrong with this world.
    fresh->Maze.CellSize = 20;
    UntouchableFileSystem nowhere;
    try {
        SaveMaze(*fresh, *fresh, ui, canvas, nowhere);
        ADD_FAILURE() << "saved";
    } catch (const ERefused& e) {
        EXPECT_EQ(std::string(e.what()), "There is no maze to save: create one with File/New or open one first.");
    }
    // No dialog may have been shown: the refusal has to come before the question for a name.
    EXPECT_TRUE(ui.events.empty());
    EXPECT_TRUE(canvas.calls.empty());
    EXPECT_TRUE(FolderListing(folder).empty());
}

struct SaveName {
    std::string chosen, written;
};
void PrintTo(const SaveName& c, std::ostream* os) { *os << c.chosen; }

class SaveNames : public MazeFileTest, public testing::WithParamInterface<SaveName> {};

// ".mzr" is appended only to a name without it: "maze.mzr" stays "maze.mzr".
TEST_P(SaveNames, AppendTheExtensionOnlyWhenItIsMissing)
{
    Save(PathOf(GetParam().chosen), disk);
    EXPECT_EQ(FolderListing(folder), std::vector<std::string>{GetParam().written});
    EXPECT_EQ(w->MazeFileName, PathOf(GetParam().written));
    // The bare name is tried as well, apart from any folder in front of it.
    EXPECT_EQ(MazeSaveName(GetParam().chosen), GetParam().written);
}

// The extension matches in any mix of case and keeps its spelling. It needs its dot and must stand
// at the end, so "mzr", "maze_mzr" and "maze.mzr.txt" all gain one.
INSTANTIATE_TEST_SUITE_P(MazeFile, SaveNames,
                         testing::Values(SaveName{"maze", "maze.mzr"}, SaveName{"maze.mzr", "maze.mzr"},
                                         SaveName{"MAZE.MZR", "MAZE.MZR"}, SaveName{"Maze.mZr", "Maze.mZr"},
                                         SaveName{"maze.mz", "maze.mz.mzr"}, SaveName{"mzr", "mzr.mzr"},
                                         SaveName{"maze.mzr.txt", "maze.mzr.txt.mzr"},
                                         SaveName{"maze_mzr", "maze_mzr.mzr"}));

// A file being replaced is replaced whole (a longer old file leaves no tail)
// and keeps its permissions; no temporary file stays behind.
TEST_F(MazeFileTest, SaveReplacesAnExistingFileWhole)
{
    // Longer than a saved maze by 400000 - 346320 = 53680 bytes, which would remain if the old
    // file were overwritten in place without cutting it.
    WriteBytes(folder / "maze.mzr", Bytes(400000, 0x5A));
    fs::permissions(folder / "maze.mzr", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

    Save(PathOf("maze.mzr"), disk);

    EXPECT_EQ(ReadBytes(folder / "maze.mzr"), ImageOfFixture());
    EXPECT_EQ(FolderListing(folder), std::vector<std::string>{"maze.mzr"});
    // Masked to the permission bits. Group read is part of the old mode, so a new file left with
    // owner access only would fail here.
    EXPECT_EQ(fs::status(folder / "maze.mzr").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// One step of saving to break, and the text that the resulting error must carry.
struct MazeSaveFault {
    std::string name;
    std::function<void(FaultyFileSystem&)> inject;
    std::string text;
};
void PrintTo(const MazeSaveFault& c, std::ostream* os) { *os << c.name; }

class FailedSave : public MazeFileTest, public testing::WithParamInterface<MazeSaveFault> {};

// A failed Save leaves the old file byte for byte what it was, and nothing
// beside it; the error says why.
TEST_P(FailedSave, KeepsTheOldFile)
{
    // The same length as a saved maze, so a changed file shows by its contents even where its size
    // would not.
    const Bytes old = Bytes(346320, 0x3C);
    WriteBytes(folder / "maze.mzr", old);
    FaultyFileSystem files;
    GetParam().inject(files);
    const auto before = std::make_unique<EditedWorld>(*w);

    try {
        Save(PathOf("maze.mzr"), files);
        ADD_FAILURE() << "Save succeeded";
    } catch (const EInOutError& e) {
        EXPECT_EQ(std::string(e.what()), GetParam().text);
    }

    EXPECT_EQ(ReadBytes(folder / "maze.mzr"), old);
    // Catches a temporary file left behind, whichever step failed after creating it.
    EXPECT_EQ(FolderListing(folder), std::vector<std::string>{"maze.mzr"});
    EXPECT_EQ(w->MazeFileName, "before.mzr");
    EXPECT_TRUE(canvas.calls.empty()) << "no redraw after a failure";
    // The stored tables are refreshed before the write, failed or not.
    EXPECT_EQ(w->Extras->StoredCatTable[5][2], w->Tables.CatTable[5][2]);
}

// The faults follow a save from creating the temporary file to renaming it. A write limit of
// 346319 with no errno stops one byte short without reporting an error, and must still count as a
// full disk.
INSTANTIATE_TEST_SUITE_P(
    MazeFile, FailedSave,
    testing::Values(
        MazeSaveFault{"DiskFullHalfWay",
                      [](FaultyFileSystem& f) {
                          // Half of 346320, so a good part of the temporary file exists when the
                          // error arrives.
                          f.writeLimit = 173160;
                          f.writeError = ENOSPC;
                      },
                      "Disk full"},
        MazeSaveFault{"WriteTakesNoMoreBytes", [](FaultyFileSystem& f) { f.writeLimit = 346319; }, "Disk full"},
        MazeSaveFault{"QuotaExceeded",
                      [](FaultyFileSystem& f) {
                          f.writeLimit = 4096;
                          f.writeError = EDQUOT;
                      },
                      "Disk full"},
        MazeSaveFault{"WriteFails",
                      [](FaultyFileSystem& f) {
                          // The very first write fails, with the temporary file created but still
                          // empty.
                          f.writeLimit = 0;
                          f.writeError = EIO;
                      },
                      "I/O error 5: input/output error"},
        MazeSaveFault{"SyncFails", [](FaultyFileSystem& f) { f.syncError = EIO; }, "I/O error 5: input/output error"},
        MazeSaveFault{"CloseFails", [](FaultyFileSystem& f) { f.closeError = ENOSPC; }, "Disk full"},
        MazeSaveFault{"RenameFails", [](FaultyFileSystem& f) { f.renameError = EXDEV; },
                      "I/O error 18: invalid cross-device link"},
        MazeSaveFault{"TooManyOpenFiles", [](FaultyFileSystem& f) { f.createError = EMFILE; }, "Too many open files"},
        MazeSaveFault{"AccessDenied", [](FaultyFileSystem& f) { f.createError = EACCES; }, "File access denied"}),
    NameOfCase{});

// The error must not lead to the folder being created, and the name in the world stays the old
// one.
TEST_F(MazeFileTest, SaveIntoAMissingFolderIsAnInvalidFilename)
{
    try {
        Save(PathOf("no-folder/maze"), disk);
        ADD_FAILURE() << "Save succeeded";
    } catch (const EInOutError& e) {
        EXPECT_STREQ(e.what(), "Invalid filename");
    }
    EXPECT_TRUE(FolderListing(folder).empty());
    EXPECT_EQ(w->MazeFileName, "before.mzr");
}

// A folder where the file should go is not replaced, and nothing is left beside it.
TEST_F(MazeFileTest, SaveOverAFolderIsRefusedAndKeepsIt)
{
    fs::create_directory(folder / "maze.mzr");
    // The file inside shows that the folder was not emptied or swapped for another one of the same
    // name.
    WriteBytes(folder / "maze.mzr" / "inside", Bytes{1, 2, 3});
    try {
        Save(PathOf("maze.mzr"), disk);
        ADD_FAILURE() << "Save succeeded";
    } catch (const EInOutError& e) {
        EXPECT_STREQ(e.what(), "File access denied");
    }
    // The listing would also show a temporary file that was created beside the folder before the
    // refusal.
    EXPECT_EQ(FolderListing(folder), std::vector<std::string>{"maze.mzr"});
    EXPECT_EQ(ReadBytes(folder / "maze.mzr" / "inside"), (Bytes{1, 2, 3}));
}

} // namespace
