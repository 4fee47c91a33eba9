// SPDX-License-Identifier: GPL-3.0-or-later
// File/Save As (Ctrl+Shift+S) beside Save: its dialog starts at the maze's
// own file; both say in the status bar what they wrote.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

#include "FormFixture.h"
#include "app/QtUserInterface.h"
#include "app/UndoHistory.h"
#include "app/UnsavedChanges.h"
#include "model/MazeCodec.h"
#include "model/RecordCells.h"
#include "model/World.h"

namespace {

// Runs Save and Save As against files in a temporary folder made anew for each test, then compares
// the maze's file name, the status text and the cells read back from disk. In the tests with a
// FormFixture the answers to the save dialog are queued in f.ui.saveAnswers before the command
// runs, and the start names it was given are read from f.ui.saveStarts. The last test instead
// opens the real dialog of QtUserInterface. Paths pass through here so that expected names have
// the platform's separators and file name encoding.
std::string Native(const QString& path) { return QFile::encodeName(QDir::toNativeSeparators(path)).toStdString(); }

// The cells a saved .mzr file holds.
std::vector<std::string> SavedCells(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened or decoded gives an empty list, which equals no expected maze,
    // so the comparison in the test fails.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    auto world = std::make_unique<World>();
    const std::vector<std::uint8_t> raw(bytes.begin(), bytes.end());
    const auto maze = DecodeMaze(raw);
    if (!maze)
        return {};
    TakeRecordCells(*world, *maze);
    return AsciiOf(*world);
}

} // namespace

class TestSaveAs : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // Qt Test calls init() before each test function. Assigning the new folder destroys the
        // previous one, which removes its files, so no test sees another's.
        folder_ = std::make_unique<QTemporaryDir>();
        QVERIFY(folder_->isValid());
    }

    void saveAsStartsAtTheMazesOwnFileAndWritesTheNewOne();
    void saveConfirmsInTheStatusBar();
    void aCancelledSaveAsChangesNothing();
    void anUntitledMazeStartsAtTheDialogsLastName();
    void aMzrWithoutTheLessonWorldSaysSo();
    void theDialogOpensAtTheStartName();

private:
    QString Path(const char* name) const { return folder_->filePath(name); }
    std::unique_ptr<QTemporaryDir> folder_;
};

void TestSaveAs::saveAsStartsAtTheMazesOwnFileAndWritesTheNewOne()
{
    FormFixture f;
    f.Load({"######", "#C.#M#", "######"});
    f.ui.saveAnswers = {Native(Path("first.mzr"))};
    f.Trigger("Save");
    QCOMPARE(f.S().MazeFileName, Native(Path("first.mzr")));
    f.Trigger("Wall");
    // At 20 pixels a cell, x 50 falls in the third column and y 30 in the second row: the dot in
    // "#C.#M#" becomes a wall, and the two files must differ there.
    f.ClickBoard(50, 30);
    f.ui.saveAnswers = {Native(Path("second.mzr"))};
    // The desktop's key, typed into the window.
    QTest::keyClick(&f.Form(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    // One entry only: the first Save asked for a name without a start name, so just Save As is
    // recorded.
    QCOMPARE(f.ui.saveStarts, std::vector<std::string>{Native(Path("first.mzr"))});
    QCOMPARE(f.S().MazeFileName, Native(Path("second.mzr")));
    QCOMPARE(SavedCells(Path("second.mzr")), (std::vector<std::string>{"######", "#C##M#", "######"}));
    // The earlier file keeps the cells from before the edit, so Save As must not write to it as
    // well.
    QCOMPARE(SavedCells(Path("first.mzr")), (std::vector<std::string>{"######", "#C.#M#", "######"}));
    QCOMPARE(f.ui.status, "Saved " + Native(Path("second.mzr")));
    QVERIFY(!f.Form().history().Unsaved());
    QVERIFY(f.Form().windowTitle().contains("second.mzr"));
}

void TestSaveAs::saveConfirmsInTheStatusBar()
{
    FormFixture f;
    f.Load({"#####", "#C.M#", "#####"});
    f.ui.saveAnswers = {Native(Path("saved.mzr"))};
    QTest::keyClick(&f.Form(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(f.ui.status, "Saved " + Native(Path("saved.mzr")));
    QVERIFY(f.ui.saveStarts.empty());
}

void TestSaveAs::aCancelledSaveAsChangesNothing()
{
    FormFixture f;
    f.Load({"#####", "#C.M#", "#####"});
    f.ui.saveAnswers = {Native(Path("kept.mzr"))};
    f.Trigger("Save");
    // A marker text: any message from the cancelled command would replace it.
    f.ui.status = "before";
    f.ui.saveAnswers = {std::nullopt};
    f.Trigger("Save As...");
    QCOMPARE(f.ui.status, std::string("before"));
    QCOMPARE(f.S().MazeFileName, Native(Path("kept.mzr")));
    // The folder is listed in full, so a file created before the cancel would show up too.
    QCOMPARE(QDir(folder_->path()).entryList(QDir::Files), QStringList{"kept.mzr"});
}

void TestSaveAs::anUntitledMazeStartsAtTheDialogsLastName()
{
    FormFixture f;
    f.NewMaze(5, 4, 20);
    f.ui.saveAnswers = {Native(Path("untitled.mzr"))};
    f.Trigger("Save As...");
    QCOMPARE(f.ui.saveStarts, std::vector<std::string>{""});
    QVERIFY(QFile::exists(Path("untitled.mzr")));
}

void TestSaveAs::aMzrWithoutTheLessonWorldSaysSo()
{
    FormFixture f;
    f.Load({"######", "#C44M#", "######"});
    f.ui.saveAnswers = {Native(Path("plain.mzr"))};
    f.ui.confirmAnswers = {true};
    f.Trigger("Save As...");
    QCOMPARE(f.ui.status,
             "Saved " + Native(Path("plain.mzr")) + " without the lesson world, which a .mzr file cannot hold");
}

void TestSaveAs::theDialogOpensAtTheStartName()
{
    QWidget parent;
    QLabel status;
    QtUserInterface ui(&parent, &status);
    QString folder, file;
    // The timer has to be set before SaveFileNameFrom, which blocks in the dialog's own event
    // loop; the lambda runs inside that loop.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        folder = dialog->directory().absolutePath();
        const QStringList selected = dialog->selectedFiles();
        file = selected.isEmpty() ? QString() : QFileInfo(selected.front()).fileName();
        // The dialog is read first and then rejected, which ends the loop and makes the call
        // return no name.
        dialog->reject();
    });
    QVERIFY(!ui.SaveFileNameFrom(Native(Path("lesson.mzl"))));
    QCOMPARE(folder, QFileInfo(folder_->path()).absoluteFilePath());
    QCOMPARE(file, QString("lesson.mzl"));
}

QTEST_MAIN(TestSaveAs)
#include "tst_save_as.moc"
