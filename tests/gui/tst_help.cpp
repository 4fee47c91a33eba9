// SPDX-License-Identifier: GPL-3.0-or-later
// The Help menu: the manual behind F1 and whether it still describes the
// window and the learners, the list of keys, the About boxes, and a manual
// that is not there.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include <string>
#include <vector>

#include "FormFixture.h"
#include "app/HelpWindows.h"
#include "learn/LearnerSettings.h"

namespace {

// Removes each '&', Qt's mnemonic marker, so "&File" turns into "File" and can be searched for in
// plain text.
QString Caption(const QAction& action) { return QString(action.text()).remove(QLatin1Char('&')); }

// Every item of the menus a user chooses by its caption. The lists the
// program fills (examples, recent files) and the undo items, whose captions
// name the step, are the program's own, not commands to describe.
void CollectItems(const QMenu& menu, QList<const QAction*>& items)
{
    for (const QAction* action : menu.actions()) {
        if (action->isSeparator())
            continue;
        const QString name = action->objectName();
        if (name == "Undo1" || name == "Redo1")
            continue;
        // The submenu's own caption is collected before its object name is checked, so "Examples1"
        // and "OpenRecent1" must still be described themselves; only their entries are left out.
        if (action->menu()) {
            items << action;
            if (action->menu()->objectName() != "Examples1" && action->menu()->objectName() != "OpenRecent1")
                CollectItems(*action->menu(), items);
            continue;
        }
        // An empty caption would be found in any text, so such an item would check nothing.
        if (!action->text().isEmpty())
            items << action;
    }
}

// Flattens the bar depth first, each top-level entry followed by its contents. The pointers belong
// to the menus, so the list must not outlive the form.
QList<const QAction*> MenuItems(const QMenuBar& bar)
{
    QList<const QAction*> items;
    for (const QAction* top : bar.actions()) {
        items << top;
        if (top->menu())
            CollectItems(*top->menu(), items);
    }
    return items;
}

// The browser is looked up among the form's children, so callers open the manual first. Without
// one the result is empty, and the callers' contains checks then fail rather than crash.
QString ManualText(FormFixture& f)
{
    auto* browser = f.Form().findChild<QTextBrowser*>("ManualText");
    return browser ? browser->document()->toPlainText() : QString();
}

// A learner text with every key away from its defaults, so that the core's
// own formatting names every key there is.
std::string EveryKey(LearnerKind kind)
{
    // The values matter only by differing from the defaults, since the caller keeps the key names
    // and drops the numbers. A setting added to LearnerSettings needs a line here to be sure its
    // key is checked.
    LearnerSettings s = DefaultSettings(kind);
    s.alpha = 0.25;
    s.gamma = 0.5;
    s.explore = Exploration::Softmax;
    s.epsilon = 0.25;
    s.temperature = 0.25;
    s.goal = 3;
    s.bump = -3;
    s.step = -0.25;
    s.episodes = 7;
    s.planning = 3;
    s.stepLimit = 99;
    s.init = TableStart::Zero;
    s.cap = 77;
    return FormatLearnerSpec(s);
}

} // namespace

// Qt Test runs each private slot as a test of its own, and each one builds a fresh FormFixture, so
// no window carries over from one to the next.
class TestHelp : public QObject {
    Q_OBJECT

private slots:
    void f1OpensTheManualAndItDescribesEveryMenuItem();
    void theManualNamesEveryLearnerAndEveryKey();
    void theShortcutsListHoldsEveryKeyOfTheMenus();
    void aboutMazoraSaysVersionAndLicenceWithoutBlocking();
    void aboutQtIsQtsOwnBox();
    void aManualNotThereIsSaidAndNothingOpens();
};

void TestHelp::f1OpensTheManualAndItDescribesEveryMenuItem()
{
    FormFixture f;
    // A real key press goes to the form, so the shortcut itself is tested; the other tests trigger
    // the action.
    QTest::keyClick(&f.Form(), Qt::Key_F1);
    auto* manual = f.Form().findChild<QWidget*>("ManualWindow");
    QVERIFY(manual);
    QVERIFY(manual->isVisible());
    const QString text = ManualText(f);
    QVERIFY(text.contains("Three lessons"));
    QVERIFY(text.contains("Lesson files (.mzl)")); // the lesson-file format is a chapter of it
    for (const QAction* item : MenuItems(*f.Form().menuBar()))
        QVERIFY2(text.contains(Caption(*item)), qPrintable("the manual does not name " + Caption(*item)));
    for (const char* control : {"Movement speed<10000", "Go", "Smart cat", "Greed cat", "Show", "Hide", "Update",
                                "Q-Learn", "Without Stop", "Reset Q table", "Train live", "Step episode"})
        QVERIFY2(text.contains(QString::fromUtf8(control)), control);

    // Chosen again it comes to the front: one manual window, not a second.
    manual->showMinimized();
    f.Trigger(f.Form().menu().contentsAction());
    QVERIFY(!manual->isMinimized());
    QCOMPARE(f.Form().findChildren<QWidget*>("ManualWindow").size(), 1);
}

void TestHelp::theManualNamesEveryLearnerAndEveryKey()
{
    FormFixture f;
    f.Trigger(f.Form().menu().contentsAction());
    const QString text = ManualText(f);
    // The kinds are listed by hand, so a new LearnerKind has to be added here to be checked.
    for (const LearnerKind kind : {LearnerKind::QLearning, LearnerKind::Sarsa, LearnerKind::ExpectedSarsa,
                                   LearnerKind::DoubleQ, LearnerKind::DynaQ, LearnerKind::Sweep, LearnerKind::Plan}) {
        QVERIFY2(text.contains(LearnerTitle(kind)), LearnerTitle(kind));
        QVERIFY2(text.contains(LearnerName(kind)), LearnerName(kind));
        const std::string spec = EveryKey(kind);
        // Cuts off everything up to the colon: "x:a=1,b=2" leaves "a=1,b=2", which splits into
        // pairs whose part before '=' is the key. With no colon, npos + 1 wraps to 0 and the whole
        // text is kept.
        const std::string keys = spec.substr(spec.find(':') + 1);
        for (const QString& pair : QString::fromStdString(keys).split(',')) {
            const QString key = pair.section('=', 0, 0);
            QVERIFY2(text.contains(key), qPrintable(key + " of " + QString::fromStdString(spec)));
        }
    }
}

void TestHelp::theShortcutsListHoldsEveryKeyOfTheMenus()
{
    FormFixture f;
    f.Trigger(f.Form().menu().shortcutsAction());
    auto* text = f.Form().findChild<QTextBrowser*>("ShortcutsText");
    QVERIFY(text);
    QVERIFY(text->window()->isVisible());
    const QString shown = text->document()->toPlainText();
    int keys = 0;
    for (const QAction* item : MenuItems(*f.Form().menuBar()))
        for (const QKeySequence& key : item->shortcuts()) {
            // NativeText spells keys as the platform shows them, so the comparison expects the
            // list to use that form too.
            QVERIFY2(shown.contains(key.toString(QKeySequence::NativeText)), qPrintable(Caption(*item)));
            ++keys;
        }
    // Without this count the loop would pass even if no menu item had a shortcut.
    QVERIFY(keys > 10);
    QVERIFY(shown.contains("File / New"));
    QVERIFY(shown.contains("F1"));
    QVERIFY(shown.contains("F10"));
}

void TestHelp::aboutMazoraSaysVersionAndLicenceWithoutBlocking()
{
    // The version is application-wide, so it is set before the form and the box are made, and it
    // stays set for the tests that follow.
    QCoreApplication::setApplicationVersion("9.8.7");
    FormFixture f;
    f.Trigger(f.Form().menu().aboutAction());
    auto* box = f.Form().findChild<QMessageBox*>("AboutMazoraBox");
    QVERIFY(box);
    QVERIFY(box->isVisible());
    QVERIFY(!box->isModal());
    QVERIFY(box->text().contains("Mazora 9.8.7"));
    QVERIFY(box->text().contains("GPL-3.0-or-later"));
    QVERIFY(!QApplication::activeModalWidget());
}

void TestHelp::aboutQtIsQtsOwnBox()
{
    FormFixture f;
    QString title;
    // The timer has to be queued before the trigger. The box runs its own event loop, which fires
    // the timer; the lambda notes the title and closes the box, and only then does the trigger
    // return. If no modal box is up, the title stays empty and the comparison fails.
    QTimer::singleShot(0, [&title] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            title = box->windowTitle();
            box->close();
        }
    });
    f.Trigger(f.Form().menu().aboutQtAction());
    QCOMPARE(title, QString("About Qt"));
}

void TestHelp::aManualNotThereIsSaidAndNothingOpens()
{
    FormFixture f;
    // A separate HelpWindows is given the missing path directly but shares the fixture's ui, so
    // its message arrives in f.ui.messages.
    HelpWindows help(f.Form(), *f.Form().menuBar(), f.ui, "/nonexistent/manual/index.html");
    help.ShowManual();
    // Comparing the whole vector also proves that the message is given exactly once.
    QCOMPARE(f.ui.messages, std::vector<std::string>{"The manual is not installed: /nonexistent/manual/index.html"});
    QVERIFY(!f.Form().findChild<QWidget*>("ManualWindow"));
}

// QTEST_MAIN creates the QApplication that widgets need. The moc file is included because a
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestHelp)
#include "tst_help.moc"
