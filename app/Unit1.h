#pragma once
// The main window "Mazora builder". It owns the controls and one handler per
// bound event; every handler runs inside Guard(), which shows a failure in
// the error box and keeps the program going. The handlers of each subsystem
// live in their own file: Unit1.cpp (window-level commands, construction),
// Unit1Build.cpp (New, Clear, placing), Unit1Chase.cpp (Start, Stop, tick),
// Unit1Tables.cpp (table grid, reset, Without Stop, Q-Learn), Unit1Files.cpp
// (Open, Save), Unit1View.cpp (the View menu: the policy over the board, the
// learning curve).

#include <QMainWindow>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QRegion;
class QTableView;
class QTimer;

class BoardWidget;
class Canvas;
class ChaseTimer;
class ImageCanvas;
class LearningCurveWindow;
class OptionsPanel;
class RandomSource;
class UserInterface;
struct World;

class TForm1 : public QMainWindow {
    Q_OBJECT

public:
    // The window works on 'world'. A test hands in its own user interface and
    // random source; without them the window makes Qt dialogs and a
    // clock-seeded generator.
    explicit TForm1(World& world, UserInterface* ui = nullptr, RandomSource* random = nullptr,
                    QWidget* parent = nullptr);
    ~TForm1() override;

    World& world() { return world_; }
    UserInterface& ui() { return *ui_; }
    RandomSource& random() { return *random_; }
    Canvas& canvas();
    ChaseTimer& chaseTimer() { return *chaseTimer_; }
    BoardWidget* board() const { return board_; }

    // Q-Learn (Unit1Tables.cpp): whether a run is going, and the number of
    // steps of each episode of the last run, in order (what ran of it, when
    // it was cancelled or failed).
    bool TrainingRunning() const;
    const std::vector<std::int64_t>& LastTrainingEpisodeSteps() const;

    // The learning curve's window (Unit1View.cpp); it exists from the start,
    // hidden until View/Learning curve is checked.
    LearningCurveWindow* learningCurve() const;

    // Runs one handler: a failure it throws is shown in the error box; the
    // changed part of the board image is then shown.
    void Guard(const std::function<void()>& handler);
    // Shows what was drawn on the board since the last time, with the policy
    // over the repainted empty cells while View/Show policy is on.
    void ShowBoardChanges();

    // --- Controls, under their designer names ---
    QMenu* File1 = nullptr;
    QAction* New1 = nullptr;
    QAction* Open1 = nullptr;
    QAction* Save1 = nullptr;
    QAction* Exit1 = nullptr;
    QMenu* Build1 = nullptr;
    QAction* Wall1 = nullptr;
    QAction* Corridor1 = nullptr; // "Robot1"
    QAction* Robot21 = nullptr;   // "Robot2"
    QAction* Clear1 = nullptr;
    QAction* RandomMaze1 = nullptr; // "Random maze"
    QAction* Help1 = nullptr;
    QAction* End1 = nullptr;
    QAction* ReDrawImg1 = nullptr; // "Refresh Image", on the menu bar itself
    QMenu* Simulate1 = nullptr;
    QAction* Go1 = nullptr;   // "Start"
    QAction* Stop1 = nullptr;
    QAction* Options1 = nullptr;
    QMenu* View1 = nullptr;
    QAction* ShowPolicy1 = nullptr;    // "Show policy", checkable
    QAction* LearningCurve1 = nullptr; // "Learning curve", checkable

    QLabel* StatusBar1 = nullptr; // the status bar's one persistent text

    OptionsPanel* panel1 = nullptr;
    QLabel* Label1 = nullptr; // "Options"
    QLabel* Label2 = nullptr; // "Movement speed<10000"
    QLineEdit* Edit1 = nullptr;
    QPushButton* Button4 = nullptr; // "Go"
    QCheckBox* CheckBox2 = nullptr; // "Smart cat"
    QCheckBox* CheckBox1 = nullptr; // "Smart mouse"
    QCheckBox* GreedC = nullptr;    // "Greed cat"
    QCheckBox* Greedm = nullptr;    // "Greed Mouse"
    QGroupBox* GroupBox2 = nullptr; // "Q tables"
    QPushButton* Button2 = nullptr; // "Show"
    QPushButton* Button3 = nullptr; // "Hide"
    QRadioButton* RadioButton4 = nullptr; // "Cat"
    QRadioButton* RadioButton5 = nullptr; // "Mouse"
    QPushButton* Button8 = nullptr; // "Update"
    QPushButton* Button5 = nullptr; // "Q-Learn"
    QPushButton* Button7 = nullptr; // "Without Stop"
    QGroupBox* GroupBox1 = nullptr; // "Reset Q table"
    QRadioButton* RadioButton1 = nullptr; // "Cat"
    QRadioButton* RadioButton2 = nullptr; // "Mouse"
    QRadioButton* RadioButton3 = nullptr; // "Both"
    QPushButton* Button6 = nullptr; // "OK"
    QPushButton* Button1 = nullptr; // "Close options panel"

    QTableView* sg = nullptr;
    QTimer* Timer1 = nullptr;

public slots:
    // Window-level (Unit1.cpp)
    void FormActivate();
    void FormKeyPress(QChar key);
    void Exit1Click();
    void Help1Click();
    void Options1Click();
    void Button1Click();
    void Button4Click();
    void CheckBox1Click();
    void CheckBox2Click();
    void panel1DragOver(int X, int Y);
    void panel1EndDrag();
    void ReDrawImg1Click();
    void Label1Click();

    // Build (Unit1Build.cpp)
    void New1Click();
    void Clear1Click();
    void Wall1Click();
    void Corridor1Click();
    void Robot21Click();
    void End1Click();
    void FormClick(int boardX, int boardY);
    void RandomMaze1Click();
    // The board's left-button gesture: a press and release on one cell is
    // FormClick, a drag across cells paints them (view/PaintStroke.h).
    void BoardPressed(int boardX, int boardY);
    void BoardDragged(int boardX, int boardY);
    void BoardClicked(int boardX, int boardY);
    void BoardReleased();

    // Chase (Unit1Chase.cpp)
    void Go1Click();
    void Stop1Click();
    void Timer1Timer();

    // Tables and learning (Unit1Tables.cpp)
    void Button2Click(); // Show
    void Button3Click(); // Hide
    void Button8Click(); // Update
    void Button6Click(); // OK (Reset Q table)
    void Button7Click(); // Without Stop
    void Button5Click(); // Q-Learn

    // Files (Unit1Files.cpp)
    void Open1Click();
    void Save1Click();

    // View (Unit1View.cpp)
    void ShowPolicy1Click();
    void LearningCurve1Click();

signals:
    // A Q-Learn run has ended (finished, cancelled or failed); the episode
    // steps of LastTrainingEpisodeSteps() are those of that run.
    void trainingFinished();

protected:
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Called once by the constructor after the controls exist, so each
    // subsystem's file can add what it needs (models, connections).
    void SetUpBuild();
    void SetUpChase();
    void SetUpTables();
    void SetUpFiles();
    void SetUpView();
    // After a command changed the live tables (the cat's, the mouse's): the
    // grid, when 'grid' is set and the last "Show" filled it from a changed
    // table, is filled again from it; the board is redrawn when the cat's
    // table changed while its policy is shown (Unit1Tables.cpp).
    void ShowChangedTables(bool cat, bool mouse, bool grid);
    // The policy drawn over the empty cells of 'damage' that were repainted
    // white, while it is shown; returns what that drew (Unit1View.cpp).
    QRegion ShowPolicyOver(const QRegion& damage);

    World& world_;
    std::unique_ptr<UserInterface> ownUi_;
    std::unique_ptr<RandomSource> ownRandom_;
    UserInterface* ui_ = nullptr;
    RandomSource* random_ = nullptr;
    std::unique_ptr<ImageCanvas> canvas_;
    std::unique_ptr<ChaseTimer> chaseTimer_;
    BoardWidget* board_ = nullptr;
    bool activated_ = false;
    bool inTick_ = false;

    // Each subsystem's file keeps its own window state here, defined in that
    // file (the deleter too, so the type stays private to it).
    struct BuildState;
    struct ChaseState;
    struct TablesState;
    struct FilesState;
    struct ViewState;
    struct BuildStateDeleter { void operator()(BuildState*) const; };
    struct ChaseStateDeleter { void operator()(ChaseState*) const; };
    struct TablesStateDeleter { void operator()(TablesState*) const; };
    struct FilesStateDeleter { void operator()(FilesState*) const; };
    struct ViewStateDeleter { void operator()(ViewState*) const; };
    std::unique_ptr<BuildState, BuildStateDeleter> build_;
    std::unique_ptr<ChaseState, ChaseStateDeleter> chase_;
    std::unique_ptr<TablesState, TablesStateDeleter> tables_;
    std::unique_ptr<FilesState, FilesStateDeleter> files_;
    std::unique_ptr<ViewState, ViewStateDeleter> view_;
};
