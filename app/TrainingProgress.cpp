// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TrainingProgress.h"

#include <QCoreApplication>
#include <QProgressDialog>
#include <QWidget>

#include <algorithm>

#include "learn/TrainingRun.h"

namespace {

constexpr int kShowAfterMs = 500;

QString ProgressText(const RunProgress& progress)
{
    const int episode = std::min(progress.episodesDone + 1, progress.episodes);
    return QCoreApplication::translate("TrainingProgress", "Training the cat: episode %1 of %2")
        .arg(episode)
        .arg(progress.episodes);
}

} // namespace

TrainingProgress::TrainingProgress(QWidget* window, const RunProgress& start)
{
    dialog_ = new QProgressDialog(window);
    QProgressDialog& dialog = *dialog_;
    dialog.setObjectName("TrainingProgress");
    dialog.setWindowTitle(QCoreApplication::translate("TrainingProgress", "Q-Learn"));
    dialog.setLabelText(ProgressText(start));
    dialog.setCancelButtonText(QCoreApplication::translate("TrainingProgress", "Cancel"));
    dialog.setRange(0, start.episodes);
    dialog.setAutoClose(false);
    dialog.setAutoReset(false);
    // The dialog's own timer shows it once this much has passed; the bar is
    // moved only from then on, so no estimate shows it any earlier.
    dialog.setMinimumDuration(kShowAfterMs);
    dialog.setValue(0); // starts that timer
    // Escape cancels through the dialog's shortcut while it is the active
    // window; otherwise it reaches the dialog as a key and rejects it, which
    // would only hide it with the run going on: a rejection cancels too.
    QObject::connect(&dialog, &QDialog::rejected, &dialog, &QProgressDialog::cancel);
}

TrainingProgress::~TrainingProgress() { delete dialog_.data(); }

void TrainingProgress::Show(const RunProgress& progress)
{
    if (!dialog_ || !dialog_->isVisible() || progress.episodesDone == shownEpisodes_)
        return;
    shownEpisodes_ = progress.episodesDone;
    dialog_->setLabelText(ProgressText(progress));
    dialog_->setValue(shownEpisodes_);
}

bool TrainingProgress::CancelAsked() const { return dialog_ && dialog_->wasCanceled(); }
