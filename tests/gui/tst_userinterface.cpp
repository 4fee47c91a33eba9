// SPDX-License-Identifier: GPL-3.0-or-later
// The program's dialogs and status text: what each Qt dialog shows and how
// its answer comes back.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

#include "app/QtUserInterface.h"

namespace {

// Runs 'answer' on the modal dialog as soon as it is open.
void WhenModal(std::function<void(QWidget*)> answer)
{
    // The zero timer fires only once an event loop runs, here the one inside the dialog's blocking
    // call. So WhenModal must come before the call that opens the dialog, and the answer may
    // capture the test's locals by reference, as they outlive that call.
    QTimer::singleShot(0, qApp, [answer = std::move(answer)] {
        QWidget* modal = QApplication::activeModalWidget();
        // QVERIFY leaves only this lambda, so 'answer' is never handed a null widget.
        QVERIFY(modal);
        answer(modal);
    });
}

// Puts the current folder into a fresh temporary one for the test's life.
struct InTemporaryFolder {
    // The members are built before the constructor body runs, so 'previous' still holds the old
    // folder. The destructor body runs before the members go, so the process has left the folder
    // by the time QTemporaryDir removes it.
    QTemporaryDir dir;
    QString previous = QDir::currentPath();
    InTemporaryFolder() { QDir::setCurrent(dir.path()); }
    ~InTemporaryFolder() { QDir::setCurrent(previous); }
    // Creates a one-byte file in the folder and returns its absolute path. The content does not
    // matter, only that the file exists; the local QFile closes it on return.
    QString Make(const QString& name)
    {
        QFile file(dir.filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write("x");
        return QFileInfo(file).absoluteFilePath();
    }
};

} // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data fills the table for the
// test of the same name, which then runs once per row and reads its row with QFETCH.
class TestUserInterface : public QObject {
    Q_OBJECT

private slots:
    // Runs once, before the first test. The tests expect this name as the title of the save
    // question, ShowMessage and ShowError.
    void initTestCase() { QApplication::setApplicationName("Mazora"); }

    void inputBoxTellsOkFromCancel_data();
    void inputBoxTellsOkFromCancel();

    void messageBoxes_data();
    void messageBoxes();
    void eachBoxIsWideEnoughForItsTitle_data();
    void eachBoxIsWideEnoughForItsTitle();

    void openDialogWantsAnExistingMazeFile();
    void eachFileDialogRemembersItsOwnLastName();
    void saveDialogAsksBeforeReplacing();
    void noToReplacingGivesNoName();
    void replaceQuestionIsAboutTheNameSaveWrites_data();
    void replaceQuestionIsAboutTheNameSaveWrites();
    void cancelledFileDialogReturnsNothing();

    void decimalSeparatorFollowsTheLocale_data();
    void decimalSeparatorFollowsTheLocale();

    void statusTextGoesToTheLabel();

    void saveQuestionGivesEachAnswer_data();
    void saveQuestionGivesEachAnswer();
    void otherFileDialogsShowTheirTitleAndFilter_data();
    void otherFileDialogsShowTheirTitleAndFilter();
    void aBareNameGetsTheChosenKindsEnding();
};

// Lets a QVariant hold a SaveAnswer, which the test table's column and QFETCH need. It has to
// stand at global scope and before the first use of the type as a column.
Q_DECLARE_METATYPE(SaveAnswer)

void TestUserInterface::saveQuestionGivesEachAnswer_data()
{
    QTest::addColumn<int>("press"); // -1: Escape
    QTest::addColumn<SaveAnswer>("answer");
    QTest::newRow("Save") << int(QMessageBox::Save) << SaveAnswer::Save;
    QTest::newRow("Discard") << int(QMessageBox::Discard) << SaveAnswer::Discard;
    QTest::newRow("Cancel") << int(QMessageBox::Cancel) << SaveAnswer::Cancel;
    // Escape has no button to click, so -1 stands outside the button values and sends the test
    // down the key press branch. QMessageBox maps the key to its Cancel button, hence the same
    // answer as the row above.
    QTest::newRow("Escape") << -1 << SaveAnswer::Cancel;
}

// The unsaved-changes question: warning sign, the program's title, the
// three buttons with Save the default; Escape is Cancel.
void TestUserInterface::saveQuestionGivesEachAnswer()
{
    QFETCH(int, press);
    QFETCH(SaveAnswer, answer);
    QWidget parent;
    // The second argument is the label for the status text; a test of dialogs alone can do without
    // one.
    QtUserInterface ui(&parent, nullptr);
    WhenModal([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        QCOMPARE(box->windowTitle(), QString("Mazora"));
        QCOMPARE(box->icon(), QMessageBox::Warning);
        QCOMPARE(int(box->standardButtons()), int(QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel));
        QCOMPARE(box->defaultButton(), box->button(QMessageBox::Save));
        // The ampersand must come through as typed, neither doubled nor dropped as a shortcut
        // mark.
        QCOMPARE(box->text(), QString("Save changes to a&b.mzr?"));
        // Either branch closes the box, which ends the blocking call below and lets it return its
        // answer.
        if (press < 0)
            QTest::keyClick(box, Qt::Key_Escape);
        else
            box->button(QMessageBox::StandardButton(press))->click();
    });
    // The call blocks while the lambda above runs inside it, so the checks on the box are done
    // before the answer is compared.
    QCOMPARE(ui.AskToSave("Save changes to a&b.mzr?"), answer);
}

// One test body serves both directions: 'write' picks the call, the expected title and the
// expected accept mode.
void TestUserInterface::otherFileDialogsShowTheirTitleAndFilter_data()
{
    QTest::addColumn<bool>("write");
    QTest::newRow("read") << false;
    QTest::newRow("write") << true;
}

// Import's and the exports' dialogs: their own title and filter; the chosen
// name comes back as the file system spells it, Cancel gives nothing.
void TestUserInterface::otherFileDialogsShowTheirTitleAndFilter()
{
    QFETCH(bool, write);
    InTemporaryFolder here;
    const QString existing = here.Make("room.txt");
    QWidget parent;
    QtUserInterface ui(&parent, nullptr);
    // Wrapped in a lambda because the same question is asked twice, once to be accepted and once
    // to be cancelled.
    auto ask = [&] {
        return write ? ui.ChooseFileToWrite("Export maze as", "Maze files (*.txt *.maz)")
                     : ui.ChooseFileToRead("Import maze", "Maze files (*.txt *.maz)");
    };
    WhenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QString(write ? "Export maze as" : "Import maze"));
        // The filter has no ";;" in it, so the dialog must list it as a single entry.
        QCOMPARE(dialog->nameFilters(), QStringList{"Maze files (*.txt *.maz)"});
        QCOMPARE(dialog->acceptMode(), write ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        dialog->selectFile(existing);
        // The chosen file already exists, so accepting a save dialog would open a second, modal
        // question that nothing here answers. The option keeps the call from waiting on it.
        if (write)
            dialog->setOption(QFileDialog::DontConfirmOverwrite, true);
        // QFileDialog declares accept() protected, while QDialog has it public and virtual.
        // Calling through the base class compiles and still reaches the file dialog's version.
        static_cast<QDialog*>(dialog)->accept(); // the file dialog's own checks run
    });
    // The expected value is built with encodeName, so the comparison is between bytes in the file
    // system's encoding.
    QCOMPARE(ask(), std::optional<std::string>(QFile::encodeName(existing).toStdString()));
    // The first answer was used up by the first dialog, so the second one needs its own.
    WhenModal([&](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); });
    QCOMPARE(ask(), std::nullopt);
}

void TestUserInterface::inputBoxTellsOkFromCancel_data()
{
    QTest::addColumn<bool>("ok");
    // Null and empty differ here: QString() leaves the default in place, while QString("") empties
    // the field before OK.
    QTest::addColumn<QString>("typed");   // a null string: keep the default
    QTest::addColumn<QVariant>("result"); // invalid: nullopt
    QTest::newRow("OK with the default") << true << QString() << QVariant(QString("20"));
    QTest::newRow("OK with a new text") << true << QString("35") << QVariant(QString("35"));
    QTest::newRow("OK with nothing") << true << QString("") << QVariant(QString(""));
    QTest::newRow("Cancel") << false << QString("35") << QVariant();
    // 300 characters are typed; the field stops at 255, so the last 45 are lost and the call
    // returns the first 255.
    QTest::newRow("at most 255 characters") << true << QString(300, 'x') << QVariant(QString(255, 'x'));
}

// The input box: title, prompt and default text shown; OK gives the text, even an empty one; Cancel nothing.
void TestUserInterface::inputBoxTellsOkFromCancel()
{
    QFETCH(bool, ok);
    QFETCH(QString, typed);
    QFETCH(QVariant, result);
    QWidget parent;
    QtUserInterface ui(&parent, nullptr);
    WhenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QInputDialog*>(modal);
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QString("Maze size"));
        QCOMPARE(dialog->labelText(), QString("Width"));
        auto* edit = dialog->findChild<QLineEdit*>();
        QVERIFY(edit);
        QCOMPARE(edit->maxLength(), 255);
        QCOMPARE(edit->text(), QString("20"));
        // The test is isNull, not isEmpty: with isEmpty the row "OK with nothing" would leave "20"
        // in the field and get that back instead of an empty text.
        if (!typed.isNull()) {
            // Without clearing first, typing "35" could end up as "2035", depending on the cursor
            // and selection.
            edit->clear();
            QTest::keyClicks(edit, typed);
        }
        ok ? dialog->accept() : dialog->reject();
    });
    const auto answer = ui.InputBox("Maze size", "Width", "20");
    // An invalid variant means Cancel. A variant holding an empty string is still valid, so an
    // empty answer and no answer are told apart.
    if (!result.isValid()) {
        QVERIFY(!answer);
    } else {
        QVERIFY(answer);
        QCOMPARE(QString::fromStdString(*answer), result.toString());
    }
}

void TestUserInterface::messageBoxes_data()
{
    // The number picks the call in the test's switch: 0 ShowMessage, 1 Confirm, 2 Inform, 3
    // ShowError. Icon and buttons are kept as int, which needs no metatype of its own.
    QTest::addColumn<int>("which");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("icon");
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("press");
    QTest::addColumn<bool>("result");
    QTest::newRow("ShowMessage") << 0 << "Mazora" << int(QMessageBox::NoIcon) << int(QMessageBox::Ok)
                                 << int(QMessageBox::Ok) << true;
    QTest::newRow("Confirm, Yes") << 1 << "Confirm" << int(QMessageBox::Question)
                                  << int(QMessageBox::Yes | QMessageBox::No) << int(QMessageBox::Yes) << true;
    QTest::newRow("Confirm, No") << 1 << "Confirm" << int(QMessageBox::Question)
                                 << int(QMessageBox::Yes | QMessageBox::No) << int(QMessageBox::No) << false;
    QTest::newRow("Inform") << 2 << "Information" << int(QMessageBox::Information) << int(QMessageBox::Ok)
                            << int(QMessageBox::Ok) << true;
    QTest::newRow("ShowError") << 3 << "Mazora" << int(QMessageBox::Critical) << int(QMessageBox::Ok)
                               << int(QMessageBox::Ok) << true;
}

// Each box: its title, sign, buttons and the text as given; only Yes confirms.
void TestUserInterface::messageBoxes()
{
    QFETCH(int, which);
    QFETCH(QString, title);
    QFETCH(int, icon);
    QFETCH(int, buttons);
    QFETCH(int, press);
    QFETCH(bool, result);
    QWidget parent;
    QtUserInterface ui(&parent, nullptr);
    // The tags are there on purpose: a box that guessed the format could show "all" in bold and
    // lose the markup, hence the check for plain text below.
    const std::string text = "Erase <b>all</b>?";
    WhenModal([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        QCOMPARE(box->windowTitle(), title);
        QCOMPARE(int(box->icon()), icon);
        QCOMPARE(int(box->standardButtons()), buttons);
        QCOMPARE(box->text(), QString::fromStdString(text));
        QCOMPARE(box->textFormat(), Qt::PlainText);
        box->button(QMessageBox::StandardButton(press))->click();
    });
    // Only Confirm gives back an answer. The other calls leave this at true, which is why their
    // rows expect true.
    bool answer = true;
    switch (which) {
    case 0: ui.ShowMessage(text); break;
    case 1: answer = ui.Confirm(text); break;
    case 2: ui.Inform(text); break;
    default: ui.ShowError(text); break;
    }
    QCOMPARE(answer, result);
}

void TestUserInterface::eachBoxIsWideEnoughForItsTitle_data()
{
    // The numbers mean other calls here than in messageBoxes: 0 InputBox, 1 ShowMessage, 2
    // ShowError, 3 Confirm. Only InputBox takes the title from the row; for the others it must
    // match the title the call sets itself.
    QTest::addColumn<int>("which");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::newRow("New's width box") << 0 << "Enter value <= 70 "
                                     << "X grid size";
    QTest::newRow("New's cell size box") << 0 << "Enter value > 7"
                                         << "Cell size";
    QTest::newRow("Mouse is Dead") << 1 << "Mazora"
                                   << "Mouse is Dead";
    QTest::newRow("a short error") << 2 << "Mazora"
                                   << "Disk full.";
    QTest::newRow("a short question") << 3 << "Confirm"
                                      << "Sure?";
}

// A box is at least as wide as its title in bold beside a title bar's icon and
// three buttons (about 100 pixels), so no window manager cuts the title
// short ("Enter ...<= 70", "M...").
void TestUserInterface::eachBoxIsWideEnoughForItsTitle()
{
    QFETCH(int, which);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QWidget parent;
    QtUserInterface ui(&parent, nullptr);
    // Both are filled in while the dialog is open and compared after the call, when the dialog may
    // no longer exist.
    int width = 0;
    int needed = 0;
    WhenModal([&](QWidget* modal) {
        QCOMPARE(modal->windowTitle(), title);
        // The dialog's own font in bold serves as the estimate for the title bar's font, which the
        // window manager chooses.
        QFont bold = modal->font();
        bold.setBold(true);
        // A title 120 pixels wide in bold, for example, asks for a box of at least 220.
        needed = QFontMetrics(bold).horizontalAdvance(title) + 100;
        width = modal->width();
        // Closing through QDialog works for the input box and the message boxes alike. The answer
        // they give is not looked at here.
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->done(QDialog::Accepted);
    });
    switch (which) {
    case 0: ui.InputBox(title.toStdString(), text.toStdString(), "35"); break;
    case 1: ui.ShowMessage(text.toStdString()); break;
    case 2: ui.ShowError(text.toStdString()); break;
    default: ui.Confirm(text.toStdString()); break;
    }
    QVERIFY2(width >= needed, qPrintable(QString("%1 pixels wide, %2 needed").arg(width).arg(needed)));
}

// Open: maze files of any case, an existing file, "mzr" added to a bare name, "1.mzr" here at first.
void TestUserInterface::openDialogWantsAnExistingMazeFile()
{
    // Set up before the interface object, so the temporary folder is already the current one when
    // the dialog looks for its first name, and it outlives that object.
    InTemporaryFolder here;
    const QString first = here.Make("1.mzr");
    QWidget parent;
    QtUserInterface ui(&parent, nullptr);
    WhenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        QVERIFY(dialog);
        QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptOpen);
        QCOMPARE(dialog->fileMode(), QFileDialog::ExistingFile);
        QCOMPARE(dialog->defaultSuffix(), QString("mzr"));
        // Joined into one string so that the check does not depend on how the patterns are divided
        // among the filters. Both spellings matter where file names are case-sensitive.
        const QString filter = dialog->nameFilters().join(';');
        QVERIFY(filter.contains("*.mzr"));
        QVERIFY(filter.contains("*.MZR"));
        // The temporary folder may be reached through a symbolic link; canonical paths make the
        // two spellings comparable.
        QCOMPARE(QDir(dialog->directory()).canonicalPath(), QDir(here.dir.path()).canonicalPath());
        // value(0) gives an empty string when nothing is selected, so the comparison fails cleanly
        // instead of reading past the list.
        QCOMPARE(dialog->selectedFiles().value(0), first);
        static_cast<QDialog*>(dialog)->accept(); // the file dialog's own checks run
    });
    const auto chosen = ui.OpenFileName();
    QVERIFY(chosen);
    QCOMPARE(QString::fromStdString(*chosen), first);
}

// Open and Save each start from the name they last returned, not from each other's.
void TestUserInterface::eachFileDialogRemembersItsOwnLastName()
{
    InTemporaryFolder here;
    here.Make("1.mzr");
    // The capitals also show that Open accepts the ending in either case and returns it unchanged.
    const QString other = here.Make("other.MZR");
    QWidget parent;
    QtUserInterface ui(&parent, nullptr);

    WhenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        dialog->selectFile(other);
        static_cast<QDialog*>(dialog)->accept(); // the file dialog's own checks run
    });
    const auto opened = ui.OpenFileName();
    QVERIFY(opened);
    QCOMPARE(QString::fromStdString(*opened), other);

    QStringList shown;
    // Notes the name a dialog starts with and cancels it, so looking returns no new name that
    // could be remembered. It serves both dialogs below.
    const auto record = [&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        shown << QFileInfo(dialog->selectedFiles().value(0)).fileName();
        dialog->reject();
    };
    WhenModal(record);
    ui.OpenFileName();
    WhenModal(record);
    ui.SaveFileName();
    // Open starts from "other.MZR", which it returned above. Save has returned nothing yet, so it
    // still starts from "1.mzr".
    QCOMPARE(shown, (QStringList{"other.MZR", "1.mzr"}));
}

// Save asks itself before an existing file is replaced and adds no extension.
void TestUserInterface::saveDialogAsksBeforeReplacing()
{
    InTemporaryFolder here;
    QWidget parent;
    QtUserInterface ui(&parent, nullptr);
    WhenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        QVERIFY(dialog);
        QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
        QVERIFY(!dialog->testOption(QFileDialog::DontConfirmOverwrite));
        QCOMPARE(dialog->defaultSuffix(), QString());
        // No file of this name exists, so accepting raises no question, and the name must come
        // back as "plain", without an ending.
        dialog->selectFile(here.dir.filePath("plain"));
        static_cast<QDialog*>(dialog)->accept(); // the file dialog's own checks run
    });
    const auto chosen = ui.SaveFileName();
    QVERIFY(chosen);
    QCOMPARE(QString::fromStdString(*chosen), here.dir.filePath("plain"));
}

// A "No" to replacing an existing file keeps the name from the caller.
void TestUserInterface::noToReplacingGivesNoName()
{
    InTemporaryFolder here;
    const QString existing = here.Make("kept.mzr");
    QWidget parent;
    QtUserInterface ui(&parent, nullptr);
    bool asked = false;
    WhenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        QVERIFY(dialog);
        // Must be set up before accept(), which opens the question in an event loop of its own and
        // returns only after it is answered. By the time this fires, the question is the active
        // modal widget, not the file dialog.
        WhenModal([&](QWidget* question) {
            auto* box = qobject_cast<QMessageBox*>(question);
            QVERIFY(box);
            asked = true;
            box->button(QMessageBox::No)->click();
        });
        dialog->selectFile(existing);
        static_cast<QDialog*>(dialog)->accept();
        // The dialog stays open after the "No"; the user gives up.
        QVERIFY(dialog->isVisible());
        // Ends the blocking SaveFileName call; after the "No" the file dialog would otherwise go
        // on waiting for a choice.
        dialog->reject();
    });
    const auto chosen = ui.SaveFileName();
    // Shows that the missing name comes from the refused question and not from a dialog that
    // closed without asking.
    QVERIFY(asked);
    QVERIFY(!chosen);
}

// Typed names and the files already there are combined so that the name typed and the name written
// differ in some rows. 'yes' matters only where a question is expected.
void TestUserInterface::replaceQuestionIsAboutTheNameSaveWrites_data()
{
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("askedAbout"); // empty: no question
    QTest::addColumn<bool>("yes");
    QTest::addColumn<bool>("chosen");
    // Typed "foo" would be written as "foo.mzr", which exists, so the question names "foo.mzr"
    // although "foo" itself does not exist.
    QTest::newRow("bare name of an existing maze file, Yes") << QStringList{"foo.mzr"} << "foo"
                                                             << "foo.mzr" << true << true;
    QTest::newRow("bare name of an existing maze file, No") << QStringList{"foo.mzr"} << "foo"
                                                            << "foo.mzr" << false << false;
    // Only "bar" exists, while Save would write "bar.mzr". Nothing would be replaced, so no
    // question may appear.
    QTest::newRow("existing file without the extension") << QStringList{"bar"} << "bar"
                                                         << "" << true << true;
    // Both files exist, but only "baz.mzr" would be replaced, so there must be one question, and
    // not one about "baz".
    QTest::newRow("both exist") << QStringList{"baz", "baz.mzr"} << "baz"
                                << "baz.mzr" << true << true;
    // The ending counts in any case: the name stays "MAZE.MZR" and does not become "MAZE.MZR.mzr".
    QTest::newRow("extension in capitals") << QStringList{"MAZE.MZR"} << "MAZE.MZR"
                                           << "MAZE.MZR" << true << true;
    QTest::newRow("nothing there") << QStringList{} << "new"
                                   << "" << true << true;
}

// Save writes the chosen name with ".mzr" appended unless it ends so: the
// question before replacing is about that file, and only when it exists.
void TestUserInterface::replaceQuestionIsAboutTheNameSaveWrites()
{
    QFETCH(QStringList, existing);
    QFETCH(QString, typed);
    QFETCH(QString, askedAbout);
    QFETCH(bool, yes);
    QFETCH(bool, chosen);
    InTemporaryFolder here;
    for (const QString& name : existing)
        here.Make(name);
    QWidget parent;
    QtUserInterface ui(&parent, nullptr);
    QStringList questions;
    // WhenModal would not do for the question: in the rows without one, its pending shot could
    // fire after this test, with references to locals that are gone. A local timer takes its
    // connection with it.
    QTimer answerQuestion; // lives no longer than this test
    answerQuestion.setSingleShot(true);
    connect(&answerQuestion, &QTimer::timeout, [&] {
        // Without a question there is no message box to find; the cast then gives null and nothing
        // is recorded.
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            questions << box->text();
            box->button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
        }
    });
    WhenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        QVERIFY(dialog);
        dialog->selectFile(here.dir.filePath(typed));
        // Started just before accept(), so it fires inside the question's event loop if there is
        // one.
        answerQuestion.start(0);
        static_cast<QDialog*>(dialog)->accept(); // the file dialog's own checks run
        // After a "No" the file dialog is still open and has to be cancelled, or SaveFileName
        // would not return. After a "Yes", or with no question, it has already closed.
        if (dialog->isVisible())
            dialog->reject();
    });
    const auto answer = ui.SaveFileName();
    // In the rows without a question the timer may still be waiting; stopping it keeps it from
    // firing later.
    answerQuestion.stop();

    // Comparing whole lists checks the wording and the count together: a missing, extra or
    // repeated question fails as well.
    const QStringList expected =
        askedAbout.isEmpty() ? QStringList{} : QStringList{askedAbout + " already exists.\nDo you want to replace it?"};
    QCOMPARE(questions, expected);
    QCOMPARE(bool(answer), chosen);
    // The caller gets the name as typed, "foo" and not "foo.mzr", even though the question was
    // about the file with the ending.
    if (answer)
        QCOMPARE(QString::fromStdString(*answer), here.dir.filePath(typed));
    for (const QString& name : existing)
        QVERIFY(QFile::exists(here.dir.filePath(name))); // the dialog writes nothing
}

// Cancel in a file dialog gives no name.
void TestUserInterface::cancelledFileDialogReturnsNothing()
{
    InTemporaryFolder here;
    QWidget parent;
    QtUserInterface ui(&parent, nullptr);
    for (const bool save : {false, true}) {
        // Set up anew in each round, since one WhenModal answers one dialog only.
        WhenModal([](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); });
        const auto chosen = save ? ui.SaveFileName() : ui.OpenFileName();
        QVERIFY(!chosen);
    }
}

void TestUserInterface::decimalSeparatorFollowsTheLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<char>("separator");
    QTest::newRow("C") << "C" << '.';
    QTest::newRow("en_US") << "en_US" << '.';
    QTest::newRow("de_DE") << "de_DE" << ',';
}

// Numbers are shown with the user's decimal separator.
void TestUserInterface::decimalSeparatorFollowsTheLocale()
{
    QFETCH(QString, locale);
    QFETCH(char, separator);
    // Copies the default locale so that it can be put back. The interface object is created after
    // the switch below and so sees the row's locale from the start.
    const QLocale before;
    QLocale::setDefault(QLocale(locale));
    QtUserInterface ui(nullptr, nullptr);
    const char got = ui.DecimalSeparator();
    // Put back before the comparison, because a failing QCOMPARE returns at once and would leave
    // the row's locale in force for the later tests.
    QLocale::setDefault(before);
    QCOMPARE(got, separator);
}

// The status text is the label's text, shown as plain text.
void TestUserInterface::statusTextGoesToTheLabel()
{
    QLabel label;
    QtUserInterface ui(nullptr, &label);
    // The angle brackets must arrive as they are, neither escaped nor taken for a tag.
    ui.SetStatusText("Distance <5>");
    QCOMPARE(label.text(), QString("Distance <5>"));
}

// The export dialogs add the ending of the kind chosen in the filter to a
// name typed without one.
void TestUserInterface::aBareNameGetsTheChosenKindsEnding()
{
    InTemporaryFolder here;
    QWidget parent;
    QtUserInterface ui(&parent, nullptr);
    WhenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        QVERIFY(dialog);
        // The user's choice in the dialog's file type box.
        auto* kinds = dialog->findChild<QComboBox*>("fileTypeCombo");
        // The box is found by the object name Qt gives it in its own file dialog; a native dialog
        // would have no such child.
        QVERIFY(kinds);
        // A key press moves from the first kind, PNG, to the second, SVG, and reports the change
        // as a user's choice. Setting the index from code would not send the box's activated
        // signal.
        QTest::keyClick(kinds, Qt::Key_Down);
        QCOMPARE(dialog->selectedNameFilter(), QString("SVG picture (*.svg *.SVG)"));
        dialog->selectFile(here.dir.filePath("board"));
        static_cast<QDialog*>(dialog)->accept();
    });
    // The ";;" separates the two kinds, so the file type box gets two entries with PNG first.
    const auto name = ui.ChooseFileToWrite("Export image", "PNG picture (*.png *.PNG);;SVG picture (*.svg *.SVG)");
    QCOMPARE(QString::fromStdString(name.value_or("<none>")), here.dir.filePath("board.svg"));
}

// Supplies main(): it creates the QApplication the dialogs need and then runs the test class's
// slots.
QTEST_MAIN(TestUserInterface)
#include "tst_userinterface.moc"
