// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The platform's wording for a failed file step, shared by every reader and
// writer of files: "File not found", "Disk full", "I/O error 5: input/output
// error", ...; a path that is no regular file gets a refusal naming its kind.

#include <string>

#include "model/FileSystem.h"

// The run-time library's codes for the failures it names; any other failure
// carries its errno.
inline constexpr int ioFileNotFound = 2;
inline constexpr int ioInvalidFilename = 3;
inline constexpr int ioTooManyOpenFiles = 4;
inline constexpr int ioAccessDenied = 5;
inline constexpr int ioReadBeyondEnd = 100;
inline constexpr int ioDiskFull = 101;

// Throws EInOutError for the errno 'err' of a step on 'path', or ERefused
// for errNotRegularFile.
[[noreturn]] void ThrowFileError(FileSystem& files, int err, const std::string& path);

// "a FIFO (named pipe)", "a device", ...
std::string KindName(FileKind kind);
