// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A file system for the fuzz targets that holds one input: every name opens
// as those bytes; nothing can be written.

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>

#include "model/FileSystem.h"

// Serves one span of bytes as the content of whatever name is opened, and answers EROFS to calls
// that would change a file. OpenRead rewinds the single read position, so the same input can be
// loaded again; all handles share that position, so two files cannot be read side by side.
class InputFile : public FileSystem {
public:
    explicit InputFile(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    int OpenRead(const std::string&, Handle& handle) override
    {
        handle = 3;
        pos_ = 0;
        return 0;
    }
    int CreateTempBeside(const std::string&, Handle&, std::string&) override { return EROFS; }
    int Read(Handle, std::uint8_t* buffer, std::size_t count, std::size_t& done) override
    {
        // Odd chunk sizes, so the read loop is exercised as well.
        done = std::min({count, bytes_.size() - pos_, std::size_t{65521}});
        // 70000 bytes arrive as 65521, then 4479; after that done is 0 with no error, which marks
        // the end.
        std::memcpy(buffer, bytes_.data() + pos_, done);
        pos_ += done;
        return 0;
    }
    int Write(Handle, const std::uint8_t*, std::size_t, std::size_t&) override { return EROFS; }
    int Sync(Handle) override { return 0; }
    int Close(Handle) override { return 0; }
    int Rename(const std::string&, const std::string&) override { return EROFS; }
    int Remove(const std::string&) override { return EROFS; }
    bool IsFolder(const std::string&) override { return true; }
    int OpenInPlace(const std::string&, Handle&) override { return EROFS; }
    int Reserve(Handle, std::uint64_t) override { return EROFS; }
    int Truncate(Handle, std::uint64_t) override { return EROFS; }
    int Inspect(const std::string&, FileFacts& facts) override
    {
        // The size matches what Read will deliver in total.
        facts.kind = FileKind::Regular;
        facts.size = bytes_.size();
        return 0;
    }
    int ReadLink(const std::string&, std::string&, bool& isLink) override
    {
        isLink = false;
        return 0;
    }
    int MayWrite(const std::string&) override { return EROFS; }

private:
    // Only a view: the caller's bytes must outlive this object.
    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
};
