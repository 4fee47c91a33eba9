// SPDX-License-Identifier: GPL-3.0-or-later
// The bash completion of the program and its tools: every option a program's
// --help names is offered after "--", and nothing else; an option's values
// and the files a program reads are offered where they are typed.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include "CliTestSupport.h"

namespace {

// What the completion offers for the words typed, the last one being
// completed, run in 'folder'.
QStringList Offered(const QString& program, const QStringList& words, const QString& folder)
{
    QProcess bash;
    bash.setWorkingDirectory(folder);
    // Loads the completion, completes the words and prints what it offers.
    const QString script = QStringLiteral("source \"$0\"; COMP_WORDS=(\"$@\"); COMP_CWORD=$(($# - 1)); _mazora \"$1\"; "
                                          "printf '%s\\n' \"${COMPREPLY[@]}\"");
    // After -c and the script, bash takes the next argument as $0, here the completion file, and
    // the program as $1. The last argument is the word being completed, hence the index $# - 1.
    // --norc and --noprofile keep the user's own startup files from adding completions.
    QStringList arguments{"--norc", "--noprofile", "-c", script, QStringLiteral(MAZORA_BASH_COMPLETION), program};
    arguments += words;
    bash.start("bash", arguments);
    // No expected list contains this entry, so a bash that is missing, hangs or fails shows up as
    // a failed comparison instead of as "nothing offered".
    if (!bash.waitForFinished(30000) || bash.exitCode() != 0)
        return {"(bash failed)"};
    // With an empty COMPREPLY, printf still prints one blank line; skipping empty parts turns that
    // into an empty list.
    QStringList offered = QString::fromUtf8(bash.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    // The sort is case-sensitive, so capitals come first: the tables must list "Lesson.MZL" before
    // "folder".
    offered.sort();
    return offered;
}

// The long options a program's --help names.
QStringList HelpOptions(const QString& path)
{
    // RunTool creates a .runtime folder where it runs; a folder of its own keeps that out of the
    // one the completion looks into.
    QTemporaryDir folder;
    const ToolRun help = RunTool(path, {"--help"}, folder.path());
    QSet<QString> options;
    // Takes the long name at the start of a help line, with or without a short one before it: "
    // -o, --output" gives "--output". An option mentioned later in a line is not taken.
    static const QRegularExpression option(QStringLiteral("^\\s+(?:-\\w, )?(--[a-z-]+)"),
                                           QRegularExpression::MultilineOption);
    for (auto match = option.globalMatch(QString::fromUtf8(help.out)); match.hasNext();)
        options.insert(match.next().captured(1));
    // The set drops repeated names but has no fixed order, so the list is sorted to compare with
    // what Offered returns.
    QStringList sorted(options.begin(), options.end());
    sorted.sort();
    return sorted;
}

} // namespace

class TestCliCompletion : public QObject {
    Q_OBJECT

private slots:
    void init() { QVERIFY(folder_.Renew()); }
    void everyOptionOfTheHelpIsOffered_data();
    void everyOptionOfTheHelpIsOffered();
    void valuesAndFilesAreOffered_data();
    void valuesAndFilesAreOffered();

private:
    ToolFolder folder_;
};

void TestCliCompletion::everyOptionOfTheHelpIsOffered_data()
{
    // 'program' is the name handed to the completion, 'path' the executable whose --help is read.
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("path");
    QTest::newRow("mazora") << "mazora" << QStringLiteral(MAZORA_PROGRAM);
    QTest::newRow("mazora-train") << "mazora-train" << QStringLiteral(MAZORA_TRAIN_TOOL);
    QTest::newRow("mazora-render") << "mazora-render" << QStringLiteral(MAZORA_RENDER_TOOL);
    QTest::newRow("mazora-convert") << "mazora-convert" << QStringLiteral(MAZORA_CONVERT_TOOL);
    QTest::newRow("mazora-compare") << "mazora-compare" << QStringLiteral(MAZORA_COMPARE_TOOL);
}

void TestCliCompletion::everyOptionOfTheHelpIsOffered()
{
    QFETCH(QString, program);
    QFETCH(QString, path);
    const QStringList help = HelpOptions(path);
    // Guards the comparison below: if the tool failed to run, its help would be empty, and an
    // empty offer would then match it.
    QVERIFY(help.contains("--version"));
    QCOMPARE(Offered(program, {program, "--"}, folder_.Path()), help);
}

void TestCliCompletion::valuesAndFilesAreOffered_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QStringList>("offered");
    // The empty last word is the cursor after a space, where every choice is offered. Rows ending
    // in "m" or "d" check that a typed beginning narrows the choices.
    QTest::newRow("convert's formats") << "mazora-convert" << QStringList{"mazora-convert", "a.maz", "--from", ""}
                                       << QStringList{"maz", "mzr", "txt"};
    QTest::newRow("train's formats") << "mazora-train" << QStringList{"mazora-train", "-", "--from", "m"}
                                     << QStringList{"mzl", "mzr"};
    QTest::newRow("render's picture kinds")
        << "mazora-render" << QStringList{"mazora-render", "a.mzr", "-", "--to", ""} << QStringList{"png", "svg"};
    QTest::newRow("learners") << "mazora-compare" << QStringList{"mazora-compare", "a.mzr", "--learner", "d"}
                              << QStringList{"double-q", "dyna-q"};
    QTest::newRow("metrics") << "mazora-compare" << QStringList{"mazora-compare", "--metric", ""}
                             << QStringList{"capture", "cumulative-reward", "reward", "rms", "steps"};
    QTest::newRow("mice") << "mazora-compare" << QStringList{"mazora-compare", "--mouse", ""}
                          << QStringList{"learner", "plan", "random"};
    QTest::newRow("no word for a number")
        << "mazora-train" << QStringList{"mazora-train", "--episodes", ""} << QStringList{};
    // The capitals in "Lesson.MZL" check that endings match in either case. The folder is expected
    // too, so that a path through it can be typed.
    QTest::newRow("maze and lesson files")
        << "mazora-train" << QStringList{"mazora-train", ""} << QStringList{"Lesson.MZL", "folder", "maze.mzr"};
    // The lesson file is absent here: mazora-convert takes no .mzl files.
    QTest::newRow("convert's three formats") << "mazora-convert" << QStringList{"mazora-convert", ""}
                                             << QStringList{"contest.maz", "folder", "grid.txt", "maze.mzr"};
    QTest::newRow("a CSV file") << "mazora-train" << QStringList{"mazora-train", "maze.mzr", "--table-csv", ""}
                                << QStringList{"folder", "table.csv"};
}

void TestCliCompletion::valuesAndFilesAreOffered()
{
    QFETCH(QString, program);
    QFETCH(QStringList, words);
    QFETCH(QStringList, offered);
    // Every row gets the same files, so each also checks what must be left out; no row expects
    // picture.gif. The files stay empty, so the offers can depend only on their names.
    for (const char* name : {"maze.mzr", "Lesson.MZL", "contest.maz", "grid.txt", "table.csv", "picture.gif"}) {
        QFile file(folder_.Path(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QVERIFY(QDir(folder_.Path()).mkdir("folder"));
    QCOMPARE(Offered(program, words, folder_.Path()), offered);
}

// A guiless main needs no display. The .moc include below is required because the Q_OBJECT class
// is defined in this source file.
QTEST_GUILESS_MAIN(TestCliCompletion)
#include "tst_cli_completion.moc"
