// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tables part of the window: the table grid `sg` in a dock beside the
// board ("Show", "Hide", "Update"), "Reset Q table", "Without Stop" and
// "Q-Learn". The work is the core's (learn/); this part reads the radio
// buttons, keeps the grid's texts behind its model and slices the Q-Learn
// run (TrainingRun) on the window's event loop.

#include <QList>
#include <QObject>
#include <QPointer>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/LearningCurve.h"
#include "learn/GameTraining.h"
#include "learn/LearnerSettings.h"
#include "learn/TableGrid.h"
#include "learn/TrainingRun.h"
#include "model/Clock.h"

#include <QDockWidget>
#include <QTableView>
class QTimer;
class QWidget;

class CommandContext;
class CommandsDisabled;
class OptionsPanel;
class TableGridModel;
class TrainingProgress;
class TrainingRun;
class GameTrainingRun;

class TablesAndTraining : public QObject {
    Q_OBJECT

public:
    // The dock is made for 'window', which places it; a Q-Learn run shows
    // its progress over 'window', and closing 'window' ends the run.
    TablesAndTraining(CommandContext& context, OptionsPanel& options, QWidget* window);
    ~TablesAndTraining() override;

    QTableView* tableGrid() const { return view_; }
    QDockWidget* tableDock() const { return dock_; }

    // Whether a Q-Learn run is going, and the number of steps of each
    // episode of the last run, in order (what ran of it, when it was
    // cancelled or failed).
    bool TrainingRunning() const { return run_ != nullptr || gameRun_ != nullptr; }
    // Where Q-Learn takes its learner and settings from (the learner page);
    // the refusal it may give is shown and nothing is trained. Without one,
    // Q-Learn trains with the default settings.
    void SetSettingsSource(std::function<ParsedLearner()> source) { settingsSource_ = std::move(source); }
    // A widget of the window's that takes no input while a run goes, as the
    // options panel, the board and the grid (the learner page).
    void DisableDuringRuns(QWidget* widget) { alsoDisabled_.append(widget); }
    // The settings of the last run that began.
    const LearnerSettings& LastTrainingSettings() const { return lastSettings_; }
    // A game's run: the game learner it used, whole (minimax-q's backup
    // included); none after a run of one cat.
    const std::optional<GameLearning>& LastGameLearning() const { return lastGameLearning_; }
    const std::vector<std::int64_t>& LastTrainingEpisodeSteps() const { return lastEpisodeSteps_; }
    // The learning curve of those episodes over the board the run trained on.
    const LearningCurve& LastTrainingCurve() const { return lastCurve_; }

    // The dock's width for the grid's whole columns, and its height; once
    // the window has made room for the dock that came into view.
    void GiveDockItsRoom();

public slots:
    // True when the table dock came into view.
    bool ShowTable();
    void HideTable();
    void UpdateTable();
    // True when the cat's table was reset.
    bool ResetTables();
    void WithoutStop();
    void QLearn();
    // A maze was opened: the grid, when "Show" last filled it, takes the
    // opened maze's rows of that table.
    void MazeOpened();
    // Something else trained the cat's table (live training): the grid,
    // when "Show" last filled it from that table, shows it again.
    void CatTableLearned();

signals:
    // A Q-Learn run has ended (finished, cancelled or failed); the episode
    // steps of LastTrainingEpisodeSteps() are those of that run.
    void trainingFinished();
    // A Q-Learn run that began has ended, whatever ended it (also closing
    // the window, after the close): what it learned is one step of the
    // history from its start to here.
    void runEnded();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // One slice of the run going on, then the next on the event loop, or
    // the run's end.
    void RunSlice();
    // Q-Learn of a game world: both robots' tables by self-play, sliced as
    // any run; at its end Plan's verdict for the drawn start and the capture
    // rate in the status bar.
    void StartGameRun(const LearnerSettings& settings);
    void RunGameSlice();
    void AnnounceGame(const GameTrainingRun& run);
    // Disables the window's commands and shows the progress of a run begun.
    void HoldCommands(const RunProgress& progress);
    // The run that ended, taken with the commands given back.
    std::unique_ptr<TrainingRun> TakeRun();
    // The run's status line and message, and the signals of its end.
    void Announce(const TrainingRun& run, bool failed);
    // Fills the grid again from the table the last "Show" filled it from,
    // when that is the cat's and 'cat' is set, or the mouse's and 'mouse' is.
    void RefillGrid(bool cat, bool mouse);

    CommandContext& context_;
    OptionsPanel& options_;
    QWidget* window_;
    // The grid's texts: filled only by "Show", read only by "Update", edited
    // through the view in between, hidden or not.
    TableGrid grid_;
    // The table the last "Show" filled the grid from; none before the first.
    std::optional<ShownTable> filledFrom_;
    TableGridModel* model_ = nullptr;
    QPointer<QTableView> view_;
    QPointer<QDockWidget> dock_;

    // Q-Learn runs on this thread, a slice of a few milliseconds at each
    // round of the event loop ('slices_', a zero-interval timer): the chase
    // never reads a half-written table, since every slice ends between two
    // steps. While a run goes 'run_' is set, the window's commands are
    // disabled ('commandsOff_') and a second click is ignored; closing the
    // window sets 'closing_', which ends the run after the slice in hand.
    std::unique_ptr<TrainingRun> run_;
    std::unique_ptr<GameTrainingRun> gameRun_;
    std::unique_ptr<TrainingProgress> progress_;
    std::unique_ptr<CommandsDisabled> commandsOff_;
    QTimer* slices_ = nullptr;
    SteadyClock clock_;
    bool closing_ = false;
    std::vector<std::int64_t> lastEpisodeSteps_;
    LearningCurve lastCurve_;
    std::function<ParsedLearner()> settingsSource_;
    LearnerSettings lastSettings_;
    std::optional<GameLearning> lastGameLearning_;
    QList<QPointer<QWidget>> alsoDisabled_;
};
