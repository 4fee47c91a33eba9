// SPDX-License-Identifier: GPL-3.0-or-later
// Opening maze files the desktop's ways (a drop, File/Open Recent,
// File/Examples), File/Import... and File/Export maze as..., and what the
// window remembers between starts.
#include <QCoreApplication>
#include <QDir>
#include <QDockWidget>
#include <QDropEvent>
#include <QFile>
#include <QMenu>
#include <QMimeData>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <memory>

#include "AsciiMaze.h"
#include "FileBytes.h"
#include "FormFixture.h"
#include "RobotCells.h"
#include "SameRecord.h"
#include "app/OptionsPanel.h"
#include "app/RecentFiles.h"
#include "model/MazeFile.h"
#include "model/World.h"

namespace {

// Writes the maze of 'rows' as a .mzr file at 'path'.
void WriteMaze(const QString& path, const std::vector<std::string>& rows)
{
    // The maze is built in a world apart from any window, so the file exists without a form having
    // loaded or saved it. That keeps it out of the recent files until a test opens it.
    auto w = std::make_unique<World>();
    LoadAscii(*w, rows);
    WriteMazeFile(RealFileSystem(), QFile::encodeName(path).toStdString(), *MazeRecordOf(*w));
}

// Drops 'urls' on the window as a file manager does: enter, then drop.
bool Drop(FormFixture& f, const QList<QUrl>& urls)
{
    // Both events hold only a pointer to this data, so it has to outlive the drop as well as the
    // enter.
    QMimeData data;
    data.setUrls(urls);
    const QPoint at = f.form->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(f.form.get(), &enter);
    // As in a real drag, no drop follows an enter that was refused. A true result says only that
    // the window took the drop, not that a file was opened.
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(f.form.get(), &drop);
    // Work the window posted while handling the drop runs here, before the caller looks at the
    // maze or the errors.
    QCoreApplication::processEvents();
    return true;
}

QStringList RecentCaptions(const FormFixture& f)
{
    QStringList captions;
    // Separators have no caption worth comparing and are left out; Clear is an ordinary item and
    // stays in the result.
    for (QAction* a : f.form->menu().recentMenu()->actions())
        if (!a->isSeparator())
            captions << a->text();
    return captions;
}

QAction* RecentItem(const FormFixture& f, const QString& caption)
{
    // The whole caption has to match, with its number and ampersand, as in "&2 first.mzr". The
    // number follows the order of the list, so an item must be looked up under its present place.
    for (QAction* a : f.form->menu().recentMenu()->actions())
        if (a->text() == caption)
            return a;
    return nullptr;
}

} // namespace

// The tests share no files: init gives each a new folder and clears the stored recent files and
// window state. Dialogs are answered from lists the test fills beforehand in f.ui, which also
// collects the errors and questions.
class TestDesktopFiles : public QObject {
    Q_OBJECT

private slots:
    void init();

    void aDroppedMazeFileOpens();
    void aDroppedLessonFileOpens();
    void otherDropsAreRefusedAndChangeNothing_data();
    void otherDropsAreRefusedAndChangeNothing();
    void aDropAsksBeforeReplacingUnsavedWork();
    void recentFilesAreNewestFirstAtMostEight();
    void aRecentFileOpensAndClearEmptiesTheList();
    void aMissingRecentFileSaysWhyAndLeavesTheList();
    void anExampleOpensWithBothRobots();
    void anExampleIsAnUntitledCopyNeverWritten();
    void importAndExportThroughTheMenu_data();
    void importAndExportThroughTheMenu();
    void aBrokenImportChangesNothing();
    void theWindowRemembersItsSizeDocksAndPanel();

private:
    // Replacing the pointer in init deletes the folder of the test before, together with its
    // files.
    std::unique_ptr<QTemporaryDir> folder_;
    QString PathOf(const QString& name) const { return folder_->filePath(name); }
};

void TestDesktopFiles::init()
{
    folder_ = std::make_unique<QTemporaryDir>();
    QVERIFY(folder_->isValid());
    // Both keys outlive a window by design, so a list or a size left by an earlier test would
    // otherwise show up in the next one's expectations.
    QSettings().remove("files/recent");
    QSettings().remove("window");
}

void TestDesktopFiles::aDroppedMazeFileOpens()
{
    WriteMaze(PathOf("dropped.mzr"), {"######", "#C#.M#", "######"});
    FormFixture f;
    QVERIFY(Drop(f, {QUrl::fromLocalFile(PathOf("dropped.mzr"))}));
    QVERIFY(f.ui.errors.empty());
    QCOMPARE(AsciiOf(f.W()), (std::vector<std::string>{"######", "#C#.M#", "######"}));
    // A dropped file becomes the maze's own file, unlike an import or an example, which leave this
    // name empty.
    QCOMPARE(f.S().MazeFileName, PathOf("dropped.mzr").toStdString());
    // Cells are 20 pixels wide, so 50 falls in the third column and 30 in the second row, where
    // the # between C and M stands.
    QCOMPARE(f.Pixel(50, 30), QColor(0, 0, 0)); // the wall, drawn
    // Qt keeps the [*] in the title text as the place of its modified mark, so it is part of the
    // expected string.
    QCOMPARE(f.Form().windowTitle(), QString("dropped.mzr[*] - Mazora builder"));
    QCOMPARE(f.Form().recent().Paths(), QStringList{PathOf("dropped.mzr")});
}

// A lesson file opens from a drop as it does from File/Open, with its world.
void TestDesktopFiles::aDroppedLessonFileOpens()
{
    // The ending is in capitals, so this also checks that the kind of file is recognised whatever
    // the case of its name.
    QFile file(PathOf("cliff.MZL"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The board has no outer walls: four columns by two rows, with the cliff cells X between C and
    // M.
    file.write(R"({"format": "mazora-lesson", "version": 1, "board": ["....", "CXXM"], "rewards": {"cliff": -100}})");
    file.close();
    FormFixture f;
    QVERIFY(Drop(f, {QUrl::fromLocalFile(PathOf("cliff.MZL"))}));
    // The conditional keeps front() from being called on an empty list.
    QVERIFY2(f.ui.errors.empty(), f.ui.errors.empty() ? "" : f.ui.errors.front().c_str());
    QCOMPARE(f.W().Maze.XSize, 4);
    // CodeAt counts from 1, so column 2 of row 2 is the first X of "CXXM".
    QCOMPARE(CodeAt(f.W(), 2, 2), cellCliff);
    QCOMPARE(f.S().MazeFileName, PathOf("cliff.MZL").toStdString());
    QCOMPARE(f.Form().windowTitle(), QString("cliff.MZL[*] - Mazora builder"));
}

void TestDesktopFiles::otherDropsAreRefusedAndChangeNothing_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("said");
    QTest::newRow("a text maze") << QStringList{"room.txt"} << "is not a maze file (.mzr) or lesson file (.mzl)";
    QTest::newRow("a picture") << QStringList{"board.png"} << "is not a maze file (.mzr)";
    QTest::newRow("two maze files") << QStringList{"a.mzr", "b.mzr"} << "Drop one maze file";
    // The closing slash is a sign to the test to make a folder. Its name ends like a maze file, so
    // the ending alone would let it through.
    QTest::newRow("a folder named .mzr") << QStringList{"folder.mzr/"} << "";
    QTest::newRow("a broken .mzr") << QStringList{"broken.mzr"} << "";
}

void TestDesktopFiles::otherDropsAreRefusedAndChangeNothing()
{
    QFETCH(QStringList, names);
    QFETCH(QString, said);
    QList<QUrl> urls;
    for (const QString& name : names) {
        if (name.endsWith('/')) {
            // The slash is cut off again, so "folder.mzr/" is made as folder.mzr.
            QVERIFY(QDir(folder_->path()).mkdir(name.chopped(1)));
        } else {
            QFile file(PathOf(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            // All the files get the same text maze. Under room.txt it is refused for the name,
            // while under broken.mzr the name passes and the content is at fault.
            file.write("#####\n#C.M#\n#####\n");
        }
        // The file object has gone out of scope by now, so its bytes are on disk before the window
        // reads them.
        urls << QUrl::fromLocalFile(PathOf(name.endsWith('/') ? name.chopped(1) : name));
    }
    FormFixture f;
    f.Load({"#####", "#M.C#", "#####"});
    const auto before = std::make_unique<World>(f.W());
    // The window accepts the drag even for files it will refuse, since only then does it receive
    // the drop and get to say why.
    QVERIFY(Drop(f, urls));
    // One drop gives one error, also when two files were dropped together.
    QCOMPARE(f.ui.errors.size(), 1u);
    QVERIFY2(f.ui.errors.front().find(said.toStdString()) != std::string::npos, f.ui.errors.front().c_str());
    QVERIFY(SameRecord(f.W(), *before));
    QVERIFY(f.S().MazeFileName.empty());
    // A refused file must not enter the recent list, where it would be offered again.
    QVERIFY(f.Form().recent().Paths().isEmpty());
}

void TestDesktopFiles::aDropAsksBeforeReplacingUnsavedWork()
{
    WriteMaze(PathOf("other.mzr"), {"####", "#CM#", "####"});
    FormFixture f;
    f.Load({"#####", "#M.C#", "#####"});
    f.Trigger("Wall");
    // The click falls in the third column of the second row, the free cell between M and C, and so
    // leaves an unsaved change.
    f.ClickBoard(50, 30);
    const auto changed = std::make_unique<World>(f.W());
    // Without the standing answer only the scripted Cancel is left to reply to the question.
    f.ui.unscriptedSaveAnswer.reset();
    f.ui.saveQuestionAnswers.push_back(SaveAnswer::Cancel);
    QVERIFY(Drop(f, {QUrl::fromLocalFile(PathOf("other.mzr"))}));
    QCOMPARE(f.ui.saveQuestions, std::vector<std::string>{"Save changes to Untitled?"});
    // The comparison is with the world after the wall was placed: Cancel keeps the unsaved work,
    // not just the maze first loaded.
    QVERIFY(SameRecord(f.W(), *changed));
}

void TestDesktopFiles::recentFilesAreNewestFirstAtMostEight()
{
    FormFixture f;
    // Ten files are two more than the list holds, so m1 and m2 have dropped off the end by the
    // last one.
    for (int k = 1; k <= 10; ++k) {
        WriteMaze(PathOf(QString("m%1.mzr").arg(k)), {"###", "#C#", "#M#", "###"});
        f.ui.openAnswers.push_back(PathOf(QString("m%1.mzr").arg(k)).toStdString());
        f.Trigger("Open");
    }
    // The third again: it moves to the top and stands once.
    f.ui.openAnswers.push_back(PathOf("m3.mzr").toStdString());
    f.Trigger("Open");
    QVERIFY(f.ui.errors.empty());
    QStringList expected{PathOf("m3.mzr")};
    // Before the third was opened again the list ran from m10 down to m3. Moving m3 to the top
    // leaves m10 to m4 behind it, seven entries and eight in all.
    for (int k = 10; k >= 4; --k)
        expected << PathOf(QString("m%1.mzr").arg(k));
    QCOMPARE(f.Form().recent().Paths(), expected);
    QCOMPARE(RecentCaptions(f), (QStringList{"&1 m3.mzr", "&2 m10.mzr", "&3 m9.mzr", "&4 m8.mzr", "&5 m7.mzr",
                                             "&6 m6.mzr", "&7 m5.mzr", "&8 m4.mzr", "Clear"}));
    // A saved file counts as well, and the list outlives the window.
    f.ui.saveAnswers.push_back(PathOf("saved").toStdString());
    f.Trigger("Save");
    // The first window is still open here, so the list must have been stored when the file was
    // saved and not when the window closes.
    FormFixture later;
    QCOMPARE(later.Form().recent().Paths().front(), PathOf("saved.mzr"));
    QCOMPARE(later.Form().recent().Paths().size(), 8);
}

void TestDesktopFiles::aRecentFileOpensAndClearEmptiesTheList()
{
    WriteMaze(PathOf("first.mzr"), {"#####", "#C..#", "#..M#", "#####"});
    WriteMaze(PathOf("second.mzr"), {"####", "#CM#", "####"});
    FormFixture f;
    for (const char* name : {"first.mzr", "second.mzr"}) {
        f.ui.openAnswers.push_back(PathOf(name).toStdString());
        f.Trigger("Open");
    }
    // The file opened last stands first, so first.mzr has number 2.
    QAction* first = RecentItem(f, "&2 first.mzr");
    QVERIFY(first);
    first->trigger();
    QVERIFY(f.ui.errors.empty());
    QCOMPARE(AsciiOf(f.W()), (std::vector<std::string>{"#####", "#C..#", "#..M#", "#####"}));
    // The board follows the file's size: five columns of 20 pixels, where second.mzr had four.
    QCOMPARE(f.W().BoardWidth, 5 * 20);
    QCOMPARE(RecentCaptions(f), (QStringList{"&1 first.mzr", "&2 second.mzr", "Clear"}));

    QAction* clear = RecentItem(f, "Clear");
    QVERIFY(clear && clear->isEnabled());
    clear->trigger();
    QCOMPARE(RecentCaptions(f), QStringList{"Clear"});
    // The item is fetched anew, as the menu may have been rebuilt when the list changed. Clear
    // stays in an empty list but can't be chosen.
    QVERIFY(!RecentItem(f, "Clear")->isEnabled());
    QVERIFY(f.Form().recent().Paths().isEmpty());
}

void TestDesktopFiles::aMissingRecentFileSaysWhyAndLeavesTheList()
{
    WriteMaze(PathOf("gone.mzr"), {"####", "#CM#", "####"});
    WriteMaze(PathOf("here.mzr"), {"####", "#MC#", "####"});
    FormFixture f;
    for (const char* name : {"gone.mzr", "here.mzr"}) {
        f.ui.openAnswers.push_back(PathOf(name).toStdString());
        f.Trigger("Open");
    }
    // The file goes only after both were opened, so its entry is still in the list, in second
    // place.
    QVERIFY(QFile::remove(PathOf("gone.mzr")));
    const auto before = std::make_unique<World>(f.W());
    RecentItem(f, "&2 gone.mzr")->trigger();
    QCOMPARE(f.ui.errors.size(), 1u);
    QVERIFY(SameRecord(f.W(), *before));
    // The failed entry alone is taken out; the other file keeps its place.
    QCOMPARE(f.Form().recent().Paths(), QStringList{PathOf("here.mzr")});
}

// Switching between unchanged examples asks nothing; an example changed is
// saved under a name asked for, and its file is neither written nor recent.
void TestDesktopFiles::anExampleIsAnUntitledCopyNeverWritten()
{
    FormFixture f;
    QAction* twoRooms = nullptr;
    QAction* openRoom = nullptr;
    for (QAction* a : f.Form().menu().examplesMenu()->actions()) {
        if (a->text() == "Two rooms")
            twoRooms = a;
        if (a->text() == "Open room")
            openRoom = a;
    }
    QVERIFY(twoRooms && openRoom);
    // The menu item carries the path of its file, which lets the test compare the example's bytes
    // before and after.
    const QString examplePath = twoRooms->data().toString();
    QFile example(examplePath);
    QVERIFY(example.open(QIODevice::ReadOnly));
    const QByteArray exampleBytes = example.readAll();
    example.close();

    twoRooms->trigger();
    openRoom->trigger();
    twoRooms->trigger();
    QVERIFY(f.ui.saveQuestions.empty());
    QCOMPARE(f.Form().windowTitle(), QString("Two rooms (example)[*] - Mazora builder"));

    // One wall makes the example count as changed, so the next switch has to ask where the three
    // before it did not.
    f.Trigger("Wall");
    f.ClickBoard(45, 30);
    QTemporaryDir folder;
    f.ui.saveQuestionAnswers.push_back(SaveAnswer::Save);
    // The example has no file name of its own, so answering Save leads on to the file dialog, and
    // this is the name it gets.
    f.ui.saveAnswers.push_back(folder.filePath("mine.mzr").toStdString());
    openRoom->trigger();
    QCOMPARE(f.ui.saveQuestions, std::vector<std::string>{"Save changes to Two rooms (example)?"});
    QVERIFY(f.ui.errors.empty());
    QVERIFY(QFile::exists(folder.filePath("mine.mzr")));
    // Opening the file again starts reading at its beginning, so the whole content is compared.
    QVERIFY(example.open(QIODevice::ReadOnly));
    QCOMPARE(example.readAll(), exampleBytes);
    QVERIFY(!f.Form().recent().Paths().contains(examplePath));
    QCOMPARE(f.Form().windowTitle(), QString("Open room (example)[*] - Mazora builder"));

    // The sentence of a run on the maze before says nothing of this one.
    f.ui.SetStatusText("The cat reaches the mouse in 17 steps (shortest 13): SARSA learns the way it walks");
    twoRooms->trigger();
    // Loading another maze clears the status line, because the sentence left there belongs to the
    // old one.
    QCOMPARE(f.ui.status, std::string());
}

void TestDesktopFiles::anExampleOpensWithBothRobots()
{
    FormFixture f;
    const QList<QAction*> examples = f.Form().menu().examplesMenu()->actions();
    QVERIFY(examples.size() >= 7);
    QAction* twoRooms = nullptr;
    for (QAction* a : examples)
        if (a->text() == "Two rooms")
            twoRooms = a;
    QVERIFY(twoRooms);
    twoRooms->trigger();
    QVERIFY(f.ui.errors.empty());
    QVERIFY(f.W().MazeReady);
    QVERIFY(f.S().MazeFileName.empty()); // an untitled copy
    int mice = 0, cats = 0;
    // The robots are counted over all rows, so the test holds however the example is laid out.
    for (const std::string& row : AsciiOf(f.W())) {
        mice += int(std::count(row.begin(), row.end(), 'M'));
        cats += int(std::count(row.begin(), row.end(), 'C'));
    }
    QCOMPARE(mice, 1);
    QCOMPARE(cats, 1);
    QCOMPARE(f.Form().windowTitle(), QString("Two rooms (example)[*] - Mazora builder"));
}

void TestDesktopFiles::importAndExportThroughTheMenu_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("ASCII grid") << "room.txt";
    QTest::newRow("Mazora file") << "room.mzr";
}

// Export writes the maze in the format its name says; Import reads it back
// as the same board, robots and (for .mzr) the live tables.
void TestDesktopFiles::importAndExportThroughTheMenu()
{
    QFETCH(QString, name);
    FormFixture f;
    const std::vector<std::string> rows{"#######", "#C..#.#", "#.#...#", "#...#M#", "#######"};
    f.Load(rows);
    // 4.25 has an exact binary form, so it can be compared for equality after the way through the
    // file.
    f.W().Tables.CatTable[3][1] = 4.25;
    f.ui.writeFileAnswers.push_back(PathOf(name).toStdString());
    f.Trigger("Export maze as...");
    QVERIFY(f.ui.errors.empty());
    QVERIFY(QFile::exists(PathOf(name)));
    QVERIFY(f.S().MazeFileName.empty()); // the maze is not that file now

    // Another board and a zeroed table entry take the place of the exported maze, so what is found
    // after the import can only have come from the file.
    f.Load({"####", "#CM#", "####"});
    f.W().Tables.CatTable[3][1] = 0;
    f.ui.readFileAnswers.push_back(PathOf(name).toStdString());
    f.Trigger("Import...");
    QVERIFY2(f.ui.errors.empty(), f.ui.errors.empty() ? "" : f.ui.errors.front().c_str());
    QCOMPARE(AsciiOf(f.W()), rows);
    QCOMPARE(f.W().BoardWidth, 7 * f.W().Maze.CellSize);
    QCOMPARE(f.Pixel(4 * 20 + 10, 30), QColor(0, 0, 0)); // the wall at (5, 2), drawn
    // Only the .mzr format carries the tables; for the text grid the value isn't checked.
    if (name.endsWith(".mzr"))
        QCOMPARE(f.W().Tables.CatTable[3][1], 4.25);
    QVERIFY(f.S().MazeFileName.empty());
    QVERIFY(f.Form().isWindowModified()); // not saved as a maze file yet
    // The whole import is a single step of the undo history.
    QCOMPARE(f.Form().menu().undoAction()->text(), QString("Undo Import"));
    QVERIFY(f.ui.fileFilters.back().find("*.maz") != std::string::npos);
}

void TestDesktopFiles::aBrokenImportChangesNothing()
{
    QFile file(PathOf("broken.txt"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The middle row is one character short, four against five, so the grid isn't a rectangle.
    file.write("#####\n#C.M\n#####\n");
    file.close();
    FormFixture f;
    f.Load({"####", "#CM#", "####"});
    const auto before = std::make_unique<World>(f.W());
    f.ui.readFileAnswers.push_back(PathOf("broken.txt").toStdString());
    f.Trigger("Import...");
    QCOMPARE(f.ui.errors.size(), 1u);
    QVERIFY(SameRecord(f.W(), *before));
    // Loading left the window unmodified, and a failed import must not mark it as changed.
    QVERIFY(!f.Form().isWindowModified());
}

void TestDesktopFiles::theWindowRemembersItsSizeDocksAndPanel()
{
    {
        // Remembering is off unless this function turns it on, so the other tests neither store
        // nor restore a window. The inner block destroys this window before the next is made, so g
        // can learn of it only from the settings.
        FormFixture f([](FormFixture& g) { g.Form().RememberBetweenStarts(); });
        f.Load({"#####", "#C.M#", "#####"});
        // The size has to differ from the designed 710 by 617, or the check on the second window
        // would prove nothing.
        f.Form().resize(740, 580);
        f.Trigger("Options");
        f.Form().optionsPanel()->PlaceAt(QPoint(20, 30));
        f.Form().tableDock()->setFloating(true);
        f.Form().close();
        QVERIFY(!f.form->isVisible());
    }
    FormFixture g([](FormFixture& h) { h.Form().RememberBetweenStarts(); });
    QCOMPARE(g.Form().size(), QSize(740, 580));
    QVERIFY(g.Form().tableDock()->isFloating());
    // A panel placed by hand is remembered as such, together with its position.
    QVERIFY(g.Form().optionsPanel()->MovedByUser());
    QCOMPARE(g.Form().optionsPanel()->pos(), QPoint(20, 30));
    // A window that does not remember starts as designed.
    FormFixture plain;
    // The stored size is still there at this point, and a window that was not told to remember
    // must leave it unused.
    QCOMPARE(plain.Form().size(), QSize(710, 617));
}

QTEST_MAIN(TestDesktopFiles)
#include "tst_desktop_files.moc"
