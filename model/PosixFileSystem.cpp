// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/PosixFileSystem.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <climits>
#include <cstring>
#include <limits>
#include <vector>

namespace {

// The new files made beside their targets and not yet renamed or removed.
// A signal that ends the process removes them first, so an interrupted save
// leaves nothing beside its target. A plain array of fixed slots: the
// handler may read it at any moment and must not allocate.
struct TempFileSlot {
    std::atomic<int> state{0}; // 0 free, 1 being filled, 2 names a file
    char path[PATH_MAX]{};
};
constexpr int kTempFileSlots = 32;
TempFileSlot tempFiles[kTempFileSlots];

void NoteTempFile(const std::string& path)
{
    if (path.size() >= PATH_MAX)
        return;
    for (TempFileSlot& slot : tempFiles) {
        int free = 0;
        if (slot.state.compare_exchange_strong(free, 1)) {
            std::memcpy(slot.path, path.c_str(), path.size() + 1);
            slot.state.store(2);
            return;
        }
    }
}

void ForgetTempFile(const std::string& path)
{
    for (TempFileSlot& slot : tempFiles)
        if (slot.state.load() == 2 && path == slot.path) {
            slot.state.store(0);
            return;
        }
}

extern "C" void RemoveTempFilesAndEnd(int signal)
{
    for (TempFileSlot& slot : tempFiles)
        if (slot.state.load() == 2)
            ::unlink(slot.path);
    // Ends the process as the signal would have: the same status for the caller.
    std::signal(signal, SIG_DFL);
    ::raise(signal);
}

// Only where nobody else handles the signal: a window or a test runner
// that handles it keeps its own way.
void RemoveTempFilesOn(int signal)
{
    struct sigaction current {};
    if (::sigaction(signal, nullptr, &current) != 0 || current.sa_handler != SIG_DFL)
        return; // handled already, by this or by someone else
    struct sigaction handler {};
    handler.sa_handler = RemoveTempFilesAndEnd;
    sigemptyset(&handler.sa_mask);
    ::sigaction(signal, &handler, nullptr);
}

// A name of the file system's longest (NAME_MAX bytes) still leaves room for
// the new file's: its name is cut, at a whole UTF-8 letter, to make room.
std::string TempNameFor(const std::string& base, const std::string& suffix)
{
    constexpr std::size_t kNameMax = 255;
    std::size_t keep = base.size();
    if (1 + keep + suffix.size() > kNameMax) {
        keep = kNameMax - 1 - suffix.size();
        while (keep > 0 && (static_cast<unsigned char>(base[keep]) & 0xC0) == 0x80)
            --keep;
    }
    std::string name(1, '.');
    name.append(base, 0, keep).append(suffix);
    return name;
}

// Makes 'call', a system call that answers below 0 and sets errno when it
// fails, again for as long as a signal interrupts it; its last answer.
template <class Call>
auto UntilNotInterrupted(Call call)
{
    decltype(call()) answer;
    do
        answer = call();
    while (answer < 0 && errno == EINTR);
    return answer;
}

// Best effort: makes a finished rename survive a crash. The new file is in
// place whatever this answers, so a failure here is no failure of the save.
void SyncFolder(const std::string& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

FileKind KindOf(mode_t mode)
{
    if (S_ISREG(mode))
        return FileKind::Regular;
    if (S_ISDIR(mode))
        return FileKind::Folder;
    if (S_ISFIFO(mode))
        return FileKind::Fifo;
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return FileKind::Device;
    if (S_ISSOCK(mode))
        return FileKind::Socket;
    return FileKind::Other;
}

// Opens 'path' without waiting (a FIFO with no writer, a device that would
// block) and keeps the descriptor only for a regular file, which then
// blocks as usual. Nothing is truncated here: that waits for the kind.
int OpenRegular(const std::string& path, int flags, int& handle)
{
    const int fd = UntilNotInterrupted([&] { return ::open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC); });
    if (fd < 0)
        return errno;
    struct stat st {};
    int err = 0;
    if (::fstat(fd, &st) != 0)
        err = errno; // NOLINT(bugprone-branch-clone): the first and the last test each fail with errno
    else if (S_ISDIR(st.st_mode))
        err = EISDIR;
    else if (!S_ISREG(st.st_mode))
        err = errNotRegularFile;
    else if (::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0)
        err = errno;
    if (err != 0) {
        ::close(fd);
        return err;
    }
    handle = fd;
    return 0;
}

} // namespace

std::string FolderOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

PosixFileSystem::PosixFileSystem()
{
    std::signal(SIGXFSZ, SIG_IGN);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        RemoveTempFilesOn(signal);
}

int PosixFileSystem::OpenRead(const std::string& path, Handle& handle) { return OpenRegular(path, O_RDONLY, handle); }

int PosixFileSystem::OpenInPlace(const std::string& path, Handle& handle)
{
    return OpenRegular(path, O_WRONLY, handle);
}

int PosixFileSystem::Reserve(Handle handle, std::uint64_t length)
{
    if (length > std::uint64_t(std::numeric_limits<off_t>::max()))
        return EFBIG;
    if (length == 0)
        return 0;
    // posix_fallocate answers the error itself; EINVAL is a file system
    // that cannot reserve.
    const int err = ::posix_fallocate(handle, 0, off_t(length));
    return err == EINVAL || err == ENOSYS ? EOPNOTSUPP : err;
}

int PosixFileSystem::Truncate(Handle handle, std::uint64_t length)
{
    if (length > std::uint64_t(std::numeric_limits<off_t>::max()))
        return EFBIG;
    return UntilNotInterrupted([&] { return ::ftruncate(handle, off_t(length)); }) == 0 ? 0 : errno;
}

int PosixFileSystem::CreateTempBeside(const std::string& target, Handle& handle, std::string& tempPath)
{
    const auto slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : target.substr(0, slash + 1);
    const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);

    // A file being replaced keeps its permissions and, where the process may
    // give them away, its owner and group; a new one gets the umask's.
    struct stat old {};
    const bool replacing = ::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode);

    static unsigned counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name =
            folder + TempNameFor(base, ".~" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST || errno == EINTR)
                continue;
            return errno;
        }
        if (replacing) {
            // Only root may give a file away; anyone may pass it to another
            // of their own groups. What the process may not do stays its own.
            if (::fchown(fd, old.st_uid, old.st_gid) != 0 && ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0) {
                // Neither was allowed: the file stays the process's own.
            }
            // The mode after the owner: a change of owner clears the set-id bits.
            if (::fchmod(fd, old.st_mode & 07777) != 0) {
                const int err = errno;
                ::close(fd);
                ::unlink(name.c_str());
                return err;
            }
        }
        NoteTempFile(name);
        handle = fd;
        tempPath = name;
        return 0;
    }
    return EEXIST;
}

int PosixFileSystem::Read(Handle handle, std::uint8_t* buffer, std::size_t count, std::size_t& done)
{
    const ssize_t n = UntilNotInterrupted([&] { return ::read(handle, buffer, count); });
    if (n < 0)
        return errno;
    done = static_cast<std::size_t>(n);
    return 0;
}

int PosixFileSystem::Write(Handle handle, const std::uint8_t* buffer, std::size_t count, std::size_t& done)
{
    const ssize_t n = UntilNotInterrupted([&] { return ::write(handle, buffer, count); });
    if (n < 0)
        return errno;
    done = static_cast<std::size_t>(n);
    return 0;
}

int PosixFileSystem::Sync(Handle handle) { return ::fsync(handle) == 0 ? 0 : errno; }

int PosixFileSystem::Close(Handle handle)
{
    // Linux closes the descriptor even when close() is interrupted.
    return ::close(handle) == 0 || errno == EINTR ? 0 : errno;
}

int PosixFileSystem::Rename(const std::string& from, const std::string& to)
{
    if (::rename(from.c_str(), to.c_str()) != 0)
        return errno;
    ForgetTempFile(from);
    SyncFolder(FolderOf(to));
    return 0;
}

int PosixFileSystem::Remove(const std::string& path)
{
    if (::unlink(path.c_str()) != 0)
        return errno;
    ForgetTempFile(path);
    return 0;
}

bool PosixFileSystem::IsFolder(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

int PosixFileSystem::Inspect(const std::string& path, FileFacts& facts)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return errno;
    facts.kind = KindOf(st.st_mode);
    facts.device = std::uint64_t(st.st_dev);
    facts.inode = std::uint64_t(st.st_ino);
    facts.size = st.st_size > 0 ? std::uint64_t(st.st_size) : 0;
    return 0;
}

int PosixFileSystem::ReadLink(const std::string& path, std::string& target, bool& isLink)
{
    isLink = false;
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0)
        return errno == ENOENT ? 0 : errno;
    if (!S_ISLNK(st.st_mode))
        return 0;
    std::vector<char> text(std::size_t(st.st_size > 0 ? st.st_size : 255) + 1);
    for (;;) {
        const ssize_t n = ::readlink(path.c_str(), text.data(), text.size());
        if (n < 0)
            return errno;
        if (std::size_t(n) < text.size()) {
            target.assign(text.data(), std::size_t(n));
            isLink = true;
            return 0;
        }
        text.resize(text.size() * 2); // the link grew since the lstat
    }
}

int PosixFileSystem::MayWrite(const std::string& path)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return errno;
    const int mode = S_ISDIR(st.st_mode) ? (W_OK | X_OK) : W_OK;
    return ::faccessat(AT_FDCWD, path.c_str(), mode, AT_EACCESS) == 0 ? 0 : errno;
}
