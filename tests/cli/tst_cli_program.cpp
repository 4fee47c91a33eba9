// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own command line, run as a process without a display:
// --help and --version answer like the tools' and open no window.
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#include "CliTestSupport.h"

class TestCliProgram : public QObject {
    Q_OBJECT

private slots:
    void versionAndHelpNeedNoDisplay();
    void toolsSayNothingOnStandardErrorWhenAllGoesWell_data();
    void toolsSayNothingOnStandardErrorWhenAllGoesWell();
};

void TestCliProgram::versionAndHelpNeedNoDisplay()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const ToolRun version = RunTool(MAZORA_PROGRAM, {"--version"}, folder.path());
    QCOMPARE(version.exitCode, 0);
    QCOMPARE(version.out, QByteArray("Mazora " MAZORA_VERSION "\n"));
    QVERIFY(version.err.isEmpty());

    const ToolRun help = RunTool(MAZORA_PROGRAM, {"-h"}, folder.path());
    QCOMPARE(help.exitCode, 0);
    QVERIFY(help.out.contains("[FILE.mzr]"));
    QVERIFY(help.out.contains("--version"));
    QVERIFY(help.err.isEmpty());

    // A wrong command line is bad usage before any display is looked for.
    for (const QStringList& wrong : {QStringList{"--bogus"}, QStringList{"a.mzr", "b.mzr"}}) {
        const ToolRun refused = RunTool(MAZORA_PROGRAM, wrong, folder.path());
        QCOMPARE(refused.exitCode, 2);
        QVERIFY(refused.out.isEmpty());
        QVERIFY2(refused.err.startsWith("mazora: ") && refused.err.count('\n') == 1, refused.err.constData());
    }
}

void TestCliProgram::toolsSayNothingOnStandardErrorWhenAllGoesWell_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    // maze.mzr is made first, from grid.txt, by the convert row.
    const QString maze = QStringLiteral("maze.mzr");
    QTest::newRow("convert") << QStringLiteral(MAZORA_CONVERT_TOOL) << QStringList{"grid.txt", maze};
    QTest::newRow("train") << QStringLiteral(MAZORA_TRAIN_TOOL)
                           << QStringList{maze, "-o", "out.mzr", "--episodes", "2", "--seed", "1"};
    QTest::newRow("render") << QStringLiteral(MAZORA_RENDER_TOOL) << QStringList{maze, "out.png"};
    QTest::newRow("compare") << QStringLiteral(MAZORA_COMPARE_TOOL)
                             << QStringList{maze, "--learner", "q", "--seeds", "1", "--episodes", "2"};
    QTest::newRow("convert back") << QStringLiteral(MAZORA_CONVERT_TOOL) << QStringList{maze, "out.txt"};
    QTest::newRow("help") << QStringLiteral(MAZORA_TRAIN_TOOL) << QStringList{"--help"};
}

// Without a runtime folder (a shell in a container, a cron job) Qt would
// note where it put one; standard error is the tool's own.
void TestCliProgram::toolsSayNothingOnStandardErrorWhenAllGoesWell()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    static QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QFile grid(folder.filePath("grid.txt"));
    QVERIFY(grid.open(QIODevice::WriteOnly));
    grid.write("#####\n#C.M#\n#####\n");
    grid.close();
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"XDG_RUNTIME_DIR", "QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "QT_LOGGING_RULES"})
        env.remove(name);
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(folder.path());
    process.start(program, arguments);
    QVERIFY(process.waitForFinished(120000));
    QCOMPARE(process.exitCode(), 0);
    QCOMPARE(process.readAllStandardError(), QByteArray());
}

QTEST_GUILESS_MAIN(TestCliProgram)
#include "tst_cli_program.moc"
