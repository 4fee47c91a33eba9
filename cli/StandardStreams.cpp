// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/StandardStreams.h"

#include <unistd.h>

#include <cerrno>

#include "cli/ToolCommandLine.h"
#include "model/PosixFileSystem.h"

namespace {

class ToolFiles final : public PosixFileSystem {
public:
    int OpenRead(const std::string& path, Handle& handle) override
    {
        if (!IsStandardStream(path))
            return PosixFileSystem::OpenRead(path, handle);
        // A handle of its own, so that closing it leaves standard input open.
        handle = ::dup(STDIN_FILENO);
        // dup gives -1 and sets errno on failure; 0 tells the caller that the handle is good.
        return handle < 0 ? errno : 0;
    }
};

} // namespace

bool IsStandardStream(const std::string& name) { return name == kStandardStream; }

FileSystem& ToolFileSystem()
{
    // One instance, made at the first call, serves the whole program, so the returned reference
    // outlives the call.
    static ToolFiles files;
    return files;
}

void ExitWhenStandardOutputTwice(const std::vector<NamedOutput>& outputs)
{
    // Holds the options' names, since the files are all "-": with OUT and --curve the message ends
    // in "OUT and --curve both are".
    QStringList standard;
    for (const NamedOutput& output : outputs)
        if (IsStandardStream(output.file))
            standard << output.option;
    if (standard.size() > 1)
        ExitBadUsage("only one output may be '-' (standard output), and " + standard.join(" and ") + " both are");
}

std::FILE* ReportStream(const std::vector<NamedOutput>& outputs)
{
    // An empty file name or an empty list leaves the report on standard output.
    for (const NamedOutput& output : outputs)
        if (IsStandardStream(output.file))
            return stderr;
    return stdout;
}
