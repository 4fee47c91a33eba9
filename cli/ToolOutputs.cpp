// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/ToolOutputs.h"

#include <cstdio>

#include "cli/StandardStreams.h"
#include "cli/ToolCommandLine.h"
#include "model/Errors.h"
#include "model/MazeFile.h"

bool WriteToolOutputs(const std::vector<ToolOutput>& outputs)
{
    std::vector<FileOutput> files;
    // Maps a place in files back to its place in outputs: for a, "-", b the indices are 0 and 2,
    // so a failure at file 1 is reported under the shown name of b.
    std::vector<std::size_t> indices;
    const ToolOutput* standard = nullptr;
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        if (IsStandardStream(outputs[i].file.path)) {
            // Held back from WriteFiles, so a failed file leaves standard output without these
            // bytes.
            standard = &outputs[i];
            continue;
        }
        files.push_back(outputs[i].file);
        indices.push_back(i);
    }
    std::size_t failed = 0;
    try {
        WriteFiles(RealFileSystem(), files, &failed);
    } catch (const MazoraError& e) {
        PrintErrorLine(outputs.at(indices.at(failed)).shownName + ": " +
                       QString::fromStdString(ErrorBoxText(e.what())));
        return false;
    }
    if (standard) {
        const auto bytes = standard->file.bytes;
        // A full count means only that stdio took the bytes; some may still be buffered, and their
        // failure shows when FinishStandardOutput flushes.
        if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size())
            return FinishStandardOutput(exitSuccess) == exitSuccess;
    }
    return true;
}

bool OutputCanBeWritten(const QString& shownName, const std::string& file)
{
    if (IsStandardStream(file))
        return true;
    return StepSucceeds(shownName, [&] { CheckOutput(RealFileSystem(), file); });
}
