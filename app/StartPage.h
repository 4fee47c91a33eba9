// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The first screen: while no maze is shown it covers the board's scroll area
// (which shows nothing then) with what to do first: New maze, Open, the
// example mazes each with a small picture of its board, the recent files and
// a line on each of the three lessons. Every button runs the menu item it
// stands for, so the page opens a file exactly as the menus do. The window
// shows it while the world has no maze (Follow) and hides it as soon as one
// is shown, so it never covers a maze.

#include <QPointer>
#include <QScrollArea>

class QAction;
class QGridLayout;
class QMenu;
class QVBoxLayout;
struct World;

class StartPage : public QScrollArea {
    Q_OBJECT

public:
    // Covers 'over', a child of it; the items are the File menu's own.
    StartPage(QAction* newMaze, QAction* open, QMenu* examples, QMenu* recent, QWidget* over);

    // Shown while 'world' has no maze, hidden while it has one.
    void Follow(const World& world);
    // The recent files again, as the Open Recent menu lists them now.
    void RefreshRecentFiles();

    // The picture's longer side on an example's button.
    static constexpr int kPictureSide = 96;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void FillExamples();
    // The examples in as many columns as the page's width holds.
    void LayOutExamples();

    QWidget* over_;
    QPointer<QMenu> examples_;
    QPointer<QMenu> recent_;
    QGridLayout* exampleGrid_ = nullptr;
    QVBoxLayout* recentList_ = nullptr;
    QList<QWidget*> exampleButtons_;
    int exampleColumns_ = 0;
    bool examplesFilled_ = false;
};
