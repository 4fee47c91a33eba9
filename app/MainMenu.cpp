// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MainMenu.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

namespace {

// Adds a menu to the bar and gives it an object name. The caption changes with the language but
// the name does not, so code that looks a menu up by name finds it in any translation. Names are
// plain Latin-1 text.
QMenu* AddMenu(QMenuBar* bar, const QString& caption, const char* name)
{
    QMenu* menu = bar->addMenu(caption);
    menu->setObjectName(QString::fromLatin1(name));
    return menu;
}

// Does for one item what AddMenu does for a menu. The new item goes to the end, so the order of
// the calls is the order on the screen.
QAction* AddItem(QMenu* menu, const QString& caption, const char* name)
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

} // namespace

// Builds the whole bar once, menu by menu, then sets the shortcuts. The items are only created
// here, not joined to any action of the program. An ampersand marks the letter that picks an
// entry; within File and within View the letters all differ in these captions, so a new item there
// needs a free one.
MainMenu::MainMenu(QMenuBar* bar, QObject* parent) : QObject(parent)
{
    file_ = AddMenu(bar, tr("&File"), "File1");
    new_ = AddItem(file_, tr("&New"), "New1");
    open_ = AddItem(file_, tr("&Open"), "Open1");
    openRecording_ = AddItem(file_, tr("Open re&cording..."), "OpenRecording1");
    // The two submenus are added directly, since AddMenu takes a menu bar. They start empty.
    recent_ = file_->addMenu(tr("Open &Recent"));
    recent_->setObjectName("OpenRecent1");
    examples_ = file_->addMenu(tr("Exa&mples"));
    examples_->setObjectName("Examples1");
    save_ = AddItem(file_, tr("&Save"), "Save1");
    saveAs_ = AddItem(file_, tr("Save &As..."), "SaveAs1");
    file_->addSeparator();
    import_ = AddItem(file_, tr("&Import..."), "Import1");
    exportMaze_ = AddItem(file_, tr("&Export maze as..."), "ExportMaze1");
    exportImage_ = AddItem(file_, tr("Export ima&ge..."), "ExportImage1");
    file_->addSeparator();
    exit_ = AddItem(file_, tr("E&xit"), "Exit1");
    // Stays empty until AddUndoActions fills it.
    edit_ = AddMenu(bar, tr("&Edit"), "EditMenu");
    build_ = AddMenu(bar, tr("&Build"), "Build1");
    wall_ = AddItem(build_, tr("&Wall"), "Wall1");
    // The object names need not follow the captions: Robot1 is held in mouse_ and named Corridor1,
    // Robot2 is held in cat_ and named Robot21. A lookup by name must use these.
    mouse_ = AddItem(build_, tr("Robot&1"), "Corridor1");
    cat_ = AddItem(build_, tr("Robot&2"), "Robot21");
    cliff_ = AddItem(build_, tr("&Cliff"), "Cliff1");
    hole_ = AddItem(build_, tr("&Hole"), "Hole1");
    rewardCell_ = AddItem(build_, tr("&Reward cell"), "RewardCell1");
    worldSettings_ = AddItem(build_, tr("W&orld"), "World1");
    clear_ = AddItem(build_, tr("Cl&ear"), "Clear1");
    randomMaze_ = AddItem(build_, tr("Ran&dom maze"), "RandomMaze1");
    help_ = AddItem(build_, tr("&Help"), "Help1");
    end_ = AddItem(build_, tr("E&nd"), "End1");
    // An action directly on the bar, with no menu below it: choosing it triggers it at once.
    refresh_ = bar->addAction(tr("&Refresh Image"));
    refresh_->setObjectName("ReDrawImg1");
    simulate_ = AddMenu(bar, tr("&Simulate"), "Simulate1");
    start_ = AddItem(simulate_, tr("&Start"), "Go1");
    stop_ = AddItem(simulate_, tr("S&top"), "Stop1");
    options_ = AddItem(simulate_, tr("&Options"), "Options1");
    simulate_->addSeparator();
    resetPositions_ = AddItem(simulate_, tr("&Reset positions"), "ResetPositions1");
    view_ = AddMenu(bar, tr("&View"), "View1");
    showPolicy_ = AddItem(view_, tr("Show &policy"), "ShowPolicy1");
    // A checkable item flips its own mark when chosen, so code that shows or hides the view in
    // another way must set the mark too.
    showPolicy_->setCheckable(true);
    learningCurve_ = AddItem(view_, tr("&Learning curve"), "LearningCurve1");
    learningCurve_->setCheckable(true);
    // A game world's value map of the mouse's table, beside the cat's.
    view_->addSeparator();
    showMousePolicy_ = AddItem(view_, tr("Show policy of &Mouse"), "ShowMousePolicy1");
    showMousePolicy_->setCheckable(true);
    view_->addSeparator();
    zoomIn_ = AddItem(view_, tr("Zoom &in"), "ZoomIn1");
    zoomOut_ = AddItem(view_, tr("Zoom &out"), "ZoomOut1");
    fit_ = AddItem(view_, tr("&Fit"), "Fit1");
    view_->addSeparator();
    learner_ = AddItem(view_, tr("L&earner"), "Learner1");
    learner_->setCheckable(true);
    compare_ = AddItem(view_, tr("&Compare learners..."), "CompareLearners1");
    // The live training panel below the board.
    view_->addSeparator();
    liveTraining_ = AddItem(view_, tr("Li&ve training"), "LiveTraining1");
    liveTraining_->setCheckable(true);
    // Live training's second overlay, for the trace learners.
    showTraces_ = AddItem(view_, tr("Show &traces"), "ShowTraces1");
    showTraces_->setCheckable(true);
    // Starts greyed out, and must be enabled before it can be chosen.
    showTraces_->setEnabled(false);
    view_->addSeparator();
    presentation_ = AddItem(view_, tr("P&resentation"), "Presentation1");
    presentation_->setCheckable(true);
    presentation_->setShortcut(QKeySequence(Qt::Key_F11));
    // Build/Help is the board's colour legend; this menu is the program's help.
    helpMenu_ = AddMenu(bar, tr("&Help"), "HelpMenu");
    contents_ = AddItem(helpMenu_, tr("&Contents"), "Contents1");
    shortcuts_ = AddItem(helpMenu_, tr("&Keyboard shortcuts"), "KeyboardShortcuts1");
    helpMenu_->addSeparator();
    about_ = AddItem(helpMenu_, tr("&About Mazora"), "AboutMazora1");
    aboutQt_ = AddItem(helpMenu_, tr("About &Qt"), "AboutQt1");

    // The desktop's usual keys. None is a plain letter: the hot key f must
    // reach the window.
    new_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    open_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    save_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    saveAs_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    exit_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    refresh_->setShortcut(QKeySequence(Qt::Key_F5));
    start_->setShortcut(QKeySequence(Qt::Key_F9));
    // Stop is Shift with the key of Start, so the two keys stay together if one is changed.
    stop_->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F9));
    // Ctrl + = as well, since plus needs Shift on many keyboards.
    zoomIn_->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    zoomOut_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
    fit_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    contents_->setShortcut(QKeySequence(Qt::Key_F1));

    // Alt and a caption's underlined letter open a menu or run an item; F10
    // (as on the usual desktops) opens the File menu too, and the arrow keys
    // then walk every menu and Return runs the item.
    auto* menuKey = new QShortcut(QKeySequence(Qt::Key_F10), bar);
    menuKey->setObjectName("MenuBarKey");
    // Makes the File entry the active one, which opens its menu. With the bar as the context
    // object, the connection ends when the bar is destroyed.
    connect(menuKey, &QShortcut::activated, bar, [bar, this] { bar->setActiveAction(file_->menuAction()); });
}

// Takes undo and redo actions made elsewhere, as their captions may change with the step to undo.
// Both must be real actions, since they are used at once. The menu shows them but does not own
// them, so they must live as long as this class uses them.
void MainMenu::AddUndoActions(QAction* undo, QAction* redo)
{
    undo_ = undo;
    redo_ = redo;
    undo_->setObjectName("Undo1");
    redo_->setObjectName("Redo1");
    // Keeps the caption as it is at this moment, so the plain word can still be read after the
    // text has changed. It must be stored before anything adds a step's name to it.
    undo_->setProperty(kPlainCaption, undo_->text());
    redo_->setProperty(kPlainCaption, redo_->text());
    undo_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    // Both usual keys for redo work: Ctrl+Shift+Z and Ctrl+Y.
    redo_->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    edit_->addAction(undo_);
    edit_->addAction(redo_);
}
