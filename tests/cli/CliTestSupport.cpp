#include "CliTestSupport.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>

#include <cstring>
#include <memory>

#include "AsciiMaze.h"
#include "FileBytes.h"
#include "model/MazeCodec.h"
#include "model/World.h"

const std::vector<std::string> kLoop = {
    "#######",
    "#C....#",
    "#.###.#",
    "#....M#",
    "#######",
};

std::vector<std::uint8_t> TestMazeImage(const std::vector<std::string>& rows, std::uint8_t cellSize)
{
    auto world = std::make_unique<World>();
    LoadAscii(*world, rows, cellSize);
    TMazeRecord& maze = world->Maze;
    const int n = maze.XSize * maze.YSize;
    for (int s = 0; s < TableRowCount; ++s)
        for (int a = 0; a < TableColumnCount; ++a) {
            const bool used = s >= 1 && s <= n && a < ActionCount;
            maze.StoredMouseTable[s][a] = used ? 0.05 + 0.01 * ((s * 3 + a) % 7) : 40.25 + s;
            maze.StoredCatTable[s][a] = used ? 0.1 + 0.05 * ((s * 7 + a * 3) % 5) : -60.5 - s;
        }
    std::memset(maze.Align1, 0xA5, sizeof maze.Align1);
    std::memset(maze.Align2, 0x5A, sizeof maze.Align2);
    return EncodeMaze(maze);
}

void WriteBytes(const QString& path, const std::vector<std::uint8_t>& bytes)
{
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
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name))
        listing << name + " " +
                       QString::fromLatin1(
                           QCryptographicHash::hash(ReadBytes(dir.filePath(name)), QCryptographicHash::Sha256).toHex());
    return listing;
}

ToolRun RunTool(const QString& program, const QStringList& arguments, const QString& folder)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("QT_QPA_PLATFORM");
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    // Qt warns about a missing runtime folder on stderr; a desktop session
    // always has one.
    const QString runtime = QDir(folder).filePath(".runtime");
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    env.insert("XDG_RUNTIME_DIR", runtime);

    QProcess process;
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(folder);
    process.start(program, arguments);
    ToolRun run;
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

bool ToolFolder::Renew()
{
    dir_ = std::make_unique<QTemporaryDir>();
    return dir_->isValid();
}

bool IsOneLine(const QByteArray& text, const QByteArray& prefix)
{
    return text.size() > prefix.size() + 1 && text.startsWith(prefix) && text.endsWith('\n') &&
           text.count('\n') == 1;
}
