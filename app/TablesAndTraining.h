#pragma once
// The tables part of the window: the table grid `sg` in a dock beside the
// board ("Show", "Hide", "Update"), "Reset Q table", "Without Stop" and
// "Q-Learn". The work is the core's (learn/); this part reads the radio
// buttons, keeps the grid's texts behind its model and drives the trainer.

#include <QList>
#include <QObject>
#include <QPointer>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "learn/LearnerSettings.h"
#include "learn/TableGrid.h"

#include <QDockWidget>
#include <QTableView>
class QWidget;

class CommandContext;
class OptionsPanel;
class TableGridModel;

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
    bool TrainingRunning() const { return training_; }
    // Where Q-Learn takes its learner and settings from (the learner page);
    // the refusal it may give is shown and nothing is trained. Without one,
    // Q-Learn trains with the default settings.
    void SetSettingsSource(std::function<ParsedLearner()> source) { settingsSource_ = std::move(source); }
    // A widget of the window's that takes no input while a run goes, as the
    // options panel, the board and the grid (the learner page).
    void DisableDuringRuns(QWidget* widget) { alsoDisabled_.append(widget); }
    // The settings of the last run that began.
    const LearnerSettings& LastTrainingSettings() const { return lastSettings_; }
    const std::vector<std::int64_t>& LastTrainingEpisodeSteps() const { return lastEpisodeSteps_; }

public slots:
    void ShowTable();
    void HideTable();
    void UpdateTable();
    void ResetTables();
    void WithoutStop();
    void QLearn();
    // A maze was opened: the grid, when "Show" last filled it, takes the
    // opened maze's rows of that table.
    void MazeOpened();
    // Something else trained the cat's table (live training): the grid,
    // when "Show" last filled it from that table, shows it again.
    void CatTableLearned();

signals:
    // The table dock was shown: the window may make room for it.
    void tableShown();
    // A Q-Learn run has ended (finished, cancelled or failed); the episode
    // steps of LastTrainingEpisodeSteps() are those of that run.
    void trainingFinished();
    // "Update", "Without Stop" or "OK" has changed the cat's table: its
    // policy, where shown, is drawn again.
    void catTableChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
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

    // Q-Learn runs on this thread in slices, between which the event loop
    // runs (see TrainingProgress.h): the chase never reads a half-written
    // table, since every slice ends between two steps. While a run goes
    // 'training_' is set and a second click is ignored; closing the window
    // sets 'closing_', which ends the run after the slice in hand.
    bool training_ = false;
    bool closing_ = false;
    std::vector<std::int64_t> lastEpisodeSteps_;
    std::function<ParsedLearner()> settingsSource_;
    LearnerSettings lastSettings_;
    QList<QPointer<QWidget>> alsoDisabled_;
};
