// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The real file system, through the POSIX calls.

#include "model/FileSystem.h"

class PosixFileSystem : public FileSystem {
public:
    // A file-size limit (ulimit -f) would end the whole process with SIGXFSZ
    // at the first write beyond it; the program ignores that signal, so the
    // write fails with EFBIG and is reported like a full disk. SIGINT,
    // SIGTERM and SIGHUP, where nothing else handles them, first remove the
    // new files a save has made and not yet put in place.
    PosixFileSystem();

    int OpenRead(const std::string& path, Handle& handle) override;
    int CreateTempBeside(const std::string& target, Handle& handle, std::string& tempPath) override;
    int OpenInPlace(const std::string& path, Handle& handle) override;
    int Reserve(Handle handle, std::uint64_t length) override;
    int Truncate(Handle handle, std::uint64_t length) override;
    int Read(Handle handle, std::uint8_t* buffer, std::size_t count, std::size_t& done) override;
    int Write(Handle handle, const std::uint8_t* buffer, std::size_t count, std::size_t& done) override;
    int Sync(Handle handle) override;
    int Close(Handle handle) override;
    int Rename(const std::string& from, const std::string& to) override;
    int Remove(const std::string& path) override;
    bool IsFolder(const std::string& path) override;
    int Inspect(const std::string& path, FileFacts& facts) override;
    int ReadLink(const std::string& path, std::string& target, bool& isLink) override;
    int MayWrite(const std::string& path) override;
};
