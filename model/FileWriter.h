// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one way every program here writes a file: a maze, a picture, a CSV.
//
// - A symbolic link is followed to its target, which is written; the link stays.
// - Only a regular file is replaced: a folder is "File access denied", a
//   device, FIFO or socket a refusal naming it, and each is left alone.
// - A file the user may not write is refused with "File access denied".
// - The bytes go to a new file beside the target, every byte checked, pushed
//   to disk, then renamed into place; the new file takes the old one's mode
//   and, where the process may, its owner and group. On any failure the old
//   file is as it was and the new one is gone. A hard link to the old file
//   keeps the old content: the new file is another file.
// - In a folder the user may not write, an existing file the user may write
//   is written in place, every byte checked. The disk is first asked to hold
//   the new length and the bytes to be overwritten are kept, so a full disk,
//   a file-size limit or a failing write leaves the old file as it was,
//   unless the disk fails again while the old bytes are written back.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "model/FileSystem.h"

struct FileOutput {
    std::string path;
    std::span<const std::uint8_t> bytes;
};

// Writes every output, or none: all new files are complete on disk before
// the first one takes its place. Throws EInOutError or ERefused (see
// FileErrors.h) and, when 'failed' is given, sets it to the index of the
// output that failed.
void WriteFiles(FileSystem& files, const std::vector<FileOutput>& outputs, std::size_t* failed = nullptr);

// Throws as WriteFiles would for 'path' where the failure can be seen
// before anything is written (no folder, no regular file, no permission),
// so that a long job can stop before its work is done. Writes nothing.
void CheckOutput(FileSystem& files, const std::string& path);

void WriteWholeFile(FileSystem& files, const std::string& path, std::span<const std::uint8_t> bytes);

// The path that 'path' writes to: its symbolic links followed, as many as
// the system follows. Throws as WriteFiles does (a loop of links gives
// "I/O error 40: ...").
std::string LinkTarget(FileSystem& files, const std::string& path);

// True when 'a' and 'b' name one file: the same file on disk, or the same
// name in the same folder once links are followed (for files not made yet).
bool NameTheSameFile(FileSystem& files, const std::string& a, const std::string& b);
