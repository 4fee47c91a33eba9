// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/HelpWindows.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "app/WindowPlacement.h"
#include "model/UserInterface.h"

namespace {

// "&Open Recent" and "Zoom in" read as the menu shows them.
QString ItemCaption(const QAction& action) { return QString(action.text()).remove(QLatin1Char('&')); }

// Walks a menu and its submenus to any depth and appends to rows one table row for each item that
// has a key. The path grows on the way down, as in "File / Open Recent / ...".
void AddMenuKeys(const QMenu& menu, const QString& path, QString& rows)
{
    for (QAction* action : menu.actions()) {
        if (action->isSeparator())
            continue;
        // Kept as plain text while it is passed down and escaped only when a row is made; escaping
        // it here would escape the outer names again at each level.
        const QString caption = path + QStringLiteral(" / ") + ItemCaption(*action);
        // An item that opens a submenu gets no row itself and only lends its caption to those
        // below.
        if (action->menu()) {
            AddMenuKeys(*action->menu(), caption, rows);
            continue;
        }
        QStringList keys;
        // An item may have several keys; all of them go into one cell, separated by commas.
        for (const QKeySequence& key : action->shortcuts())
            keys << key.toString(QKeySequence::NativeText).toHtmlEscaped();
        if (!keys.isEmpty())
            rows += QStringLiteral("<tr><td>%1</td><td>%2</td></tr>").arg(caption.toHtmlEscaped(), keys.join(", "));
    }
}

// Every key of the menus, then the keys that belong to no item.
QString ShortcutsHtml(const QMenuBar& bar)
{
    QString rows;
    // An entry of the bar is either a menu to walk through or a plain action, which gets a row
    // only if it has a key.
    for (QAction* top : bar.actions()) {
        if (top->menu())
            AddMenuKeys(*top->menu(), ItemCaption(*top), rows);
        else if (!top->shortcuts().isEmpty())
            rows += QStringLiteral("<tr><td>%1</td><td>%2</td></tr>")
                        .arg(ItemCaption(*top).toHtmlEscaped(),
                             top->shortcut().toString(QKeySequence::NativeText).toHtmlEscaped());
    }
    // Escapes both texts itself, so the calls below pass plain text.
    const auto row = [&rows](const QString& what, const QString& keys) {
        rows += QStringLiteral("<tr><td>%1</td><td>%2</td></tr>").arg(what.toHtmlEscaped(), keys.toHtmlEscaped());
    };
    row(QCoreApplication::translate("HelpWindows", "Open the menus, then the arrow keys and Return"),
        QStringLiteral("F10"));
    row(QCoreApplication::translate("HelpWindows", "Zoom the board"),
        QCoreApplication::translate("HelpWindows", "Ctrl + wheel"));
    row(QCoreApplication::translate("HelpWindows", "Close the learning curve or the comparison"),
        QStringLiteral("Esc"));
    // The arguments are filled in before the rows are joined on, so a "%1" in some menu caption is
    // never taken for a placeholder.
    return QStringLiteral("<table cellpadding=\"3\"><tr><th align=\"left\">%1</th><th align=\"left\">%2</th></tr>")
               .arg(QCoreApplication::translate("HelpWindows", "Command").toHtmlEscaped(),
                    QCoreApplication::translate("HelpWindows", "Keys").toHtmlEscaped()) +
           rows + QStringLiteral("</table>");
}

// A window of its own that closes with Esc and comes back to the front when
// its menu item is chosen again.
QWidget* MakeToolWindow(QWidget& owner, const char* name, const QString& title, QSize size)
{
    // The owner deletes it, yet Qt::Window makes it a window of its own. Closing only hides it, as
    // it is not set to delete itself on close, so the pointers kept by the callers stay good.
    auto* window = new QWidget(&owner, Qt::Window);
    window->setObjectName(QString::fromLatin1(name));
    window->setWindowTitle(title);
    window->resize(size);
    QObject::connect(new QShortcut(QKeySequence(Qt::Key_Escape), window), &QShortcut::activated, window,
                     &QWidget::close);
    return window;
}

} // namespace

// The main window and the menu bar are kept by reference and used at each later call, so they must
// outlive this object.
HelpWindows::HelpWindows(QWidget& mainWindow, const QMenuBar& bar, UserInterface& ui, QString manualFile,
                         QObject* parent)
    : QObject(parent), main_(mainWindow), bar_(bar), ui_(ui), manualFile_(std::move(manualFile))
{
}

QString HelpWindows::InstalledManualFile()
{
    // Looks beside the program's own folder: a program in /usr/bin gives
    // /usr/share/help/C/mazora/index.html.
    QString file =
        QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/help/C/mazora/index.html"));
    // Falls back to the path set at build time, which is returned without a look at whether it
    // exists; ShowManual does that check.
    if (!QFileInfo(file).isFile())
        file = QStringLiteral(MAZORA_BUILD_MANUAL);
    return file;
}

void HelpWindows::ShowManual()
{
    // Checked at each call, also when the window was made before, so a manual that has gone since
    // gives the message instead of the window.
    if (!QFileInfo(manualFile_).isFile()) {
        ui_.ShowMessage(tr("The manual is not installed: %1").arg(QDir::toNativeSeparators(manualFile_)).toStdString());
        return;
    }
    if (!manual_) {
        manual_ = MakeToolWindow(main_, "ManualWindow", tr("Mazora manual"), QSize(760, 640));
        auto* browser = new QTextBrowser(manual_);
        browser->setObjectName("ManualText");
        // Links to the web go to the desktop's browser; the manual's own stay here.
        browser->setOpenExternalLinks(true);
        // Loaded only when the window is made, so a reader who closes the manual and opens it
        // again is still on the same page.
        browser->setSource(QUrl::fromLocalFile(manualFile_));
        auto* layout = new QVBoxLayout(manual_);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(browser);
    }
    BringToFront(*manual_);
}

void HelpWindows::ShowShortcuts()
{
    if (!shortcuts_) {
        shortcuts_ = MakeToolWindow(main_, "ShortcutsWindow", tr("Keyboard shortcuts"), QSize(520, 560));
        auto* text = new QTextBrowser(shortcuts_);
        // The name is how the text is found again below on each call; the two must stay the same.
        text->setObjectName("ShortcutsText");
        auto* layout = new QVBoxLayout(shortcuts_);
        layout->addWidget(text);
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, shortcuts_);
        // A Close button has the reject role, so it reports through rejected.
        connect(buttons, &QDialogButtonBox::rejected, shortcuts_, &QWidget::close);
        layout->addWidget(buttons);
    }
    // Made each time: the menus' keys are what they are now.
    shortcuts_->findChild<QTextBrowser*>("ShortcutsText")->setHtml(ShortcutsHtml(bar_));
    BringToFront(*shortcuts_);
}

void HelpWindows::ShowAbout()
{
    if (!about_) {
        auto* box = new QMessageBox(QMessageBox::Information, tr("About Mazora"),
                                    tr("<h3>Mazora %1</h3>"
                                       "<p>Draw a maze, place a mouse and a cat, and watch the cat learn "
                                       "to catch the mouse: reinforcement learning on a maze you drew.</p>"
                                       "<p>Licensed under the GNU General Public License, version 3 or "
                                       "later (GPL-3.0-or-later).</p>"
                                       "<p><a href=\"https://mazora.org\">https://mazora.org</a></p>")
                                        .arg(QCoreApplication::applicationVersion().toHtmlEscaped()),
                                    QMessageBox::Ok, &main_);
        box->setObjectName("AboutMazoraBox");
        box->setTextFormat(Qt::RichText);
        // Not modal, so the board can be used while the box is open.
        box->setWindowModality(Qt::NonModal);
        // Kept like the other windows: later calls bring this same box to the front.
        about_ = box;
    }
    BringToFront(*about_);
}

// Qt makes and manages this box itself, so no pointer is kept for it.
void HelpWindows::ShowAboutQt() { QMessageBox::aboutQt(&main_, tr("About Qt")); }
