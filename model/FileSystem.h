#pragma once
// The few file operations the maze file needs, each answering 0 or the errno
// of its failure. PosixFileSystem does them for real; a test derives from it
// to make any step fail (a full disk, a write that stops half-way), which
// file permissions cannot do for a test that runs as root.

#include <cstddef>
#include <cstdint>
#include <string>

// The folder part of a path: "." for a bare name, "/" for a file in the root.
std::string FolderOf(const std::string& path);

class FileSystem {
public:
    using Handle = int;

    virtual ~FileSystem() = default;

    // Opens an existing file for reading only.
    virtual int OpenRead(const std::string& path, Handle& handle) = 0;
    // Creates a new, empty file beside 'target' (same folder) for writing and
    // names it in 'tempPath'; 'target' itself is not touched.
    virtual int CreateTempBeside(const std::string& target, Handle& handle, std::string& tempPath) = 0;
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
};
