// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/FileErrors.h"

#include <cctype>
#include <cerrno>
#include <cstring>

#include "model/Errors.h"

namespace {

// The system's own words for 'err', starting in lower case to follow the code.
std::string ErrnoWords(int err)
{
    char buffer[256] = {};
    // The GNU strerror_r answers a pointer that need not be the buffer.
    const char* text = ::strerror_r(err, buffer, sizeof buffer);
    std::string words = text ? text : "";
    if (words.empty())
        return "unknown error";
    if (words.size() > 1 && std::islower(static_cast<unsigned char>(words[1])))
        words[0] = char(std::tolower(static_cast<unsigned char>(words[0])));
    return words;
}

} // namespace

std::string KindName(FileKind kind)
{
    switch (kind) {
    case FileKind::Regular: return "a regular file";
    case FileKind::Folder: return "a folder";
    case FileKind::Fifo: return "a FIFO (named pipe)";
    case FileKind::Device: return "a device";
    case FileKind::Socket: return "a socket";
    case FileKind::Other: break;
    }
    return "something other than a file";
}

void ThrowFileError(FileSystem& files, int err, const std::string& path)
{
    switch (err) {
    case errNotRegularFile:
    case ENXIO: { // what open() answers for a socket, or a FIFO without a reader when not waiting
        FileFacts facts;
        const bool known = files.Inspect(path, facts) == 0;
        if (err == errNotRegularFile || (known && facts.kind != FileKind::Regular && facts.kind != FileKind::Folder))
            throw ERefused(ComposedText("Not a regular file but %1: it is left as it is.",
                                        {FixedText(KindName(known ? facts.kind : FileKind::Other))}));
        break;
    }
    case ENOENT:
        if (files.IsFolder(FolderOf(path)))
            throw EInOutError(ioFileNotFound, "File not found");
        throw EInOutError(ioInvalidFilename, "Invalid filename");
    case ENOTDIR:
    case ENAMETOOLONG: throw EInOutError(ioInvalidFilename, "Invalid filename");
    case EMFILE:
    case ENFILE: throw EInOutError(ioTooManyOpenFiles, "Too many open files");
    case EACCES:
    case EPERM:
    case EISDIR: // a folder where the file should be
        throw EInOutError(ioAccessDenied, "File access denied");
    case ENOSPC:
    case EDQUOT:
    case EFBIG: // the file may grow no further: fewer bytes written than the record
        throw EInOutError(ioDiskFull, "Disk full");
    default: break;
    }
    // The system's words are its own, in its language.
    throw EInOutError(err, ComposedText("I/O error %1: %2", {Number(err), Verbatim(ErrnoWords(err))}));
}
