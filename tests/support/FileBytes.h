// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whole files as bytes, and objects compared byte for byte, for every kind of
// test (core, window, tools). Only the standard library.

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

// Whether two objects hold the same bytes, padding included: records and
// tables are compared as the file would store them.
template <typename T>
bool SameBytes(const T& a, const T& b)
{
    // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison): the bytes are the point.
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// The whole file; empty when it cannot be read.
inline Bytes ReadBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// The whole file, or none when 'path' is no regular file (missing, a folder).
inline std::optional<Bytes> ReadFileBytes(const std::filesystem::path& path)
{
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec))
        return std::nullopt;
    return ReadBytes(path);
}

// Replaces the file with 'bytes'; whether every byte was written.
inline bool WriteBytes(const std::filesystem::path& path, const Bytes& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    return bool(out);
}
