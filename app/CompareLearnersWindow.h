// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// View/Compare learners: for the open maze, K seeded runs (seeds 1..K) of
// each chosen learner, on all cores in the background, with progress and
// Cancel. By default every learner trains under the shared settings of the
// learner chosen on the Learner page (a lesson's, when one is open) with
// its own keys beside them (SharedSettings.h); each learner's remembered
// settings are the other choice. The runs work on a copy of
// the world taken at the start, so the cat's table, the maze and the chase
// are never touched and the window goes on meanwhile. The result is the
// comparison chart mazora-compare draws, saved as PNG, SVG or the same CSV.

#include <QStringList>
#include <QWidget>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

#include "app/CompareStudyPart.h"
#include "learn/LearnerComparison.h"
#include "learn/LearnerSettings.h"
#include "learn/LearnerStudies.h"

class QCheckBox;
class QChart;
class QChartView;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTimer;
struct StudyChartTexts;
class CompareChart;
class LearnerSettingsPart;
class UserInterface;

class CompareLearnersWindow : public QWidget {
    Q_OBJECT

public:
    // A top-level window owned by 'owner'; 'world' is read (copied) at the
    // start of each comparison, refusals are shown through 'ui'.
    CompareLearnersWindow(QWidget* owner, const World& world, const LearnerSettingsPart& learners, UserInterface& ui);
    ~CompareLearnersWindow() override;

    QCheckBox* learnerBox(LearnerKind kind) const;
    QSpinBox* seedsBox() const { return seeds_; }
    QPushButton* compareButton() const { return compare_; }
    QPushButton* cancelButton() const { return cancel_; }
    QProgressBar* progressBar() const { return progress_; }
    QLabel* statusLabel() const { return status_; }
    QChartView* chartView() const { return view_; }
    // "Shared settings" (index 0, the default) or "Each learner's
    // remembered settings"; what the chart shows (steps or reward per
    // episode) and over how many episodes each point is the mean.
    QComboBox* settingsChoice() const { return settingsChoice_; }
    QLabel* settingsText() const { return settingsText_; }
    QComboBox* metricChoice() const { return metric_; }
    QSpinBox* smoothBox() const { return smooth_; }
    // What is compared: the curves, a parameter sweep or the cumulative reward.
    CompareStudyPart* studyPart() const { return studyPart_; }
    // The learner's own keys shown beside its box.
    QLabel* ownKeysText(LearnerKind kind) const;

    bool Running() const { return worker_.joinable(); }
    // The last comparison that finished, with the names of its curves (the
    // learner texts of the learners, and the short names of the legend);
    // none before the first or after a refusal.
    const std::optional<Comparison>& Result() const { return result_; }
    const QStringList& Names() const { return names_; }
    const QStringList& LegendNames() const { return legend_; }
    // The last study that finished (a sweep or the cumulative reward), as
    // Result() is the last comparison of curves; one of the two at most.
    const std::optional<StudyResult>& StudyShown() const { return study_; }
    // The tooltip of a legend entry: the learner's full settings.
    QString LegendTip(const QString& legendName) const;

    // Writes the chart or its CSV to 'path' through the one file writer; the
    // reason when it could not.
    std::optional<QString> SavePng(const QString& path) const;
    std::optional<QString> SaveSvg(const QString& path) const;
    std::optional<QString> SaveCsv(const QString& path) const;

public slots:
    void Compare();
    void Cancel();

signals:
    // A comparison has ended: finished, cancelled or refused.
    void comparisonEnded();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowProgress();
    void Finish();
    // A study's start (the learners chosen and checked) and end.
    void StartStudy(const StudyChoice& choice);
    void FinishStudy();
    void ShowStudyChart();
    // The names of the curves of the runs that finished, for the chart and the CSV.
    void TakeNames();
    void AddLegendTips(QChart* chart);
    StudyChartTexts StudyTexts() const;
    // The learners' settings for the next comparison, as the choice says.
    std::vector<LearnerSettings> ChosenSettings() const;
    void ShowSettings();
    // The chart of the last result as the metric and smoothing say.
    void ShowChart();
    bool RewardChosen() const;
    void AskAndSave(const QString& filter, const QString& name,
                    std::optional<QString> (CompareLearnersWindow::*save)(const QString&) const);
    void EnableControls(bool idle);
    std::optional<QString> SavePicture(const QString& path, bool svg) const;

    const World& world_;
    const LearnerSettingsPart& learners_;
    UserInterface& ui_;

    std::vector<QCheckBox*> boxes_;
    QSpinBox* seeds_ = nullptr;
    QPushButton* compare_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QLabel* status_ = nullptr;
    QChartView* view_ = nullptr;
    QPushButton* savePng_ = nullptr;
    QPushButton* saveSvg_ = nullptr;
    QPushButton* saveCsv_ = nullptr;
    QComboBox* settingsChoice_ = nullptr;
    QLabel* settingsText_ = nullptr;
    QComboBox* metric_ = nullptr;
    QSpinBox* smooth_ = nullptr;
    QWidget* showRow_ = nullptr; // "Show" and the smoothing
    std::vector<QLabel*> ownKeys_;
    CompareStudyPart* studyPart_ = nullptr;
    QTimer* studyProgress_ = nullptr; // a study's runs counted while it works

    // The work in hand: its own copy of the world and the settings, the
    // counters the worker and this thread share, and the worker's result,
    // read only after 'workDone_' is set.
    std::unique_ptr<World> snapshot_;
    std::vector<LearnerSettings> running_;
    QStringList runningNames_;
    QString runningSettings_; // what the status says the runs were made under
    std::atomic<int> runsDone_{0};
    std::atomic<bool> cancelWork_{false};
    std::atomic<bool> workDone_{false};
    ComparisonResult workResult_;
    std::optional<StudyChoice> runningStudy_;               // the study in hand, none for curves
    std::vector<std::vector<LearnerSettings>> runningGrid_; // a sweep's settings per learner per value
    StudyResult studyWork_;
    std::thread worker_;

    std::optional<Comparison> result_;
    QStringList names_;
    QStringList legend_;
    QStringList fullSpecs_;
    QString resultSettings_;
    QString hoveredTip_; // the full settings of the legend entry under the pointer
    int resultSeeds_ = 0;
    std::unique_ptr<CompareChart> exportChart_;
    std::optional<StudyResult> study_;
    StudyChoice studyChoice_; // what the shown study was
    std::vector<std::vector<LearnerSettings>> studyGrid_;
};
