// SPDX-License-Identifier: GPL-3.0-or-later
// Save and Open over what a real disk holds besides plain files: write
// protection, symbolic links, other users' files, folders the user may not
// write, devices, FIFOs, a file-size limit and names in another encoding.
// Each case runs in a child process, so that it can run as an ordinary user
// (root becomes "nobody"), under a file-size limit with the signal left as
// the system sets it, and within a bounded time.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <grp.h>
#include <memory>
#include <optional>
#include <pwd.h>
#include <string>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "AsciiMaze.h"
#include "CaseNames.h"
#include "EditedWorld.h"
#include "FileBytes.h"
#include "OrdinaryUser.h"
#include "RecordingCanvas.h"
#include "ScratchFolder.h"
#include "ScriptedUi.h"
#include "commands/FileCommands.h"
#include "model/Errors.h"
#include "model/FileWriter.h"
#include "model/MazeCodec.h"
#include "model/MazeFile.h"
#include "model/PosixFileSystem.h"
#include "model/World.h"

namespace fs = std::filesystem;

namespace {

// Tries Save and Open on awkward files and compares what they report, and what is left on disk,
// with a table of expected answers. A table row first makes its file in the test process, with
// that process's rights. The operation then runs in a forked child, which may give up root or
// lower its file-size limit without affecting later tests, and sends its result back as text
// through a pipe. The parent compares that text and, for Save, runs the row's own check on the
// folder. The closing tests on odd names, several outputs and file identity need no such limits
// and run directly in the test process.
struct ChildRun {
    bool exited = false; // by itself, not by a signal or the alarm
    std::string text;    // what the body answered
};

// The defaults leave the child as the parent is. asOrdinaryUser changes something only when the
// tests run as root; otherwise the process already is an ordinary user.
struct ChildSettings {
    bool asOrdinaryUser = false;
    // RLIM_INFINITY here means that the inherited limit is left alone, not that it is raised.
    rlim_t fileSizeLimit = RLIM_INFINITY;
};

// Runs 'body' in a child process with the default disposition of SIGXFSZ,
// as a program starts, and at most 20 seconds.
ChildRun InChild(const std::function<std::string()>& body, const ChildSettings& settings = {})
{
    int fds[2];
    // Without a pipe the result keeps exited == false, so the caller's ASSERT_TRUE on it fails
    // instead of comparing an empty text.
    if (::pipe(fds) != 0)
        return {};
    const pid_t pid = ::fork();
    // The child's branch has to end in _exit: returning from here would carry on the test program
    // a second time in the copy.
    if (pid == 0) {
        ::close(fds[0]);
        // An ignored signal stays ignored across fork, so the default is set explicitly. With it,
        // a write past the size limit kills the process unless the code under test deals with the
        // signal itself.
        std::signal(SIGXFSZ, SIG_DFL);
        ::alarm(20);
        if (settings.asOrdinaryUser && IsRoot()) {
            // The dereference relies on the caller having checked that an ordinary user exists, as
            // the Save test does before it starts the child.
            const OrdinaryUser user = *FindOrdinaryUser();
            // The order matters: groups go first and the user last, because after setuid has given
            // up root the process may no longer change its groups. Any failure ends the child with
            // 99, so that a body never runs with root's rights by accident.
            if (::setgroups(0, nullptr) != 0 || ::setgid(user.gid) != 0 || ::setuid(user.uid) != 0)
                ::_exit(99);
        }
        if (settings.fileSizeLimit != RLIM_INFINITY) {
            rlimit limit{};
            ::getrlimit(RLIMIT_FSIZE, &limit);
            // Only the soft limit is lowered; the hard one is read first and written back as it
            // was. With 1000, a file may grow to 1000 bytes and no further.
            limit.rlim_cur = settings.fileSizeLimit;
            ::setrlimit(RLIMIT_FSIZE, &limit);
        }
        const std::string text = body();
        // The size limit applies to regular files, not to pipes, so the answer gets through even
        // in a limited child. A short write ends in status 98. _exit skips exit handlers and stdio
        // flushing, which would otherwise repeat output the parent had buffered before the fork.
        const ssize_t n = ::write(fds[1], text.data(), text.size());
        ::_exit(n == ssize_t(text.size()) ? 0 : 98);
    }
    ::close(fds[1]);
    ChildRun run;
    char buffer[512];
    ssize_t n;
    // read returns 0 only when no write end is open any more, which is why the parent closed its
    // own copy first. Reading to the end before waitpid also keeps a child with a long answer from
    // blocking on a full pipe while the parent waits for it.
    while ((n = ::read(fds[0], buffer, sizeof buffer)) > 0)
        run.text.append(buffer, std::size_t(n));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // Death by a signal, such as SIGALRM or SIGXFSZ, fails the first test, and the statuses 98 and
    // 99 fail the second. Only a complete answer counts as a normal exit.
    run.exited = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

const std::vector<std::string> kBoard = {"######", "#C..M#", "######"};

// Save of a fresh 6 x 3 maze to 'target', in the child: "saved" or the error.
std::string SaveIn(const std::string& target)
{
    // Cell size 17 marks this maze: HoldsTheSavedMaze looks for the same number, so the two must
    // change together.
    auto world = std::make_unique<EditedWorld>();
    LoadAscii(*world, kBoard, 17);
    ScriptedUi ui;
    // The answer is queued before the call, since Save takes the file name from the scripted
    // dialog.
    ui.saveAnswers.push_back(target);
    RecordingCanvas canvas;
    PosixFileSystem files;
    try {
        SaveMaze(*world, *world, ui, canvas, files);
        return "saved";
    } catch (const MazoraError& e) {
        // The message itself is the result, so the table compares the exact words a user would be
        // shown.
        return e.what();
    }
}

// True when 'path' holds a maze of the board Save writes.
bool HoldsTheSavedMaze(const fs::path& path)
{
    const Bytes bytes = ReadBytes(path);
    // The size is checked before decoding, so old contents left in place, or a longer file that
    // was overwritten but not cut off, answer false here.
    if (bytes.size() != MazeRecordSize)
        return false;
    const std::unique_ptr<TMazeRecord> maze = DecodeMaze(bytes);
    return maze->XSize == 6 && maze->YSize == 3 && maze->CellSize == 17;
}

// lstat looks at the name itself, so a symbolic link is reported as a link and not as the file
// behind it. If the name is missing, st stays zero and the result equals none of the file types.
mode_t TypeOf(const fs::path& path)
{
    struct stat st {};
    ::lstat(path.c_str(), &st);
    return st.st_mode & S_IFMT;
}

// Recognisable old contents that are no maze record: finding these 100 bytes again shows that a
// refused save did not touch the file.
const Bytes kOld(100, 0x42);

// A bound socket, which stays in its folder after its descriptor is closed;
// false when the path is too long for one.
bool MakeSocket(const fs::path& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string name = path.string();
    // The >= keeps one byte for the closing zero, which the zeroed address supplies. With Linux's
    // 108-byte sun_path, a name of 107 bytes fits and one of 108 does not.
    if (name.size() >= sizeof address.sun_path)
        return false;
    name.copy(address.sun_path, name.size());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    // bind is what creates the name in the folder; closing the descriptor afterwards does not
    // remove it.
    const bool bound = fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    if (fd >= 0)
        ::close(fd);
    return bound;
}

// One row of the table. make prepares the folder and returns the name to save to, or an empty
// string when the system does not allow the setup, which skips the case. answer and check then
// state the two halves of the outcome: what Save says and what the disk holds.
struct SaveCase {
    std::string name;
    // Makes what the save meets in the folder and answers the name to give Save.
    std::function<std::string(const fs::path& folder)> make;
    ChildSettings settings;
    std::string answer; // "saved" or the error's text
    // What must hold after.
    std::function<void(const fs::path& folder)> check;
    // It comes last with a default, so that only a row that needs root has to name it.
    bool needsRoot = false;
};
void PrintTo(const SaveCase& c, std::ostream* os) { *os << c.name; }

class SaveOnARealDisk : public testing::TestWithParam<SaveCase> {
protected:
    void SetUp() override
    {
        folder = ScratchFolderForThisTest();
        fs::permissions(folder, fs::perms::all); // the ordinary user must reach into it
    }
    // Some cases leave folders without write permission, and an ordinary user could not delete the
    // files inside them. Owner rights are therefore added to the subfolders before the whole tree
    // is removed. The error code version of the calls reports a failure in ec rather than by
    // throwing.
    void TearDown() override
    {
        std::error_code ec;
        for (const auto& e : fs::recursive_directory_iterator(folder, ec))
            if (e.is_directory(ec))
                fs::permissions(e.path(), fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(folder, ec);
    }
    fs::path folder;
};

// Does nothing when the tests do not run as root: the file then already belongs to the user who
// will save over it.
void GiveToOrdinaryUser(const fs::path& path)
{
    const std::optional<OrdinaryUser> user = FindOrdinaryUser();
    if (user && IsRoot()) {
        ASSERT_EQ(::chown(path.c_str(), user->uid, user->gid), 0);
    }
}

TEST_P(SaveOnARealDisk, DoesWhatTheFileAllows)
{
    const SaveCase& c = GetParam();
    if (c.needsRoot && !IsRoot())
        GTEST_SKIP() << "needs root";
    if (c.settings.asOrdinaryUser && !FindOrdinaryUser())
        GTEST_SKIP() << "no ordinary user to run as";
    // The setup runs in the parent, before any rights are dropped, so as root it can create what
    // the child may not.
    const std::string target = c.make(folder);
    if (target.empty())
        GTEST_SKIP() << "this system does not let the test make it";

    // Only the save itself runs under the row's settings. The check further down is back in the
    // parent, with the parent's rights.
    const ChildRun run = InChild([&] { return SaveIn(target); }, c.settings);
    ASSERT_TRUE(run.exited) << "Save did not come back: " << run.text;
    EXPECT_EQ(run.text, c.answer);
    c.check(folder);
}

INSTANTIATE_TEST_SUITE_P(
    FileSafety, SaveOnARealDisk,
    testing::Values(SaveCase{"ReadOnlyFileOfTheUser",
                             [](const fs::path& f) {
                                 WriteBytes(f / "maze.mzr", kOld);
                                 GiveToOrdinaryUser(f / "maze.mzr");
                                 // The mode is set after the contents are written, because an
                                 // ordinary user could not write to the file any more. The folder
                                 // stays writable, so replacing the file by a rename would be
                                 // possible; the refusal has to come from the file's own
                                 // protection.
                                 fs::permissions(f / "maze.mzr", fs::perms::owner_read | fs::perms::group_read |
                                                                     fs::perms::others_read);
                                 return (f / "maze.mzr").string();
                             },
                             {.asOrdinaryUser = true},
                             "File access denied",
                             [](const fs::path& f) {
                                 EXPECT_EQ(ReadBytes(f / "maze.mzr"), kOld);
                                 // A single name in the folder shows that no temporary file was
                                 // left behind.
                                 EXPECT_EQ(FolderNames(f), std::vector<std::string>{"maze.mzr"});
                             }},
                    SaveCase{"ThroughASymbolicLink",
                             [](const fs::path& f) {
                                 fs::create_directory(f / "real");
                                 WriteBytes(f / "real" / "target.mzr", kOld);
                                 // A relative target is resolved from the folder that holds the
                                 // link, so this leads to real/target.mzr under the scratch
                                 // folder.
                                 fs::create_symlink("real/target.mzr", f / "link.mzr");
                                 return (f / "link.mzr").string();
                             },
                             {},
                             "saved",
                             [](const fs::path& f) {
                                 // Renaming a new file onto the link's name would turn it into a
                                 // regular file. The link must survive, with the new contents in
                                 // its target.
                                 EXPECT_EQ(TypeOf(f / "link.mzr"), mode_t(S_IFLNK));
                                 EXPECT_EQ(fs::read_symlink(f / "link.mzr"), fs::path("real/target.mzr"));
                                 EXPECT_TRUE(HoldsTheSavedMaze(f / "real" / "target.mzr"));
                                 EXPECT_EQ(FolderNames(f / "real"), std::vector<std::string>{"target.mzr"});
                             }},
                    SaveCase{"ThroughALoopOfLinks",
                             [](const fs::path& f) {
                                 // Each link names the other, so following them never reaches a
                                 // file. A link may be created before its target exists. 40 in the
                                 // expected text is Linux's ELOOP.
                                 fs::create_symlink("b.mzr", f / "a.mzr");
                                 fs::create_symlink("a.mzr", f / "b.mzr");
                                 return (f / "a.mzr").string();
                             },
                             {},
                             "I/O error 40: too many levels of symbolic links",
                             [](const fs::path& f) {
                                 EXPECT_EQ(FolderNames(f), (std::vector<std::string>{"a.mzr", "b.mzr"}));
                             }},
                    SaveCase{"OverAnotherUsersFileAsRoot",
                             [](const fs::path& f) {
                                 WriteBytes(f / "maze.mzr", kOld);
                                 GiveToOrdinaryUser(f / "maze.mzr");
                                 fs::permissions(f / "maze.mzr", fs::perms::owner_read | fs::perms::owner_write |
                                                                     fs::perms::group_read);
                                 return (f / "maze.mzr").string();
                             },
                             {},
                             "saved",
                             [](const fs::path& f) {
                                 struct stat st {};
                                 ASSERT_EQ(::stat((f / "maze.mzr").c_str(), &st), 0);
                                 const OrdinaryUser user = *FindOrdinaryUser();
                                 // A file newly created by root would belong to root, so a save
                                 // that replaces the old file has to carry over owner, group and
                                 // mode. The mode set above, owner read and write plus group read,
                                 // is 0640.
                                 EXPECT_EQ(st.st_uid, user.uid);
                                 EXPECT_EQ(st.st_gid, user.gid);
                                 EXPECT_EQ(st.st_mode & 07777, mode_t(0640));
                                 EXPECT_TRUE(HoldsTheSavedMaze(f / "maze.mzr"));
                             },
                             true},
                    SaveCase{"WritableFileInAReadOnlyFolder",
                             [](const fs::path& f) {
                                 fs::create_directory(f / "shut");
                                 // The folder takes no new file, so the save has to write into the
                                 // existing one. The old 400000 bytes make a missing truncation
                                 // visible: the file would stay too long for HoldsTheSavedMaze.
                                 WriteBytes(f / "shut" / "maze.mzr", Bytes(400000, 0x42)); // longer than a record
                                 fs::permissions(f / "shut" / "maze.mzr", fs::perms::all & ~fs::perms::owner_exec &
                                                                              ~fs::perms::group_exec &
                                                                              ~fs::perms::others_exec);
                                 // The folder is closed last, since an ordinary user could not
                                 // create the file in it afterwards.
                                 fs::permissions(f / "shut", fs::perms::owner_read | fs::perms::owner_exec |
                                                                 fs::perms::group_read | fs::perms::group_exec |
                                                                 fs::perms::others_read | fs::perms::others_exec);
                                 return (f / "shut" / "maze.mzr").string();
                             },
                             {.asOrdinaryUser = true},
                             "saved",
                             [](const fs::path& f) {
                                 EXPECT_TRUE(HoldsTheSavedMaze(f / "shut" / "maze.mzr"));
                                 EXPECT_EQ(FolderNames(f / "shut"), std::vector<std::string>{"maze.mzr"});
                             }},
                    SaveCase{"NewFileInAReadOnlyFolder",
                             [](const fs::path& f) {
                                 fs::create_directory(f / "shut");
                                 // With no file to write into and no right to add one, the save
                                 // has no way left, unlike in the case before.
                                 fs::permissions(f / "shut", fs::perms::owner_read | fs::perms::owner_exec |
                                                                 fs::perms::others_read | fs::perms::others_exec);
                                 return (f / "shut" / "maze.mzr").string();
                             },
                             {.asOrdinaryUser = true},
                             "File access denied",
                             [](const fs::path& f) { EXPECT_TRUE(FolderNames(f / "shut").empty()); }},
                    SaveCase{"OntoADeviceNode",
                             [](const fs::path& f) {
                                 // The null device's numbers, in the scratch folder.
                                 if (::mknod((f / "null.mzr").c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0)
                                     return std::string();
                                 // Making a device node needs privileges, so a run as an ordinary
                                 // user usually takes the empty answer above and skips the case.
                                 return (f / "null.mzr").string();
                             },
                             {},
                             "Not a regular file but a device: it is left as it is.",
                             [](const fs::path& f) {
                                 // Being refused is not enough: the node must still be a device,
                                 // not a regular file put in its place.
                                 EXPECT_EQ(TypeOf(f / "null.mzr"), mode_t(S_IFCHR));
                                 EXPECT_EQ(FolderNames(f), std::vector<std::string>{"null.mzr"});
                             }},
                    SaveCase{"OntoAFifo",
                             [](const fs::path& f) {
                                 // Opening a FIFO for writing normally blocks until a reader
                                 // comes, and none does here. A save that tried would hang until
                                 // the alarm ends the child.
                                 EXPECT_EQ(::mkfifo((f / "pipe.mzr").c_str(), 0666), 0);
                                 return (f / "pipe.mzr").string();
                             },
                             {},
                             "Not a regular file but a FIFO (named pipe): it is left as it is.",
                             [](const fs::path& f) {
                                 EXPECT_EQ(TypeOf(f / "pipe.mzr"), mode_t(S_IFIFO));
                                 EXPECT_EQ(FolderNames(f), std::vector<std::string>{"pipe.mzr"});
                             }},
                    SaveCase{"OntoASocket",
                             [](const fs::path& f) {
                                 return MakeSocket(f / "socket.mzr") ? (f / "socket.mzr").string() : std::string();
                             },
                             {},
                             "Not a regular file but a socket: it is left as it is.",
                             [](const fs::path& f) {
                                 EXPECT_EQ(TypeOf(f / "socket.mzr"), mode_t(S_IFSOCK));
                                 EXPECT_EQ(FolderNames(f), std::vector<std::string>{"socket.mzr"});
                             }},
                    SaveCase{"UnderAFileSizeLimit",
                             [](const fs::path& f) {
                                 // The old file is written in the parent, without the limit. In
                                 // the child the signal has its default effect, so getting the
                                 // text "Disk full" back also shows that the save survived the
                                 // limit rather than being killed by it.
                                 WriteBytes(f / "maze.mzr", kOld);
                                 return (f / "maze.mzr").string();
                             },
                             {.fileSizeLimit = 1000},
                             "Disk full",
                             [](const fs::path& f) {
                                 EXPECT_EQ(ReadBytes(f / "maze.mzr"), kOld);
                                 EXPECT_EQ(FolderNames(f), std::vector<std::string>{"maze.mzr"});
                             }},
                    SaveCase{"UnderANameThatIsNotUtf8",
                             [](const fs::path& f) { return (f / "\xff\xfe-latin1").string(); },
                             {},
                             "saved",
                             [](const fs::path& f) {
                                 // The name given to Save has no ending; the file must appear with
                                 // .mzr added and its first two bytes unchanged. 0xff and 0xfe
                                 // occur nowhere in valid UTF-8, so a conversion on the way would
                                 // show.
                                 EXPECT_TRUE(HoldsTheSavedMaze(f / "\xff\xfe-latin1.mzr"));
                                 EXPECT_EQ(FolderNames(f), std::vector<std::string>{"\xff\xfe-latin1.mzr"});
                             }}),
    NameOfCase{});

// Open of anything but a regular file: refused at once, nothing changes.
struct OpenCase {
    std::string name;
    std::function<bool(const fs::path& file)> make; // false: not possible here
    std::string text;
};
void PrintTo(const OpenCase& c, std::ostream* os) { *os << c.name; }

class OpenOfNoFile : public testing::TestWithParam<OpenCase> {};

// The child compares its own world before and after, because the parent cannot see the child's
// memory. The fork also bounds the wait if the open blocks.
TEST_P(OpenOfNoFile, IsRefusedWithoutWaiting)
{
    const OpenCase& c = GetParam();
    const fs::path folder = ScratchFolderForThisTest();
    const fs::path file = folder / "input.mzr";
    if (!c.make(file))
        GTEST_SKIP() << "this system does not let the test make it";

    const ChildRun run = InChild([&] {
        auto world = std::make_unique<EditedWorld>();
        LoadAscii(*world, kBoard);
        const auto before = MazeRecordOf(*world);
        ScriptedUi ui;
        ui.openAnswers.push_back(file.string());
        RecordingCanvas canvas;
        PosixFileSystem files;
        try {
            OpenMaze(*world, *world, ui, canvas, files);
            return std::string("opened");
        } catch (const MazoraError& e) {
            // Any change, or any drawing on the canvas, adds a suffix to the message. The parent's
            // comparison of the text then fails, which covers both the refusal and the untouched
            // world.
            const bool same = SameBytes(*before, *MazeRecordOf(*world)) && canvas.calls.empty();
            return std::string(e.what()) + (same ? "" : " (and the world changed)");
        }
    });
    // Opening a FIFO for reading normally waits for a writer. That would end in SIGALRM after 20
    // seconds and leave exited false.
    ASSERT_TRUE(run.exited) << "Open waited on the file";
    EXPECT_EQ(run.text, c.text);
    EXPECT_EQ(FolderNames(folder), std::vector<std::string>{"input.mzr"});
    fs::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(
    FileSafety, OpenOfNoFile,
    testing::Values(OpenCase{"FifoWithoutAWriter", [](const fs::path& f) { return ::mkfifo(f.c_str(), 0666) == 0; },
                             "Not a regular file but a FIFO (named pipe): it is left as it is."},
                    OpenCase{"CharacterDevice",
                             // The zero device's numbers, in the scratch folder.
                             [](const fs::path& f) { return ::mknod(f.c_str(), S_IFCHR | 0666, makedev(1, 5)) == 0; },
                             "Not a regular file but a device: it is left as it is."},
                    OpenCase{"Socket", MakeSocket, "Not a regular file but a socket: it is left as it is."}),
    NameOfCase{});

// A name that is not UTF-8 opens the file it names.
TEST(FileSafety, OpenReadsANameThatIsNotUtf8)
{
    const fs::path folder = ScratchFolderForThisTest();
    auto saved = std::make_unique<EditedWorld>();
    // Cell size 23 identifies this file: finding it after the open shows that the maze came from
    // the file with the odd name.
    LoadAscii(*saved, kBoard, 23);
    PosixFileSystem files;
    const std::string name = (folder / "\xff\xfe-latin1.mzr").string();
    WriteMazeFile(files, name, *MazeRecordOf(*saved));

    auto world = std::make_unique<EditedWorld>();
    ScriptedUi ui;
    ui.openAnswers.push_back(name);
    RecordingCanvas canvas;
    OpenMaze(*world, *world, ui, canvas, files);
    EXPECT_EQ(world->Maze.CellSize, 23);
    // The remembered name must equal the given one byte for byte, so that a later save reaches the
    // same file.
    EXPECT_EQ(world->MazeFileName, name);
    fs::remove_all(folder);
}

// Several outputs: when one cannot be made, none replaces its file.
TEST(FileSafety, AFailingSecondOutputLeavesTheFirstAsItWas)
{
    const fs::path folder = ScratchFolderForThisTest();
    WriteBytes(folder / "first", kOld);
    const Bytes one(10, 1), two(10, 2);
    PosixFileSystem files;
    // 99 is no index of the two outputs, so the 1 expected below must have been set by WriteFiles.
    std::size_t failed = 99;
    try {
        // The first output could be written; the second cannot, because its folder "gone" does not
        // exist. The failure must be found before the first file is replaced.
        WriteFiles(files, {{(folder / "first").string(), one}, {(folder / "gone" / "second").string(), two}}, &failed);
        ADD_FAILURE() << "the outputs were written";
    } catch (const EInOutError& e) {
        EXPECT_STREQ(e.what(), "Invalid filename");
    }
    EXPECT_EQ(failed, 1u);
    EXPECT_EQ(ReadBytes(folder / "first"), kOld);
    // Neither a temporary file for the first output nor the folder "gone" may remain.
    EXPECT_EQ(FolderNames(folder), std::vector<std::string>{"first"});
    fs::remove_all(folder);
}

// The same file under two names is one file; different files are not.
TEST(FileSafety, NamesOfOneFileAreKnownAsOne)
{
    const fs::path folder = ScratchFolderForThisTest();
    WriteBytes(folder / "a", kOld);
    // a and b hold the same bytes, so comparing contents would wrongly call them one file.
    WriteBytes(folder / "b", kOld);
    fs::create_symlink("a", folder / "soft");
    fs::create_hard_link(folder / "a", folder / "hard");
    // The link "here" leads back to the scratch folder itself, so here/a is another path to a.
    fs::create_directory_symlink(".", folder / "here");
    PosixFileSystem files;
    const auto same = [&](const fs::path& x, const fs::path& y) { return NameTheSameFile(files, x, y); };
    EXPECT_TRUE(same(folder / "a", folder / "soft"));
    EXPECT_TRUE(same(folder / "a", folder / "hard"));
    EXPECT_TRUE(same(folder / "a", folder / "here" / "a"));
    // Neither name exists, so there is no file to compare; the names are the same because their
    // folders are one and the last parts are equal.
    EXPECT_TRUE(same(folder / "new", folder / "here" / "new")); // not made yet
    EXPECT_FALSE(same(folder / "a", folder / "b"));
    EXPECT_FALSE(same(folder / "new", folder / "other"));
    // An existing file and a name not yet made differ, even in the same folder.
    EXPECT_FALSE(same(folder / "a", folder / "new"));
    fs::remove_all(folder);
}

} // namespace
