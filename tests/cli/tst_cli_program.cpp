// The program's own command line, run as a process without a display:
// --help and --version answer like the tools' and open no window.
#include <QTemporaryDir>
#include <QTest>

#include "CliTestSupport.h"

class TestCliProgram : public QObject {
    Q_OBJECT

private slots:
    void versionAndHelpNeedNoDisplay();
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
}

QTEST_GUILESS_MAIN(TestCliProgram)
#include "tst_cli_program.moc"
