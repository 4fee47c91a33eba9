#include "model/PosixFileSystem.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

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

} // namespace

std::string FolderOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

int PosixFileSystem::OpenRead(const std::string& path, Handle& handle)
{
    int fd;
    do
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return errno;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        const int err = S_ISDIR(st.st_mode) ? EISDIR : errno;
        ::close(fd);
        return err;
    }
    handle = fd;
    return 0;
}

int PosixFileSystem::CreateTempBeside(const std::string& target, Handle& handle, std::string& tempPath)
{
    const auto slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : target.substr(0, slash + 1);
    const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);

    // A file being replaced keeps its permissions; a new one gets the umask's.
    struct stat old {};
    const bool replacing = ::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode);

    static unsigned counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name =
            folder + "." + base + ".~" + std::to_string(::getpid()) + "-" + std::to_string(++counter);
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST || errno == EINTR)
                continue;
            return errno;
        }
        if (replacing && ::fchmod(fd, old.st_mode & 07777) != 0) {
            const int err = errno;
            ::close(fd);
            ::unlink(name.c_str());
            return err;
        }
        handle = fd;
        tempPath = name;
        return 0;
    }
    return EEXIST;
}

int PosixFileSystem::Read(Handle handle, std::uint8_t* buffer, std::size_t count, std::size_t& done)
{
    ssize_t n;
    do
        n = ::read(handle, buffer, count);
    while (n < 0 && errno == EINTR);
    if (n < 0)
        return errno;
    done = static_cast<std::size_t>(n);
    return 0;
}

int PosixFileSystem::Write(Handle handle, const std::uint8_t* buffer, std::size_t count, std::size_t& done)
{
    ssize_t n;
    do
        n = ::write(handle, buffer, count);
    while (n < 0 && errno == EINTR);
    if (n < 0)
        return errno;
    done = static_cast<std::size_t>(n);
    return 0;
}

int PosixFileSystem::Sync(Handle handle)
{
    return ::fsync(handle) == 0 ? 0 : errno;
}

int PosixFileSystem::Close(Handle handle)
{
    // Linux closes the descriptor even when close() is interrupted.
    return ::close(handle) == 0 || errno == EINTR ? 0 : errno;
}

int PosixFileSystem::Rename(const std::string& from, const std::string& to)
{
    if (::rename(from.c_str(), to.c_str()) != 0)
        return errno;
    SyncFolder(FolderOf(to));
    return 0;
}

int PosixFileSystem::Remove(const std::string& path)
{
    return ::unlink(path.c_str()) == 0 ? 0 : errno;
}

bool PosixFileSystem::IsFolder(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}
