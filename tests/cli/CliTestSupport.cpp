// SPDX-License-Identifier: GPL-3.0-or-later
#include "CliTestSupport.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>

#include <png.h>

#include <cstdio>
#include <cstring>
#include <memory>

#include "AsciiMaze.h"
#include "FileBytes.h"
#include "model/MazeCodec.h"
#include "model/MazeFile.h"
#include "model/World.h"

// Turns ASCII pictures into maze files, runs the tools as child processes and samples the PNG
// pictures they write. A picture is loaded into a World, encoded to bytes and written to the
// test's folder. A tool then runs in that folder with the environment from ToolEnvironment, and
// its exit code and streams come back in a ToolRun, whose exit code stays -1 when the run did not
// end normally. FolderListing hashes file contents, so listings taken before and after a run can
// be compared.
const std::vector<std::string> kLoop = {
    "#######", "#C....#", "#.###.#", "#....M#", "#######",
};

std::vector<std::uint8_t> TestMazeImage(const std::vector<std::string>& rows, std::uint8_t cellSize)
{
    auto world = std::make_unique<World>();
    LoadAscii(*world, rows, cellSize);
    RecordExtras& extras = world->Extras.Edit();
    const int n = world->Maze.XSize * world->Maze.YSize;
    for (int s = 0; s < TableRowCount; ++s)
        for (int a = 0; a < TableColumnCount; ++a) {
            // Board cells are numbered from 1: the 7 by 5 kLoop gives n = 35, so rows 1 to 35
            // count as used and row 0 and rows from 36 on get markers.
            const bool used = s >= 1 && s <= n && a < ActionCount;
            // Weights run from 0.05 to 0.11 (s = 1, a = 0 gives 3 % 7 = 3, so 0.08). A marker
            // names its row: row 3 holds 43.25.
            extras.StoredMouseTable[s][a] = used ? 0.05 + 0.01 * ((s * 3 + a) % 7) : 40.25 + s;
            // Weights run from 0.1 to 0.3. The markers are negative here and positive in the mouse
            // table, so a mix-up of the two tables shows.
            extras.StoredCatTable[s][a] = used ? 0.1 + 0.05 * ((s * 7 + a * 3) % 5) : -60.5 - s;
        }
    // The two blocks get different patterns, so a byte comparison notices if they are cleared or
    // swapped.
    std::memset(extras.Align1, 0xA5, sizeof extras.Align1);
    std::memset(extras.Align2, 0x5A, sizeof extras.Align2);
    return EncodeMaze(*MazeRecordOf(*world));
}

void WriteBytes(const QString& path, const std::vector<std::uint8_t>& bytes)
{
    // The std::string argument selects the other overload, so this does not call itself. qFatal
    // ends the whole test program, which is why callers get no result to check.
    if (!::WriteBytes(path.toStdString(), bytes))
        qFatal("cannot write the test file %s", qPrintable(path));
}

void WriteTestMaze(const QString& path, const std::vector<std::string>& rows, std::uint8_t cellSize)
{
    WriteBytes(path, TestMazeImage(rows, cellSize));
}

QByteArray ReadBytes(const QString& path)
{
    const Bytes bytes = ::ReadBytes(path.toStdString());
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

QStringList FolderListing(const QString& folder)
{
    QStringList listing;
    const QDir dir(folder);
    // Folders are not listed, so the .runtime folder a run creates does not count as a change.
    // Without QDir::System, FIFOs and devices are skipped too, and none is opened for its hash.
    // Sorting by name makes two listings comparable.
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name))
        listing << name + " " +
                       QString::fromLatin1(
                           QCryptographicHash::hash(ReadBytes(dir.filePath(name)), QCryptographicHash::Sha256).toHex());
    return listing;
}

namespace {

// No display, no platform chosen, a runtime folder of the test's own.
QProcessEnvironment ToolEnvironment(const QString& folder)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // A child inherits these, so a platform or display set for the test run could hide a tool's
    // dependence on one.
    env.remove("QT_QPA_PLATFORM");
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    // Qt warns about a missing runtime folder on stderr; a desktop session
    // always has one.
    const QString runtime = QDir(folder).filePath(".runtime");
    QDir().mkpath(runtime);
    // Qt also warns when the runtime folder is open to others, and that line on stderr would break
    // tests that expect one line or none.
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    env.insert("XDG_RUNTIME_DIR", runtime);
    return env;
}

} // namespace

ToolRun RunTool(const QString& program, const QStringList& arguments, const QString& folder, const QByteArray& input)
{
    QProcess process;
    process.setProcessEnvironment(ToolEnvironment(folder));
    process.setWorkingDirectory(folder);
    process.start(program, arguments);
    if (process.waitForStarted()) {
        process.write(input);
        // The tool sees the end of its input only once this channel closes; a tool reading to the
        // end would otherwise wait until the time limit.
        process.closeWriteChannel();
    }
    ToolRun run;
    // A tool that never started, crashed or ran past 120 seconds gives the default ToolRun: -1 and
    // empty streams. The QProcess destructor kills one that is still running.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

ToolRun RunToolOnATerminal(const QString& program, const QStringList& arguments, const QString& folder)
{
    ToolRun run;
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    // The other end of the pseudo-terminal can be opened only after both grantpt and unlockpt
    // succeed.
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) {
        if (master >= 0)
            ::close(master);
        return run;
    }
    ::fcntl(master, F_SETFL, ::fcntl(master, F_GETFL) | O_NONBLOCK);
    // Reads what is there and stops: the descriptor is non-blocking, so an empty terminal ends the
    // loop instead of holding up the test.
    const auto drain = [&] {
        char buffer[4096];
        for (ssize_t n; (n = ::read(master, buffer, sizeof buffer)) > 0;)
            run.err.append(buffer, int(n));
    };
    QProcess process;
    process.setProcessEnvironment(ToolEnvironment(folder));
    process.setWorkingDirectory(folder);
    process.setStandardErrorFile(QString::fromLocal8Bit(ptsname(master)));
    process.start(program, arguments);
    // The terminal holds a few kilobytes only: it is read while the tool runs.
    QElapsedTimer clock;
    clock.start();
    while (!process.waitForFinished(20) && clock.elapsed() < 120000)
        drain();
    // Fetches what the tool wrote between the last pass of the loop and its exit.
    drain();
    ::close(master);
    // Still running after the time limit: the tool is killed and waited for, and a fresh ToolRun
    // drops the partial output in 'run'.
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished();
        return ToolRun{};
    }
    if (process.exitStatus() != QProcess::NormalExit)
        return ToolRun{};
    run.exitCode = process.exitCode();
    run.out = process.readAllStandardOutput();
    return run;
}

bool ToolFolder::Renew()
{
    // The new folder is made before the old one is removed, so the two paths differ. Path() and
    // Run() need dir_, so Renew() must come first.
    dir_ = std::make_unique<QTemporaryDir>();
    return dir_->isValid();
}

bool IsOneLine(const QByteArray& text, const QByteArray& prefix)
{
    // At least one character must stand between the prefix and the newline: "tool: \n" fails for
    // the prefix "tool: ".
    return text.size() > prefix.size() + 1 && text.startsWith(prefix) && text.endsWith('\n') && text.count('\n') == 1;
}

namespace {

// Reads the rows of an open PNG; false on any fault. No object with a
// destructor lives between setjmp and libpng's longjmp.
bool SampleRows(png_structp png, png_infop info, const std::vector<std::pair<int, int>>& points, PngSample& sample,
                std::vector<png_byte>& row)
{
    // A libpng error in any call below jumps back here with a nonzero value. 'row' belongs to the
    // caller because the jump would skip its destructor.
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_read_info(png, info);
    const int type = png_get_color_type(png, info);
    // The loop below relies on this: one byte a pixel for a palette, three for RGB, and each row
    // complete after a single pass.
    if (png_get_bit_depth(png, info) != 8 || (type != PNG_COLOR_TYPE_PALETTE && type != PNG_COLOR_TYPE_RGB) ||
        png_get_interlace_type(png, info) != PNG_INTERLACE_NONE)
        return false;
    sample.width = int(png_get_image_width(png, info));
    sample.height = int(png_get_image_height(png, info));
    png_colorp palette = nullptr;
    int colours = 0;
    if (type == PNG_COLOR_TYPE_PALETTE && png_get_PLTE(png, info, &palette, &colours) == 0)
        return false;
    for (const auto& [x, y] : points)
        if (x < 0 || y < 0 || x >= sample.width || y >= sample.height)
            return false;
    // Only one row is held at a time: an RGB picture 17851 pixels wide needs 53553 bytes.
    row.resize(png_get_rowbytes(png, info));
    sample.colours.assign(points.size(), 0);
    for (int y = 0; y < sample.height; ++y) {
        png_read_row(png, row.data(), nullptr);
        // Rows come strictly from top to bottom while points may be in any order, so each row
        // looks through all points and k keeps the caller's order.
        for (std::size_t k = 0; k < points.size(); ++k) {
            if (points[k].second != y)
                continue;
            const int x = points[k].first;
            if (type == PNG_COLOR_TYPE_PALETTE) {
                // A pixel may name an entry beyond the palette's end, which must not be read.
                if (row[std::size_t(x)] >= colours)
                    return false;
                const png_color c = palette[row[std::size_t(x)]];
                sample.colours[k] = std::uint32_t(c.red) << 16 | std::uint32_t(c.green) << 8 | c.blue;
            } else {
                const png_byte* p = row.data() + 3 * std::size_t(x);
                sample.colours[k] = std::uint32_t(p[0]) << 16 | std::uint32_t(p[1]) << 8 | p[2];
            }
        }
    }
    return true;
}

} // namespace

std::optional<PngSample> SamplePng(const QString& path, const std::vector<std::pair<int, int>>& points)
{
    std::FILE* file = std::fopen(QFile::encodeName(path).constData(), "rb");
    if (!file)
        return std::nullopt;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    PngSample sample;
    std::vector<png_byte> row;
    bool read = false;
    if (png && info) {
        png_init_io(png, file);
        read = SampleRows(png, info, points, sample, row);
    }
    // Runs after success and failure alike, and copes with either structure not having been
    // created.
    png_destroy_read_struct(png ? &png : nullptr, info ? &info : nullptr, nullptr);
    std::fclose(file);
    // After a fault the sample may be half filled, so it is dropped whole.
    if (!read)
        return std::nullopt;
    return sample;
}
