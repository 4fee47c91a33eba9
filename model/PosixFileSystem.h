#pragma once
// The real file system, through the POSIX calls.

#include "model/FileSystem.h"

class PosixFileSystem : public FileSystem {
public:
    int OpenRead(const std::string& path, Handle& handle) override;
    int CreateTempBeside(const std::string& target, Handle& handle, std::string& tempPath) override;
    int Read(Handle handle, std::uint8_t* buffer, std::size_t count, std::size_t& done) override;
    int Write(Handle handle, const std::uint8_t* buffer, std::size_t count, std::size_t& done) override;
    int Sync(Handle handle) override;
    int Close(Handle handle) override;
    int Rename(const std::string& from, const std::string& to) override;
    int Remove(const std::string& path) override;
    bool IsFolder(const std::string& path) override;
};
