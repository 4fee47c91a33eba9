// SPDX-License-Identifier: GPL-3.0-or-later
// mazora-render draws a picture a band of rows at a time: the bands make the
// picture drawn whole, pixel for pixel.
#include <QImage>
#include <QTest>

#include <memory>

#include "CliTestSupport.h"
#include "cli/OpenedMaze.h"
#include "cli/QImageCanvas.h"
#include "commands/BoardCommands.h"
#include "model/MazeFile.h"
#include "model/World.h"

class TestCliRenderBands : public QObject {
    Q_OBJECT

private slots:
    void init() { QVERIFY(folder_.Renew()); }
    void bandsOfRowsJoinWithoutASeam();

private:
    QString Path(const QString& name) const { return folder_.Path(name); }
    ToolRun Render(const QStringList& arguments) { return folder_.Run(QStringLiteral(MAZORA_RENDER_TOOL), arguments); }
    ToolFolder folder_;
};

// The picture is drawn a band of rows at a time: it is the picture drawn
// whole, pixel for pixel, also where the cell numbers' text crosses from
// one band into the next.
void TestCliRenderBands::bandsOfRowsJoinWithoutASeam()
{
    std::vector<std::string> rows(24, "#C....M#");
    rows[0] = rows[23] = "########";
    for (std::size_t y = 2; y < 23; ++y)
        rows[y] = "#......#";
    WriteTestMaze(Path("tall.mzr"), rows, 30);
    const ToolRun run = Render({"tall.mzr", "tall.png", "--numbers"});
    QVERIFY2(run.exitCode == 0, run.err.constData());
    const QImage banded = QImage(Path("tall.png"), "PNG").convertToFormat(QImage::Format_RGB32);
    QVERIFY(banded.height() > 512);

    const std::unique_ptr<World> world = OpenMazeFile(RealFileSystem(), Path("tall.mzr").toStdString());
    QImageCanvas whole(banded.size(), clWhite);
    DrawBoard(*world, whole);
    DrawCellNumbers(*world, whole);
    QCOMPARE(banded, whole.Image());
}

// A QGuiApplication: the picture drawn whole here draws its text with its fonts.
QTEST_MAIN(TestCliRenderBands)
#include "tst_cli_render_bands.moc"
