// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window "Mazora builder": the composition root. It makes the
// document (MazeDocument: the world, its commands, the undo history and the
// mode) and one part per job (the board, the build commands, the chase, the
// tables and training, the files, the view, the docks), lays them out, and
// connects the menus and controls to the document and the views to its one
// signal, changed(what). It answers only the window's own things itself (the
// hot key, Exit, the options panel's place, the docks shown) and keeps
// itself on the screen.

#include <QMainWindow>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "app/MazeDocument.h"

class QDockWidget;
class QDragEnterEvent;
class QDropEvent;
class QUrl;
class QLabel;
class QTabWidget;
class QTableView;
class QTimer;

class BoardView;
class BoardWidget;
class BuildCommands;
class Canvas;
class ChaseControl;
class ChaseTimer;
class CompareLearnersWindow;
class FileCommands;
class HelpWindows;
class ImageExport;
class LearnerPage;
class LearnerSettingsPart;
class LearningCurveWindow;
class LiveTrainingControl;
class MainMenu;
class OptionsPanel;
class PresentationLayout;
class PlacingModeView;
class RecentFiles;
class StartPage;
class UndoHistory;
class UnsavedChanges;
class WindowMemory;
class WorldPage;
class RandomSource;
class TablesAndTraining;
class UserInterface;
class ViewCommands;
struct World;

class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    // The window works on 'world'. A test hands in its own user interface and
    // random source; without them the window makes Qt dialogs and a
    // clock-seeded generator.
    explicit MainWindow(World& world, UserInterface* ui = nullptr, RandomSource* random = nullptr,
                        QWidget* parent = nullptr);
    ~MainWindow() override;

    World& world() { return world_; }
    EditSession& session() { return document_->session(); }
    UserInterface& ui() { return *ui_; }
    RandomSource& random() { return *random_; }
    Canvas& canvas();
    ChaseTimer& chaseTimer();
    BoardWidget* board() const;

    // --- The parts ---
    MainMenu& menu() const { return *menu_; }
    BoardView& boardView() const { return *boardView_; }
    BuildCommands& build() const { return *build_; }
    ChaseControl& chase() const { return *chase_; }
    TablesAndTraining& tables() const { return *tables_; }
    FileCommands& files() const { return *files_; }
    ViewCommands& view() const { return *view_; }
    // The learner and settings the user chose, for every part that trains.
    LearnerSettingsPart& learnerSettings() const { return *learnerSettings_; }
    // The "Learner" page in its dock (hidden until View/Learner is checked)
    // and the Compare learners window (hidden until View/Compare learners).
    LearnerPage* learnerPage() const { return learnerPage_; }
    QDockWidget* learnerDock() const { return learnerDock_; }
    WorldPage* worldPage() const { return worldPage_; }
    // The learner dock's tabs: the learner page and the world page.
    QTabWidget* learnerTabs() const { return learnerTabs_; }
    CompareLearnersWindow* compareWindow() const { return compare_; }
    LiveTrainingControl& live() const { return *live_; }
    UndoHistory& history() const;
    // The window's document: the world, its commands, its undo history and
    // its mode; every command that may change the maze goes through it.
    MazeDocument& document() const { return *document_; }
    UnsavedChanges& unsaved() const { return *unsaved_; }
    RecentFiles& recent() const { return *recent_; }
    ImageExport& imageExport() const { return *imageExport_; }
    // View/Presentation (F11): the layout a teacher projects.
    PresentationLayout& presentation() const { return *presentation_; }
    // The first screen over the board while no maze is shown.
    StartPage* startPage() const { return startPage_; }
    // The status bar's text of the placing mode on, and the Build items checked.
    PlacingModeView& placingMode() const { return *placingMode_; }

    // The program's own window remembers its size, docks and panel between
    // starts (see WindowMemory); call before the first show.
    void RememberBetweenStarts();
    // The maze files dropped on the window (see dropEvent): one .mzr file
    // opens as File/Open opens it; anything else is refused with a message.
    void OpenDropped(const QList<QUrl>& urls);

    // --- Controls that are not the menu's ---
    OptionsPanel* optionsPanel() const { return options_; }
    QTableView* tableGrid() const;
    QDockWidget* tableDock() const;
    QLabel* statusText() const { return statusText_; } // the status bar's one persistent text
    QTimer* tickTimer() const;

    bool TrainingRunning() const;
    const std::vector<std::int64_t>& LastTrainingEpisodeSteps() const;
    // The learning curve's window; it exists from the start, hidden until
    // View/Learning curve is checked.
    LearningCurveWindow* learningCurve() const;

    // Runs one command: a failure it throws is shown in the error box; the
    // changed part of the board image is then shown.
    void Guard(const std::function<void()>& command);
    // Shows what was drawn on the board since the last time, with the policy
    // over the repainted empty cells while View/Show policy is on.
    void ShowBoardChanges();

public slots:
    void KeyTyped(QChar key);
    void Exit();
    void ShowHelp();
    void ShowOptions();
    void CloseOptions();
    void RefreshImage();
    void ShowCellNumbers();
    // Grows the window, within the screen, so the board and the panels
    // beside it are seen whole.
    void FitToBoard();

protected:
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void FirstActivation();
    void PlaceOnScreen();
    // Puts the options panel in its place beside the board, unless the user
    // has dragged it elsewhere.
    void PlaceOptionsPanel();
    void Connect();
    void FillExamplesMenu();
    // The views follow what the document says changed.
    void ShowChanged(MazeDocument::Changes what);

    World& world_;
    std::unique_ptr<UserInterface> ownUi_;
    std::unique_ptr<RandomSource> ownRandom_;
    UserInterface* ui_ = nullptr;
    RandomSource* random_ = nullptr;

    MainMenu* menu_ = nullptr;
    QLabel* statusText_ = nullptr;
    QWidget* boardArea_ = nullptr;
    QWidget* optionsSpace_ = nullptr; // keeps the room beside the board where the panel starts
    OptionsPanel* options_ = nullptr;
    BoardView* boardView_ = nullptr;
    MazeDocument* document_ = nullptr;
    LearnerSettingsPart* learnerSettings_ = nullptr;
    LearnerPage* learnerPage_ = nullptr;
    QDockWidget* learnerDock_ = nullptr;
    QTabWidget* learnerTabs_ = nullptr;
    WorldPage* worldPage_ = nullptr;
    CompareLearnersWindow* compare_ = nullptr;
    BuildCommands* build_ = nullptr;
    ChaseControl* chase_ = nullptr;
    TablesAndTraining* tables_ = nullptr;
    FileCommands* files_ = nullptr;
    ViewCommands* view_ = nullptr;
    LiveTrainingControl* live_ = nullptr;
    UnsavedChanges* unsaved_ = nullptr;
    RecentFiles* recent_ = nullptr;
    WindowMemory* memory_ = nullptr;
    ImageExport* imageExport_ = nullptr;
    PresentationLayout* presentation_ = nullptr;
    StartPage* startPage_ = nullptr;
    PlacingModeView* placingMode_ = nullptr;
    HelpWindows* help_ = nullptr;

    bool activated_ = false;
    bool placed_ = false;
    // Whether the window system's frame was seen round the placed window.
    bool framed_ = false;
    bool comparePlaced_ = false;
};
