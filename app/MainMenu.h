// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's menu bar: its menus and items with their captions,
// designer names (as object names) and shortcuts. Which command an item runs
// is the window's business.

#include <QObject>

class QAction;
class QMenu;
class QMenuBar;

// The property of a menu item whose caption changes (Undo and Redo name
// their step) that holds its caption as a command.
inline constexpr char kPlainCaption[] = "plainCaption";

class MainMenu : public QObject {
    Q_OBJECT

public:
    MainMenu(QMenuBar* bar, QObject* parent = nullptr);

    QMenu* fileMenu() const { return file_; }
    QAction* newAction() const { return new_; }
    QAction* openAction() const { return open_; }
    QAction* openRecordingAction() const { return openRecording_; }
    QAction* saveAction() const { return save_; }
    QAction* saveAsAction() const { return saveAs_; }
    QMenu* recentMenu() const { return recent_; }     // "Open Recent", filled by the recent files
    QMenu* examplesMenu() const { return examples_; } // "Examples", filled from the example folder
    QAction* importAction() const { return import_; }
    QAction* exportMazeAction() const { return exportMaze_; }
    QAction* exportImageAction() const { return exportImage_; }
    QMenu* editMenu() const { return edit_; }
    QAction* undoAction() const { return undo_; }
    QAction* redoAction() const { return redo_; }
    QAction* exitAction() const { return exit_; }
    QMenu* buildMenu() const { return build_; }
    QAction* wallAction() const { return wall_; }
    QAction* mouseAction() const { return mouse_; } // "Robot1"
    QAction* catAction() const { return cat_; }     // "Robot2"
    QAction* cliffAction() const { return cliff_; }
    QAction* holeAction() const { return hole_; }
    QAction* rewardCellAction() const { return rewardCell_; }
    QAction* worldSettingsAction() const { return worldSettings_; } // "World": wind, slip, rewards
    QAction* clearAction() const { return clear_; }
    QAction* randomMazeAction() const { return randomMaze_; }
    QAction* helpAction() const { return help_; }
    QAction* endAction() const { return end_; }
    QAction* refreshAction() const { return refresh_; } // "Refresh Image", on the bar itself
    // Both robots back where they stood when Start was pressed.
    QAction* resetPositionsAction() const { return resetPositions_; }
    QMenu* simulateMenu() const { return simulate_; }
    QAction* startAction() const { return start_; }
    QAction* stopAction() const { return stop_; }
    // View/Live training: shows and hides the live training panel.
    QAction* liveTrainingAction() const { return liveTraining_; }
    QAction* presentationAction() const { return presentation_; }
    QAction* optionsAction() const { return options_; }
    QMenu* viewMenu() const { return view_; }
    QAction* showPolicyAction() const { return showPolicy_; } // checkable
    // checkable; the value map of a game world shows the mouse's table
    QAction* showMousePolicyAction() const { return showMousePolicy_; }
    QAction* showTracesAction() const { return showTraces_; }       // checkable, off; on for a trace learner only
    QAction* learningCurveAction() const { return learningCurve_; } // checkable
    QAction* zoomInAction() const { return zoomIn_; }
    QAction* zoomOutAction() const { return zoomOut_; }
    QAction* fitAction() const { return fit_; }
    QAction* learnerAction() const { return learner_; } // checkable: the learner page's dock
    QAction* compareAction() const { return compare_; }
    QMenu* helpMenu() const { return helpMenu_; }
    QAction* contentsAction() const { return contents_; } // Help/Contents, F1: the manual
    QAction* shortcutsAction() const { return shortcuts_; }
    QAction* aboutAction() const { return about_; }
    QAction* aboutQtAction() const { return aboutQt_; }

    // Undo and Redo come from the undo history, which names them after the
    // step they would undo or redo; they go into the Edit menu with their keys.
    // Takes the history's undo and redo items, which name the step they take
    // back; the list of keys names them by the captions they have with
    // nothing to undo (the property kPlainCaption).
    void AddUndoActions(QAction* undo, QAction* redo);

private:
    QMenu* file_ = nullptr;
    QMenu* recent_ = nullptr;
    QMenu* examples_ = nullptr;
    QAction* import_ = nullptr;
    QAction* exportMaze_ = nullptr;
    QAction* exportImage_ = nullptr;
    QMenu* edit_ = nullptr;
    QAction* undo_ = nullptr;
    QAction* redo_ = nullptr;
    QAction* new_ = nullptr;
    QAction* open_ = nullptr;
    QAction* openRecording_ = nullptr;
    QAction* save_ = nullptr;
    QAction* exit_ = nullptr;
    QMenu* build_ = nullptr;
    QAction* wall_ = nullptr;
    QAction* cliff_ = nullptr;
    QAction* hole_ = nullptr;
    QAction* rewardCell_ = nullptr;
    QAction* worldSettings_ = nullptr;
    QAction* mouse_ = nullptr;
    QAction* cat_ = nullptr;
    QAction* clear_ = nullptr;
    QAction* randomMaze_ = nullptr;
    QAction* help_ = nullptr;
    QAction* end_ = nullptr;
    QAction* refresh_ = nullptr;
    QMenu* simulate_ = nullptr;
    QAction* resetPositions_ = nullptr;
    QAction* saveAs_ = nullptr;
    QAction* start_ = nullptr;
    QAction* stop_ = nullptr;
    QAction* liveTraining_ = nullptr;
    QAction* presentation_ = nullptr;
    QAction* options_ = nullptr;
    QMenu* view_ = nullptr;
    QAction* showPolicy_ = nullptr;
    QAction* showMousePolicy_ = nullptr;
    QAction* showTraces_ = nullptr;
    QAction* learningCurve_ = nullptr;
    QAction* zoomIn_ = nullptr;
    QAction* zoomOut_ = nullptr;
    QAction* fit_ = nullptr;
    QAction* learner_ = nullptr;
    QAction* compare_ = nullptr;
    QMenu* helpMenu_ = nullptr;
    QAction* contents_ = nullptr;
    QAction* shortcuts_ = nullptr;
    QAction* about_ = nullptr;
    QAction* aboutQt_ = nullptr;
};
