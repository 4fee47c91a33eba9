// SPDX-License-Identifier: GPL-3.0-or-later
// The tools take a maze file in and hand it back exactly as File/Open and
// File/Save do in the window.
#include <QTest>

#include <cstring>
#include <memory>

#include "CliTestSupport.h"
#include "FileBytes.h"
#include "RecordingCanvas.h"
#include "SameRecord.h"
#include "ScriptedUi.h"
#include "cli/OpenedMaze.h"
#include "commands/FileCommands.h"
#include "model/EditSession.h"
#include "model/MazeFile.h"
#include "model/World.h"

namespace {

const std::vector<std::string> kBoard = {
    "#######", "#C....#", "#.###.#", "#....M#", "#######",
};

} // namespace

class TestCliOpenedMaze : public QObject {
    Q_OBJECT

private slots:
    void init();
    void openingTakesWhatOpenTakes();
    void storingWritesWhatSaveWrites();

private:
    QString Path(const QString& name) const { return folder_.Path(name); }
    ToolFolder folder_;
};

void TestCliOpenedMaze::init()
{
    QVERIFY(folder_.Renew());
    WriteTestMaze(Path("board.mzr"), kBoard, 17);
}

// Maze, board size, MazeReady and the live tables (rows 1..N,
// entries 0..4 from the file, the rest as a fresh world holds them); Open
// names the file the tool was given.
void TestCliOpenedMaze::openingTakesWhatOpenTakes()
{
    const std::string path = Path("board.mzr").toStdString();
    auto opened = std::make_unique<World>();
    ScriptedUi ui;
    ui.openAnswers.push_back(path);
    RecordingCanvas canvas;
    EditSession session;
    OpenMaze(*opened, session, ui, canvas, RealFileSystem());

    const std::unique_ptr<World> tool = OpenMazeFile(RealFileSystem(), path);
    QVERIFY(SameRecord(*tool, *opened));
    QVERIFY(SameBytes(tool->Tables.MouseTable, opened->Tables.MouseTable));
    QVERIFY(SameBytes(tool->Tables.CatTable, opened->Tables.CatTable));
    QCOMPARE(tool->BoardWidth, opened->BoardWidth);
    QCOMPARE(tool->BoardHeight, opened->BoardHeight);
    QCOMPARE(tool->MazeReady, opened->MazeReady);
    QCOMPARE(session.MazeFileName, path);
}

// The live rows go into the record, the rest of it stays as read.
void TestCliOpenedMaze::storingWritesWhatSaveWrites()
{
    const std::string path = Path("board.mzr").toStdString();
    const std::unique_ptr<World> tool = OpenMazeFile(RealFileSystem(), path);
    const std::unique_ptr<World> saved = OpenMazeFile(RealFileSystem(), path);
    for (World* world : {tool.get(), saved.get()})
        for (int s = 0; s < TableRowCount; ++s)
            for (int a = 0; a < TableColumnCount; ++a) {
                world->Tables.CatTable[s][a] = 0.5 + s + a;
                world->Tables.MouseTable[s][a] = -0.25 - s - a;
            }

    StoreLiveTables(*tool);
    WriteMazeFile(RealFileSystem(), Path("tool.mzr").toStdString(), *MazeRecordOf(*tool));

    ScriptedUi ui;
    ui.saveAnswers.push_back(Path("window.mzr").toStdString());
    RecordingCanvas canvas;
    EditSession session;
    SaveMaze(*saved, session, ui, canvas, RealFileSystem());

    QCOMPARE(ReadBytes(Path("tool.mzr")), ReadBytes(Path("window.mzr")));
    QVERIFY(ReadBytes(Path("tool.mzr")) != ReadBytes(Path("board.mzr")));
}

QTEST_GUILESS_MAIN(TestCliOpenedMaze)
#include "tst_cli_opened_maze.moc"
