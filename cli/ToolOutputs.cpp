/*
 * Passes all outputs to the file writer in one call and turns a MazoraError into one error line.
 */
#include "cli/ToolOutputs.h"

#include "cli/ToolCommandLine.h"
#include "model/Errors.h"
#include "model/MazeFile.h"

bool WriteToolOutputs(const std::vector<ToolOutput>& outputs)
{
    std::vector<FileOutput> files;
    files.reserve(outputs.size());
    // Keeps the order of 'outputs', so the index in 'failed' also finds the name to show.
    for (const ToolOutput& output : outputs)
        files.push_back(output.file);
    std::size_t failed = 0;
    try {
        WriteFiles(RealFileSystem(), files, &failed);
    } catch (const MazoraError& e) {
        PrintErrorLine(outputs.at(failed).shownName + ": " + QString::fromStdString(ErrorBoxText(e.what())));
        return false;
    }
    return true;
}
