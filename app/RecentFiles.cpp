// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/RecentFiles.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>

namespace {

// The settings entry under this key is the one copy of the list: Add, Forget and Clear write it
// through Store, which has Rebuild read it back for the menu.
const char* const kRecentKey = "files/recent";

// One spelling per file, so the same file never stands twice.
QString Canonical(const QString& path) { return QDir::cleanPath(QFileInfo(path).absoluteFilePath()); }

} // namespace

RecentFiles::RecentFiles(QMenu* menu, QObject* parent) : QObject(parent), menu_(menu) { Rebuild(); }

QStringList RecentFiles::Paths() const
{
    QStringList paths = QSettings().value(kRecentKey).toStringList();
    // Empty strings go, since they name no file; the cut below holds even if the settings contain
    // more than kMaxFiles entries.
    paths.removeAll(QString());
    if (paths.size() > kMaxFiles)
        paths = paths.mid(0, kMaxFiles);
    return paths;
}

void RecentFiles::Add(const QString& path)
{
    if (path.isEmpty())
        return;
    const QString entry = Canonical(path);
    QStringList paths = Paths();
    paths.removeAll(entry);
    paths.prepend(entry);
    // With eight entries and a new file the list has nine here, and the oldest drops out; a file
    // already listed only moves to the top.
    Store(paths.mid(0, kMaxFiles));
}

void RecentFiles::Forget(const QString& path)
{
    QStringList paths = Paths();
    // The path is tried as given too, because a stored entry may be spelled otherwise than
    // Canonical would write it.
    paths.removeAll(path);
    paths.removeAll(Canonical(path));
    Store(paths);
}

void RecentFiles::Clear() { Store({}); }

void RecentFiles::Store(const QStringList& paths)
{
    QSettings().setValue(kRecentKey, paths);
    Rebuild();
}

void RecentFiles::Rebuild()
{
    menu_->clear();
    const QStringList paths = Paths();
    int number = 0;
    for (const QString& path : paths) {
        ++number;
        // "&1 two-rooms.mzr": the number is the key in the open menu; the
        // whole path shows as the tip. An & in a name is shown, not a key.
        QString name = QFileInfo(path).fileName();
        name.replace('&', "&&");
        QAction* item = menu_->addAction(QString("&%1 %2").arg(number).arg(name));
        item->setData(path);
        item->setToolTip(path);
        item->setStatusTip(path);
        connect(item, &QAction::triggered, this, [this, path] { emit openRequested(path); });
    }
    if (!paths.isEmpty())
        menu_->addSeparator();
    QAction* clear = menu_->addAction(tr("Clear"));
    clear->setObjectName("ClearRecent1");
    clear->setEnabled(!paths.isEmpty());
    connect(clear, &QAction::triggered, this, &RecentFiles::Clear);
    menu_->setToolTipsVisible(true);
    // Rebuild also runs in the constructor, before anything can be connected, so a listener has to
    // read the first list itself.
    emit changed();
}
