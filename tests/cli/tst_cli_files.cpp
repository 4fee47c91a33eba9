// SPDX-License-Identifier: GPL-3.0-or-later
// The files the tools write and read, as the system meets them: write
// protection, links, owners, folders the user may not write, devices, FIFOs,
// a file-size limit, one file named twice, names that are not UTF-8. The
// faults are real: permission cases run as an ordinary user (through
// setpriv when the tests run as root), devices and FIFOs are made in the
// test's own folder, and the size limit is set in the tool's process only.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#include <grp.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <optional>

#include "CliTestSupport.h"
#include "OrdinaryUser.h"
#include "cli/PngPicture.h"
#include "cli/ToolCommandLine.h"
#include "model/MazeCodec.h"

namespace {

const QString kTrain = QStringLiteral(MAZORA_TRAIN_TOOL);
const QString kRender = QStringLiteral(MAZORA_RENDER_TOOL);
const QString kConvert = QStringLiteral(MAZORA_CONVERT_TOOL);

// Which output of which tool a case writes to "dest".
enum class Output { TrainedMaze, Curve, Picture };

QString OutputName(Output o)
{
    switch (o) {
    case Output::TrainedMaze: return "mazora-train -o";
    case Output::Curve: return "mazora-train --curve";
    case Output::Picture: return "mazora-render";
    }
    return {};
}

// The tool and its arguments that write 'dest' as output 'o', reading "maze.mzr".
std::pair<QString, QStringList> CommandFor(Output o, const QString& dest)
{
    switch (o) {
    case Output::TrainedMaze: return {kTrain, {"maze.mzr", "--episodes", "5", "--seed", "1", "-o", dest}};
    case Output::Curve:
        return {kTrain, {"maze.mzr", "--episodes", "5", "--seed", "1", "-o", "trained.mzr", "--curve", dest}};
    case Output::Picture: return {kRender, {"maze.mzr", dest}};
    }
    return {};
}

// True when 'bytes' is what output 'o' writes.
bool IsOutput(Output o, const QByteArray& bytes)
{
    switch (o) {
    case Output::TrainedMaze: return bytes.size() == qsizetype(MazeRecordSize);
    case Output::Curve: return bytes.startsWith("episode,steps\n") && bytes.count('\n') == 6;
    case Output::Picture: return !QImage::fromData(bytes, "PNG").isNull();
    }
    return false;
}

struct Run {
    bool finished = false; // within the time allowed, without a signal
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

struct RunSettings {
    bool asOrdinaryUser = false;
    rlim_t fileSizeLimit = RLIM_INFINITY;
    int seconds = 60;
};

// Runs 'program' in 'folder' without a display, as RunTool does, with what
// 'settings' asks; the signal dispositions stay this process's own.
Run RunIn(const QString& folder, QString program, QStringList arguments, const RunSettings& settings = {})
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("QT_QPA_PLATFORM");
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    std::optional<OrdinaryUser> user;
    if (settings.asOrdinaryUser)
        user = FindOrdinaryUser();
    // Qt wants a runtime folder of the user's own.
    const QString runtime = QDir(folder).filePath(settings.asOrdinaryUser ? ".runtime-user" : ".runtime");
    QDir().mkpath(runtime);
    if (user && ::chown(QFile::encodeName(runtime).constData(), user->uid, user->gid) != 0)
        qWarning("cannot give the runtime folder away");
    ::chmod(QFile::encodeName(runtime).constData(), 0700);
    env.insert("XDG_RUNTIME_DIR", runtime);
    if (settings.asOrdinaryUser && IsRoot()) {
        arguments = QStringList{"--reuid=" + QString::number(user->uid), "--regid=" + QString::number(user->gid),
                                "--clear-groups", program} +
                    arguments;
        program = "setpriv";
    }

    QProcess process;
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(folder);
    const rlim_t limit = settings.fileSizeLimit;
    if (limit != RLIM_INFINITY)
        process.setChildProcessModifier([limit] {
            rlimit r{};
            ::getrlimit(RLIMIT_FSIZE, &r);
            r.rlim_cur = limit;
            ::setrlimit(RLIMIT_FSIZE, &r);
        });
    process.start(program, arguments);
    Run run;
    if (!process.waitForFinished(settings.seconds * 1000)) {
        process.kill();
        process.waitForFinished();
    } else {
        run.finished = process.exitStatus() == QProcess::NormalExit;
    }
    run.exitCode = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

QByteArray Native(const QString& path) { return QFile::encodeName(path); }

// The folder's entries (all kinds, hidden ones too), but the runtime folders.
QStringList Entries(const QString& folder)
{
    QStringList names =
        QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    names.removeAll(".runtime");
    names.removeAll(".runtime-user");
    return names;
}

mode_t ModeOf(const QString& path)
{
    struct stat st {};
    ::lstat(Native(path).constData(), &st);
    return st.st_mode;
}

} // namespace

class TestCliFiles : public QObject {
    Q_OBJECT

private slots:
    void init();

    void outputOverAReadOnlyFileIsRefused_data() { OutputsTable(); }
    void outputOverAReadOnlyFileIsRefused();
    void outputThroughASymbolicLinkWritesItsTarget_data() { OutputsTable(); }
    void outputThroughASymbolicLinkWritesItsTarget();
    void outputOverAnotherUsersFileKeepsOwnerAndMode_data() { OutputsTable(); }
    void outputOverAnotherUsersFileKeepsOwnerAndMode();
    void outputInAReadOnlyFolderIsWrittenInPlace_data() { OutputsTable(); }
    void outputInAReadOnlyFolderIsWrittenInPlace();
    void outputOntoAnythingButAFileIsRefused_data();
    void outputOntoAnythingButAFileIsRefused();
    void outputBeyondTheFileSizeLimitSaysDiskFull_data() { OutputsTable(); }
    void outputBeyondTheFileSizeLimitSaysDiskFull();
    void aFailingSecondOutputWritesNothing();
    void oneFileNamedTwiceIsRefused_data();
    void oneFileNamedTwiceIsRefused();
    void inputThatIsNoFileIsRefusedAtOnce_data();
    void inputThatIsNoFileIsRefusedAtOnce();
    void aBrokenLessonFileIsNamedOnce_data();
    void aBrokenLessonFileIsNamedOnce();
    void namesThatAreNotUtf8AreKeptByteForByte();
    void aFailingStandardOutputExitsOne();
    void renderDrawsAtTheCellSizeAsked();
    void renderDrawsTheLargestBoard();
    void rawArgumentsAreSplitAsTheParserSplitsThem_data();
    void rawArgumentsAreSplitAsTheParserSplitsThem();
    void fastPngHasTheSamePixels_data();
    void fastPngHasTheSamePixels();

private:
    void OutputsTable();
    QString Path(const QString& name) const { return folder_.Path(name); }
    Run Write(Output o, const QString& dest, const RunSettings& settings = {})
    {
        const auto [program, arguments] = CommandFor(o, dest);
        return RunIn(folder_.Path(), program, arguments, settings);
    }
    void MakeFile(const QString& name, const QByteArray& bytes)
    {
        QFile file(Path(name));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    ToolFolder folder_;
};

void TestCliFiles::init()
{
    QVERIFY(folder_.Renew());
    // The ordinary user of the permission cases must reach into it.
    ::chmod(Native(folder_.Path()).constData(), 0777);
    WriteTestMaze(Path("maze.mzr"), kLoop);
    ::chmod(Native(Path("maze.mzr")).constData(), 0644);
}

void TestCliFiles::OutputsTable()
{
    QTest::addColumn<Output>("output");
    for (const Output o : {Output::TrainedMaze, Output::Curve, Output::Picture})
        QTest::newRow(qPrintable(OutputName(o))) << o;
}

// A file the user may not write stays as it is, for every output.
void TestCliFiles::outputOverAReadOnlyFileIsRefused()
{
    QFETCH(Output, output);
    const std::optional<OrdinaryUser> user = FindOrdinaryUser();
    if (!user)
        QSKIP("no ordinary user to run as");
    MakeFile("dest", "kept");
    ::chmod(Native(Path("dest")).constData(), 0444);
    QVERIFY(::chown(Native(Path("dest")).constData(), user->uid, user->gid) == 0 || !IsRoot());
    const QStringList before = Entries(folder_.Path());

    const Run run = Write(output, "dest", {.asOrdinaryUser = true});
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains(": dest: File access denied.\n"), run.err.constData());
    QCOMPARE(ReadBytes(Path("dest")), QByteArray("kept"));
    QCOMPARE(ModeOf(Path("dest")) & 07777, mode_t(0444));
    QCOMPARE(Entries(folder_.Path()), before);
}

// The link stays a link, and its target takes the output.
void TestCliFiles::outputThroughASymbolicLinkWritesItsTarget()
{
    QFETCH(Output, output);
    QVERIFY(QDir(folder_.Path()).mkdir("real"));
    MakeFile("real/target", "old");
    QVERIFY(QFile::link("real/target", Path("dest")));

    const Run run = Write(output, "dest");
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, 0);
    QVERIFY(S_ISLNK(ModeOf(Path("dest"))));
    QCOMPARE(QFileInfo(Path("dest")).symLinkTarget(), QFileInfo(Path("real/target")).absoluteFilePath());
    QVERIFY(IsOutput(output, ReadBytes(Path("real/target"))));
    QCOMPARE(Entries(Path("real")), QStringList{"target"});
}

// Root replacing an ordinary user's file leaves it theirs, with its mode.
void TestCliFiles::outputOverAnotherUsersFileKeepsOwnerAndMode()
{
    QFETCH(Output, output);
    if (!IsRoot())
        QSKIP("only root may write another user's file");
    const std::optional<OrdinaryUser> user = FindOrdinaryUser();
    if (!user)
        QSKIP("no other user");
    MakeFile("dest", "theirs");
    QCOMPARE(::chown(Native(Path("dest")).constData(), user->uid, user->gid), 0);
    QCOMPARE(::chmod(Native(Path("dest")).constData(), 0640), 0);

    const Run run = Write(output, "dest");
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, 0);
    struct stat st {};
    QCOMPARE(::stat(Native(Path("dest")).constData(), &st), 0);
    QCOMPARE(st.st_uid, user->uid);
    QCOMPARE(st.st_gid, user->gid);
    QCOMPARE(st.st_mode & 07777, mode_t(0640));
    QVERIFY(IsOutput(output, ReadBytes(Path("dest"))));
}

// In a folder the user may not write, a file the user may write is written
// in place; a new file there is refused.
void TestCliFiles::outputInAReadOnlyFolderIsWrittenInPlace()
{
    QFETCH(Output, output);
    const std::optional<OrdinaryUser> user = FindOrdinaryUser();
    if (!user)
        QSKIP("no ordinary user to run as");
    QVERIFY(QDir(folder_.Path()).mkdir("shut"));
    MakeFile("shut/dest", QByteArray(400000, 'x')); // longer than any output: the rest must go
    QCOMPARE(::chmod(Native(Path("shut/dest")).constData(), 0666), 0);
    QCOMPARE(::chmod(Native(Path("shut")).constData(), 0555), 0);
    if (!IsRoot())
        QVERIFY(::chown(Native(Path("shut")).constData(), 0, 0) != 0); // the folder is not the user's to open up

    // The trained maze of the curve case goes beside the curve, where it may.
    Run run = Write(output, "shut/dest", {.asOrdinaryUser = true});
    QVERIFY(run.finished);
    QVERIFY2(run.exitCode == 0, run.err.constData());
    QVERIFY(IsOutput(output, ReadBytes(Path("shut/dest"))));
    QCOMPARE(Entries(Path("shut")), QStringList{"dest"});

    run = Write(output, "shut/new", {.asOrdinaryUser = true});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains(": shut/new: File access denied.\n"), run.err.constData());
    QCOMPARE(Entries(Path("shut")), QStringList{"dest"});
    ::chmod(Native(Path("shut")).constData(), 0755);
}

void TestCliFiles::outputOntoAnythingButAFileIsRefused_data()
{
    QTest::addColumn<Output>("output");
    QTest::addColumn<QString>("kind"); // "device", "fifo", "folder"
    QTest::addColumn<QByteArray>("message");
    for (const Output o : {Output::TrainedMaze, Output::Curve, Output::Picture}) {
        QTest::newRow(qPrintable(OutputName(o) + " onto a device"))
            << o << "device" << QByteArray("Not a regular file but a device: it is left as it is.");
        QTest::newRow(qPrintable(OutputName(o) + " onto a FIFO"))
            << o << "fifo" << QByteArray("Not a regular file but a FIFO (named pipe): it is left as it is.");
        QTest::newRow(qPrintable(OutputName(o) + " onto a folder"))
            << o << "folder" << QByteArray("File access denied.");
    }
}

// A device, a FIFO or a folder in the output's place stays what it is.
void TestCliFiles::outputOntoAnythingButAFileIsRefused()
{
    QFETCH(Output, output);
    QFETCH(QString, kind);
    QFETCH(QByteArray, message);
    const QByteArray dest = Native(Path("dest"));
    mode_t type = S_IFDIR;
    if (kind == "device") {
        // The null device's numbers, in the test's own folder.
        if (::mknod(dest.constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
            QSKIP("no right to make a device node here");
        type = S_IFCHR;
    } else if (kind == "fifo") {
        QCOMPARE(::mkfifo(dest.constData(), 0666), 0);
        type = S_IFIFO;
    } else {
        QVERIFY(QDir(folder_.Path()).mkdir("dest"));
    }
    const QStringList before = Entries(folder_.Path());

    const Run run = Write(output, "dest", {.seconds = 20});
    QVERIFY2(run.finished, "the tool waited on the output");
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains(": dest: " + message + "\n"), run.err.constData());
    QCOMPARE(ModeOf(Path("dest")) & S_IFMT, type);
    QCOMPARE(Entries(folder_.Path()), before);
}

// Under "ulimit -f" the write fails as on a full disk: no signal ends the
// tool, no temporary file stays, the old file is as it was.
void TestCliFiles::outputBeyondTheFileSizeLimitSaysDiskFull()
{
    QFETCH(Output, output);
    MakeFile("dest", "old");
    const QStringList before = Entries(folder_.Path());
    Run run;
    if (output == Output::Curve) {
        // 60000 episodes make a curve of more than 400000 bytes; the trained maze has 346320.
        run = RunIn(folder_.Path(), kTrain,
                    {"maze.mzr", "--episodes", "60000", "--seed", "1", "-o", "trained.mzr", "--curve", "dest"},
                    {.fileSizeLimit = 400000});
    } else {
        run = Write(output, "dest", {.fileSizeLimit = 20}); // smaller than the output
    }
    QVERIFY2(run.finished, "a signal ended the tool");
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.err, QFileInfo(CommandFor(output, "dest").first).fileName().toUtf8() + ": dest: Disk full.\n");
    QCOMPARE(ReadBytes(Path("dest")), QByteArray("old"));
    QCOMPARE(Entries(folder_.Path()), before);
}

// The curve fails after the maze is complete: the maze is not replaced either.
void TestCliFiles::aFailingSecondOutputWritesNothing()
{
    const QByteArray maze = ReadBytes(Path("maze.mzr"));
    const QStringList before = Entries(folder_.Path());
    // 60000 episodes make a curve of more than 400000 bytes; the maze has 346320.
    const Run run =
        RunIn(folder_.Path(), kTrain, {"maze.mzr", "--episodes", "60000", "--seed", "2", "--curve", "c.csv"},
              {.fileSizeLimit = 400000});
    QVERIFY2(run.finished, "a signal ended the tool");
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.err, QByteArray("mazora-train: c.csv: Disk full.\n"));
    QCOMPARE(ReadBytes(Path("maze.mzr")), maze);
    QCOMPARE(Entries(folder_.Path()), before);
}

void TestCliFiles::oneFileNamedTwiceIsRefused_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("curve over the maze") << kTrain << QStringList{"maze.mzr", "--curve", "maze.mzr"};
    QTest::newRow("curve over the maze, with -o")
        << kTrain << QStringList{"maze.mzr", "-o", "out.mzr", "--curve", "maze.mzr"};
    QTest::newRow("curve over the output")
        << kTrain << QStringList{"maze.mzr", "-o", "out.mzr", "--curve", "./out.mzr"};
    QTest::newRow("curve over the maze through a link") << kTrain << QStringList{"maze.mzr", "--curve", "link.mzr"};
    QTest::newRow("picture over the maze") << kRender << QStringList{"maze.mzr", "maze.mzr"};
    QTest::newRow("picture over the maze through a link") << kRender << QStringList{"maze.mzr", "link.mzr"};
    QTest::newRow("picture over a hard link of the maze") << kRender << QStringList{"maze.mzr", "hard.mzr"};
    QTest::newRow("picture over the maze through a linked folder")
        << kRender << QStringList{"maze.mzr", "here/maze.mzr"};
    QTest::newRow("conversion over the maze") << kConvert << QStringList{"maze.mzr", "maze.mzr"};
    QTest::newRow("conversion over the maze through a link") << kConvert << QStringList{"maze.mzr", "link.mzr"};
}

// Two names of one file in one command: exit 2, nothing written.
void TestCliFiles::oneFileNamedTwiceIsRefused()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QVERIFY(QFile::link("maze.mzr", Path("link.mzr")));
    QCOMPARE(::link(Native(Path("maze.mzr")).constData(), Native(Path("hard.mzr")).constData()), 0);
    QVERIFY(QFile::link(".", Path("here")));
    const QStringList listing = FolderListing(folder_.Path());
    const QStringList before = Entries(folder_.Path());

    const Run run = RunIn(folder_.Path(), program, arguments);
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.contains("names the"), run.err.constData());
    QCOMPARE(FolderListing(folder_.Path()), listing);
    QCOMPARE(Entries(folder_.Path()), before);
}

void TestCliFiles::inputThatIsNoFileIsRefusedAtOnce_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("message");
    for (const QString& program : {kTrain, kRender}) {
        const QString tool = QFileInfo(program).fileName();
        QTest::newRow(qPrintable(tool + " from a FIFO"))
            << program << "fifo" << QByteArray("Not a regular file but a FIFO (named pipe): it is left as it is.");
        QTest::newRow(qPrintable(tool + " from a device"))
            << program << "device" << QByteArray("Not a regular file but a device: it is left as it is.");
    }
}

// A FIFO that nobody writes, or a device, as the maze: refused at once.
void TestCliFiles::inputThatIsNoFileIsRefusedAtOnce()
{
    QFETCH(QString, program);
    QFETCH(QString, kind);
    QFETCH(QByteArray, message);
    const QByteArray input = Native(Path("input.mzr"));
    if (kind == "fifo") {
        QCOMPARE(::mkfifo(input.constData(), 0666), 0);
    } else if (::mknod(input.constData(), S_IFCHR | 0666, makedev(1, 5)) != 0) { // the zero device
        QSKIP("no right to make a device node here");
    }
    const QStringList before = Entries(folder_.Path());
    const QStringList arguments =
        program == kTrain ? QStringList{"input.mzr", "--episodes", "5"} : QStringList{"input.mzr", "out.png"};

    const Run run = RunIn(folder_.Path(), program, arguments, {.seconds = 20});
    QVERIFY2(run.finished, "the tool waited on its input");
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains(": input.mzr: " + message + "\n"), run.err.constData());
    QCOMPARE(Entries(folder_.Path()), before);
}

void TestCliFiles::aBrokenLessonFileIsNamedOnce_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("mazora-train") << kTrain << QStringList{"broken.mzl", "--episodes", "5", "-o", "out.mzl"};
    QTest::newRow("mazora-render") << kRender << QStringList{"broken.mzl", "out.png"};
}

// A lesson file with a fault: the one error line names the file once, then
// the fault's line and column.
void TestCliFiles::aBrokenLessonFileIsNamedOnce()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    MakeFile("broken.mzl", R"({"format": "mazora-lesson", "version": 1, "board": ["C..M"], "slip": 2})");
    const Run run = RunIn(folder_.Path(), program, arguments, {});
    QCOMPARE(run.exitCode, 1);
    const QByteArray tool = QFileInfo(program).fileName().toUtf8();
    QVERIFY2(run.err.endsWith(tool + ": broken.mzl: line 1, column 62: 'slip' must be a chance from 0 to 1.\n"),
             run.err.constData());
}

// A name in another encoding than the user's reaches the file it names, and
// the written file gets exactly the bytes given.
void TestCliFiles::namesThatAreNotUtf8AreKeptByteForByte()
{
    const QByteArray latin1 = "\xff\xfe-latin1.mzr";
    QCOMPARE(::rename(Native(Path("maze.mzr")).constData(), (Native(folder_.Path()) + "/" + latin1).constData()), 0);
    // The shell passes the bytes as they are; QProcess would encode them.
    const QString script = QStringLiteral("exec \"$0\" \"$(printf '\\377\\376-latin1.mzr')\" \"$@\"");
    Run run = RunIn(folder_.Path(), "sh", {"-c", script, kTrain, "--episodes", "5", "-o", QString("trained.mzr")});
    QVERIFY2(run.exitCode == 0, run.err.constData());
    QVERIFY(IsOutput(Output::TrainedMaze, ReadBytes(Path("trained.mzr"))));

    const QString renderScript =
        QStringLiteral("exec \"$0\" \"$(printf '\\377\\376-latin1.mzr')\" \"$(printf 'pic-\\351.png')\"");
    run = RunIn(folder_.Path(), "sh", {"-c", renderScript, kRender});
    QVERIFY2(run.exitCode == 0, run.err.constData());
    const QString convertScript =
        QStringLiteral("exec \"$0\" \"$(printf '\\377\\376-latin1.mzr')\" \"$(printf 'text-\\351.txt')\"");
    run = RunIn(folder_.Path(), "sh", {"-c", convertScript, kConvert});
    QVERIFY2(run.exitCode == 0, run.err.constData());
    const QByteArray text = Native(folder_.Path()) + "/text-\xe9.txt";
    QVERIFY(::access(text.constData(), R_OK) == 0);
    ::unlink(text.constData());

    const QByteArray picture = Native(folder_.Path()) + "/pic-\xe9.png";
    struct stat st {};
    QCOMPARE(::stat(picture.constData(), &st), 0);
    QVERIFY(S_ISREG(st.st_mode) && st.st_size > 0);
    // QTemporaryDir cannot name these to remove them.
    ::unlink(picture.constData());
    ::unlink((Native(folder_.Path()) + "/" + latin1).constData());
}

// "> /dev/full": the summary cannot be written, and the tool says so.
void TestCliFiles::aFailingStandardOutputExitsOne()
{
    if (!QFileInfo::exists("/dev/full"))
        QSKIP("no /dev/full here");
    const Run run =
        RunIn(folder_.Path(), "sh", {"-c", "exec \"$0\" maze.mzr --episodes 5 -o out.mzr > /dev/full", kTrain});
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(IsOneLine(run.err, "mazora-train: standard output could not be written"), run.err.constData());

    for (const QString& tool : {kTrain, kRender})
        for (const char* option : {"--help", "--version"}) {
            const Run shown = RunIn(folder_.Path(), "sh", {"-c", "exec \"$0\" \"$1\" > /dev/full", tool, option});
            QVERIFY(shown.finished);
            QCOMPARE(shown.exitCode, 1);
            QVERIFY2(shown.err.contains(": standard output could not be written"), shown.err.constData());
        }
}

// --cell-size draws the same board at another size.
void TestCliFiles::renderDrawsAtTheCellSizeAsked()
{
    const Run run = RunIn(folder_.Path(), kRender, {"maze.mzr", "small.png", "--cell-size", "7"});
    QVERIFY2(run.exitCode == 0, run.err.constData());
    const QImage image(Path("small.png"));
    QCOMPARE(image.size(), QSize(7 * 7 + 1, 5 * 7 + 1));
    QCOMPARE(image.pixelColor(7, 7 + 3), QColor(Qt::black)); // the first grid line
    QCOMPARE(image.pixelColor(7 * 7, 5 * 7), QColor(Qt::white));

    for (const char* bad : {"0", "256", "x", "-3"}) {
        const Run refused = RunIn(folder_.Path(), kRender, {"maze.mzr", "bad.png", "--cell-size", bad});
        QCOMPARE(refused.exitCode, 2);
        QVERIFY2(IsOneLine(refused.err, "mazora-render: --cell-size needs a whole number from 1 to 255"),
                 refused.err.constData());
    }
    QVERIFY(!QFile::exists(Path("bad.png")));
}

// A 70 x 50 board at 255 pixels a cell is refused before it is drawn, with
// the option that helps.
// The largest board at the largest cell size, 227 million pixels, renders:
// its size and its cells' colours, read a row at a time.
void TestCliFiles::renderDrawsTheLargestBoard()
{
    std::vector<std::string> rows(50, std::string(70, '.'));
    rows[1][1] = 'C';
    rows[48][68] = 'M';
    rows[0][69] = '#';
    WriteTestMaze(Path("huge.mzr"), rows, 255);
    const Run run = RunIn(folder_.Path(), kRender, {"huge.mzr", "huge.png"});
    QVERIFY2(run.exitCode == 0, run.err.constData());
    QVERIFY(run.err.isEmpty());
    const auto centre = [](int x, int y) { return std::pair{(x - 1) * 255 + 128, (y - 1) * 255 + 128}; };
    const std::optional<PngSample> sample =
        SamplePng(Path("huge.png"), {centre(1, 1), centre(2, 2), centre(69, 49), centre(70, 1), centre(70, 50)});
    QVERIFY(sample);
    QCOMPARE(sample->width, 17851);
    QCOMPARE(sample->height, 12751);
    const std::vector<std::uint32_t> expected{0xFFFFFF, 0x0000FF, 0x008000, 0x000000, 0xFFFFFF};
    QCOMPARE(sample->colours, expected);
}

void TestCliFiles::rawArgumentsAreSplitAsTheParserSplitsThem_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("plain") << QStringList{"m.mzr"};
    QTest::newRow("separate values") << QStringList{"m.mzr", "-o", "out.mzr", "--curve", "c.csv"};
    QTest::newRow("values after =") << QStringList{"--output=out.mzr", "m.mzr", "--curve=c.csv"};
    QTest::newRow("value glued to -o") << QStringList{"-oout.mzr", "m.mzr"};
    QTest::newRow("value that looks like an option") << QStringList{"m.mzr", "-o", "-x.mzr", "--curve", "--c.csv"};
    QTest::newRow("the last value counts") << QStringList{"m.mzr", "-o", "a.mzr", "--output", "b.mzr"};
    QTest::newRow("flags between") << QStringList{"--policy", "m.mzr", "--episodes", "5", "--numbers", "p.png"};
    QTest::newRow("after --") << QStringList{"--", "-o", "--curve"};
    QTest::newRow("a lone dash") << QStringList{"-", "-o", "x"};
}

// The names taken byte for byte are the ones the parser found.
void TestCliFiles::rawArgumentsAreSplitAsTheParserSplitsThem()
{
    QFETCH(QStringList, arguments);
    QCommandLineParser parser;
    const QCommandLineOption output({"o", "output"}, "", "OUT");
    const QCommandLineOption curve("curve", "", "FILE");
    const QCommandLineOption episodes("episodes", "", "N");
    parser.addOptions({output, curve, episodes, QCommandLineOption("policy"), QCommandLineOption("numbers")});
    QVERIFY(parser.parse(QStringList{"tool"} + arguments));

    std::vector<QByteArray> bytes{"tool"};
    for (const QString& a : arguments)
        bytes.push_back(a.toUtf8());
    std::vector<const char*> argv;
    argv.reserve(bytes.size());
    for (const QByteArray& b : bytes)
        argv.push_back(b.constData());
    const RawArguments raw = SplitRawArguments(
        int(argv.size()), argv.data(), {{"o", "o"}, {"output", "o"}, {"curve", "curve"}, {"episodes", "episodes"}});

    QStringList positional;
    for (const std::string& p : raw.positional)
        positional << QString::fromStdString(p);
    QCOMPARE(positional, parser.positionalArguments());
    QCOMPARE(QString::fromStdString(PathArgument(raw, "o")), parser.value(output));
    QCOMPARE(QString::fromStdString(PathArgument(raw, "curve")), parser.value(curve));
}

void TestCliFiles::fastPngHasTheSamePixels_data()
{
    QTest::addColumn<int>("colours");
    QTest::newRow("a board's few colours: a palette") << 5;
    QTest::newRow("exactly 256 colours: a palette") << 256;
    QTest::newRow("257 colours: three bytes a pixel") << 257;
    QTest::newRow("thousands of colours") << 100000;
}

// The tool's way of encoding PNG changes the bytes, never the pixels.
void TestCliFiles::fastPngHasTheSamePixels()
{
    QFETCH(int, colours);
    QImage picture(301, 203, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const int k = (y * picture.width() + x) % colours;
            picture.setPixel(x, y, qRgb((k * 37) & 255, (k >> 3) & 255, (k * 11 + (k >> 8)) & 255));
        }
    const std::optional<QByteArray> fast = EncodePng(picture);
    const std::optional<QByteArray> usual = EncodePng(picture, -1);
    QVERIFY(fast && usual);
    for (const QByteArray& png : {*fast, *usual})
        QCOMPARE(QImage::fromData(png, "PNG").convertToFormat(QImage::Format_RGB32), picture);
}

QTEST_GUILESS_MAIN(TestCliFiles)
#include "tst_cli_files.moc"
