// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers for the command-line tool tests: maze files drawn as ASCII art,
// the tools run as processes in a clean environment without a display.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct World;

// The cat goes round a block to the mouse: 6 steps at best.
extern const std::vector<std::string> kLoop;
constexpr int kLoopShortest = 6;

// A maze file from a picture (see LoadAscii). Rows 1..N, entries 0..4, of
// both stored tables get varied weights; row 0, entry 5, the rows beyond the
// board and the alignment bytes get marker values that no command writes.
std::vector<std::uint8_t> TestMazeImage(const std::vector<std::string>& rows, std::uint8_t cellSize = 20);
void WriteBytes(const QString& path, const std::vector<std::uint8_t>& bytes);
void WriteTestMaze(const QString& path, const std::vector<std::string>& rows, std::uint8_t cellSize = 20);
QByteArray ReadBytes(const QString& path);

// The folder's file names with their contents, to see that nothing changed.
QStringList FolderListing(const QString& folder);

struct ToolRun {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Runs the program in 'folder' with no display, no platform chosen and the
// standard streams as pipes, so never a terminal.
// 'input' is what the tool reads on standard input, then its end.
ToolRun RunTool(const QString& program, const QStringList& arguments, const QString& folder,
                const QByteArray& input = QByteArray());

// As RunTool, but with standard error a terminal (a pseudo-terminal whose
// other end the test reads): 'err' holds what the tool wrote there, line
// ends as the terminal turns them ("\r\n").
ToolRun RunToolOnATerminal(const QString& program, const QStringList& arguments, const QString& folder);

// The folder a test function runs the tools in: a new, empty temporary
// folder from each Renew() (the test's init()), removed with the next or
// at the end.
class ToolFolder {
public:
    // False when no folder can be made.
    bool Renew();
    QString Path() const { return dir_->path(); }
    // The file 'name' in the folder.
    QString Path(const QString& name) const { return dir_->filePath(name); }
    // Runs 'program' (see RunTool) with the folder as its working folder.
    ToolRun Run(const QString& program, const QStringList& arguments, const QByteArray& input = QByteArray()) const
    {
        return RunTool(program, arguments, Path(), input);
    }

private:
    std::unique_ptr<QTemporaryDir> dir_;
};

// True when 'text' is one non-empty line ending in a newline that starts with 'prefix'.
bool IsOneLine(const QByteArray& text, const QByteArray& prefix);

// A PNG file's size and the colours (0xRRGGBB) at a few of its pixels, read
// a row at a time, so that a picture far larger than memory would hold as
// a whole can be checked; nothing when the file is no PNG picture of 8-bit
// palette or RGB rows, or a point lies outside it.
struct PngSample {
    int width = 0, height = 0;
    std::vector<std::uint32_t> colours; // one per point, in their order
};
std::optional<PngSample> SamplePng(const QString& path, const std::vector<std::pair<int, int>>& points);
