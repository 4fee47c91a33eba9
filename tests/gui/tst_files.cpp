// SPDX-License-Identifier: GPL-3.0-or-later
// File/Open and File/Save through the window's menu, with the file dialogs'
// answers scripted, reading the board image and the error box.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <cstring>
#include <memory>

#include "FileBytes.h"
#include "FormFixture.h"
#include "RobotCells.h"
#include "SameRecord.h"
#include "model/MazeCodec.h"
#include "model/World.h"

namespace {

const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);
// Green is the mouse's square and blue the cat's; black is a wall and white an empty cell.
const QColor kGreen(0, 128, 0);
const QColor kBlue(0, 0, 255);

// Fills both tables completely, row 0 and the entries past the five actions included, so a test
// can see which parts a file replaces. Mouse weights rise from 'base' and cat weights fall from
// its negative, so swapped tables show: with base 1, row 3, entry 5 holds 4.625 for the mouse and
// -4.3125 for the cat.
void FillTables(World& w, double base)
{
    for (int s = 0; s < TableRowCount; ++s)
        for (int a = 0; a < TableColumnCount; ++a) {
            w.Tables.MouseTable[s][a] = base + s + a / 8.0;
            w.Tables.CatTable[s][a] = -base - s - a / 16.0;
        }
}

// Gives the bytes of a maze file without checking its arguments, so that the failing cases can be
// built with a width of 101 or a NaN weight. The cells keep the record's initial values.
std::vector<std::uint8_t> MazeImage(std::int32_t xs, std::int32_t ys, double catWeight)
{
    auto maze = std::make_unique<TMazeRecord>();
    maze->XSize = xs;
    maze->YSize = ys;
    maze->CellSize = 20;
    // Row 1, entry 0 is the place the NaN case's error text names.
    maze->StoredCatTable[1][0] = catWeight;
    return EncodeMaze(*maze);
}

} // namespace

class TestFiles : public QObject {
    Q_OBJECT

private slots:
    void init();

    void saveThenOpenBringsTheMazeBackOnTheBoard();
    void saveAppendsTheExtensionOnlyWhenMissing_data();
    void saveAppendsTheExtensionOnlyWhenMissing();
    void cancelledDialogsDoNothing();
    void aFileWithTinyCellsOpensAndDraws_data();
    void aFileWithTinyCellsOpensAndDraws();
    void failedOpenChangesNothingAndSaysWhy_data();
    void failedOpenChangesNothingAndSaysWhy();
    void failedSaveSaysWhy_data();
    void failedSaveSaysWhy();

private:
    // init() replaces it before each row, which deletes the previous folder and its files.
    std::unique_ptr<QTemporaryDir> folder_;
    std::string PathOf(const QString& name) const { return folder_->filePath(name).toStdString(); }
};

void TestFiles::init()
{
    folder_ = std::make_unique<QTemporaryDir>();
    QVERIFY(folder_->isValid());
}

// Save then Open restores the maze, its cell size and the board rows of both
// tables; the board is wiped and drawn from the file, with its own cell size.
void TestFiles::saveThenOpenBringsTheMazeBackOnTheBoard()
{
    FormFixture f;
    f.Load({"######", "#M..C#", "#.##.#", "######"}, 16);
    FillTables(f.W(), 1.0);
    // No extension here; the file checked below is "chase.mzr", the name Open is then given.
    f.ui.saveAnswers.push_back(PathOf("chase"));
    f.Trigger("Save");
    QVERIFY(f.ui.errors.empty());
    QVERIFY(QFile::exists(folder_->filePath("chase.mzr")));
    // Has to be taken before the next Load, which overwrites the world this copy is compared with.
    const auto saved = std::make_unique<World>(f.W());

    // Something else on the board, larger than the saved maze.
    f.Load({"##########", "#C.......#", "#.......M#", "#........#", "#........#", "##########"}, 24);
    // Another base, so a weight left over from here can't pass for one read from the file.
    FillTables(f.W(), 50.0);
    f.Trigger("Refresh Image");
    // Pixel (204, 60) is the middle of cell (9, 3), where this larger board has its mouse. Seeing
    // it green now gives the wipe check at the end its meaning.
    QCOMPARE(f.Pixel(9 * 24 - 12, 3 * 24 - 12), kGreen);

    f.ui.openAnswers.push_back(PathOf("chase.mzr"));
    f.Trigger("Open");

    QVERIFY(f.ui.errors.empty());
    QVERIFY(SameRecord(f.W(), *saved));
    // 6 x 4 cells of 16 pixels give 96 x 64, in place of the 240 x 144 of the board before.
    QCOMPARE(f.W().BoardWidth, 6 * 16);
    QCOMPARE(f.W().BoardHeight, 4 * 16);
    QCOMPARE(f.S().MazeFileName, PathOf("chase.mzr"));
    // 6 x 4 cells use table rows 1 to 24, and the entries 0 to 4 are the ones the file brings
    // back.
    for (int s = 1; s <= 24; ++s)
        for (int a = 0; a < 5; ++a) {
            QCOMPARE(f.W().Tables.MouseTable[s][a], saved->Tables.MouseTable[s][a]);
            QCOMPARE(f.W().Tables.CatTable[s][a], saved->Tables.CatTable[s][a]);
        }
    // Still the 50 of the second fill, not the 1 in the tables when Save ran: Open leaves alone
    // what lies outside the board's rows and the five entries.
    QCOMPARE(f.W().Tables.MouseTable[0][0], 50.0);               // row 0 stays
    QCOMPARE(f.W().Tables.CatTable[3][5], -50.0 - 3 - 5 / 16.0); // entry 5 stays

    QVERIFY(f.AllPixels(SquareOfCell(2, 2, 16), kGreen));
    QVERIFY(f.AllPixels(SquareOfCell(5, 2, 16), kBlue));
    QVERIFY(f.AllPixels(SquareOfCell(3, 3, 16), kBlack));
    QVERIFY(f.AllPixels(SquareOfCell(3, 2, 16), kWhite));
    // The old board beyond the new one is wiped away.
    QCOMPARE(f.Pixel(9 * 24 - 12, 3 * 24 - 12), f.Background());
    // x = 100 is just right of the new board, which ends at pixel 96, and y = 20 is within its
    // height.
    QCOMPARE(f.Pixel(6 * 16 + 4, 20), f.Background());
}

void TestFiles::saveAppendsTheExtensionOnlyWhenMissing_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("written");
    QTest::newRow("no extension") << "maze"
                                  << "maze.mzr";
    QTest::newRow("already .mzr") << "maze.mzr"
                                  << "maze.mzr";
    // The extension is recognised whatever its case, and the name keeps the case it was typed in.
    QTest::newRow("upper case") << "MAZE.MZR"
                                << "MAZE.MZR";
    // Another extension counts as part of the name, so ".mzr" goes after it and ".txt" stays.
    QTest::newRow("another extension") << "maze.txt"
                                       << "maze.txt.mzr";
}

// ".mzr" is appended only to a name without it: "maze.mzr" stays "maze.mzr".
void TestFiles::saveAppendsTheExtensionOnlyWhenMissing()
{
    QFETCH(QString, chosen);
    QFETCH(QString, written);
    FormFixture f;
    f.Load({"###", "#M#", "###"});
    f.ui.saveAnswers.push_back(PathOf(chosen));
    f.Trigger("Save");
    // Comparing the whole listing, hidden files included, shows that Save left exactly one file
    // under exactly this name, with no temporary file beside it.
    QCOMPARE(QDir(folder_->path()).entryList(QDir::Files | QDir::Hidden), QStringList{written});
    QCOMPARE(f.S().MazeFileName, PathOf(written));
}

// A cancelled dialog reads or writes no file.
void TestFiles::cancelledDialogsDoNothing()
{
    FormFixture f;
    f.Load({"####", "#MC#", "####"});
    f.Trigger("Refresh Image");
    // copy() makes a deep copy, so later drawing on the board can't change the picture it is
    // compared with.
    const QImage image = f.Image().copy();
    const auto before = std::make_unique<World>(f.W());
    const std::string beforeName = f.S().MazeFileName;

    // An empty optional stands for a dialog that was cancelled.
    f.ui.openAnswers.push_back(std::nullopt);
    f.Trigger("Open");
    f.ui.saveAnswers.push_back(std::nullopt);
    f.Trigger("Save");

    QVERIFY(f.ui.errors.empty());
    QVERIFY(f.Image() == image);
    QVERIFY(SameRecord(f.W(), *before));
    QCOMPARE(f.S().MazeFileName, beforeName);
    // Filters given here replace isEmpty()'s defaults, so NoDotAndDotDot has to be repeated or "."
    // and ".." would count as entries. Hidden is added to catch temporary files too.
    QVERIFY(QDir(folder_->path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

void TestFiles::aFileWithTinyCellsOpensAndDraws_data()
{
    QTest::addColumn<int>("cellSize");
    QTest::newRow("0") << 0;
    QTest::newRow("1") << 1;
    QTest::newRow("3") << 3;
}

// New refuses cell sizes below 4, but a file holding one still opens, keeps
// its size and is drawn by the same rules as any other.
void TestFiles::aFileWithTinyCellsOpensAndDraws()
{
    QFETCH(int, cellSize);
    FormFixture f;
    // The record is filled and encoded directly, since New would not accept these cell sizes.
    // Cells are indexed [x][y] from 1.
    auto maze = std::make_unique<TMazeRecord>();
    maze->XSize = 6;
    maze->YSize = 4;
    maze->CellSize = std::uint8_t(cellSize);
    for (int x = 1; x <= 6; ++x)
        maze->Cells[x][1] = cellWall;
    maze->Cells[2][2] = cellMouse;
    maze->Cells[5][3] = cellCat;
    QVERIFY(WriteBytes(folder_->filePath("tiny.mzr").toStdString(), EncodeMaze(*maze)));
    f.ui.openAnswers.push_back(PathOf("tiny.mzr"));
    f.Trigger("Open");
    QVERIFY(f.ui.errors.empty());
    QCOMPARE(int(f.W().Maze.CellSize), cellSize);
    // Read from the world, because with cells of 0 or 1 pixels the picture can hardly tell whether
    // the cat was loaded.
    QCOMPARE(CodeAt(f.W(), 5, 3), std::uint8_t(cellCat));
    QCOMPARE(f.Image(), Redrawn(f.W(), f.Image()));
}

void TestFiles::failedOpenChangesNothingAndSaysWhy_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("error");
    QTest::newRow("missing file") << "none.mzr"
                                  << "File not found.";
    QTest::newRow("missing folder") << "gone/none.mzr"
                                    << "Invalid filename.";
    QTest::newRow("folder in its place") << "folder.mzr"
                                         << "File access denied.";
    QTest::newRow("one byte short") << "short.mzr"
                                    << "Read beyond end of file.";
    QTest::newRow("width 101") << "wide.mzr"
                               << "The file is not a maze: its width 101 is outside 1..100.";
    // Each side is within 1..100, so this case gets past the check of the sides and reaches the
    // one on their product.
    QTest::newRow("60 x 60")
        << "big.mzr"
        << "The file is not a maze: its 60 x 60 board has 3600 cells, more than the 3500 its tables can hold.";
    QTest::newRow("NaN weight")
        << "nan.mzr"
        << "The file is not a maze: its cat table holds a weight that is not a finite number (row 1, entry 0).";
}

// A failed Open leaves the maze, the tables and the board as they were
// (nothing changes before the file is known to be good), and the error box
// says why.
void TestFiles::failedOpenChangesNothingAndSaysWhy()
{
    QFETCH(QString, name);
    QFETCH(QString, error);
    // The files are made for every row, though a row opens just one of them; the names in the data
    // function have to match these.
    QDir(folder_->path()).mkdir("folder.mzr");
    // A valid 5 x 5 file but for its last byte, so its length is the one thing wrong with it.
    auto shortImage = MazeImage(5, 5, 0.5);
    shortImage.pop_back();
    QVERIFY(WriteBytes(folder_->filePath("short.mzr").toStdString(), shortImage));
    QVERIFY(WriteBytes(folder_->filePath("wide.mzr").toStdString(), MazeImage(101, 5, 0.5)));
    QVERIFY(WriteBytes(folder_->filePath("big.mzr").toStdString(), MazeImage(60, 60, 0.5)));
    QVERIFY(WriteBytes(folder_->filePath("nan.mzr").toStdString(), MazeImage(5, 5, std::nan(""))));

    FormFixture f;
    f.Load({"#####", "#M.C#", "#####"});
    // Nonzero weights throughout make it visible if a failed Open cleared or partly filled a
    // table.
    FillTables(f.W(), 1.0);
    f.Trigger("Refresh Image");
    const QImage image = f.Image().copy();
    const auto before = std::make_unique<World>(f.W());
    const std::string beforeName = f.S().MazeFileName;

    f.ui.openAnswers.push_back(PathOf(name));
    f.Trigger("Open");

    // The whole list is compared, so a second message after the right one fails as well.
    QCOMPARE(f.ui.errors, std::vector<std::string>{error.toStdString()});
    QVERIFY(f.Image() == image);
    QVERIFY(SameRecord(f.W(), *before));
    // The full tables are compared byte for byte, including rows and entries that this 5 x 3 board
    // doesn't use.
    QVERIFY(SameBytes(f.W().Tables.MouseTable, before->Tables.MouseTable));
    QVERIFY(SameBytes(f.W().Tables.CatTable, before->Tables.CatTable));
    QCOMPARE(f.W().BoardWidth, before->BoardWidth);
    QCOMPARE(f.S().MazeFileName, beforeName);
}

void TestFiles::failedSaveSaysWhy_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("error");
    QTest::newRow("missing folder") << "gone/maze"
                                    << "Invalid filename.";
    QTest::newRow("folder in its place") << "folder.mzr"
                                         << "File access denied.";
}

// A Save that fails leaves the board and the name alone and says why; the
// folder in the file's place is still there, with nothing left beside it.
void TestFiles::failedSaveSaysWhy()
{
    QFETCH(QString, name);
    QFETCH(QString, error);
    // Made for both rows, which is why the listing at the end expects it in both.
    QDir(folder_->path()).mkdir("folder.mzr");
    FormFixture f;
    f.Load({"###", "#M#", "###"});
    f.Trigger("Refresh Image");
    const QImage image = f.Image().copy();

    f.ui.saveAnswers.push_back(PathOf(name));
    f.Trigger("Save");

    QCOMPARE(f.ui.errors, std::vector<std::string>{error.toStdString()});
    QVERIFY(f.Image() == image);
    // Nothing was saved or opened in this form before, so the name must still be empty: a failed
    // Save may not record the chosen one.
    QVERIFY(f.S().MazeFileName.empty());
    // In the first row this also shows that Save did not create the missing "gone" folder.
    QCOMPARE(QDir(folder_->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{"folder.mzr"});
}

QTEST_MAIN(TestFiles)
#include "tst_files.moc"
