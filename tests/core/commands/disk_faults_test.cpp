// SPDX-License-Identifier: GPL-3.0-or-later
// Faults of the disk itself under Save and Open, caused for real where the
// kernel can be made to cause them (a file size limit that stops a write
// half-way, /dev/full, files and folders that change while a dialog is open,
// a name too long for the file system), all of which bind root too. After
// each, the old file is what it was, nothing is left beside it, and the maze
// in memory is unchanged.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

#include "AsciiMaze.h"
#include "CaseNames.h"
#include "EditedWorld.h"
#include "FileBytes.h"
#include "RecordingCanvas.h"
#include "SameRecord.h"
#include "ScratchFolder.h"
#include "ScriptedUi.h"
#include "commands/FileCommands.h"
#include "model/Errors.h"
#include "model/MazeCodec.h"
#include "model/MazeFile.h"
#include "model/PosixFileSystem.h"
#include "model/World.h"

namespace fs = std::filesystem;

namespace {

// The maze that the old file on disk holds: another board than the one in memory.
Bytes OldFileImage()
{
    auto old = std::make_unique<EditedWorld>();
    LoadAscii(*old, {"####", "#MC#", "####"}, 31);
    old->Extras.Edit().StoredCatTable[3][1] = 0.625;
    return EncodeMaze(*MazeRecordOf(*old));
}

// While it lives, a file may grow to 'bytes' and no further: the kernel
// then stops a write part-way and fails the next one with EFBIG, for root as
// for anyone. The signal that would end the process instead is ignored.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &old_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        ok_ = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    bool Ok() const { return ok_; }

private:
    rlimit old_{};
    void (*oldHandler_)(int) = SIG_DFL;
    bool ok_ = false;
};

// The real file system, whose new files write into /dev/full: every byte
// written meets a full disk, as the kernel reports it. The file itself is
// created beside the target and removed as usual.
class FullDisk : public PosixFileSystem {
public:
    int CreateTempBeside(const std::string& target, Handle& handle, std::string& tempPath) override
    {
        if (const int err = PosixFileSystem::CreateTempBeside(target, handle, tempPath))
            return err;
        const int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
        if (full < 0 || ::dup2(full, handle) < 0) {
            ADD_FAILURE() << "/dev/full: " << std::strerror(errno);
            return EIO;
        }
        ::close(full);
        return 0;
    }
};

// The real file system, with something done to the file right after it was
// opened for reading and before the first byte is read.
class ChangedWhileOpen : public PosixFileSystem {
public:
    std::function<void(const std::string& path)> afterOpen;

    int OpenRead(const std::string& path, Handle& handle) override
    {
        const int err = PosixFileSystem::OpenRead(path, handle);
        if (err == 0 && afterOpen)
            afterOpen(path);
        return err;
    }
};

class DiskFaultTest : public testing::Test {
protected:
    void SetUp() override
    {
        folder = ScratchFolderForThisTest();
        LoadAscii(*w, {"########", "#M...#.#", "#..#..C#", "########"}, 19);
        for (int s = 0; s < TableRowCount; ++s)
            for (int a = 0; a < TableColumnCount; ++a) {
                w->Tables.MouseTable[s][a] = 0.5 + s / 9.0 + a / 64.0;
                w->Tables.CatTable[s][a] = 0.25 + s / 7.0 - a / 32.0;
            }
        w->MazeFileName = "before.mzr";
    }
    void TearDown() override
    {
        std::error_code ec;
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(folder, ec);
    }

    // The world as a Save that failed leaves it: the stored board rows hold
    // the live rows (they are refreshed before the write), all else as it was.
    std::unique_ptr<EditedWorld> AsAFailedSaveLeaves(const EditedWorld& before) const
    {
        auto expected = std::make_unique<EditedWorld>(before);
        for (int s = 1; s <= TableRowsInUse(*expected); ++s)
            for (int a = 0; a < ActionCount; ++a) {
                expected->Extras.Edit().StoredMouseTable[s][a] = expected->Tables.MouseTable[s][a];
                expected->Extras.Edit().StoredCatTable[s][a] = expected->Tables.CatTable[s][a];
            }
        return expected;
    }

    static void ExpectSameWorld(const EditedWorld& now, const EditedWorld& expected)
    {
        EXPECT_TRUE(SameRecord(now, expected)) << "the maze in memory changed";
        EXPECT_TRUE(SameBytes(now.Tables.MouseTable, expected.Tables.MouseTable));
        EXPECT_TRUE(SameBytes(now.Tables.CatTable, expected.Tables.CatTable));
        EXPECT_EQ(now.MazeReady, expected.MazeReady);
        EXPECT_EQ(now.BoardWidth, expected.BoardWidth);
        EXPECT_EQ(now.BoardHeight, expected.BoardHeight);
        EXPECT_EQ(now.MazeFileName, expected.MazeFileName);
    }

    fs::path folder;
    std::unique_ptr<EditedWorld> w = std::make_unique<EditedWorld>();
    ScriptedUi ui;
    RecordingCanvas canvas;
    PosixFileSystem disk;
};

// ---------------------------------------------------------------- Save

struct SaveFault {
    std::string name;
    // Makes the fault around the target folder/maze.mzr; runs while the save
    // dialog is open (between the choice and the write).
    std::function<void(const fs::path& folder)> duringDialog;
    std::string text;
    enum class Disk { Real, Full, LimitedToHalfARecord } disk = Disk::Real;
};
void PrintTo(const SaveFault& c, std::ostream* os) { *os << c.name; }

class FailedSaveOnDisk : public DiskFaultTest, public testing::WithParamInterface<SaveFault> {};

// Whatever the disk does, a failed Save leaves what was on disk under the
// target's name as it was, nothing beside it, and the maze in memory (but for
// the stored rows it refreshed) as it was; the error says why, no redraw.
TEST_P(FailedSaveOnDisk, KeepsTheOldFileAndTheMaze)
{
    const SaveFault& c = GetParam();
    fs::create_directory(folder / "sub");
    const fs::path target = folder / "sub" / "maze.mzr";
    WriteBytes(target, OldFileImage());
    const auto expected = AsAFailedSaveLeaves(*w);

    ui.saveAnswers.push_back(target.string());
    // What stands under the target's name once the dialog has closed.
    std::vector<std::string> listing;
    std::optional<Bytes> oldBytes;
    auto snapshot = [&] {
        const fs::path parent = target.parent_path();
        if (fs::is_directory(parent))
            listing = FolderNames(parent);
        if (fs::is_regular_file(target))
            oldBytes = ReadBytes(target);
    };

    FullDisk full;
    FileSystem* files = &disk;
    if (c.disk == SaveFault::Disk::Full) {
        if (!fs::exists("/dev/full"))
            GTEST_SKIP() << "no /dev/full here";
        files = &full;
    }
    try {
        ui.duringModal = [&] {
            c.duringDialog(folder);
            snapshot();
        };
        if (c.disk == SaveFault::Disk::LimitedToHalfARecord) {
            const FileSizeLimit limit(MazeRecordSize / 2);
            ASSERT_TRUE(limit.Ok());
            SaveMaze(*w, *w, ui, canvas, *files);
        } else {
            SaveMaze(*w, *w, ui, canvas, *files);
        }
        ADD_FAILURE() << "Save succeeded";
    } catch (const EInOutError& e) {
        EXPECT_EQ(std::string(e.what()), c.text);
    }

    if (oldBytes) {
        EXPECT_EQ(ReadBytes(target), *oldBytes) << "the old file changed";
    }
    if (fs::is_directory(target.parent_path())) {
        EXPECT_EQ(FolderNames(target.parent_path()), listing) << "something was left beside the target";
    }
    ExpectSameWorld(*w, *expected);
    EXPECT_TRUE(canvas.calls.empty()) << "no redraw after a failure";
}

INSTANTIATE_TEST_SUITE_P(Disk, FailedSaveOnDisk,
                         testing::Values(
                             // The file size limit stops the write after half the record: said
                             // as "Disk full", not as the bare "I/O error 27".
                             SaveFault{"WriteStopsAfterHalfTheBytes", [](const fs::path&) {}, "Disk full",
                                       SaveFault::Disk::LimitedToHalfARecord},
                             SaveFault{"DiskIsFull", [](const fs::path&) {}, "Disk full", SaveFault::Disk::Full},
                             SaveFault{"FileBecomesAFolderDuringTheDialog",
                                       [](const fs::path& f) {
                                           fs::remove(f / "sub" / "maze.mzr");
                                           fs::create_directory(f / "sub" / "maze.mzr");
                                           WriteBytes(f / "sub" / "maze.mzr" / "inside", Bytes{1, 2, 3});
                                       },
                                       "File access denied"},
                             SaveFault{"FolderVanishesDuringTheDialog",
                                       [](const fs::path& f) { fs::remove_all(f / "sub"); }, "Invalid filename"},
                             SaveFault{"FolderBecomesAFileDuringTheDialog",
                                       [](const fs::path& f) {
                                           fs::remove_all(f / "sub");
                                           WriteBytes(f / "sub", Bytes{4, 5, 6});
                                       },
                                       "Invalid filename"}),
                         NameOfCase{});

// A name longer than the file system takes is refused as a bad name.
TEST_F(DiskFaultTest, SaveUnderANameTooLongForTheDiskIsAnInvalidFilename)
{
    const auto expected = AsAFailedSaveLeaves(*w);
    ui.saveAnswers.push_back((folder / std::string(300, 'm')).string());
    try {
        SaveMaze(*w, *w, ui, canvas, disk);
        ADD_FAILURE() << "Save succeeded";
    } catch (const EInOutError& e) {
        EXPECT_STREQ(e.what(), "Invalid filename");
    }
    EXPECT_TRUE(FolderNames(folder).empty());
    ExpectSameWorld(*w, *expected);
}

// After a failed Save the next one, with room on the disk, writes the maze whole.
TEST_F(DiskFaultTest, SaveAfterAHalfWrittenOneWritesTheWholeRecord)
{
    const fs::path target = folder / "maze.mzr";
    WriteBytes(target, OldFileImage());
    ui.saveAnswers = {target.string(), target.string()};
    {
        const FileSizeLimit limit(4096);
        ASSERT_TRUE(limit.Ok());
        EXPECT_THROW(SaveMaze(*w, *w, ui, canvas, disk), EInOutError);
    }
    EXPECT_EQ(ReadBytes(target), OldFileImage());

    SaveMaze(*w, *w, ui, canvas, disk);

    EXPECT_EQ(ReadBytes(target), EncodeMaze(*MazeRecordOf(*w)));
    EXPECT_EQ(FolderNames(folder), std::vector<std::string>{"maze.mzr"});
    EXPECT_EQ(w->MazeFileName, target.string());
}

// ---------------------------------------------------------------- Open

struct OpenFault {
    std::string name;
    // Runs while the open dialog is open, after the file was chosen.
    std::function<void(const fs::path& maze)> duringDialog;
    std::string text;
};
void PrintTo(const OpenFault& c, std::ostream* os) { *os << c.name; }

class FailedOpenOnDisk : public DiskFaultTest, public testing::WithParamInterface<OpenFault> {};

// The file the dialog chose is gone or spoilt by the time it is read: Open
// says why and the maze in memory, the board and the folder stay as they were.
TEST_P(FailedOpenOnDisk, ChangesNothing)
{
    const OpenFault& c = GetParam();
    fs::create_directory(folder / "sub");
    const fs::path chosen = folder / "sub" / "maze.mzr";
    WriteBytes(chosen, OldFileImage());
    const auto before = std::make_unique<EditedWorld>(*w);
    std::vector<std::string> listing;
    ui.openAnswers.push_back(chosen.string());
    ui.duringModal = [&] {
        c.duringDialog(chosen);
        listing = FolderNames(folder);
    };

    try {
        OpenMaze(*w, *w, ui, canvas, disk);
        ADD_FAILURE() << "Open succeeded";
    } catch (const MazoraError& e) {
        EXPECT_EQ(std::string(e.what()), c.text);
    }

    ExpectSameWorld(*w, *before);
    EXPECT_TRUE(canvas.calls.empty()) << "the board was touched";
    EXPECT_EQ(FolderNames(folder), listing) << "Open left something on disk";
}

INSTANTIATE_TEST_SUITE_P(
    Disk, FailedOpenOnDisk,
    testing::Values(
        OpenFault{"FileVanishesDuringTheDialog", [](const fs::path& m) { fs::remove(m); }, "File not found"},
        OpenFault{"FolderVanishesDuringTheDialog", [](const fs::path& m) { fs::remove_all(m.parent_path()); },
                  "Invalid filename"},
        OpenFault{"FileBecomesAFolderDuringTheDialog",
                  [](const fs::path& m) {
                      fs::remove(m);
                      fs::create_directory(m);
                  },
                  "File access denied"},
        OpenFault{"FileIsCutShortDuringTheDialog", [](const fs::path& m) { fs::resize_file(m, MazeRecordSize / 2); },
                  "Read beyond end of file"},
        OpenFault{"FileBecomesEmptyDuringTheDialog", [](const fs::path& m) { fs::resize_file(m, 0); },
                  "Read beyond end of file"},
        OpenFault{"FileBecomesANonMazeDuringTheDialog",
                  [](const fs::path& m) {
                      Bytes image = OldFileImage();
                      image[0] = 101; // XSize
                      WriteBytes(m, image);
                  },
                  "The file is not a maze: its width 101 is outside 1..100."}),
    NameOfCase{});

// Cut short after it was opened and before a byte was read: the reads meet
// the new end of the file, which is a file too short.
TEST_F(DiskFaultTest, OpenOfAFileCutShortWhileItIsOpenChangesNothing)
{
    const fs::path chosen = folder / "maze.mzr";
    WriteBytes(chosen, OldFileImage());
    const auto before = std::make_unique<EditedWorld>(*w);
    ChangedWhileOpen files;
    files.afterOpen = [](const std::string& path) { fs::resize_file(path, 1000); };
    ui.openAnswers.push_back(chosen.string());

    try {
        OpenMaze(*w, *w, ui, canvas, files);
        ADD_FAILURE() << "Open succeeded";
    } catch (const EInOutError& e) {
        EXPECT_STREQ(e.what(), "Read beyond end of file");
    }
    ExpectSameWorld(*w, *before);
    EXPECT_TRUE(canvas.calls.empty());
}

// Removed after it was opened: the open file is still read whole.
TEST_F(DiskFaultTest, OpenOfAFileRemovedWhileItIsOpenReadsItWhole)
{
    const fs::path chosen = folder / "maze.mzr";
    WriteBytes(chosen, OldFileImage());
    ChangedWhileOpen files;
    files.afterOpen = [](const std::string& path) { fs::remove(path); };
    ui.openAnswers.push_back(chosen.string());

    OpenMaze(*w, *w, ui, canvas, files);

    EXPECT_EQ(EncodeMaze(*MazeRecordOf(*w)), OldFileImage());
    EXPECT_EQ(w->Maze.XSize, 4);
    EXPECT_EQ(w->MazeFileName, chosen.string());
    EXPECT_TRUE(FolderNames(folder).empty());
}

} // namespace
