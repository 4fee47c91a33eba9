// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Help menu's windows: the manual (Help/Contents, F1) in a text browser,
// the list of the window's keys, and the About boxes. None is modal, so a
// class can keep the manual open beside the maze while it works.

#include <QObject>
#include <QString>

class QMenuBar;
class QTextBrowser;
class QWidget;
class UserInterface;

class HelpWindows : public QObject {
    Q_OBJECT

public:
    // 'bar' is the main window's menu bar, whose items and keys the list of
    // shortcuts shows; 'manualFile' the manual's index.html.
    HelpWindows(QWidget& mainWindow, const QMenuBar& bar, UserInterface& ui, QString manualFile,
                QObject* parent = nullptr);

    // The manual installed beside the program (<prefix>/share/help/C/mazora),
    // else the one the build tree made.
    static QString InstalledManualFile();

public slots:
    void ShowManual();
    void ShowShortcuts();
    void ShowAbout();
    void ShowAboutQt();

private:
    QWidget& main_;
    const QMenuBar& bar_;
    UserInterface& ui_;
    QString manualFile_;
    QWidget* manual_ = nullptr;
    QWidget* shortcuts_ = nullptr;
    QWidget* about_ = nullptr;
};
