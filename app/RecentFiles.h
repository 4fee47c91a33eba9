// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// File/Open Recent: the last maze files opened or saved, newest first, at
// most kMaxFiles, kept in the user's settings between starts; the menu lists
// them and ends with "Clear". Choosing one emits openRequested; a file that
// cannot be opened any more because it is gone leaves the list (Forget).

#include <QObject>
#include <QString>
#include <QStringList>

class QMenu;

class RecentFiles : public QObject {
    Q_OBJECT

public:
    static constexpr int kMaxFiles = 8;

    // Fills 'menu' (the "Open Recent" submenu) from the settings.
    RecentFiles(QMenu* menu, QObject* parent = nullptr);

    QStringList Paths() const;

public slots:
    // 'path' goes to the top; an older entry of the same file leaves.
    void Add(const QString& path);
    void Forget(const QString& path);
    void Clear();

signals:
    void openRequested(const QString& path);
    // The list changed (a file added, forgotten, or the list cleared).
    void changed();

private:
    void Store(const QStringList& paths);
    void Rebuild();

    QMenu* menu_;
};
