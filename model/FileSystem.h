// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The few file operations the file layer needs, each answering 0 or the errno
// of its failure. PosixFileSystem does them for real; a test derives from it
// to make any step fail (a full disk, a write that stops half-way), which
// file permissions cannot do for a test that runs as root.

#include <cstddef>
#include <cstdint>
#include <string>

// The folder part of a path: "." for a bare name, "/" for a file in the root.
std::string FolderOf(const std::string& path);

// What kind of thing a path names.
enum class FileKind { Regular, Folder, Fifo, Device, Socket, Other };

struct FileFacts {
    FileKind kind = FileKind::Other;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t size = 0; // bytes, for a regular file
};

// Answered by OpenRead and OpenInPlace for anything but a regular file or a
// folder: an errno no system call gives.
inline constexpr int errNotRegularFile = -1;

class FileSystem {
public:
    using Handle = int;

    virtual ~FileSystem() = default;

    // Opens an existing regular file for reading only, without waiting for
    // anything (a FIFO or a device answers errNotRegularFile, a folder EISDIR).
    virtual int OpenRead(const std::string& path, Handle& handle) = 0;
    // Creates a new, empty file beside 'target' (same folder) for writing and
    // names it in 'tempPath'; 'target' itself is not touched. When 'target'
    // is a regular file, the new one takes its mode and, where the process
    // may give them, its owner and group.
    virtual int CreateTempBeside(const std::string& target, Handle& handle, std::string& tempPath) = 0;
    // Opens an existing regular file for writing from its first byte, keeping
    // its bytes, without waiting for anything (anything else answers
    // errNotRegularFile or EISDIR).
    virtual int OpenInPlace(const std::string& path, Handle& handle) = 0;
    // Makes the disk hold 'length' bytes for the file before any is written,
    // so that writing them cannot run out of space; the file may grow to
    // 'length'. ENOSPC or EFBIG when it cannot; EOPNOTSUPP where the file
    // system makes no such promise.
    virtual int Reserve(Handle handle, std::uint64_t length) = 0;
    // Cuts the file to 'length' bytes, or lengthens it with zeros.
    virtual int Truncate(Handle handle, std::uint64_t length) = 0;
    // Up to 'count' bytes; 'done' is 0 at the end of the file.
    virtual int Read(Handle handle, std::uint8_t* buffer, std::size_t count, std::size_t& done) = 0;
    // Up to 'count' bytes; 'done' may be fewer, as write(2) allows.
    virtual int Write(Handle handle, const std::uint8_t* buffer, std::size_t count, std::size_t& done) = 0;
    // Pushes what was written to the disk.
    virtual int Sync(Handle handle) = 0;
    virtual int Close(Handle handle) = 0;
    // Puts 'from' in place of 'to' in one step: 'to' is either the old or the new file.
    virtual int Rename(const std::string& from, const std::string& to) = 0;
    virtual int Remove(const std::string& path) = 0;
    // True when 'path' names an existing folder.
    virtual bool IsFolder(const std::string& path) = 0;
    // What 'path' names, following symbolic links (ENOENT when nothing).
    virtual int Inspect(const std::string& path, FileFacts& facts) = 0;
    // The text of the symbolic link 'path'; 'isLink' false (and 0) when
    // 'path' is no symbolic link or names nothing.
    virtual int ReadLink(const std::string& path, std::string& target, bool& isLink) = 0;
    // 0 when the user of the process may write 'path' (a folder: create and
    // remove files in it), else why not.
    virtual int MayWrite(const std::string& path) = 0;
};
