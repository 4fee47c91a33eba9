// SPDX-License-Identifier: GPL-3.0-or-later
// The one file writer under failure: a write in place (a file the user may
// write in a folder they may not) that fails at any step leaves the old file
// as it was; a long name still gets its new file beside it; a signal that
// ends the process during a save leaves nothing beside the target.
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <ostream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "CaseNames.h"
#include "FileBytes.h"
#include "ScratchFolder.h"
#include "model/Errors.h"
#include "model/FileWriter.h"
#include "model/PosixFileSystem.h"

namespace fs = std::filesystem;

namespace {

// Byte i is seed + 7i + i/251, cut to eight bits. The i/251 part breaks the repeat that 7i alone
// would have every 256 bytes: with seed 3, byte 0 is 3 but byte 256 is 4. Two seeds differ at
// every position, so a single new byte left in an old file shows up in a comparison.
Bytes Pattern(std::size_t size, std::uint8_t seed)
{
    Bytes bytes(size);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<std::uint8_t>(seed + i * 7 + i / 251);
    return bytes;
}

// The real file system, whose folders the user may not write (so existing
// files are written in place), failing the step a case chooses.
class InPlaceFaults : public PosixFileSystem {
public:
    // The error fields hold errno values; 0 passes the step on to the real file system.
    int readError = 0;
    int reserveError = 0;
    std::size_t writeLimit = std::numeric_limits<std::size_t>::max(); // bytes taken before writeError
    int writeError = 0;
    int syncError = 0;
    int truncateError = 0;
    int closeError = 0;

    int OpenInPlace(const std::string& path, Handle& handle) override
    {
        const int err = PosixFileSystem::OpenInPlace(path, handle);
        // Remembered so that Close can fail for this file alone and not for other handles.
        inPlace_ = err == 0 ? handle : -1;
        return err;
    }
    // The refusal is an answer rather than a change of folder permissions, so it holds for root
    // too, whom permissions would not stop.
    int MayWrite(const std::string& path) override { return IsFolder(path) ? EACCES : PosixFileSystem::MayWrite(path); }
    int Read(Handle handle, std::uint8_t* buffer, std::size_t count, std::size_t& done) override
    {
        // Unlike the faults of Write, Sync, Truncate and Close, this one and that of Reserve
        // repeat on every call and do not set restoring_.
        return readError ? readError : PosixFileSystem::Read(handle, buffer, count, done);
    }
    int Reserve(Handle handle, std::uint64_t length) override
    {
        return reserveError ? reserveError : PosixFileSystem::Reserve(handle, length);
    }
    int Write(Handle handle, const std::uint8_t* buffer, std::size_t count, std::size_t& done) override
    {
        // Only the first write's bytes count: putting the old bytes back works.
        if (restoring_)
            return PosixFileSystem::Write(handle, buffer, count, done);
        // The limit is checked before the subtraction below, which therefore cannot wrap. With
        // writeError left at 0 this reports success with no bytes taken, the case a write loop
        // must not repeat forever.
        if (written_ >= writeLimit) {
            done = 0;
            restoring_ = true;
            return writeError;
        }
        // The call that reaches the limit is a short write without an error; the failure comes
        // with the next call. Given 9000 bytes at a limit of 6000, it takes 6000, and the call for
        // the other 3000 fails.
        const int err = PosixFileSystem::Write(handle, buffer, std::min(count, writeLimit - written_), done);
        written_ += done;
        return err;
    }
    int Sync(Handle handle) override
    {
        // Fails once: restoring_ lets the later syncs, which belong to giving the old bytes back,
        // go through.
        if (syncError && !restoring_) {
            restoring_ = true;
            return syncError;
        }
        return PosixFileSystem::Sync(handle);
    }
    int Truncate(Handle handle, std::uint64_t length) override
    {
        if (truncateError && !restoring_) {
            restoring_ = true;
            return truncateError;
        }
        return PosixFileSystem::Truncate(handle, length);
    }
    int Close(Handle handle) override
    {
        // The handle is really closed before the error is reported, so none leaks and the caller
        // must not close it again.
        const int err = PosixFileSystem::Close(handle);
        if (closeError && !restoring_ && handle == inPlace_) {
            restoring_ = true;
            return closeError;
        }
        return err;
    }

private:
    // Counts over the object's whole life, across calls and files; SeveralOutputsAreAllOrNothing
    // relies on that.
    std::size_t written_ = 0;
    // Set by the first fault of Write, Sync, Truncate or Close and never cleared, so an object
    // gives at most one of these. Each case therefore needs an object of its own.
    bool restoring_ = false;
    Handle inPlace_ = -1;
};

// The fault is a plain function pointer, so the lambdas in the table may capture nothing.
// GoogleTest finds PrintTo by argument-dependent lookup and shows the name instead of raw bytes.
struct InPlaceCase {
    std::string name;
    std::size_t oldSize, newSize;
    void (*fault)(InPlaceFaults&);
    friend void PrintTo(const InPlaceCase& c, std::ostream* out) { *out << c.name; }
};

class InPlaceFailureTest : public testing::TestWithParam<InPlaceCase> {};

TEST_P(InPlaceFailureTest, LeavesTheOldFileAsItWas)
{
    const InPlaceCase& c = GetParam();
    const fs::path folder = ScratchFolderForThisTest();
    const fs::path target = folder / "m.mzr";
    const Bytes old = Pattern(c.oldSize, 3);
    WriteBytes(target, old);

    InPlaceFaults files;
    c.fault(files);
    const Bytes fresh = Pattern(c.newSize, 101);
    EXPECT_THROW(WriteWholeFile(files, target.string(), fresh), MazoraError);

    EXPECT_EQ(ReadBytes(target), old);
    EXPECT_EQ(FolderNames(folder), std::vector<std::string>{"m.mzr"});
}

// The two sizes are the old and the new length. Both directions occur because a longer file must
// be cut back to its old length after a failure, while a shorter one must get its old tail back.
// Cutting can only fail where the new file is shorter.
INSTANTIATE_TEST_SUITE_P(
    EachStep, InPlaceFailureTest,
    testing::Values(
        InPlaceCase{"ReadingTheOldBytes", 5000, 9000, [](InPlaceFaults& f) { f.readError = EIO; }},
        InPlaceCase{"ReservingAFullDisk", 5000, 9000, [](InPlaceFaults& f) { f.reserveError = ENOSPC; }},
        InPlaceCase{"ReservingPastTheSizeLimit", 9000, 5000, [](InPlaceFaults& f) { f.reserveError = EFBIG; }},
        InPlaceCase{"WritingPartWayIntoALongerFile", 5000, 9000,
                    [](InPlaceFaults& f) {
                        // Reserving is reported as unsupported, so the lack of room shows only at
                        // the write. By then 6000 new bytes have covered all 5000 old ones and
                        // gone 1000 beyond: both the bytes and the length must be put back.
                        f.reserveError = EOPNOTSUPP;
                        f.writeLimit = 6000;
                        f.writeError = ENOSPC;
                    }},
        InPlaceCase{"WritingPartWayIntoAShorterFile", 9000, 5000,
                    [](InPlaceFaults& f) {
                        // Stops inside the old contents: 2000 bytes are new and the 7000 after
                        // them still old.
                        f.writeLimit = 2000;
                        f.writeError = EIO;
                    }},
        InPlaceCase{"TakingNoMoreBytes", 5000, 5000, [](InPlaceFaults& f) { f.writeLimit = 0; }},
        InPlaceCase{"PushingToDisk", 5000, 9000, [](InPlaceFaults& f) { f.syncError = EIO; }},
        InPlaceCase{"CuttingToTheShorterLength", 9000, 5000, [](InPlaceFaults& f) { f.truncateError = EIO; }},
        InPlaceCase{"ClosingTheWrittenFile", 9000, 5000, [](InPlaceFaults& f) { f.closeError = EIO; }}),
    NameOfCase{});

TEST(InPlaceWrite, WritesALongerAndAShorterFileWhole)
{
    const fs::path folder = ScratchFolderForThisTest();
    const fs::path target = folder / "m.mzr";
    WriteBytes(target, Pattern(4000, 1));
    InPlaceFaults files;

    // Each size starts from the file the one before left: 4000 grows to 9000, shrinks to 300, then
    // to nothing. Without a cut to the new length, the last two would keep old bytes at the end.
    for (const std::size_t size : {std::size_t{9000}, std::size_t{300}, std::size_t{0}}) {
        const Bytes fresh = Pattern(size, 77);
        WriteWholeFile(files, target.string(), fresh);
        EXPECT_EQ(ReadBytes(target), fresh) << size;
    }
    EXPECT_EQ(FolderNames(folder), std::vector<std::string>{"m.mzr"});
}

// The kernel's own file-size limit (ulimit -f), which binds root too: the
// old file is longer than the limit and the new one as well, so the write
// could only ever stop part-way.
TEST(InPlaceWrite, AFileSizeLimitRefusesTheWriteBeforeTheFirstByte)
{
    const fs::path folder = ScratchFolderForThisTest();
    const fs::path target = folder / "m.mzr";
    const Bytes old = Pattern(346320, 5);
    WriteBytes(target, old);

    rlimit before{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
    // Made before the limit is set, because SIGXFSZ ends the process by default.
    InPlaceFaults files; // ignores SIGXFSZ, as every program here does
    rlimit limited = before;
    // Only the soft limit is lowered. An ordinary user could not raise a lowered hard limit again,
    // and every later test would run under it.
    limited.rlim_cur = 102400;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    const Bytes fresh = Pattern(346320, 9);
    // The result is kept in a flag and checked after the limit is lifted, as the limit binds the
    // whole process, its test output included.
    bool threw = false;
    try {
        WriteWholeFile(files, target.string(), fresh);
    } catch (const MazoraError&) {
        threw = true;
    }
    ::setrlimit(RLIMIT_FSIZE, &before);

    EXPECT_TRUE(threw);
    EXPECT_EQ(ReadBytes(target), old);
}

TEST(InPlaceWrite, SeveralOutputsAreAllOrNothing)
{
    const fs::path folder = ScratchFolderForThisTest();
    const Bytes oldA = Pattern(3000, 1), oldB = Pattern(3000, 2);
    WriteBytes(folder / "a.mzr", oldA);
    WriteBytes(folder / "b.csv", oldB);

    // The first file goes in place whole, the second fails: the first is given back.
    InPlaceFaults files;
    // Room for all 3000 bytes of the first file and 500 of the second.
    files.writeLimit = 3500;
    files.writeError = ENOSPC;
    const Bytes freshA = Pattern(3000, 50), freshB = Pattern(3000, 60);
    EXPECT_THROW(WriteFiles(files, {{(folder / "a.mzr").string(), freshA}, {(folder / "b.csv").string(), freshB}}),
                 MazoraError);
    EXPECT_EQ(ReadBytes(folder / "a.mzr"), oldA);
    EXPECT_EQ(ReadBytes(folder / "b.csv"), oldB);
}

// Names up to the file system's longest, in bytes, some in letters of two.
class LongNameTest : public testing::TestWithParam<std::string> {};

TEST_P(LongNameTest, IsWrittenWithNothingLeftBeside)
{
    const fs::path folder = ScratchFolderForThisTest();
    const std::string name = GetParam();
    PosixFileSystem files;
    const Bytes bytes = Pattern(1000, 4);

    WriteWholeFile(files, (folder / name).string(), bytes); // a new file
    WriteWholeFile(files, (folder / name).string(), bytes); // and replacing it

    EXPECT_EQ(ReadBytes(folder / name), bytes);
    EXPECT_EQ(FolderNames(folder), std::vector<std::string>{name});
}

// Repeats whole letters while they and the ending fit, then fills up with x, so that no letter is
// cut. For 255 bytes and a two-byte letter that is 125 letters, one x and .mzr. The size must be
// at least 4 and the letter not empty.
std::string LongName(std::size_t bytes, const std::string& letter)
{
    std::string name;
    while (name.size() + letter.size() + 4 <= bytes)
        name += letter;
    return name + std::string(bytes - 4 - name.size(), 'x') + ".mzr";
}

INSTANTIATE_TEST_SUITE_P(UpToTheLimit, LongNameTest,
                         testing::Values(LongName(240, "a"), LongName(246, "a"), LongName(250, "a"), LongName(255, "a"),
                                         LongName(255, "\xc3\xa9"), LongName(254, "\xc3\xa9")),
                         [](const testing::TestParamInfo<std::string>& info) {
                             // The index keeps the names unique: two of the names have 255 bytes.
                             return "Bytes" + std::to_string(info.param.size()) + "_" + std::to_string(info.index);
                         });

class SignalDuringSaveTest : public testing::TestWithParam<int> {};

TEST_P(SignalDuringSaveTest, RemovesTheNewFileAndEndsAsTheSignalWould)
{
    const fs::path folder = ScratchFolderForThisTest();
    const fs::path target = folder / "out.mzr";
    const Bytes old = Pattern(2000, 8);
    WriteBytes(target, old);
    const int signal = GetParam();

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The signal may have been inherited as ignored, as SIGHUP is under nohup, and then raise
        // would do nothing. This comes before the file system is made so as not to undo a handler
        // set there.
        std::signal(signal, SIG_DFL);
        PosixFileSystem files;
        FileSystem::Handle handle = -1;
        std::string tempPath;
        // The child leaves by _exit, which neither runs exit handlers nor flushes output buffers
        // copied from the parent. Codes 3 and 4 tell a failed creation from a survived signal.
        if (files.CreateTempBeside(target.string(), handle, tempPath) != 0)
            ::_exit(3);
        std::size_t done = 0;
        (void)files.Write(handle, old.data(), 100, done);
        ::raise(signal);
        ::_exit(4); // not reached: the signal ends the process
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A child that left by _exit fails here, and the printed status tells which exit it took.
    ASSERT_TRUE(WIFSIGNALED(status)) << "status " << status;
    EXPECT_EQ(WTERMSIG(status), signal);
    EXPECT_EQ(FolderNames(folder), std::vector<std::string>{"out.mzr"});
    EXPECT_EQ(ReadBytes(target), old);
}

INSTANTIATE_TEST_SUITE_P(EndingSignals, SignalDuringSaveTest, testing::Values(SIGINT, SIGTERM, SIGHUP),
                         [](const testing::TestParamInfo<int>& info) {
                             return std::string(info.param == SIGINT    ? "Interrupt"
                                                : info.param == SIGTERM ? "Terminate"
                                                                        : "HangUp");
                         });

} // namespace
