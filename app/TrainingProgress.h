// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The progress of a Q-Learn run over the window: "Training the cat", episode
// k of n, with Cancel. It shows itself once the run has lasted half a
// second, so a short run shows nothing; the bar moves only from then on.
// Cancel, Escape and its close button all ask the run to end, which whoever
// slices the run reads after each slice (CancelAsked). It takes no part in
// the run itself: the window's own event loop runs the slices
// (TablesAndTraining).

#include <QPointer>

class QProgressDialog;
class QWidget;
struct RunProgress;

class TrainingProgress final {
public:
    TrainingProgress(QWidget* window, const RunProgress& start);
    ~TrainingProgress();

    TrainingProgress(const TrainingProgress&) = delete;
    TrainingProgress& operator=(const TrainingProgress&) = delete;

    // After a slice: the episode the run is in, once the dialog shows.
    void Show(const RunProgress& progress);
    bool CancelAsked() const;

private:
    QPointer<QProgressDialog> dialog_;
    int shownEpisodes_ = -1;
};
