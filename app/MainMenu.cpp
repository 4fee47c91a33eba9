#include "app/MainMenu.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

namespace {

QMenu* AddMenu(QMenuBar* bar, const char* caption, const char* name)
{
    QMenu* menu = bar->addMenu(QString::fromUtf8(caption));
    menu->setObjectName(QString::fromLatin1(name));
    return menu;
}

QAction* AddItem(QMenu* menu, const char* caption, const char* name)
{
    QAction* action = menu->addAction(QString::fromUtf8(caption));
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

} // namespace

MainMenu::MainMenu(QMenuBar* bar, QObject* parent) : QObject(parent)
{
    file_ = AddMenu(bar, "File", "File1");
    new_ = AddItem(file_, "New", "New1");
    open_ = AddItem(file_, "Open", "Open1");
    recent_ = file_->addMenu("Open Recent");
    recent_->setObjectName("OpenRecent1");
    examples_ = file_->addMenu("Examples");
    examples_->setObjectName("Examples1");
    save_ = AddItem(file_, "Save", "Save1");
    saveAs_ = AddItem(file_, "Save As...", "SaveAs1");
    file_->addSeparator();
    import_ = AddItem(file_, "Import...", "Import1");
    exportMaze_ = AddItem(file_, "Export maze as...", "ExportMaze1");
    exportImage_ = AddItem(file_, "Export image...", "ExportImage1");
    file_->addSeparator();
    exit_ = AddItem(file_, "Exit", "Exit1");
    edit_ = AddMenu(bar, "Edit", "EditMenu");
    build_ = AddMenu(bar, "Build", "Build1");
    wall_ = AddItem(build_, "Wall", "Wall1");
    mouse_ = AddItem(build_, "Robot1", "Corridor1");
    cat_ = AddItem(build_, "Robot2", "Robot21");
    cliff_ = AddItem(build_, "Cliff", "Cliff1");
    hole_ = AddItem(build_, "Hole", "Hole1");
    rewardCell_ = AddItem(build_, "Reward cell", "RewardCell1");
    worldSettings_ = AddItem(build_, "World", "World1");
    clear_ = AddItem(build_, "Clear", "Clear1");
    randomMaze_ = AddItem(build_, "Random maze", "RandomMaze1");
    help_ = AddItem(build_, "Help", "Help1");
    end_ = AddItem(build_, "End", "End1");
    refresh_ = bar->addAction("Refresh Image");
    refresh_->setObjectName("ReDrawImg1");
    simulate_ = AddMenu(bar, "Simulate", "Simulate1");
    start_ = AddItem(simulate_, "Start", "Go1");
    stop_ = AddItem(simulate_, "Stop", "Stop1");
    options_ = AddItem(simulate_, "Options", "Options1");
    simulate_->addSeparator();
    resetPositions_ = AddItem(simulate_, "Reset positions", "ResetPositions1");
    view_ = AddMenu(bar, "View", "View1");
    showPolicy_ = AddItem(view_, "Show policy", "ShowPolicy1");
    showPolicy_->setCheckable(true);
    learningCurve_ = AddItem(view_, "Learning curve", "LearningCurve1");
    learningCurve_->setCheckable(true);
    view_->addSeparator();
    zoomIn_ = AddItem(view_, "Zoom in", "ZoomIn1");
    zoomOut_ = AddItem(view_, "Zoom out", "ZoomOut1");
    fit_ = AddItem(view_, "Fit", "Fit1");
    view_->addSeparator();
    learner_ = AddItem(view_, "Learner", "Learner1");
    learner_->setCheckable(true);
    compare_ = AddItem(view_, "Compare learners...", "CompareLearners1");
    // The live training panel below the board.
    view_->addSeparator();
    liveTraining_ = AddItem(view_, "Live training", "LiveTraining1");
    liveTraining_->setCheckable(true);
    view_->addSeparator();
    presentation_ = AddItem(view_, "Presentation", "Presentation1");
    presentation_->setCheckable(true);
    presentation_->setShortcut(QKeySequence(Qt::Key_F11));
    // Build/Help is the board's colour legend; this menu is the program's help.
    helpMenu_ = AddMenu(bar, "Help", "HelpMenu");
    contents_ = AddItem(helpMenu_, "Contents", "Contents1");
    shortcuts_ = AddItem(helpMenu_, "Keyboard shortcuts", "KeyboardShortcuts1");
    helpMenu_->addSeparator();
    about_ = AddItem(helpMenu_, "About Mazora", "AboutMazora1");
    aboutQt_ = AddItem(helpMenu_, "About Qt", "AboutQt1");

    // The desktop's usual keys. None is a plain letter: the hot key f must
    // reach the window.
    new_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    open_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    save_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    saveAs_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    exit_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    refresh_->setShortcut(QKeySequence(Qt::Key_F5));
    start_->setShortcut(QKeySequence(Qt::Key_F9));
    stop_->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F9));
    // Ctrl + = as well, since plus needs Shift on many keyboards.
    zoomIn_->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    zoomOut_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
    fit_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    contents_->setShortcut(QKeySequence(Qt::Key_F1));

    // The captions carry no mnemonics and the style gives Alt no use, so F10
    // (as on the usual desktops) opens the File menu; the arrow keys then walk
    // every menu and Return runs the item.
    auto* menuKey = new QShortcut(QKeySequence(Qt::Key_F10), bar);
    menuKey->setObjectName("MenuBarKey");
    connect(menuKey, &QShortcut::activated, bar, [bar, this] { bar->setActiveAction(file_->menuAction()); });
}

void MainMenu::AddUndoActions(QAction* undo, QAction* redo)
{
    undo_ = undo;
    redo_ = redo;
    undo_->setObjectName("Undo1");
    redo_->setObjectName("Redo1");
    undo_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    redo_->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    edit_->addAction(undo_);
    edit_->addAction(redo_);
}
