#include "app/TrainingProgress.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QProgressDialog>
#include <QWidget>
#include <QWindow>

#include <algorithm>

#include "learn/Trainer.h"

namespace {

constexpr int kShowAfterMs = 500;
constexpr qint64 kSliceMs = 15;
constexpr std::int64_t kStepsPerCall = 4096;

// Drops the user's input to everything but the progress dialog, and any
// modal box opened meanwhile (a chase tick's "Mouse is Dead", an error box),
// while it is installed on the application.
class InputToDialogOnly final : public QObject {
public:
    explicit InputToDialogOnly(QProgressDialog& dialog) : dialog_(dialog) { qApp->installEventFilter(this); }
    ~InputToDialogOnly() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!IsInput(event->type()))
            return false;
        if (auto* widget = qobject_cast<QWidget*>(watched))
            return !Allowed(widget->window());
        if (auto* window = qobject_cast<QWindow*>(watched))
            return !(window == dialog_.windowHandle() || (Modal() && window == Modal()->windowHandle()));
        return false;
    }

private:
    static bool IsInput(QEvent::Type type)
    {
        switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Shortcut:
        case QEvent::ShortcutOverride:
        case QEvent::ContextMenu:
        case QEvent::Wheel:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
        case QEvent::Drop: return true;
        default: return false;
        }
    }

    static QWidget* Modal() { return QApplication::activeModalWidget(); }
    bool Allowed(QWidget* window) const { return window == &dialog_ || (window && window == Modal()); }

    QProgressDialog& dialog_;
};

QString ProgressText(const Trainer& trainer)
{
    const int episode = std::min(trainer.EpisodesDone() + 1, trainer.Episodes());
    return QStringLiteral("Training the cat: episode %1 of %2").arg(episode).arg(trainer.Episodes());
}

} // namespace

void RunTrainingInSlices(QWidget* window, Trainer& trainer, const std::function<bool()>& stop)
{
    QProgressDialog dialog(window);
    dialog.setObjectName("TrainingProgress");
    dialog.setWindowTitle(QStringLiteral("Q-Learn"));
    dialog.setLabelText(ProgressText(trainer));
    dialog.setCancelButtonText(QStringLiteral("Cancel"));
    dialog.setRange(0, trainer.Episodes());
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
    InputToDialogOnly inputFilter(dialog);

    int shownEpisodes = -1;
    QElapsedTimer slice;
    while (!trainer.Finished()) {
        slice.start();
        do
            trainer.Run(kStepsPerCall);
        while (!trainer.Finished() && slice.elapsed() < kSliceMs);

        if (dialog.isVisible() && trainer.EpisodesDone() != shownEpisodes) {
            shownEpisodes = trainer.EpisodesDone();
            dialog.setLabelText(ProgressText(trainer));
            dialog.setValue(shownEpisodes);
        }
        QApplication::processEvents(QEventLoop::AllEvents);
        if (dialog.wasCanceled() || stop())
            trainer.Cancel();
    }
}
